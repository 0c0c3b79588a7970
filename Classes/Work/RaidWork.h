// @file The raid work object: the ten raid requests, the raid event lookups, and the raid parties kept in property-list files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/RaidDeckRecords.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/user/IUserCard.h"
#include "engine/base/CCArray.h"
#include "engine/layout/RetainPtr.h"

namespace Work {

// Each raid screen makes its own; one request at a time. A failed request (transport error,
// an error answer the raid does not name, an unreadable answer of a reading request) is sent
// again at once; six failures in a row lead to the title. A quest step, boss advance, boss
// execute or relief request whose answer cannot be read may already have run on the server:
// it is not sent again but leaves for the title at once. GL thread only.
class RaidWork : public ApiRequestWork {
 public:
  static constexpr int kApiTop = 228;
  static constexpr int kApiQuestList = 229;
  static constexpr int kApiQuestGet = 230;
  static constexpr int kApiQuestExecute = 231;
  static constexpr int kApiBossAdvance = 232;
  static constexpr int kApiBossExecute = 233;
  static constexpr int kApiReliefrequestSend = 234;
  static constexpr int kApiBossList = 235;
  static constexpr int kApiHistoryListGet = 236;
  static constexpr int kApiHistoryDetailGet = 237;
  static constexpr int kEventTypeRaid = 5;
  static constexpr int kRaidTypeReverse = 2;
  static constexpr int kEventPeriodOver = 10005;
  static constexpr int kSceneRaidTop = 14000;
  static constexpr int kSceneRaidReverseTop = 14500;
  static constexpr int kSceneMyPage = 1000;
  static constexpr int kFrontSlots = 10;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kEventEndedText = "イベントを終了しました。\nご参加ありがとうございました。";
  static constexpr const char* kOutOfPeriodText = "イベントの開催期間外です。マイページへ戻ります";
  static constexpr const char* kRecoverDateKey = "RPRecoverDate";

  enum RequestKind {
    kRequestNone = 0,
    kRequestTop = 1,
    kRequestQuestList = 2,
    kRequestQuestGet = 3,
    kRequestQuestExecute = 4,
    kRequestBossAdvance = 5,
    kRequestBossExecute = 6,
    kRequestReliefrequestSend = 7,
    kRequestBossList = 8,
    kRequestHistoryListGet = 9,
    kRequestHistoryDetailGet = 10,
  };

  RaidWork();
  ~RaidWork() override;

  // Not owned; may be null (answers are then stored but not told).
  void setDelegate(RaidWorkDelegate* delegate) { m_delegate = delegate; }
  RaidWorkDelegate* getDelegate() const { return m_delegate; }

  // ---- requests ----
  void ApiRequestTop();
  void ApiRequestQuestList(int eventId);
  void ApiRequestQuestGet(int eventId, int raidQuestId);
  void ApiRequestQuestExecute(int eventId, int raidQuestId);
  void ApiRequestBossAdvance(int eventId, int raidBattleId);
  // Both arrays hold user-card id strings; the work keeps them until it goes.
  void ApiRequestBossExecute(int eventId, int raidBattleId, eRaidAttackType attackType, CCArray* mainUserCardIdList,
                             CCArray* subUserCardIdList);
  void ApiRequestReliefrequestSend(int eventId, int raidBattleId, eRaidRelieType type);
  void ApiRequestBossList(int eventId);
  void ApiRequestHistoryListGet();
  void ApiRequestHistoryDetailGet(int raidBattleId);

  int getRequestKind() const { return m_requestKind; }
  int getEventId() const { return m_eventId; }
  CCArray* getMainUserCardIdList() const { return m_mainUserCardIdList.get(); }
  CCArray* getSubUserCardIdList() const { return m_subUserCardIdList.get(); }
  // The text an attack kind is sent as ("" for none).
  static const char* attackTypeText(eRaidAttackType type);

  // ---- raid events: MEvent rows of eventType 5 in table order, on the game clock ----
  // The enabled event inside its start and end; else the first inside its public window; -1.
  static int getRaidEventId();
  static bool isEnableRaidEvent();
  static bool isEventPublic(int eventId);
  static bool isRaidReverseEvent(int eventId);
  static int getEventOpeningNovel(int eventId);
  static int getEventEndingNovel(int eventId);
  // The event's middle stories by story order, each with whether the player has read it.
  static std::vector<RaidEventStoryCell> getEventStoryCell(int eventId);
  // One action of `status` whose amount sums all actions of that status.
  static TurnEndAction getTurnEndActionSum(const std::vector<TurnEndAction>& actions, int status);

