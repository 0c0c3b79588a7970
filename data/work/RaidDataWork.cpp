// @file Facade of the raid data: events, quests, bosses, special cards, voices and stories joined with the player's raid stories.
#include "data/work/RaidDataWork.h"

#include <map>

#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

// Reinterprets the bits instead of clamping, so a negative number ranks above every non-negative
// one: -1 becomes 4294967295 with 32-bit ints. The story sequence and kill count comparisons below
// depend on this ordering.
unsigned int asUnsigned(int value) { return static_cast<unsigned int>(value); }

}  // namespace

// Asked from the manager on every call and not stored, which keeps this class free of state. The
// methods here dereference the answer at once, so the master data manager must already be able to
// supply it.
MRaidData* RaidDataWork::holder() { return MDataManager::sharedManager()->getMRaidData(); }

// The player's rows come from a different manager than the master rows; of the raid tables here,
// only the IUserRaidNovel one is reached this way.
IUserRaidData* RaidDataWork::userRaids() { return UserDataManager::sharedManager()->getUserRaidData(); }

// ---- changes

bool RaidDataWork::setIUserRaidNovel(const IUserRaidNovel& row) {
  // The true returned here is a constant, as in the other setters of this class. It does not tell
  // whether the row was new or replaced an earlier one.
  userRaids()->setIUserRaidNovel(row);
  return true;
}

bool RaidDataWork::setMRaidQuest(const MRaidQuest& row) {
  holder()->setMRaidQuest(row);
  return true;
}

bool RaidDataWork::setMRaidVoice(const MRaidVoice& row) {
  holder()->setMRaidVoice(row);
  return true;
}

bool RaidDataWork::setMRaidEvent(const MRaidEvent& row) {
  holder()->setMRaidEvent(row);
  return true;
}

bool RaidDataWork::setMRaidBossLevel(const MRaidBossLevel& row) {
  holder()->setMRaidBossLevel(row);
  return true;
}

// Stored apart from the 2g rows: a row set here can be found by getMRaidSpecialCard but has no
// influence on isMRaidSpecialCard, which searches the 2g table.
bool RaidDataWork::setMRaidSpecialCard(const MRaidSpecialCard& row) {
  holder()->setMRaidSpecialCard(row);
  return true;
}

bool RaidDataWork::setMRaidSpecialCard2g(const MRaidSpecialCard2g& row) {
  holder()->setMRaidSpecialCard2g(row);
  return true;
}

bool RaidDataWork::setMRaidBoss(const MRaidBoss& row) {
  holder()->setMRaidBoss(row);
  return true;
}

bool RaidDataWork::setMRaidNovel(const MRaidNovel& row) {
  holder()->setMRaidNovel(row);
  return true;
}

// ---- single rows

bool RaidDataWork::getMRaidQuest(int eventId, int raidQuestId, MRaidQuest* out) {
  // Both ids must agree, so a raidQuestId that exists under another event is not found.
  return copyFirst(holder()->getMRaidQuestListAll(), out,
                   [=](const MRaidQuest& row) { return row.eventId == eventId && row.raidQuestId == raidQuestId; });
}

// Applies the same three-part condition as getMRaidVoiceList but stops at the first hit; use the
// list when one quest and category can have several voices.
bool RaidDataWork::getMRaidVoice(int eventId, int raidQuestId, int eventVoiceCategoryType, MRaidVoice* out) {
  return copyFirst(holder()->getMRaidVoiceListAll(), out, [=](const MRaidVoice& row) {
    return row.eventId == eventId && row.raidQuestId == raidQuestId &&
           row.eventVoiceCategoryType == eventVoiceCategoryType;
  });
}

bool RaidDataWork::getMRaidEvent(int eventId, MRaidEvent* out) {
  return copyFirst(holder()->getMRaidEventListAll(), out,
                   [=](const MRaidEvent& row) { return row.eventId == eventId; });
}

// The level has to match exactly. There is no fallback to the nearest lower level, so a boss
// without a row for bossLevel gives false.
bool RaidDataWork::getMRaidBossLevel(int bossId, int bossLevel, MRaidBossLevel* out) {
  return copyFirst(holder()->getMRaidBossLevelListAll(), out,
                   [=](const MRaidBossLevel& row) { return row.bossId == bossId && row.bossLevel == bossLevel; });
}

