// @file Facade of the produce-event data: the event's quests, memories levels, communications, rankings, stories and special cards joined with the player's produce rows.
#pragma once

#include <vector>

#include "data/master/produceevent/MProduceEventData.h"
#include "data/user/IUserProduceEventData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record (last argument) and answer whether one was found (false leaves it
// untouched); list queries answer copies in table order. Thresholds and level bands compare as
// unsigned numbers. Changes go to memory only.
class ProduceEventDataWork {
 public:
  // The class declares no data members, so making an instance sets nothing up and two instances
  // answer from the same shared holders.
  ProduceEventDataWork() = default;
  virtual ~ProduceEventDataWork() = default;

  // The produce holder cleared and read again.
  void loadMasterData();
  // The body is empty, so calling this leaves the master rows in place. To replace them, use
  // loadMasterData, which does its own clearing first.
  void clearMasterData() {}

  // The player's rows.
  bool getIUserProduce(int userId, int eventId, IUserProduce* out);
  // The event is part of the key beside the quest, so a caller holding only a quest id has to know
  // which event it is being played in.
  bool getIUserProduceQuest(int userId, int eventId, int produceQuestId, IUserProduceQuest* out);
  // Rows of the player belong to the holder behind userProduce(), separate from the master holder
  // that loadMasterData reads again.
  bool setIUserProduce(const IUserProduce& row);
  bool setIUserProduceQuest(const IUserProduceQuest& row);
  std::vector<IUserProduce> getIUserProduceListAll();
  std::vector<IUserProduceQuest> getIUserProduceQuestListAll();

  // Master rows.
  bool getMProduceEvent(int eventId, MProduceEvent* out);
  // Needs the event as well as the quest. To walk the quests of an event without knowing their
  // ids, start from getMProduceQuestListByEventId.
  bool getMProduceQuest(int eventId, int produceQuestId, MProduceQuest* out);
  // Takes the item id alone, with no event. Use it when a row already names the item; from an
  // event and a kind of item, getProduceQuestItem is the way in.
  bool getMProduceQuestItem(int produceItemId, MProduceQuestItem* out);
  // The event's item of that kind.
  bool getProduceQuestItem(int eventId, int produceItemType, MProduceQuestItem* out);
  // The level is part of the key here, not a level reached: no TheMost variant exists for this
  // table, so a caller with an in-between level must pick the row from the whole list.
  bool getMProduceQuestReward(int eventId, int produceQuestId, int memoriesLevel, MProduceQuestReward* out);
  // Neither event nor quest appears in the key. The caller must already hold the drop card group
  // id, and the internal number then tells the cards of one group apart.
  bool getMProduceDropCard(int produceQuestDropCardGroupId, int internalNumber, MProduceDropCard* out);
  bool getMProduceMemoriesLevel(int eventId, int produceQuestId, int memoriesLevel, MProduceMemoriesLevel* out);
  bool getMProduceSuccessPattern(int successPatternId, int produceItemId, MProduceSuccessPattern* out);
  // Keyed by the kind of communication and its outcome, not by level. Rewards tied to a level come
  // from getMProduceMemoriesLevelReward instead.
  bool getMProduceMemoriesReward(int eventId, int produceQuestId, int communicationType, int successType,
                                 MProduceMemoriesReward* out);
  // The internal number separates rows that share event, quest and level, so one call yields one
  // reward. To get them all without counting numbers up, use the list query that takes the level.
  bool getMProduceMemoriesLevelReward(int eventId, int produceQuestId, int memoriesLevel, int internalNumber,
                                      MProduceMemoriesLevelReward* out);
  bool getMProduceMemoriesLevelNovel(int eventId, int produceQuestId, int memoriesLevel,
                                     MProduceMemoriesLevelNovel* out);
  bool getMProduceMemoriesLevelSerif(int eventId, int produceQuestId, int memoriesLevel, int internalNumber,
                                     MProduceMemoriesLevelSerif* out);
  bool getMProduceMemoriesLevelClearResource(int eventId, int produceQuestId, int memoriesLevel,
                                             MProduceMemoriesLevelClearResource* out);
  // The quest's first band, and the band of exactly these bounds.
  bool getMProduceMemoriesLevelRangeImg(int eventId, int produceQuestId, MProduceMemoriesLevelRangeImg* out);
  // Both bounds must be known to the caller. For a band from 10 to 19, this overload needs 10 and
  // 19, while getProduceMemoriesLevelRangeImg finds the same band from 10, 15 or 19. The names
  // differ by one letter and the argument counts are close, so check which one a call means.
  bool getMProduceMemoriesLevelRangeImg(int eventId, int produceQuestId, int fromMemoriesLevel, int toMemoriesLevel,
                                        MProduceMemoriesLevelRangeImg* out);
  // The quest's first band that holds the level, both bounds included.
  bool getProduceMemoriesLevelRangeImg(int eventId, int produceQuestId, int memoriesLevel,
                                       MProduceMemoriesLevelRangeImg* out);
  bool getMProduceCommunication(int eventId, int memoriesModeType, MProduceCommunication* out);
  bool getMProduceSuccessTypeSerif(int eventId, int characterId, int successType, int internalNumber,
                                   MProduceSuccessTypeSerif* out);
  bool getMProduceVoice(int eventId, int produceQuestId, int eventVoiceCategoryType, MProduceVoice* out);
  bool getMProduceRankingPointReward(int eventId, int rankingPoint, int internalNumber,
                                     MProduceRankingPointReward* out);
  bool getMProduceRankingPointNovel(int eventId, int rankingPoint, MProduceRankingPointNovel* out);
  bool getMProduceRankingPointResource(int produceRankingPointRewardId, MProduceRankingPointResource* out);
  // The two ranks are the bounds of a reward band, not a player's position. For a player at rank 7
  // in a band from 1 to 10, pass 1 and 10; no query here turns a single rank into its band, so
  // scan getMProduceRankingRankRewardListAll for that.
  bool getMProduceRankingRankReward(int eventId, int fromRank, int toRank, int internalNumber,
                                    MProduceRankingRankReward* out);
  // All six values make up the key, so the same card at another converge count, effect or outcome
  // is another row. When only the card's presence at a stage matters, isMProduceSpecialCard asks
  // for less.
  bool getMProduceSpecialCard(int eventId, int cardId, int limitBreakCount, int convergeCount, int effectType,
                              int successType, MProduceSpecialCard* out);
  // True when the event lists the card at that stage (converge count, effect and outcome aside).
  bool isMProduceSpecialCard(int eventId, int cardId, int limitBreakCount);

