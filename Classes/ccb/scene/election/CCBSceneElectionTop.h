// @file The election top (25000): the podium, the banner strip, the ranking, student list and vote history tabs, and the daily prediction.
#pragma once

#include <vector>

#include "Classes/Work/ElectionWork/ElectionWorkDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodiumDelegate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabRankingDelegate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabVoteDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "Classes/core/GameDataRecords.h"

// Declares the election top scene, which owns its layout and also listens to its parts, popups,
// picker and server work through the delegate interfaces it inherits. Input arrives in those
// callbacks, changes the local copy of the election data or the open tab, and ends in a new stack
// of nodes in the scroll container. The tab parts are held by retaining pointers, so they survive
// being taken out of the container while another tab is open.
class CCBPartsElectionBannerList;
class CCBPartsElectionDailyPrefigureContainer;
class CCBPartsElectionPodium;
class CCBPartsElectionTabDetail;
class CCBPartsElectionTabRanking;
class CCBPartsElectionTabVote;
class CCLabelTTF;
class CCScrollView;

namespace Work {
class ElectionWork;
}

// Its layout holds, besides the headers, the scroll view "ccbScrollView_", whose container
// takes from top to bottom the podium, the banner strip (5 points below), the tab bar and the
// open tab's content. The election top answer was fetched before the scene opens.
class CCBSceneElectionTop : public CCBSceneLayoutOnly,
                            public Work::ElectionWorkDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsThreeTabsDelegate,
                            public CCBPartsElectionPodiumDelegate,
                            public CCBPartsElectionTabRankingDelegate,
                            public CCBPartsElectionTabVoteDelegate,
                            public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  static constexpr int kSceneId = 25000;
  static constexpr int kSceneIdDetail = 25001;
  // The tags tie a popup to the step that follows its positive button, so they must differ from
  // one another and from 0, which marks popups without a next step.
  static constexpr int kTagPrefigure = 10;
  static constexpr int kTagPrefigureCheck = 11;
  static constexpr int kTagPrefigureResult = 12;
  static constexpr float kBannerGap = 5.0f;
  // Serves both as the height of the label's box and as the band kept free for it in the stack.
  static constexpr float kNoticeHeight = 30.0f;
  // Measured down from the top edge of the calc view to the position of its sub-tabs.
  static constexpr float kCalcTabsTop = 66.0f;
  static constexpr const char* kPrefigureTitle = "デイリーランキング予想";
  static constexpr const char* kConfirmTitle = "確認";
  static constexpr const char* kDoneText = "予想が完了しました。\n明日の結果をお楽しみに！";

  static CCBSceneElectionTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneElectionTop>(parent, reader);
  }
  CCBSceneElectionTop();
  // Defined in the .cpp file, where Work::ElectionWork is complete; the unique_ptr could not
  // delete a type that is only declared here.
  ~CCBSceneElectionTop() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void backButtonClicked(CCObject* sender) override;

  // False while the scroll view is dragged or the curtain runs.
  bool isEnableTap() const;
  void tabClicked(CCBPartsThreeTabs::ETabType tab) override;
  void reloadTabDetail();
  void pressedDailyBanner();
  void createDailyPrefigurePopup();

  // ---- the parts ----
  void pressedPodiumHeart(int viewType, int characterId) override;
  void curtainAnimationStart() override;
  void pressedTabRankingHeart(const Work::CharacterRanking& row) override;
  // The size passed in is not used, since the stack measures its nodes itself.
  void changeTabRankingSize(const CCSize& size) override;
  void rankingTabClicked(int tab) override;
  void pressedTabVoteHeart(const Work::CharacterRanking& row) override;
  void pagerClicked(int page) override;
  void pressedSortButton() override;
  void pickerClose(CCString* value, int index) override;
  // ---- popups and answers ----
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void callbackApiElectionDailyRankingPrefigure(Work::ApiElectionDailyRankingPrefigure answer) override;
  void callbackApiElectionError(int resultCode, std::string message) override;

  // Gives the scene's working copy, which can differ from the shared record until saveHandOver
  // runs.
  const Data::ElectionGameData& getElection() const { return m_election; }
  int getCurrentTab() const { return m_tab; }
  CCBPartsElectionPodium* getPodium() const { return m_podium.get(); }
  CCBPartsElectionBannerList* getBannerList() const { return m_bannerList.get(); }
  CCBPartsThreeTabs* getTabs() const { return m_tabs.get(); }
  CCBPartsElectionTabRanking* getRanking() const { return m_ranking.get(); }
  CCBPartsElectionTabVote* getVoteList() const { return m_voteList.get(); }
  CCBPartsElectionTabDetail* getHistory() const { return m_history.get(); }
  // The calc view stays held after another tab has opened, so a non-null result does not mean it
  // is on screen.
  CCNode* getCalcView() const { return m_calcView.get(); }
  CCLabelTTF* getNoticeLabel() const { return m_notice.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  Work::ElectionWork* getWork() const { return m_work.get(); }

 private:
  void showTab(int tab);
  void setContent(CCNode* content);
  void layoutContent();
  void saveHandOver();
  void openStudent(const Work::CharacterRanking& row);
  void loadTabVote();
  void scrollTabsToTop();
  void showPrefigureResults();
  // The content may be null, for a popup that shows only a message.
  void openPopup(CCBPartsPopupMaster* popup, CCNode* content, int tag);
  std::vector<Work::DailyRankingPrefigure> todaysRows() const;
  bool hasTodaysPrediction() const;

  // Read in onEnter and again in reloadTabDetail; the flags that choose a tab's content are taken
  // from here.
  Data::ElectionGameData m_election;
  std::unique_ptr<Work::ElectionWork> m_work;
  // Kept from the moment the form is accepted, because the form is gone by the time the
  // confirmation is answered and the request is sent.
  std::vector<Work::DailyRankingPrefigure> m_predictions;
  // Holds this start value only until onEnter opens the first tab.
  int m_tab { 2000 };
  bool m_curtainRunning { false };
  bool m_built { false };
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCBPartsElectionPodium> m_podium;
  engine::RetainPtr<CCBPartsElectionBannerList> m_bannerList;
  engine::RetainPtr<CCBPartsThreeTabs> m_tabs;
  engine::RetainPtr<CCBPartsElectionTabRanking> m_ranking;
  engine::RetainPtr<CCBPartsElectionTabVote> m_voteList;
  engine::RetainPtr<CCBPartsElectionTabDetail> m_history;
  engine::RetainPtr<CCNode> m_calcView;
  // Shares its node with the ranking, student list, history or calc view pointer, whichever is in
  // the container now.
  engine::RetainPtr<CCNode> m_content;
  engine::RetainPtr<CCLabelTTF> m_notice;
  // Set while the form popup is open and released when it closes, whichever button was pressed.
  engine::RetainPtr<CCBPartsElectionDailyPrefigureContainer> m_prefigureContent;
};

class CCBSceneElectionTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneElectionTopBuilderLoader, CCBSceneElectionTop,
                                                   CCLayerLoader> {};