  // ---- parties (attribute 0: the plain raid; 1 rose, 2 lily, 3 sun: the rescue raid's) ----
  std::string getSaveFilePath(int attribute);
  // The 10 front slots from the file, repaired and saved again.
  std::vector<IUserCard> loadRaidDeck(int attribute);
  // Writes the 10 slots' ids; another count is refused with a log line and the old file stays.
  bool saveRaidDeck(const std::vector<IUserCard>& deck, int attribute);
  bool setRaidDeck(const std::vector<IUserCard>& deck, int attribute) { return saveRaidDeck(deck, attribute); }
  // A copy of the saved ids (autoreleased); null when the file or its key is missing.
  CCArray* getContactRaidDeckList(int attribute);
  RaidDeckData getRaidDeckData(int attribute);
  void sortRaidDeck(int compositionType, int attribute);
  std::vector<IUserCard> sortFrontComposition(int compositionType, int attribute);
  std::vector<IUserCard> sortBackComposition(int compositionType, const std::vector<IUserCard>& front);
  int getFrontMenberCount(int attribute);
  std::vector<RaidCardSkill> getRaiCardSkillList(int attribute);
  // The plain party may be sent: within the points, 10 slots, no card twice, not empty.
  bool isValidRaidDeck();

  // ---- figures ----
  static int getDeckCost(const std::vector<IUserCard>& cards);
  int getDeckOffense(const std::vector<IUserCard>& cards, int attribute, bool withSpecialCard);
  int getDeckDefense(const std::vector<IUserCard>& cards, int attribute);
  static int getSkillCount(const std::vector<IUserCard>& cards);
  static int getSurplusDeckPoint(const std::vector<IUserCard>& cards);
  static int getDeckPointLimit();
  float getClassCardEffectValue(int cardId, int limitBreakCount, int attribute);
  static float getSpecialCardEffectValue(int eventId, int cardId, int limitBreakCount, int skillLevel);

  // ---- card picker ----
  RaidCardListData* getRaidCardListDataV2(int sortType, int attribute);
  RaidCardListData* pressRaidCard(const RaidCard* card, kRaidDeckPressType type);
  RaidCardListData* removeAll();
  std::vector<RaidCard> getRaidCardList(const std::vector<IUserCard>& deck);
  void setRaidCardListOnPress(const std::vector<IUserCard>& deck);
  const std::vector<IUserCard>& getWorkingDeck() const { return m_workingDeck; }

  // ---- building blocks ----
  static bool canInsertCardInDeck(const IUserCard& card, const std::vector<IUserCard>& deck, int points);
  static bool canInsertBackDeck(const std::vector<IUserCard>& front, const std::vector<int>& usedCardIds,
                                const std::vector<int>& usedLimitBreaks, const IUserCard& card, int points);
  static bool isGrayOut(const IUserCard& card, const std::vector<IUserCard>& deck, int points, int cost);
  static bool isInDeckCard(const IUserCard& card, const std::vector<IUserCard>& deck, int* slot);
  static bool isPartnerCard(const IUserCard& card, const char* partnerUserCardId);
  static bool hasSkillCard(const IUserCard& card, const std::vector<MCardBattleSkill>& skills);
  static bool isAllEmptyDeck(const std::vector<IUserCard>& deck);
  static std::vector<int> getRaidDeckSoldPosition(const std::vector<IUserCard>& deck);
  static void setCardInSoldPosition(const std::vector<int>& positions, std::vector<IUserCard>* deck);
  static std::vector<IUserCard> getIUserCardListFromCCArray(CCArray* ids);
  // One string per slot (autoreleased); null, with a log line, for an empty list.
  static CCArray* getCCArrayIUserCardIdListFromVector(const std::vector<IUserCard>& deck);
  static bool isNullOrEmptyString(const char* text) { return !text || text[0] == '\0'; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onTextAnswer(const std::string& text) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  void sendRequest();
  void retryApi();
  const char* topBody();
  int raidEventIdForDeck();
  static void markRows(std::vector<RaidCard>* rows, const std::vector<IUserCard>& deck);
  void answerQuestExecute(CCDictionary* answer);
  void answerBossExecute(CCDictionary* answer);
  void answerRelief(CCDictionary* answer);

  RaidWorkDelegate* m_delegate { nullptr };
  int m_requestKind { kRequestNone };
  int m_eventId { 0 };
  int m_raidQuestId { 0 };
  int m_raidBattleId { 0 };
  eRaidAttackType m_attackType { kRaidAttackNone };
  engine::RetainPtr<CCArray> m_mainUserCardIdList;
  engine::RetainPtr<CCArray> m_subUserCardIdList;
  eRaidRelieType m_reliefType { kRaidRelieNone };
  std::unique_ptr<RaidCardListData> m_cardListData;
  std::vector<IUserCard> m_workingDeck;
  float m_attributeCorrect { 0.0f };
};

}  // namespace Work