bool RaidDataWork::getMRaidSpecialCard(int eventId, int cardId, int limitBreakCount, int skillLevel, int effectType,
                                       MRaidSpecialCard* out) {
  // All five values form the key. A card that has rows for skill levels 1 and 2 gives false for
  // level 3, even if everything else agrees.
  return copyFirst(holder()->getMRaidSpecialCardListAll(), out, [=](const MRaidSpecialCard& row) {
    return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount &&
           row.skillLevel == skillLevel && row.effectType == effectType;
  });
}

bool RaidDataWork::getMRaidSpecialCard2g(int eventId, int cardId, int limitBreakCount, int skillLevel,
                                         int convergeCount, int effectType, MRaidSpecialCard2g* out) {
  // Same key as the first-generation lookup plus convergeCount, searched in the 2g table.
  return copyFirst(holder()->getMRaidSpecialCard2gListAll(), out, [=](const MRaidSpecialCard2g& row) {
    return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount &&
           row.skillLevel == skillLevel && row.convergeCount == convergeCount && row.effectType == effectType;
  });
}

bool RaidDataWork::getMRaidBoss(int bossId, MRaidBoss* out) {
  return copyFirst(holder()->getMRaidBossListAll(), out, [=](const MRaidBoss& row) { return row.bossId == bossId; });
}

bool RaidDataWork::getMRaidNovel(int eventId, int storyType, int storySeq, MRaidNovel* out) {
  return copyFirst(holder()->getMRaidNovelListAll(), out, [=](const MRaidNovel& row) {
    return row.eventId == eventId && row.storyType == storyType && row.storySeq == storySeq;
  });
}

// Takes the same event, type and sequence as getMRaidNovel, so one set of arguments finds both the
// master story and the player's row for it.
bool RaidDataWork::getIUserRaidNovel(int eventId, int storyType, int storySeq, IUserRaidNovel* out) {
  return copyFirst(userRaids()->getIUserRaidNovelListAll(), out, [=](const IUserRaidNovel& row) {
    return row.eventId == eventId && row.storyType == storyType && row.storySeq == storySeq;
  });
}

bool RaidDataWork::isMRaidSpecialCard(int eventId, int cardId, int limitBreakCount) {
  // Only the presence of a row matters, so the found pointer is compared with null and no record
  // is copied.
  return FacadeQuery::first(holder()->getMRaidSpecialCard2gListAll(), [=](const MRaidSpecialCard2g& row) {
           return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount;
         }) != nullptr;
}

// One pass over the unsorted table keeps the best candidate so far. For sequences 3, 1 and 9999
// the first story is 1 and the last is 9999, because the limit applies only when searching for the
// first.
bool RaidDataWork::getMRaidNovelFromSequence(int eventId, int raidQuestId, bool fromLast, MRaidNovel* out) {
  const MRaidNovel* picked = nullptr;
  for (const MRaidNovel* row : holder()->getMRaidNovelListAll()) {
    if (!row || row->eventId != eventId || row->raidQuestId != raidQuestId) continue;
    const unsigned int seq = asUnsigned(row->storySeq);
    if (fromLast) {
      // Strictly greater, so a later row with an equal sequence cannot replace the one already
      // picked. A negative storySeq would win here, since it compares as a very large unsigned
      // number.
      if (!picked || seq > asUnsigned(picked->storySeq)) picked = row;
    } else if (seq < asUnsigned(kFirstStorySeqLimit)) {
      // Reached only below the limit; a quest whose sequences are all 9999 or more therefore has
      // no first story and the method answers false.
      if (!picked || seq < asUnsigned(picked->storySeq)) picked = row;
    }
  }
  // A null `out` also gives false, even when a story was found.
  if (!picked || !out) return false;
  *out = *picked;
  return true;
}

// ---- lists

std::vector<MRaidQuest> RaidDataWork::getMRaidQuestListFromEventId(int eventId) {
  return copies(holder()->getMRaidQuestListAll(), [=](const MRaidQuest& row) { return row.eventId == eventId; });
}