  // The row of the highest threshold reached: of the event's rows (the quest's, for the memories
  // story) whose threshold is at most the given value, the greatest; the earlier row wins a tie.
  bool getProduceRankingPointRewardTheMost(int eventId, int rankingPoint, MProduceRankingPointReward* out);
  // With thresholds 100, 300 and 500, a value of 350 gives the row of 300, and 500 gives the row
  // of 500. A value of 50 reaches none, so the answer is false. Because the comparison is
  // unsigned, -1 counts as a huge value and gives the row of 500.
  bool getProduceRankingPointNovelTheMost(int eventId, int rankingPoint, MProduceRankingPointNovel* out);
  // Starts from event and points, whereas getMProduceRankingPointResource wants a reward id. A
  // caller that has not looked up the reward row can use this one directly.
  bool getProduceRankingPointResourceTheMost(int eventId, int rankingPoint, MProduceRankingPointResource* out);
  // Narrowed to one quest as well as the event, so thresholds of other quests in the same event do
  // not compete.
  bool getProduceMemoriesLevelNovelTheMost(int eventId, int produceQuestId, int memoriesLevel,
                                           MProduceMemoriesLevelNovel* out);

  // Filtered lists.
  std::vector<MProduceQuest> getMProduceQuestListByEventId(int eventId);
  std::vector<MProduceMemoriesLevel> getProduceMemoriesLevelList(int eventId, int produceQuestId);
  std::vector<MProduceMemoriesLevelReward> getProduceMemoriesLevelRewardListAll(int eventId, int produceQuestId);
  std::vector<MProduceMemoriesLevelReward> getProduceMemoriesLevelRewardListAllByMemoriesLevel(int eventId,
                                                                                               int produceQuestId,
                                                                                               int memoriesLevel);
  // Filters by selfType where the single lookup takes an internal number, so the result can hold
  // several lines or none; check for an empty vector before picking one.
  std::vector<MProduceMemoriesLevelSerif> getProduceMemoriesLevelSerifListAll(int eventId, int produceQuestId,
                                                                              int memoriesLevel, int selfType);
  std::vector<MProduceSuccessTypeSerif> getProduceSuccessTypeSerifListAll(int eventId, int characterId,
                                                                          int successType);
  std::vector<MProduceRankingPointReward> getProduceRankingPointRewardListAll(int eventId);
  std::vector<MProduceRankingPointReward> getProduceRankingPointRewardListAllByRankingPoint(int eventId,
                                                                                            int rankingPoint);
  std::vector<MProduceRankingPointNovel> getMProduceRankingPointNovelListWithEventId(int eventId);
  // Only the event narrows this list, so novels of different quests come back together. Separate
  // them by quest id before comparing their levels.
  std::vector<MProduceMemoriesLevelNovel> getMProduceMemoriesLevelNovelListWithEventId(int eventId);

