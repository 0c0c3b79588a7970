// @file The scene intercept manager: what runs between the request for a scene and the change itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/AlbumRecords.h"
#include "Classes/Work/AlbumWorkDelegate.h"
#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/DicegameWork/DicegameWorkDelegate.h"
#include "Classes/Work/DownLoadCallBack.h"
#include "Classes/Work/DownloadCardWorkCallBack.h"
#include "Classes/Work/ElectionWork/ElectionWorkDelegate.h"
#include "Classes/Work/GachaWorkDelegate.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/Work/ProduceEventWorkCallBack.h"
#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/SchoolWork/SchoolWorkDelegate.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/Work/TalkWorkDelegate.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLPopupDelegate.h"
#include "Classes/network/ApiWorkDelegate.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsDLPopup;
class SceneManager;
class TalkVoiceDownloader;

namespace Network {
class ApiWork;
}
namespace Work {
class AlbumWork;
class CharacterWork;
class DownLoadWork;
class DownloadCardWork;
class DicegameWork;
class ElectionWork;
class GachaWork;
class GvgWork;
class MiniVothDownloadWork;
class MiniVothWork;
class ProduceEventWork;
class PvpWork;
class WishWork;
class SchoolWork;
class RaidWork;
}  // namespace Work

class SceneInterceptManager;

// The manager's answers to the mini-room works, which name their error slot alike.
class MinivothRoomListener : public Work::MiniVothWorkDelegate, public Work::MiniVothDownloadWorkDelegate {
 public:
  explicit MinivothRoomListener(SceneInterceptManager* manager) : m_manager(manager) {}
  void callbackApiRoomGet() override;
  void callbackApiRoomVisit() override;
  void callbackApiError(int code, std::string message) override;
  void callbackResourceDownload(int downloadType) override;

 private:
  SceneInterceptManager* m_manager;
};

// The manager's answers to the wish work: the create challenge's and the round history's data
// before their scenes.
class WishInterceptListener : public Work::WishWorkDelegate {
 public:
  explicit WishInterceptListener(SceneInterceptManager* manager) : m_manager(manager) {}
  void callbackApiWishChallengeGet(Work::ApiWishChallengeGetParam param) override;
  void callbackApiRoundResultHistory(Work::ApiRoundResultHistoryParam param) override;
  void callbackWishError(int code, std::string message) override;

 private:
  SceneInterceptManager* m_manager;
};

// The manager's answer to the produce event's get before 13001: the work stores the record and
// reports its failures itself, so only the success is heard.
class ProduceInterceptListener : public Work::ProduceEventWorkCallBack {
 public:
  void onProduceEventSuccess() override;
};

// The manager's answers to the download works, declared on the callback interfaces themselves so
// that the member registered with a work object needs no cast between two of the manager's bases.
class SchoolDownloadListener : public Work::DownLoadCallBack {
 public:
  virtual void schoolDownloadCallback(int done, int total) = 0;
};

class CardDownloadListener : public Work::DownloadCardWorkCallBack {
 public:
  virtual void CardDownloadCallback(bool ok) = 0;
};

