// @file The raid boss result (14003): the fought boss, the fever banner, the raid points with the
// ways on, this battle's rewards, the present-box button, the damage ranking and the raid-top
// button on one scroll list, all read from the stored boss-execute answer. On entry it walks the
// popups of the points gained, each achievement reached and the quest unlocked.
#pragma once

#include <memory>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/raid/RaidBossResultRules.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsInnerHeader;
class CCBPartsRaidCellBoss;
class CCBPartsScrollTemplateView;
class CCControlButton;

class CCBSceneRaidBossResult : public CCLayer,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate,
                               public CCBPartsPopupMasterDelegate,
                               public CCBPartsPopupGiftDelegate {
 public:
  // What the raid and the rescue raid's results differ in.
  struct Variant {
    const char* title;
    const char* rankingBelt;  // null: the belt's own text
    const char* twoButtonsLayout;
    const char* feverLayout;
    const char* pointsLayout;
    const char* achieveLayout;
    bool reverse;
  };
  static const Variant kRaid;
  static const Variant kReverse;

  static constexpr float kWidth = 320;
  static constexpr float kTallGrowth = 64;
  static constexpr const char* kClose = "閉じる";
  static constexpr const char* kUnlockedFormat = "%sが解放されました。";

  static CCBSceneRaidBossResult* create(CCNode* parent, CCBReader* reader);
  explicit CCBSceneRaidBossResult(const Variant& variant = kRaid);
  ~CCBSceneRaidBossResult() override;
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The tall-screen fit, the header, the list and the raid-point popup, once.
  void onEnter() override;
  // The boss cell draws only while it is not wholly above the view (decided before drawing).
  void draw() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void initScrollView();
  // "battleHistoryClicked:": the boss battle's campaign list.
  void battleHistoryClicked(CCObject* sender, CCControlEvent event);
  // The next achievement popup, else the unlock notice; whether a popup opened.
  bool dispSubjugationPointCompReward();
  bool showOpenQuestPopup();
  // The present box closed: the chain goes on.
  void closePopup() override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  const Variant& getVariant() const { return m_variant; }
  CCNode* getContainer() const { return m_container.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsRaidCellBoss* getBossCell() const { return m_bossCell.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCNode* getScrollNode() const { return ccbScrollNode_.get(); }
  CCControlButton* getBattleHistoryButton() const { return ccbBtnBattleHistory_.get(); }
  // Where the list put its cells, from the bottom up.
  const RaidBossResultRules::Stack& getStack() const { return m_stack; }

 private:
  void fitTallScreen();
  void showRaidPointPopup();
  void place(CCNode* cell, float y, bool atLeft = false);

  const Variant& m_variant;
  bool m_entered { false };
  RaidBossResultRules::PopupChain m_chain { 0 };
  RaidBossResultRules::Stack m_stack;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCBPartsRaidCellBoss> m_bossCell;
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCNode> ccbScrollNode_;
  engine::RetainPtr<CCControlButton> ccbBtnBattleHistory_;
};

class CCBSceneRaidBossResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidBossResultBuilderLoader, CCBSceneRaidBossResult,
                                                   CCLayerLoader> {};
