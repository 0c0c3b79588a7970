// @file The bar of a promotion battle on the opponent choice: its button gives up the promotion
// battle after a confirmation, once per bar; the answer's popup leads back to the PvP top.
#pragma once

#include <memory>

#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

namespace Work {
class PvpWork;
}

class CCBPartsPvpPromotionBar : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsPopupMasterDelegate,
                                public Work::PvpWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpPromotionBar";
  static constexpr int kConfirmTag = 7101;
  static constexpr int kRefusedTag = 7102;
  static constexpr int kTopScene = 6000;
  static constexpr const char* kConfirmText = "昇格戦を辞退しますか？\n\n※昇格戦を辞退すると昇格戦の勝敗数はリセットされます。";
  static constexpr const char* kRefusedText = "昇格戦を辞退しました。";
  static constexpr const char* kNpcNotice = "ミッション戦は昇格戦の勝敗にはカウントされません。";
  static constexpr float kNpcNoticeY = -12;

  static CCBPartsPvpPromotionBar* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpPromotionBar* createFromCCB();

  ~CCBPartsPvpPromotionBar() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }

  // "retireBtnClicked:": the confirmation popup.
  void retireBtnClicked(CCObject* sender, CCControlEvent event);
  // The notice that a mission battle does not count, centred under the bar.
  void hasNpc();

  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void getPvpPromotionRefuseApiCallback(int pvpBattleType) override;

 private:
  std::unique_ptr<Work::PvpWork> m_pvpWork;
};

class CCBPartsPvpPromotionBarBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpPromotionBarBuilderLoader, CCBPartsPvpPromotionBar,
                                                   CCNodeLoader> {};
