// @file The wish work object: the fifteen wish requests, their retries and result codes, what their answers store, and the current-event rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/WishRecords.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/network/ApiRequestTypes.h"

namespace Work {

// One item a rival battle uses up.
using WishPvpConsumedItem = Network::ConsumedItem;

// Each wish screen or part makes its own; one request at a time. A failed request (transport
// error, a JSON answer to the top page, an unreadable answer of a reading request) is sent again
// at once with the stored arguments; after the first attempt and five re-sends the player goes to
// the title. A request that changes the server's state and whose answer cannot be read may have
// run already: it is not sent again but leaves for the title at once. GL thread only.
class WishWork : public ApiRequestWork {
 public:
  static constexpr int kApiWishTop = 296;
  static constexpr int kApiWishQuestGet = 297;
  static constexpr int kApiWishQuestTreasureExecute = 298;
  static constexpr int kApiWishQuestExecute = 299;
  static constexpr int kApiWishQuestPvpExecute = 300;
  static constexpr int kApiWishRouletteGet = 301;
  static constexpr int kApiWishRouletteExecute = 302;
  static constexpr int kApiWishChallengeGet = 303;
  static constexpr int kApiWishChallengeExecute = 304;
  static constexpr int kApiWishBingoChallenge = 305;
  static constexpr int kApiWishGuildHistory = 306;
  static constexpr int kApiWishBingoSheetNext = 307;
  static constexpr int kApiWishBingoInfoGet = 308;
  static constexpr int kApiRoundResultHistory = 309;
  static constexpr int kApiRoundMember = 310;

  static constexpr int kEventTypeWish = 10;
  static constexpr int kEventPeriodOver = 10005;
  static constexpr int kEventOverWithMessage = 29014;
  static constexpr int kSceneWishTop = 15000;
  static constexpr int kSceneMyPage = 1000;
  static constexpr int kTreasureExecuteKeepBingo = 3;
  static constexpr int kPvpExecuteEscape = 4;
  static constexpr int kRequiredBattlePoints = 15;
  static constexpr int kItemBattlePointFull = 4;  // worth five battle points
  static constexpr int kItemBattlePointOne = 5;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kEventEndedText = "イベントを終了しました。\nご参加ありがとうございました。";
  static constexpr const char* kOutOfPeriodText = "イベントの開催期間外です。マイページへ戻ります";
  static constexpr const char* kQuestExecuteDoneKey = "wishQuestExecuteApiDone";

  WishWork();
  ~WishWork() override;

  // Not owned; may be null (answers are then stored but not told).
  void setDelegate(WishWorkDelegate* delegate) { m_delegate = delegate; }
  WishWorkDelegate* getDelegate() const { return m_delegate; }

  // ---- requests ----
  void ApiRequestWishTop();
  void ApiRequestWishQuestGet(int eventId);
  void ApiRequestWishQuestTreasureExecute(int eventId, int type);
  void ApiRequestWishQuestExecute(int eventId);
  void ApiRequestWishQuestPvpExecute(int eventId, int targetUserId, int type,
                                     std::vector<WishPvpConsumedItem> consumedItems);
  void ApiRequestWishRouletteGet(int eventId);
  void ApiRequestWishRouletteExecute(int eventId, int selectedNumber);
  void ApiRequestWishChallengeGet(int eventId);
  void ApiRequestWishChallengeExecute(int eventId, const std::vector<ExecutionWishChallenge>* challenges);
  void ApiRequestWishBingoChallenge();
  void ApiRequestWishGuildHistory(int eventId, int offset);
  void ApiRequestWishBingoSheetNext(int eventId);
  void ApiRequestWishBingoInfoGet(int eventId);
  void ApiRequestRoundResultHistory(int eventId);
  void ApiRequestRoundMember(int eventId);

  // Sends the request in flight again with its stored arguments.
  void retryApi();
  // Forgets the stored arguments and the request in flight.
  void initRetryParam();
  int getRequestType() const { return m_requestType; }
  int getEventId() const { return m_eventId; }

  // ---- the hand-over record ----
  // A change of `bingoSheetCount` marks the sheet as changed and keeps the former state as the
  // previous one; the first state a record learns is never a change.
  static void updateWishBingo(const BingoInfo& bingo);
  // Nothing happens while no record is held.
  static void updateWishRoulette(const RouletteInfo& roulette);
  // The stored rival battle into the PvP record, for the battle details.
  static void copyWishGameDataToPvpGameData();

  // ---- wish events: MEvent rows of eventType 10 in table order, on the game clock ----
  // The enabled event inside its play period; else the first inside its public period; -1.
  static int getWishEventId();
  static bool isEventPublic(int eventId);
  // The first event past its play period but still public; -1.
  static int getPublicEndWishEventId();
  // Whether the battle points and the battle-point items make 15 points for a rival battle.
  static bool checkEnoughBpPosition();
  static bool isMaterial(int itemId);
  // One line per entry: the member's name + "が" + the history text.
  static void getMessageListFromMemberHistory(const std::vector<WishGuildMemberHistory>& histories,
                                              std::vector<std::string>* lines);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onTextAnswer(const std::string& text) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  void sendStored();
  // True when the status was the event's and has been dealt with.
  bool errorHandling(const ApiCommonResponse& common);
  // What an answer tells its owner, once the request is forgotten.
  using Tell = std::function<void()>;
  void dispatch(CCDictionary* answer);
  Tell answerRouletteExecute(CCDictionary* answer);
  Tell answerChallengeExecute(CCDictionary* answer);
  // The quest step, the treasure draw and the rival battle.
  Tell ApiCallbackWishQuestExecute(CCDictionary* answer);
  Tell ApiCallbackWishQuestTreasureExecute(CCDictionary* answer);
  Tell ApiCallbackWishQuestPvpExecute(CCDictionary* answer);

  WishWorkDelegate* m_delegate { nullptr };
  int m_requestType { 0 };
  int m_eventId { 0 };
  int m_treasureExecuteType { 0 };
  int m_targetUserId { 0 };
  int m_pvpExecuteType { 0 };
  std::vector<ExecutionWishChallenge> m_challengeList;
  int m_historyOffset { 0 };
  int m_rouletteSelectedNumber { 0 };
  std::vector<WishPvpConsumedItem> m_consumedItems;
};

}  // namespace Work
