// @file The tutorial's swipe pager of explanation images with a close button on the last page.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

// A layer that shows a list of image names as pages, turned by arrow or swipe, and reports its
// closing to a delegate. The layout reader hands over the nodes by name through
// onAssignCCBMemberVariable and asks the two resolver methods for the button handlers. Both ways
// of paging share m_page, m_nextPage and m_paging. The image list also sets the page count, so it
// has to be in place before the pages are built.
class CCBPartsArrow;
class CCBPartsPagerCircle;
class CCBPartsPagerTutorialDelegate;
class CCBReader;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsPagerTutorial.ccbi". One image per page; arrows and swipes page one image
// at a time (320 points), the page circle follows, and the close button shows on the last page.
class CCBPartsPagerTutorial : public XTLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsArrowDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPagerTutorial";
  static constexpr float kPageWidth = 320;
  // Half of kPageWidth: content placed here sits in the middle of a page, so the two values belong
  // together.
  static constexpr float kContentX = 160;
  static constexpr float kPageDuration = 0.3f;
  static constexpr float kCloseDuration = 0.15f;
  static constexpr int kTagImage = 1;
  static constexpr int kTagNextImage = 2;
  // The arrow values 1 and 2 are also the values of the two image tags, so a number alone does not
  // tell an arrow from an image.
  static constexpr int kArrowLeft = 1;
  static constexpr int kArrowRight = 2;
  static constexpr const char* kNoImagesText = "imageNameList_がセットされていません。";

  static CCBPartsPagerTutorial* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPagerTutorial* createFromCCB();

  bool init() override { return XTLayer::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  // The engine calls this when the layer's touches are enabled and it is running, so touch
  // priority is settled here and not in init().
  void registerWithTouchDispatcher() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Before entering.
  void setImageNameList(std::vector<std::string> names) { m_imageNames = std::move(names); }
  void setPagerPosition(const CCPoint& position);

  // Pages: previous or next when one exists and no paging runs.
  void showPage(int page);
  void pressedArrowButton(int tag) override;
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;
  // "closeBtnClicked:" and "touchGuradClicked:" (which only takes the touch).
  void closeBtnClicked(CCObject* sender, CCControlEvent event);
  void touchGuradClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {}

  int getPage() const { return m_page; }
  // Signed, so that it compares cleanly with m_page. Three names give 3 and a last index of 2; an
  // empty list gives 0, where count - 1 would be -1.
  int getPageCount() const { return static_cast<int>(m_imageNames.size()); }
  bool isPaging() const { return m_paging; }
  // This and the node getters below lend a plain pointer without adding a reference; it is null
  // until the layout has assigned the node.
  CCBPartsArrow* getLeftArrow() const { return m_arrowLeft.get(); }
  CCBPartsArrow* getRightArrow() const { return m_arrowRight.get(); }
  CCNode* getContent() const { return m_content.get(); }
  CCNode* getButtonNode() const { return m_buttonNode.get(); }
  CCControlButton* getCloseButton() const { return m_closeButton.get(); }

  // Not owned.
  CCBPartsPagerTutorialDelegate* delegate { nullptr };

 private:
  void pagingEnded();
  void closeEnded();
  void showArrows();
  CCSprite* imageAt(int tag, int page, float x);

  engine::RetainPtr<CCBPartsArrow> m_arrowLeft;
  engine::RetainPtr<CCBPartsArrow> m_arrowRight;
  engine::RetainPtr<CCNode> m_content;
  engine::RetainPtr<CCBPartsPagerCircle> m_pagerCircle;
  engine::RetainPtr<CCNode> m_buttonNode;
  engine::RetainPtr<CCControlButton> m_closeButton;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCNode> m_pagerNode;
  std::vector<std::string> m_imageNames;
  int m_page { 0 };
  int m_nextPage { 0 };
  bool m_paging { false };
  bool m_raisedPopupCount { false };
};

// Names itself as the first template argument so that the shared base can work with this exact
// loader type.
class CCBPartsPagerTutorialBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPagerTutorialBuilderLoader, CCBPartsPagerTutorial,
                                                   CCLayerLoader> {};