std::vector<MRaidVoice> RaidDataWork::getMRaidVoiceList(int eventId, int raidQuestId, int eventVoiceCategoryType) {
  return copies(holder()->getMRaidVoiceListAll(), [=](const MRaidVoice& row) {
    return row.eventId == eventId && row.raidQuestId == raidQuestId &&
           row.eventVoiceCategoryType == eventVoiceCategoryType;
  });
}

std::vector<MRaidNovel> RaidDataWork::getMRaidNovelListWithEventId(int eventId) {
  return copies(holder()->getMRaidNovelListAll(), [=](const MRaidNovel& row) { return row.eventId == eventId; });
}

// The bound is exclusive: 5 returns sequences 0 to 4, and 0 returns nothing. A negative bound
// turns into a huge unsigned one and lets nearly every sequence through.
std::vector<MRaidNovel> RaidDataWork::getMRaidNovelListFromUnderSequence(int eventId, int storySeq) {
  return copies(holder()->getMRaidNovelListAll(), [=](const MRaidNovel& row) {
    return row.eventId == eventId && asUnsigned(row.storySeq) < asUnsigned(storySeq);
  });
}

std::vector<MRaidNovel> RaidDataWork::getMRaidNovelListFromBossKill(int eventId, int raidQuestId, int killCount) {
  // The first eligible row of each storySeq, in ascending storySeq.
  std::map<int, const MRaidNovel*> released;
  for (const MRaidNovel* row : holder()->getMRaidNovelListAll()) {
    if (!row || row->eventId != eventId || row->raidQuestId != raidQuestId) continue;
    // A count of 0 marks a story that kills do not release, whatever killCount is. With killCount
    // 5, rows asking for 3 or 5 pass and a row asking for 10 is dropped.
    if (row->bossSubjugationCount == 0 || asUnsigned(row->bossSubjugationCount) > asUnsigned(killCount)) continue;
    // The sequence is checked signed here, so negatives are dropped; 9999 still passes, although
    // it is excluded as a quest's first story.
    if (row->storySeq < 0 || row->storySeq >= kBossKillStorySeqLimit) continue;
    // emplace leaves an existing entry alone, which is what lets the earlier row win. Assigning
    // with operator[] would let the later one win instead.
    released.emplace(row->storySeq, row);
  }
  std::vector<MRaidNovel> result;
  result.reserve(released.size());
  // The map iterates by ascending key, so no separate sort is needed. Rows are copied only now,
  // and the table must not change while the map points into it.
  for (const auto& entry : released) result.push_back(*entry.second);
  return result;
}

// ---- whole tables

std::vector<MRaidQuest> RaidDataWork::getMRaidQuestListAll() { return copies(holder()->getMRaidQuestListAll()); }

std::vector<MRaidVoice> RaidDataWork::getMRaidVoiceListAll() { return copies(holder()->getMRaidVoiceListAll()); }

std::vector<MRaidEvent> RaidDataWork::getMRaidEventListAll() { return copies(holder()->getMRaidEventListAll()); }

// Copies the whole table on each call, as do the other unfiltered lists; fetch it once before a
// loop, and use setMRaidBossLevel to change a row, since edits to the copy stay in the copy.
std::vector<MRaidBossLevel> RaidDataWork::getMRaidBossLevelListAll() {
  return copies(holder()->getMRaidBossLevelListAll());
}

std::vector<MRaidSpecialCard> RaidDataWork::getMRaidSpecialCardListAll() {
  return copies(holder()->getMRaidSpecialCardListAll());
}

std::vector<MRaidSpecialCard2g> RaidDataWork::getMRaidSpecialCard2gListAll() {
  return copies(holder()->getMRaidSpecialCard2gListAll());
}

std::vector<MRaidBoss> RaidDataWork::getMRaidBossListAll() { return copies(holder()->getMRaidBossListAll()); }

std::vector<MRaidNovel> RaidDataWork::getMRaidNovelListAll() { return copies(holder()->getMRaidNovelListAll()); }

// The one list in this class that reads the player's rows instead of master rows.
std::vector<IUserRaidNovel> RaidDataWork::getIUserRaidNovelListAll() {
  return copies(userRaids()->getIUserRaidNovelListAll());
}

}  // namespace Data