  // Whole tables.
  std::vector<MProduceEvent> getMProduceEventListAll();
  // Each whole-table query hands back a fresh vector of copies. Inside a loop, keep the result in
  // a local instead of calling again, and do not expect edits to the copies to reach the holder.
  std::vector<MProduceQuest> getMProduceQuestListAll();
  std::vector<MProduceQuestItem> getMProduceQuestItemListAll();
  std::vector<MProduceQuestReward> getMProduceQuestRewardListAll();
  std::vector<MProduceDropCard> getMProduceDropCardListAll();
  std::vector<MProduceMemoriesLevel> getMProduceMemoriesLevelListAll();
  std::vector<MProduceSuccessPattern> getMProduceSuccessPatternListAll();
  std::vector<MProduceMemoriesReward> getMProduceMemoriesRewardListAll();
  std::vector<MProduceMemoriesLevelReward> getMProduceMemoriesLevelRewardListAll();
  std::vector<MProduceMemoriesLevelNovel> getMProduceMemoriesLevelNovelListAll();
  std::vector<MProduceMemoriesLevelSerif> getMProduceMemoriesLevelSerifListAll();
  std::vector<MProduceMemoriesLevelClearResource> getMProduceMemoriesLevelClearResourceListAll();
  std::vector<MProduceMemoriesLevelRangeImg> getMProduceMemoriesLevelRangeImgListAll();
  std::vector<MProduceCommunication> getMProduceCommunicationListAll();
  std::vector<MProduceSuccessTypeSerif> getMProduceSuccessTypeSerifListAll();
  std::vector<MProduceVoice> getMProduceVoiceListAll();
  std::vector<MProduceRankingPointReward> getMProduceRankingPointRewardListAll();
  std::vector<MProduceRankingPointNovel> getMProduceRankingPointNovelListAll();
  std::vector<MProduceRankingPointResource> getMProduceRankingPointResourceListAll();
  std::vector<MProduceRankingRankReward> getMProduceRankingRankRewardListAll();
  std::vector<MProduceSpecialCard> getMProduceSpecialCardListAll();

  // Master changes, memory only.
  bool setMProduceEvent(const MProduceEvent& row);
  // Since loadMasterData clears the holder and reads it again, rows changed through these setters
  // last only until the next reload.
  bool setMProduceQuest(const MProduceQuest& row);
  bool setMProduceQuestItem(const MProduceQuestItem& row);
  bool setMProduceQuestReward(const MProduceQuestReward& row);
  bool setMProduceDropCard(const MProduceDropCard& row);
  bool setMProduceMemoriesLevel(const MProduceMemoriesLevel& row);
  bool setMProduceSuccessPattern(const MProduceSuccessPattern& row);
  bool setMProduceMemoriesReward(const MProduceMemoriesReward& row);
  bool setMProduceMemoriesLevelReward(const MProduceMemoriesLevelReward& row);
  bool setMProduceMemoriesLevelNovel(const MProduceMemoriesLevelNovel& row);
  bool setMProduceMemoriesLevelSerif(const MProduceMemoriesLevelSerif& row);
  bool setMProduceMemoriesLevelClearResource(const MProduceMemoriesLevelClearResource& row);
  bool setMProduceMemoriesLevelRangeImg(const MProduceMemoriesLevelRangeImg& row);
  bool setMProduceCommunication(const MProduceCommunication& row);
  bool setMProduceSuccessTypeSerif(const MProduceSuccessTypeSerif& row);
  bool setMProduceVoice(const MProduceVoice& row);
  bool setMProduceRankingPointReward(const MProduceRankingPointReward& row);
  bool setMProduceRankingPointNovel(const MProduceRankingPointNovel& row);
  bool setMProduceRankingPointResource(const MProduceRankingPointResource& row);
  bool setMProduceRankingRankReward(const MProduceRankingRankReward& row);
  bool setMProduceSpecialCard(const MProduceSpecialCard& row);

 private:
  // Static because the facade has no state of its own to consult. Master queries go through this
  // pointer and the player's through userProduce(); neither is handed to callers, who see copies
  // only.
  static MProduceEventData* holder();
  static IUserProduceEventData* userProduce();
};

}  // namespace Data
