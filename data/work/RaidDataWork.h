// @file Facade of the raid data: events, quests, bosses, special cards, voices and stories joined with the player's raid stories.
#pragma once

#include <vector>

#include "data/master/raid/MRaidData.h"
#include "data/user/IUserRaidData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record and answer whether one was found (false leaves the record untouched);
// list queries answer copies in table order. Changes go to memory only.
class RaidDataWork {
 public:
  // Story sequences from this number on are never a quest's first story nor released by kills.
  static constexpr int kFirstStorySeqLimit = 9999;
  static constexpr int kBossKillStorySeqLimit = 10000;

  RaidDataWork() = default;
  virtual ~RaidDataWork() = default;

  // Changes.
  bool setIUserRaidNovel(const IUserRaidNovel& row);
  bool setMRaidQuest(const MRaidQuest& row);
  bool setMRaidVoice(const MRaidVoice& row);
  bool setMRaidEvent(const MRaidEvent& row);
  bool setMRaidBossLevel(const MRaidBossLevel& row);
  bool setMRaidSpecialCard(const MRaidSpecialCard& row);
  bool setMRaidSpecialCard2g(const MRaidSpecialCard2g& row);
  bool setMRaidBoss(const MRaidBoss& row);
  bool setMRaidNovel(const MRaidNovel& row);

  // Single rows.
  bool getMRaidQuest(int eventId, int raidQuestId, MRaidQuest* out);
  bool getMRaidVoice(int eventId, int raidQuestId, int eventVoiceCategoryType, MRaidVoice* out);
  bool getMRaidEvent(int eventId, MRaidEvent* out);
  bool getMRaidBossLevel(int bossId, int bossLevel, MRaidBossLevel* out);
  bool getMRaidSpecialCard(int eventId, int cardId, int limitBreakCount, int skillLevel, int effectType,
                           MRaidSpecialCard* out);
  bool getMRaidSpecialCard2g(int eventId, int cardId, int limitBreakCount, int skillLevel, int convergeCount,
                             int effectType, MRaidSpecialCard2g* out);
  bool getMRaidBoss(int bossId, MRaidBoss* out);
  bool getMRaidNovel(int eventId, int storyType, int storySeq, MRaidNovel* out);
  // The player's row of the story (the cache holds the player's own rows only).
  bool getIUserRaidNovel(int eventId, int storyType, int storySeq, IUserRaidNovel* out);
  // True when a second-generation special card row has the event, card and stage (skill level,
  // converge count and effect take no part).
  bool isMRaidSpecialCard(int eventId, int cardId, int limitBreakCount);
  // The raid quest's story of the smallest storySeq below kFirstStorySeqLimit, or with
  // `fromLast` of the largest storySeq (sequences compared unsigned; the earlier row wins a tie).
  bool getMRaidNovelFromSequence(int eventId, int raidQuestId, bool fromLast, MRaidNovel* out);

  // Filtered lists.
  std::vector<MRaidQuest> getMRaidQuestListFromEventId(int eventId);
  std::vector<MRaidVoice> getMRaidVoiceList(int eventId, int raidQuestId, int eventVoiceCategoryType);
  std::vector<MRaidNovel> getMRaidNovelListWithEventId(int eventId);
  // The event's stories whose storySeq is below the given one (unsigned).
  std::vector<MRaidNovel> getMRaidNovelListFromUnderSequence(int eventId, int storySeq);
  // The raid quest's stories that `killCount` boss kills have released (a non-zero
  // bossSubjugationCount of at most killCount, unsigned), one per storySeq from 0 to 9999 in
  // ascending storySeq; the earlier row wins a shared storySeq.
  std::vector<MRaidNovel> getMRaidNovelListFromBossKill(int eventId, int raidQuestId, int killCount);

  // Whole tables.
  std::vector<MRaidQuest> getMRaidQuestListAll();
  std::vector<MRaidVoice> getMRaidVoiceListAll();
  std::vector<MRaidEvent> getMRaidEventListAll();
  std::vector<MRaidBossLevel> getMRaidBossLevelListAll();
  std::vector<MRaidSpecialCard> getMRaidSpecialCardListAll();
  std::vector<MRaidSpecialCard2g> getMRaidSpecialCard2gListAll();
  std::vector<MRaidBoss> getMRaidBossListAll();
  std::vector<MRaidNovel> getMRaidNovelListAll();
  std::vector<IUserRaidNovel> getIUserRaidNovelListAll();

 private:
  static MRaidData* holder();
  static IUserRaidData* userRaids();
};

}  // namespace Data
