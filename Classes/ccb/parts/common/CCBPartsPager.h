// @file The page indicator with five numbered page buttons and back / next, or a "( n / max )" label.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPagerDelegate;
class CCControlButton;
class CCLabelTTF;

// Pages count from 1. The current page's button is shown by disabling it. With five pages or
// more the five buttons show a window of consecutive page numbers around the current page.
class CCBPartsPager : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum EVisibleType { kVisibleTypePageButton = 100, kVisibleTypePageNumber = 101 };
  enum EButtonTag { kTagPageButtonFirst = 101, kTagPageButtonLast = 105, kTagBack = 200, kTagNext = 300 };
  static constexpr int kPageButtonCount = 5;
  static constexpr float kButtonY = 13;

  static CCBPartsPager* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPager() override;

  bool init() override;
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // 100: page buttons shown, page-number label hidden; 101: the reverse; other values ignored.
  virtual void setVisibleType(int type);
  // Sets the page count, writes the label and lays the buttons out for it.
  virtual void setMaxPage(int max);
  virtual void setPage(int page);
  virtual void setTouchPriority(int priority);
  void setDelegate(CCBPartsPagerDelegate* delegate) { m_delegate = delegate; }

  int getVisibleType() const { return m_visibleType; }
  int getMaxPage() const { return m_maxPage; }
  int getCurrentPage() const { return m_currentPage; }
  int getShowButtonCount() const { return m_showButtonCount; }
  // The page button numbered 1 to 5; null for another number or an unbound member.
  CCControlButton* getPageButton(int number) const;
  CCControlButton* getBackButton() const { return m_backButton.get(); }
  CCControlButton* getNextButton() const { return m_nextButton.get(); }
  CCLabelTTF* getPageNumLabel() const { return m_pageNumLabel.get(); }
  CCNode* getPageNumNode() const { return m_pageNumNode.get(); }
  CCNode* getPageButtonNode() const { return m_pageButtonNode.get(); }

  // "pressedButton:": plays the pager sound, then moves by the sender's tag.
  void pressedButton(CCObject* sender, CCControlEvent event);

 private:
  void setButtonPosition();
  void updatePageLabel();
  // The window of page numbers shown when there are five pages or more.
  void showPageWindow(int page);

  engine::RetainPtr<CCControlButton> m_pageButtons[kPageButtonCount];
  engine::RetainPtr<CCControlButton> m_backButton;
  engine::RetainPtr<CCControlButton> m_nextButton;
  engine::RetainPtr<CCLabelTTF> m_pageNumLabel;
  engine::RetainPtr<CCNode> m_pageNumNode;
  engine::RetainPtr<CCNode> m_pageButtonNode;
  int m_visibleType { kVisibleTypePageButton };
  int m_maxPage { 1 };
  int m_showButtonCount { 1 };
  int m_currentPage { 1 };
  CCBPartsPagerDelegate* m_delegate { nullptr };
};

class CCBPartsPagerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPagerBuilderLoader, CCBPartsPager, CCNodeLoader> {};