// Asked by the scene manager before every change, in a fixed order: the four-panel tutorial of
// a screen opened for the first time, the pre-call gate (session, master data, resources), the
// resources the next scene shows (card images, room resources, stand images, voices), then the
// row of the scene id (school resources, the data some scenes must have before they open). A
// check that takes the change over continues it itself when its work is done, or leaves through
// the error popup. Work objects are owned and kept between intercepts. GL thread only.
class SceneInterceptManager : public Network::ApiWorkDelegate,
                              public SchoolDownloadListener,
                              public Work::TalkWorkDelegate,
                              public CardDownloadListener,
                              public Work::GachaWorkDelegate,
                              public Work::PvpWorkDelegate,
                              public Work::CharacterWorkDelegate,
                              public Work::albumWorkDelegate,
                              public Work::ElectionWorkDelegate,
                              public Work::GvgWorkDelegate,
                              public Work::SchoolWorkDelegate,
                              public Work::RaidWorkDelegate,
                              public Work::DicegameWorkDelegate,
                              public CCBPartsDLPopupDelegate {
 public:
  using SceneId = SceneConst::SceneId;
  // The card ids the next scene shows, from its feature's hand-over record.
  using CardCollector = std::function<std::vector<int>()>;
  // One stand image a battle shows.
  struct StandImage {
    int characterId { 0 };
    int costumeType { 0 };
    int poseType { 0 };
  };
  // The stand images of the battle the next scene plays, from its feature's hand-over record.
  using StandImageCollector = std::function<std::vector<StandImage>()>;
  // The characters' voices (character, voice group) of the battle the next scene plays.
  using VoiceCollector = std::function<std::vector<Work::CharacterVoiceKey>()>;
  // The room resources missing on the device (interiors, gimmicks, characters appended): of a
  // scene that shows mini characters, of the own room, of the visited room.
  using IdLists = std::vector<int>;
  struct RoomResourceChecks {
    std::function<void(SceneId, IdLists&, IdLists&, IdLists&)> scene;
    std::function<void(IdLists&, IdLists&, IdLists&)> room;
    std::function<void(IdLists&, IdLists&, IdLists&)> visit;
  };

  static constexpr SceneId kSceneIdTutorialImage = 500;
  static constexpr SceneId kSceneIdSchoolMap = 5000;
  static constexpr SceneId kSceneIdRoom = 30000;
  static constexpr int kApiKindMixerCardList = 107;
  static constexpr int kApiKindPvpTop = 115;
  static constexpr int kApiKindRoomGet = 277;
  static constexpr int kApiKindRoomVisit = 278;
  static constexpr int kApiKindElectionTop = 264;
  static constexpr int kApiKindElectionVotingTop = 265;
  static constexpr int kApiKindWishChallengeGet = 303;
  static constexpr int kApiKindRoundResultHistory = 309;
  static constexpr int kApiKindGvgBattleStatus = 242;
  static constexpr int kApiKindSchoolStatus = 131;
  static constexpr int kApiKindDicegameMapGet = 271;
  static constexpr int kSchoolResourceGroup = 8;

  // The image names of a four-panel tutorial: "<set>_01_<n>.jpg" for n = 1 to `panels`.
  static std::vector<std::string> tutorialImageNames(const std::string& imageSet, int panels);
  // The characters of a battle's super-cooperation cut-in lines, each once, in the pose each
  // line asks and the given costume.
  static std::vector<StandImage> standImagesOf(
      const std::map<int, std::vector<MSuperCooperationSkillSerif>>& lines, int costumeType);
  // Where an error exit leads: by the server's code first, then by the last prefetch's kind.
  static SceneId errorExitSceneFor(int code, int lastApiKind);

  static SceneInterceptManager* sharedManager();
  static void releaseManager();
  // Makes the shared manager the scene manager's intercept handler.
  static void registerWith(SceneManager* scenes);

  SceneInterceptManager();
  ~SceneInterceptManager() override;
  SceneInterceptManager(const SceneInterceptManager&) = delete;
  SceneInterceptManager& operator=(const SceneInterceptManager&) = delete;

  // The whole intercept step of a change; true when it took the change over.
  bool changeSceneIntercept(SceneId id);

  // Feature registrations: the card collector and the battle's stand images and voices of a
  // scene (an empty function removes it). A feature's row of the id table goes into
  // SceneInterceptRows, which is asked before the manager's own rows.
  // The registrations run once, when the library loads, so they are kept in one table that
  // outlives every manager.
  struct Collectors {
    std::map<SceneId, CardCollector> cards;
    std::map<SceneId, StandImageCollector> standImages;
    std::map<SceneId, VoiceCollector> voices;
  };
  static Collectors& collectors();
  void registerCardCollector(SceneId id, CardCollector collector);
  void registerStandImageCollector(SceneId id, StandImageCollector collector);
  void registerVoiceCollector(SceneId id, VoiceCollector collector);
  // The mini-room feature's checks (kept across managers; empty until it registers).
  static void setRoomResourceChecks(RoomResourceChecks checks);

  // ---- checks: true when the check took the change over ----
  bool checkTutorilaImage(SceneId id);
  bool checkNetworkStatus(SceneId id);
  bool checkNeedResources(SceneId id);
  bool checkCardResourceDownload(SceneId id);
  bool checkMinovothResourceDownload(SceneId id);
  bool checkStandImageResourceDownload(SceneId id);
  bool checkVoiceResourceDownload(SceneId id);
  bool checkSchoolResouceDownLoad(SceneId id);
  bool checkAppointmentCharacter();

  // ---- prefetches: true when the request went out and its answer continues the change ----
  bool callPvpRequest();
  bool callRaidPreparationRequest();
  bool callRaidQuestList();
  bool callRaidQuestGet();
  bool callProduceEvent();
  bool callElectionTop();
  bool callElectionDetail();
  bool callDicegameMapGet();
  bool callWishChallengeGet();
  bool callWishRoundResultHistory();
  bool callTalkResourceVoice();
  bool callGvgRequest();
  bool callGachaCardSelectAPI();
  bool callSchoolStatus();

  // ---- error exits ----
  void callbackApiError(int code, const std::string& message) override;
  void ApiCallbackError(const std::string& message);

  // Network::ApiWorkDelegate
  void endApiWorkUpdate(bool refresh) override;
  // Work::DownLoadCallBack: the school download's progress.
  void schoolDownloadCallback(int done, int total) override;
  // Work::DownloadCardWorkCallBack
  void CardDownloadCallback(bool ok) override;
  // Work::CharacterWorkDelegate
  void callBackDownloadCharacterListComplete() override;
  // Work::albumWorkDelegate
  void voiceResourceListDownloaded(bool ok) override;
  // Work::GachaWorkDelegate
  void ApiCallbackMixerCardList(const Work::APIGachaMixerCardList& list) override;
  // Work::PvpWorkDelegate: the PvP top before 6000 and 6050, and its shown error.
  void getPvpTopApiCallback(Work::ApiPvpTopGetParam param) override;
  void PvpWorkRequestErrorCallback(int code, std::string message) override;
  // Work::TalkWorkDelegate: the voice files of the telephone's talk.
  void callbackTalkResourceVoiceGet(const Work::ApiTalkResourceVoiceGetParam& param) override;
  // CCBPartsDLPopupDelegate
  void hideComplete() override;
  // Work::ElectionWorkDelegate: the election top before 25000, a student's voting top before 25001.
  void callbackApiElectionTop() override;
  void callbackApiElectionVotingTop(Work::ApiElectionVotingTop votingTop) override;
  void callbackApiElectionError(int code, std::string message) override;
  // Work::GvgWorkDelegate: the battle status before the guild-battle screen (16001).
  void callbackGvgBattleStatus(Work::APIGvgBattleStatus param) override;
  void callbackGvgError(int resultCode, std::string message) override;
  // Work::SchoolWorkDelegate: the map status before 5000.
  void callbackApiMapStatusParam() override;
  void callbackApiMapStatusError(int code, std::string message) override;
  // The day's novel to show before the map: the rookie novel of the next access day while the
  // player is a rookie with rookie novels left, else the normal daily novel; 0 for none.
  static int pickDailyNovelId();
  // Whether the map's login record names the game day of now.
  static bool dailyNovelShownToday();
  // Work::DicegameWorkDelegate: the board before 26003 (or the novel it asks for first).
  void getDicegameMapGetApiCallback(Work::ApiDicegameMapGet answer) override;
  void callbackDicegameError(int resultCode, std::string message) override;
  // Work::RaidWorkDelegate: the quest list before 14004/14504, a quest before 14005/14505, the
  // boss before 14002/14502.
  void getRaidQuestListApiCallback(Work::APIRaidQuestListParam param) override;
  void getRaidQuestGetApiCallback(Work::APIRaidQuestGetParam param) override;
  void getRaidBossAdvanceApiCallback(Work::APIRaidBossAdvanceParam param) override;
  void RaidWorkRequestErrorCallback(int status, std::string errorMessage) override;
  // The mini-room works' answers (through MinivothRoomListener).
  void minivothRoomAnswered(bool visit);
  void minivothResourcesDownloaded();

  int getLastApiKind() const { return m_lastApiKind; }
  void setLastApiKind(int kind) { m_lastApiKind = kind; }
  SceneId getTargetSceneId() const { return m_targetSceneId; }
  Network::ApiWork* getApiWork() const { return m_apiWork.get(); }
  Work::DownLoadWork* getDownloadWork() const { return m_downloadWork.get(); }
  CCBPartsDLPopup* getDownloadPopup() const { return m_downloadPopup.get(); }

 private:
  // The resource checks in their order; a download that ends runs the ones after its own.
  enum ResourceStep { kStepCards, kStepRoom, kStepStandImages, kStepVoices, kStepCount };
  bool checkNeedResourcesFrom(SceneId id, int firstStep);
  // Runs the checks after `finished` and, when none takes over, goes on to the target.
  void continueAfter(ResourceStep finished);
  bool runRow(SceneId id);
  void closeDownloadPopup();

  static SceneInterceptManager* s_instance;

  int m_lastApiKind { 0 };
  SceneId m_targetSceneId { SceneConst::kSceneIdNone };
  // The scene whose row runs now (the prefetches take no id).
  SceneId m_askedSceneId { SceneConst::kSceneIdNone };
  std::unique_ptr<Network::ApiWork> m_apiWork;
  // The gate or download work that has just reported: it is still on the call stack of its own
  // report, so it goes only when the next one replaces it.
  std::unique_ptr<Network::ApiWork> m_finishedApiWork;
  std::unique_ptr<Work::DownLoadWork> m_downloadWork;
  std::unique_ptr<Work::DownLoadWork> m_finishedDownloadWork;
  std::unique_ptr<Work::DownloadCardWork> m_downloadCardWork;
  std::unique_ptr<Work::CharacterWork> m_characterWork;
  // Parked as the gate is: the album work that has reported goes when the next replaces it.
  std::unique_ptr<Work::AlbumWork> m_albumWork;
  std::unique_ptr<Work::AlbumWork> m_finishedAlbumWork;
  std::unique_ptr<Work::GachaWork> m_gachaWork;
  std::unique_ptr<Work::PvpWork> m_pvpWork;
  std::unique_ptr<Work::ElectionWork> m_electionWork;
  std::unique_ptr<Work::DicegameWork> m_dicegameWork;
  WishInterceptListener m_wishListener { this };
  std::unique_ptr<Work::WishWork> m_wishWork;
  ProduceInterceptListener m_produceListener;
  std::unique_ptr<Work::ProduceEventWork> m_produceWork;
  std::unique_ptr<Work::GvgWork> m_gvgWork;
  std::unique_ptr<Work::SchoolWork> m_schoolWork;
  std::unique_ptr<Work::RaidWork> m_raidWork;
  // The room works: a work that has reported is parked until the next replaces it.
  MinivothRoomListener m_minivothListener { this };
  std::unique_ptr<Work::MiniVothWork> m_miniVothWork;
  std::unique_ptr<Work::MiniVothWork> m_finishedMiniVothWork;
  std::unique_ptr<Work::MiniVothDownloadWork> m_miniVothDownloadWork;
  std::unique_ptr<Work::MiniVothDownloadWork> m_finishedMiniVothDownloadWork;
  // Whether the room download ends in the room (else the resource checks go on).
  bool m_minivothDownloadForRoom { false };
  // Shared so that the manager's own source needs no more than the name.
  std::shared_ptr<TalkVoiceDownloader> m_talkVoiceDownloader;
  engine::RetainPtr<CCBPartsDLPopup> m_downloadPopup;
};
