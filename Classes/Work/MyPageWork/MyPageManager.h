// @file The home arrival chain and the last home answer, kept for the home screen and the stamp scenes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MyPageRecords.h"
#include "Classes/Work/MyPageWork/MyPageArrivalSteps.h"
#include "Classes/Work/MyPageWork/MyPageTopWorkCallBack.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "Classes/Work/VothTutorialWorkDelegate.h"
#include "engine/layout/RetainPtr.h"

class CCNode;

namespace Work {
class MyPageTopWork;
class PvpDeckWork;
class VothTutorialWork;
}

// Every request for home (scene 1000) runs upDateScene(): the chain fetches the home answer,
// then shows what is due one step at a time (stamps, promotions, deck check, review story, the
// mini-room tutorial's stories);
// each shown scene asks for home again and the chain goes on from its step, until it enters
// home directly. GL thread only.
class MyPageManager : public Work::MyPageTopWorkCallBack, public Work::PvpDeckWorkDelegate,
                      public Work::VothTutorialWorkDelegate {
 public:
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kSceneIdLoginStamp = 1001;
  static constexpr int kSceneIdLongLoginStamp = 1004;
  static constexpr int kSceneIdStory = 150;
  static constexpr int kLongLoginCardType = 6;
  static constexpr int kSelectLoginCardType = 1001;
  static constexpr int kAdConversionStampCard = 3418;
  // The deck check runs again once this many seconds have passed since it last passed.
  static constexpr long kDeckCheckInterval = 259200;
  static constexpr int kTutorialFinishedProgress = 100;
  static constexpr const char* kArrivalFlagKey = "mypageArrivalFlag";
  static constexpr const char* kDeckCheckTimeKey = "CheckDeckValidateDatatime";
  static constexpr const char* kMismatchMessage = "マイページの遷移管理で不整合が発生しました";
  static constexpr int kNoticeKeyCount = 18;
  static const char* const kNoticeKeyTbl[kNoticeKeyCount];

  static MyPageManager* sharedManager();
  // Drops the instance; for tests.
  static void destroyInstance();
  ~MyPageManager() override;

  void upDateScene();
  void apiRequestMyPageTop();
  void myPageTopWorkCallBack(const Work::APIMyPageParam& param) override;
  // Work::VothTutorialWorkDelegate: the mini-room tutorial's answered progress.
  void getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) override;
  int getArrivalStep() const { return m_step; }
  Work::MyPageTopWork* getMyPageTopWork();

  // ---- stamp cards ----
  bool isLoginStampExist() const;
  Work::StampCard getCurrentStampCard() const;
  void updateLoginStampIndex() { ++m_loginStampIndex; }
  void resetLoginStampIndex() { m_loginStampIndex = 0; }
  bool isLongLoginStampExist() const { return m_longLoginCard != nullptr; }
  const Work::StampCard* getLongLoginStampCard() const { return m_longLoginCard.get(); }
  bool isSelectLogin() const { return m_selectLogin; }

  // ---- notices ----
  std::vector<Work::NewArrivals> getNewArrivalsList() const { return m_param.newArrivals; }
  void setNewArrivalsList(const std::vector<Work::NewArrivals>& list);
  void setNewTalkArrivalsList() { appendArrivalOnce("NEW_TALK"); }
  void setNewTalkVoiceArrivalsList() { appendArrivalOnce("NEW_TALK_VOICE"); }
  // "NEW_TALK" when the characters' talk rooms hold new talks, "NEW_TALK_VOICE" when their call
  // rooms do (each once).
  void addNewTalkArrivals();
  void setGiftCount(int count);
  // The index of the key in kNoticeKeyTbl, compared whole; 0 for null or an unknown key.
  static int getNoticeType(const char* key);
  const char* getLatestInformationIssueDatetime() const { return m_param.latestInformationIssueDatetime; }

  // ---- missions ----
  Work::Mission getMainMissionStatus() const { return m_param.mainMissionInfo; }
  Work::Mission getDailyMissionStatus() const { return m_param.dailyMissionInfo; }
  // The kept daily mission; the mission service sets the next one after a daily clear.
  void setDailyMissionStatus(const Work::Mission& mission) { m_param.dailyMissionInfo = mission; }
  bool isMissionClear() const { return m_missionClear; }

  // ---- events ----
  int getEventTypeByMypageApi() const;
  bool isEventEnableByMypageApi(int type) const;
  Work::QuestEventInfo getQuestEventInfo() const { return m_param.questEventInfo; }
  void resetQuestEventInfo();
  int getMypageApiChatStatusType() const;
  // The election phase of the kept answer: 0 voting, 1 counting, 2 result, -1 none.
  int getMypageApiElectionStatus() const;
  bool getRookieFlg() const { return m_param.rookieFlg; }
  int getTimeRangeType() const { return m_param.timeRangeType; }
  const Work::APIMyPageParam& getMyPageParam() const { return m_param; }
  // Keeps a home answer without running the chain; for tests.
  void setMyPageParamForTests(const Work::APIMyPageParam& param) { m_param = param; }

  // ---- deck update popup ----
  bool showDeckUpdatePopup() const { return m_deckUpdatePopup; }
  void setDeckUpdatePopupFlag(bool flag) { m_deckUpdatePopup = flag; }

  // ---- the home's card slide ----
  // The home screen's card slide, kept between visits: made on the first call by the maker
  // that the home feature sets (null without one). The slide rebuilds its cards on every entry.
  using CardSlideMaker = CCNode* (*)();
  static void setCardSlideMaker(CardSlideMaker maker);
  CCNode* getCacheCCBPartsMypageCardSlide();
  // The userCardIds of the active deck's party that the slide shows beside the partner, groups
  // 1 to 5 in order (none without an active deck). Tests replace it.
  using DeckCardSource = std::vector<std::string> (*)();
  static void setDeckCardSource(DeckCardSource source);
  static std::vector<std::string> getDeckCardIds();

  // ---- story log ----
  static bool checkAlreadyPlayNovel(int promotionId);
  static void addLogPlayNovel(int promotionId);

  bool isTimeVoicePlayed() const { return m_timeVoice; }
  void setTimeVoicePlayed(bool flag) { m_timeVoice = flag; }

  // Whether the deck check is due: more than kDeckCheckInterval seconds after the stored time
  // (server format; empty counts as time 0).
  static bool isDeckCheckDue(const std::string& storedTime, long now);

  // The deck update of the deck step: its success stores the check time and raises the popup
  // flag; every answer goes on with the chain.
  void onApiCallback() override;
  void onErrorApiCallback(CCDictionary* answer) override;
  void onApiConnectFailed() override;

 private:
  MyPageManager();
  void runStep(Work::MyPageArrivalSteps::Action action, bool& goOn);
  Work::MyPageArrivalSteps::Facts facts() const;
  const Work::Promotion* firstDuePromotion() const;
  void showLoginStamp();
  void playPromotion(const Work::Promotion& promotion);
  // False while the deck update it sent is under way.
  bool checkDeckValidate();
  // The mini-room tutorial's stories (step 6); goOn when nothing was shown or sent.
  void runMiniRoomTutorial(bool& goOn);
  // The second story may follow: mission cleared, release passed, story handed over.
  bool secondStoryReady();
  Work::VothTutorialWork* vothTutorialWork();
  bool requestReview();
  void enterHome();
  void mismatch();
  void appendArrivalOnce(const char* key);
  void storeMissionClear();
  void handOverEventInfo() const;

  static MyPageManager* s_instance;

  std::unique_ptr<Work::MyPageTopWork> m_topWork;
  std::unique_ptr<Work::VothTutorialWork> m_vothTutorialWork;
  std::unique_ptr<Work::PvpDeckWork> m_deckWork;
  int m_step { 0 };
  bool m_deckUpdatePopup { false };
  Work::APIMyPageParam m_param;
  std::unique_ptr<Work::StampCard> m_longLoginCard;
  bool m_selectLogin { false };
  int m_loginStampIndex { 0 };
  bool m_timeVoice { false };
  bool m_missionClear { false };
  engine::RetainPtr<CCNode> m_cardSlide;
};
