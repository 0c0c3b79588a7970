// @file The circle's round history page: the current round on top, the member list and board
// buttons below it, and the earlier rounds under them, the oldest lowest.
#pragma once

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsWishRoundHistoryCell;
class CCBPartsWishRoundHistoryDelegate;
class CCLabelTTF;
class CCSprite;

class CCBPartsWishRoundHistory : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishRoundHistory";
  static constexpr int kButtonMember = 1;
  static constexpr int kButtonBbs = 2;

  static CCBPartsWishRoundHistory* create(CCNode* parent, CCBReader* reader);
  // Read from its layout file; null when it cannot be read.
  static CCBPartsWishRoundHistory* createFromCCB();
  static CCSize getBaseSize() { return CCSize(320.0f, 107.0f); }

  ~CCBPartsWishRoundHistory() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Lays the rounds out; entry 0 of the list is the current round.
  void setData(const Work::ApiRoundResultHistoryParam& history);
  void setDelegate(CCBPartsWishRoundHistoryDelegate* delegate) { m_delegate = delegate; }

  // "pressedButton:": the button's tag, 1 or 2, goes to the delegate.
  void pressedButton(CCObject* sender, CCControlEvent event);

  CCNode* getNowNode() const { return m_nowRound.get(); }
  CCNode* getOldNode() const { return m_oldRound.get(); }
  CCNode* getButtonNode() const { return m_buttons.get(); }
  CCNode* getMemberButton() const { return m_memberButton.get(); }
  CCNode* getBbsButton() const { return m_bbsButton.get(); }
  CCBPartsWishRoundHistoryCell* getNowCell() const { return m_nowCell.get(); }
  CCLabelTTF* getOldTitle() const { return m_oldTitle.get(); }
  CCSprite* getOldBelt() const { return m_oldBelt.get(); }

 private:
  // Fills the old block and returns its height (0 when hidden).
  float layOutOldRounds(const Work::ApiRoundResultHistoryParam& history);

  engine::RetainPtr<CCNode> m_nowRound;
  engine::RetainPtr<CCNode> m_buttons;
  engine::RetainPtr<CCNode> m_oldRound;
  engine::RetainPtr<CCNode> m_memberButton;
  engine::RetainPtr<CCNode> m_bbsButton;
  engine::RetainPtr<CCBPartsWishRoundHistoryCell> m_nowCell;
  engine::RetainPtr<CCLabelTTF> m_oldTitle;
  engine::RetainPtr<CCSprite> m_oldBelt;
  CCBPartsWishRoundHistoryDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsWishRoundHistoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishRoundHistoryBuilderLoader, CCBPartsWishRoundHistory,
                                                   CCNodeLoader> {};
