// @file The rival's total record in the battle details popup: wins, losses and medals before and
// after, and the button to the rival's profile.
#pragma once

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;

class CCBPartsWishPvpResultText : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvpResultText";
  static constexpr int kProfileScene = 1003;

  static CCBPartsWishPvpResultText* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpResultText() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // The go-to-user button takes the touch priority of popup scroll views.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setPvpUser(const Work::PvpUser& user);
  void setIsNpc(bool /*npc*/) {}
  // "goUserDataClicked:": the rival of the PvP hand-over record in the profile.
  void goUserDataClicked(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getWinLabel() const { return m_win.get(); }
  CCLabelTTF* getLoseLabel() const { return m_lose.get(); }
  CCLabelTTF* getMedalBeforeLabel() const { return m_medalBefore.get(); }
  CCLabelTTF* getMedalAfterLabel() const { return m_medalAfter.get(); }
  CCControlButton* getUserButton() const { return m_userButton.get(); }

 private:
  engine::RetainPtr<CCNode> m_total;
  engine::RetainPtr<CCLabelTTF> m_historyFront;
  engine::RetainPtr<CCLabelTTF> m_win;
  engine::RetainPtr<CCLabelTTF> m_historyWin;
  engine::RetainPtr<CCLabelTTF> m_lose;
  engine::RetainPtr<CCLabelTTF> m_historyLose;
  engine::RetainPtr<CCLabelTTF> m_medalBefore;
  engine::RetainPtr<CCLabelTTF> m_medalAfter;
  engine::RetainPtr<CCControlButton> m_userButton;
};

class CCBPartsWishPvpResultTextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpResultTextBuilderLoader, CCBPartsWishPvpResultText,
                                                   CCNodeLoader> {};
