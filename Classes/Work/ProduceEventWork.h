// @file The produce event's work object: the three play requests, how their answers fill the hand-over record and the cache, and the feature's master-data questions.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/EventStoryCellData.h"
#include "Classes/Work/ProduceEventResultData.h"
#include "Classes/Work/ProduceEventWorkCallBack.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/produceevent/MProduceQuest.h"
#include "data/master/produceevent/MProduceRankingPointReward.h"

struct MProduceMemoriesLevelClearResource;
struct MProduceRankingPointResource;

namespace Work {

// The get (187) goes out quietly: the scene change that asked for it shows the indicator. The
// execute (188) and the communication (189) show it. Every answer first passes the common
// handling; the feature's own result codes follow `failureFor`. A failed connection shows the
// error popup and tells the owner nothing. GL thread only.
class ProduceEventWork : public ApiRequestWork {
 public:
  static constexpr int kApiProduceGet = 187;
  static constexpr int kApiProduceExecute = 188;
  static constexpr int kApiProduceCommunication = 189;
  static constexpr int kEventTypeProduce = 4;
  static constexpr int kProduceItemNone = 1;
  static constexpr int kProduceItemPremium = 2;
  static constexpr int kSceneIdProduceTop = 13000;
  static constexpr int kSceneIdProducePlay = 13001;
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kEventEndedText = "イベントを終了しました。\nご参加ありがとうございました。";
  static constexpr const char* kOutOfPeriodText = "イベントの開催期間外です。マイページへ戻ります";
  static constexpr const char* kBadParameterText = "パラメーターが不正です";
  static constexpr const char* kQuestPointShortText = "クエストPが足りません";
  static constexpr const char* kPremiumItemShortText = "プレミアムアイテムが不足しています";
  static constexpr const char* kNotCommunicationText = "コミュニケーション状態ではありません";
  static constexpr const char* kDefaultPremiumItemImage = "produce_ItemPremium.png";
  static constexpr const char* kDefaultBackgroundImage = "produceEventQuestBG.jpg";

  // What an error answer leads to.
  struct Failure {
    enum class Action { kNothing, kChangeScene, kOwnerError };
    Action action { Action::kNothing };
    std::string message;
    int sceneId { 0 };
    // 10002 first writes its message box to the error log.
    bool logStatusBox { false };
  };
  // The failure table of the three answers; `eventPublic` is whether the event is still shown.
  // `serverMessage` is the answer's own text, used where the get leaves for home on a code the
  // table does not name.
  static Failure failureFor(int apiType, int status, bool eventPublic, const std::string& serverMessage);

  ProduceEventWork();
  ~ProduceEventWork() override;

  // Not owned; may be null. Stays set until the next call.
  void SetCallback(ProduceEventWorkCallBack* target) { m_target = target; }
  void ClearCallBack() { m_target = nullptr; }

  bool ApiRequestProduceGet(int eventId, int produceQuestId);
  bool ApiRequestProduceExecute(int eventId, int produceQuestId);
  bool ApiRequestProduceCommunication(int eventId, int produceQuestId, int produceItemType);

  const ProduceEventQuestResultData& getQuestResult() const { return m_questResult; }
  const ProduceEventCommunicationResultData& getCommunicationResult() const { return m_communicationResult; }
  int getPendingProduceItemType() const { return m_produceItemType; }

  // ---- the feature's rules over the answers ----
  // The server's total gauge of the quest into the level's gauge and maximum of the record
  // (its eventId, produceQuestId and memoriesLevel decide the rows).
  static void normaliseGauge(Data::ProduceEventData* record, int totalGauge);
  // The quest step's result of an execute answer's resultType and the points left.
  static ProduceEventQuestResultData questResultOf(const AProduceEventExecuteParam& step, int questPoint,
                                                   int decreaseVital);
  // A communication that changed the level takes the new level's images when they differ.
  static void applyLevelImages(Data::ProduceEventData* record, int oldLevel, int newLevel);
  // The name copied into a 256-byte field when it is a safe relative file name, else the default.
  static void copyFileName(char* field, const char* name, const char* fallback);

  // ---- master-data questions ----
  static int getEventOpeningNovel(int eventId);
  static int getEventEndingNovel(int eventId);
  static std::string getEventBanner(int eventId);
  static int getUserRankingPoint(int eventId);
  static int getUserMemoryLevel(int eventId, int produceQuestId);
  static int getMaxMemoriesLevel(int eventId, int produceQuestId);
  static int getMemoriesGaugeToLevel(int eventId, int produceQuestId, int level);
  // Of the hand-over record's quest; -1 when the level has no row.
  static int getMProduceMemoriesLevelMaxByLevel(int level);
  static bool isNextMemoriesLevelReward(int eventId, int produceQuestId, int level);
  static int getMemoriesLevelClearMessageCount(const MProduceMemoriesLevelClearResource& row);
  static int getRankingResouceMessageCount(const MProduceRankingPointResource& row);
  static bool getNextRankingReward(int eventId, int produceQuestId, int points, MProduceRankingPointReward* out);
  // The super-success multiplier of the hand-over record's quest; -1 without the rows.
  static int getGreateSuccessRate(bool highTension);
  // The same over two gauges: -1 when the success gauge is not positive.
  static int greatSuccessRateOf(int superGauge, int successGauge);
  static int getProduceEventEventId();
  static bool isEventPublic(int eventId);
  static bool isEventPeriod(int eventId);
  static bool isEventEnd(int eventId);
  static std::vector<MProduceQuest> getProdceQuestList(int eventId);
  static std::vector<int> getEventRankingPointList(int eventId);
  // The story list's next main-story episode: the first threshold strictly above the points, the
  // points still missing and its episode number (its place in the ascending list, from 1).
  struct NextEpisode {
    bool found { false };
    int missingPoints { 0 };
    int number { 0 };
  };
  static NextEpisode nextStoryEpisode(const std::vector<int>& ascendingThresholds, int points);
  // With produceQuestId 0 the ranking-point novels, else that quest's memory-level novels,
  // ordered by the required value.
  static std::vector<TEventStoryCellData> getEventStoryCellDataList(int eventId, int reachedValue,
                                                                    int produceQuestId);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  void ApiCallbackProduceGet(CCDictionary* answer);
  void ApiCallbackProduceExecute(CCDictionary* answer);
  void ApiCallbackProduceCommunication(CCDictionary* answer);
  void tellSuccess(CCDictionary* answer);

  ProduceEventQuestResultData m_questResult;
  ProduceEventCommunicationResultData m_communicationResult;
  ProduceEventWorkCallBack* m_target { nullptr };
  int m_produceItemType { 0 };
  int m_eventId { 0 };
  int m_requestKind { 0 };
};

}  // namespace Work
