// @file The raid preparation scene (14002): the boss the player found or joins, stacked with the
// banner, the event-top button, the damage ranking, the raid party, the navigation, relief and
// attack rows and the fever count-down, all from the boss-advance answer the intercept manager
// stored. After a boss playback it shows the points earned, then the defeat-point rewards one by
// one, then the relief notice.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButtonDelegate.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckFormDelegate.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButtonDelegate.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtonsDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsInnerHeader;
class CCBPartsRaidCellBoss;
class CCBPartsRaidCellDeckForm;
class CCBPartsRaidCellPreparationAttackButton;
class CCBPartsRaidCellPreparationReliefTwoButtons;
class CCBPartsRaidCellPreparationTwoButtons;
class CCBPartsScrollTemplateView;
class CCControlButton;

class CCBSceneRaidPreparation : public CCLayer,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsPopupMasterDelegate,
                                public CCBPartsPopupGiftDelegate,
                                public CCBPartsInnerHeaderDelegate,
                                public CCBPartsRaidCellPreparationAttackButtonDelegate,
                                public CCBPartsRaidCellPreparationTwoButtonsDelegate,
                                public CCBPartsRaidCellBannerButtonDelegate,
                                public CCBPartsRaidCellDeckFormDelegate,
                                public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                public Work::RaidWorkDelegate {
 public:
  // What the raid and the rescue raid's preparation differ in.
  struct Variant {
    int sceneId;
    int playbackSceneId;
    int deckSelectSceneId;
    const char* bossLayout;
    const char* attackLayout;
    const char* navigationLayout;
    const char* feverLayout;
    const char* pointsLayout;
    const char* achieveLayout;
    const char* rankingBelt;  // null: the belt's own text
    const char* partyBelt;
    int pickerButtonTag;      // the button's tag once the picker is open
    bool reverse;
  };
  static const Variant kRaid;
  static const Variant kReverse;

  static constexpr float kWidth = 320;
  static constexpr float kRankingGap = 5;
  static constexpr float kDeckGap = 10;
  static constexpr float kTallGrowth = 64;
  static constexpr const char* kReliefNoticeText = "サークルメンバーに救援依頼を送りました。";


  static CCBSceneRaidPreparation* create(CCNode* parent, CCBReader* reader);
  explicit CCBSceneRaidPreparation(const Variant& variant = kRaid);
  ~CCBSceneRaidPreparation() override;
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The content is built once the enter transition has finished.
  void onEnterTransitionDidFinish() override;
  // The boss cell draws only while it is in view (decided before the children draw).
  void draw() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "battleHistoryClicked:": the boss battle's campaign list.
  void battleHistoryClicked(CCObject* sender, CCControlEvent event);
  // CCBPartsRaidCellDeckFormDelegate: the party cell's auto formation and tap.
  void onDeckAutoFormPicker(CCControlButton* button) override;
  void onSingleTap() override;

  // The next defeat-point reward popup; false when every reward was shown.
  bool dispSubjugationPointCompReward();
  // The present box closed: the next reward only.
  void closePopup() override;

  // CCBPartsInnerHeaderDelegate
  void backButtonClicked(CCObject* sender) override;
  // CCBPartsRaidCellPreparationAttackButtonDelegate: nothing to do.
  void buttonClicked() override {}
  // CCBPartsRaidCellBannerButtonDelegate: the banner acts by itself.
  void pressedBannerButton(CCBPartsRaidCellBannerButton* /*cell*/) override {}
  // CCBPartsScrollPickerDelegate
  void pickerClose(CCString* value, int index) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  // Work::RaidWorkDelegate
  void RaidWorkRequestErrorCallback(int status, std::string errorMessage) override;

  const Variant& getVariant() const { return m_variant; }
  CCNode* getContainer() const { return m_container.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsRaidCellBoss* getBossCell() const { return m_bossCell.get(); }
  CCBPartsRaidCellPreparationAttackButton* getAttackRow() const { return m_attackRow.get(); }
  CCBPartsRaidCellPreparationReliefTwoButtons* getReliefRow() const { return m_reliefRow.get(); }
  CCBPartsRaidCellPreparationTwoButtons* getNavigationRow() const { return m_navigationRow.get(); }
  CCNode* getRankingBelt() const { return m_rankingBelt.get(); }
  CCBPartsRaidCellDeckForm* getDeckCell() const { return m_deckCell.get(); }
  int getRankingCellCount() const { return m_rankingCells; }
  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCControlButton* getBattleHistoryButton() const { return ccbBtnBattleHistory_.get(); }
  CCNode* getScrollPickerNode() const { return ccbScrollPickerNode_.get(); }
  unsigned int getNextCompRewardIndex() const { return m_nextCompRewardIndex; }
  int getSortType() const { return m_sortType; }

 protected:
  // The rescue raid's own work on entering; nothing here.
  virtual void prepareVisit() {}
  // The party's attribute: 0, or the raid block's rescue attribute.
  int deckAttribute() const;
  // The plain raid party cell, or the rescue class party cell, filled from the saved party.
  CCBPartsRaidCellDeckForm* createDeckCell();

 private:
  void fitTallScreen();
  void setHeader();
  void buildContent();
  float place(CCNode* part, float y, float gap, bool keepX = false);
  float addRanking(float y);
  void showPointsEarned();
  void showReliefNotice();
  void changeScene(int sceneId);

  const Variant& m_variant;
  bool m_built { false };
  std::unique_ptr<Work::RaidWork> m_raidWork;
  int m_sortType { 0 };
  int m_rankingCells { 0 };
  unsigned int m_nextCompRewardIndex { 0 };
  engine::RetainPtr<CCControlButton> m_pickerButton;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCBPartsRaidCellBoss> m_bossCell;
  engine::RetainPtr<CCBPartsRaidCellPreparationAttackButton> m_attackRow;
  engine::RetainPtr<CCBPartsRaidCellPreparationReliefTwoButtons> m_reliefRow;
  engine::RetainPtr<CCBPartsRaidCellPreparationTwoButtons> m_navigationRow;
  engine::RetainPtr<CCNode> m_rankingBelt;
  engine::RetainPtr<CCBPartsRaidCellDeckForm> m_deckCell;

  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCNode> ccbScrollNode_;
  engine::RetainPtr<CCNode> ccbScrollPickerNode_;
  engine::RetainPtr<CCControlButton> ccbBtnBattleHistory_;
};

class CCBSceneRaidPreparationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidPreparationBuilderLoader, CCBSceneRaidPreparation,
                                                   CCLayerLoader> {};
