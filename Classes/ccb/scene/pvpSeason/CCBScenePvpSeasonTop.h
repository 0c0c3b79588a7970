// @file The season PvP top (scene 6050): the season page over the rank background, and in its
// place one of the child views (reward list, season ranking, opponent list and, from there, the
// versus panel). It restores the view left for a neighbouring scene, sends the ranking, matching
// and battle-point item requests, plays the season music and, on arrival, shows the rank-down,
// a pending reward popup or the first visit's tutorial.
#pragma once

#include <memory>

#include "Classes/Work/PvpWork/PvpSeasonWorkDelegate.h"
#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorialDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUserDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopViewDelegate.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/ccb/scene/pvpSeason/PvpSeasonTopEntry.h"

namespace Work {
class ItemWork;
class PvpSeasonWork;
class PvpWork;
}  // namespace Work

class CCBPartsPvpSeasonRankBG;
class CCBPartsPvpSeasonSelectTargerUser;
class CCBPartsPvpSeasonTopView;
class CCBPartsScrollTemplateView;

class CCBScenePvpSeasonTop : public CCBSceneLayoutOnly,
                             public CCBPartsPvpSeasonTopViewDelegate,
                             public CCBPartsPopupMasterDelegate,
                             public CCBPartsContainerPvpSelectItemDelegate,
                             public Work::PvpWorkDelegate,
                             public Work::PvpSeasonWorkDelegate,
                             public Work::WorkResponseDelegate,
                             public CCBScrollViewInterface,
                             public CCBPartsPvpSeasonSelectTargerUserDelegate,
                             public CCBPartsPagerTutorialDelegate {
 public:
  static constexpr int kSceneId = 6050;
  static constexpr int kTargetListTag = 3;
  static constexpr int kShopPopupTag = 333;
  static constexpr int kItemPopupTag = 444;
  static constexpr int kRewardPopupTag = 555;
  static constexpr int kUsedPopupTag = 666;
  static constexpr int kTutorialTag = 777;
  static constexpr int kShopType = 1;
  static constexpr int kShopScene = 10110;
  static constexpr float kTallGrowth = 64;
  static constexpr float kTutorialY = 20;
  static constexpr float kReturnDelay = 0.1f;
  static constexpr const char* kPageTitle = "対抗戦";
  static constexpr const char* kRewardTitle = "報酬一覧";
  static constexpr const char* kRankingTitle = "シーズンランキング";
  static constexpr const char* kTargetsTitle = "対戦相手選択";
  static constexpr const char* kPrepareTitle = "対戦準備";
  static constexpr const char* kFirstVisitKey = "pvpSeasonFirstVisit";
  static constexpr const char* kTutorialImageFormat = "ui_tutorial_pvp_%03d.png";

  static CCBScenePvpSeasonTop* create(CCNode* parent, CCBReader* reader);
  CCBScenePvpSeasonTop();
  ~CCBScenePvpSeasonTop() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  // Stores the view shown for the next visit.
  void onExit() override;

  // The page.
  void onBattleStartCallback() override;
  void rewardClickCallback() override;
  void rankingClickCallback() override;
  void scrollViewLocked(bool unlocked) override;

  // The works' answers.
  void getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) override;
  void getPvpSeasonRankingApiCallback(const Work::ApiPvpSeasonRankingParam& param) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  // The popups.
  void selectUseItemId(int itemId, int count) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // The inner header's back button: the opponent list from the versus panel, else the page.
  void backButtonClicked(CCObject* sender) override;

  // The opponent list.
  void targetUserCellClickCallback() override {}
  void loadBattlePrepareNodeCallback() override;
  void clearBattlePrepareNodeCallback() override;
  void endPrepareAnim() override;

  // The tutorial pager.
  void closeBtnClickCallback() override;

  CCBPartsScrollTemplateView* getScrollTemplateView() override { return m_scrollView.get(); }
  CCBPartsPvpSeasonTopView* getPage() const;
  CCBPartsPvpSeasonRankBG* getRankBG() const { return m_rankBG.get(); }
  CCBPartsPvpSeasonSelectTargerUser* getTargetList() const;
  CCNode* getChildContainer() const { return m_container.get(); }
  CCNode* getRankDownNode() const { return m_rankDown.get(); }
  int getViewState() const { return m_viewState; }

 private:
  void enterFirstContent();
  void sendRanking();
  void sendMatching();
  void openTargetList();
  // The view state, the inner header's title and back button, and one log line.
  void enterView(int viewState, const char* title);
  void showChild(CCNode* child, int viewState, const char* title, int tag = -1);
  void setHeader(const char* title, bool backShown);
  void setBlur(bool on);
  void returnChildView();
  void showTutorial();

  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_rankDown;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<CCBPartsPvpSeasonRankBG> m_rankBG;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  std::unique_ptr<Work::PvpWork> m_pvpWork;
  std::unique_ptr<Work::PvpSeasonWork> m_seasonWork;
  int m_viewState { PvpSeasonTopEntry::kViewPage };
  int m_selectedItemId { 0 };
  int m_selectedCount { 0 };
  bool m_laidOut { false };
  bool m_entered { false };
};

class CCBScenePvpSeasonTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpSeasonTopBuilderLoader, CCBScenePvpSeasonTop,
                                                   CCLayerLoader> {};
