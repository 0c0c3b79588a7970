// @file Facade of the dice board-game event: the event, boards and squares, dice, challenges, voices, special cards, stories and raise cards.
#include "data/work/DicegameDataWork.h"

#include <algorithm>
#include <cstring>

#include "data/master/MDataManager.h"
#include "data/master/dicegame/MDicegameData.h"
#include "data/user/IUserDicegameData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::sameId;

// Upper bound for comparing special-group start times. The comparison ends at the terminator or
// after 256 characters, so two longer texts that agree up to there count as equal.
constexpr size_t kSpecialGroupStartLength = 256;
// The one dice type that getMDicegameDiceListWithType lets through when its `all` argument is
// false.
constexpr int kDiceTypeNormal = 1;
// Answer of getNextNovelSuccessCountCondition when no higher condition is left. It must stay apart
// from 0, which that method returns for a condition met exactly.
constexpr int kNoNextStory = -1;
// Starting value of the search in getRaiseLevelMax, so an empty level table still gives 1 and not
// 0.
constexpr unsigned int kMinimumRaiseLevel = 1;
// Value a distribution row's `count` must equal, at or below the card's raise level, before the
// skill 2 raise types are offered. It is matched exactly, so a row with a higher count does not
// stand in for it.
constexpr unsigned int kSkill2DistributionCount = 2;
// Same rule as for skill 2, but shared by both support skills: one distribution row with count 3
// opens the range and effect types of support skill 1 and support skill 2 at the same raise level.
constexpr unsigned int kSupportSkillDistributionCount = 3;

// Preference rank of each raise type (index); a higher rank comes first among equal steps.
constexpr int kRaiseTypePreference[] = { 0, 2, 1, 10, 9, 8, 7, 6, 5, 4, 3 };
// Last valid index of kRaiseTypePreference, which has entries 0 to 10. A new raise type needs a
// new table entry and a higher value here together; raising only this number would let the lookup
// read past the end of the table.
constexpr int kLastRaiseType = 10;

// Guards every index into kRaiseTypePreference. Type 0 is refused although the table has an entry
// for it. getPrioritySortRaiseCardPointList also uses this check to drop rows of unknown types.
bool isRankedRaiseType(int raiseType) { return raiseType >= 1 && raiseType <= kLastRaiseType; }

}  // namespace

// Sort order for raise steps: fewer points first, then the higher preference rank. A step at 3
// points precedes any step at 5; of two steps at 5 points, type 3 (rank 10) precedes type 1 (rank
// 2). Two rows with the same points and rank answer false both ways, which std::sort needs from
// its comparison.
bool recommend(const MRaiseCardPoint& first, const MRaiseCardPoint& second) {
  // Points are compared as unsigned, as they are elsewhere in this class. A negative value would
  // become very large and sort last.
  const unsigned int firstPoint = static_cast<unsigned int>(first.raisePoint);
  const unsigned int secondPoint = static_cast<unsigned int>(second.raisePoint);
  if (firstPoint != secondPoint) return firstPoint < secondPoint;
  // An unranked type gets rank 0, below the lowest rank of a ranked type (1), so it comes last
  // among equal points. The check must come before the indexing to keep the read inside the table.
  const int firstRank = isRankedRaiseType(first.raiseType) ? kRaiseTypePreference[first.raiseType] : 0;
  const int secondRank = isRankedRaiseType(second.raiseType) ? kRaiseTypePreference[second.raiseType] : 0;
  return firstRank > secondRank;
}

// Asks the manager again on each call, so no pointer to the master tables is kept here. Callers
// dereference the result at once, which means the dice-game master set must exist before a query
// or setter is used.
MDicegameData* DicegameDataWork::holder() { return MDataManager::sharedManager()->getMDicegameData(); }

// Counterpart of holder() for the player's own rows. The same precondition holds: the user data
// set must exist before the call, because the result is dereferenced without a check.
IUserDicegameData* DicegameDataWork::user() { return UserDataManager::sharedManager()->getUserDicegameData(); }

// ---- upserts

void DicegameDataWork::setMDicegameVoice(const MDicegameVoice& row) { holder()->setMDicegameVoice(row); }
// Raise steps written here are read back by the next, previous and priority queries below. The
// next and previous lookups depend on the order in which the holder lists these rows.
void DicegameDataWork::setMRaiseCardPoint(const MRaiseCardPoint& row) { holder()->setMRaiseCardPoint(row); }
void DicegameDataWork::setMRaiseCardSkill(const MRaiseCardSkill& row) { holder()->setMRaiseCardSkill(row); }
void DicegameDataWork::setMRaiseLevel(const MRaiseLevel& row) { holder()->setMRaiseLevel(row); }
// These rows decide which raise types are open: isReachDistributionCount reads them again on each
// call, so nothing in this class has to be refreshed after a change.
void DicegameDataWork::setMRaiseLevelDistributionCount(const MRaiseLevelDistributionCount& row) {
  holder()->setMRaiseLevelDistributionCount(row);
}
void DicegameDataWork::setMRaiseCard(const MRaiseCard& row) { holder()->setMRaiseCard(row); }
void DicegameDataWork::setMDicegameChallenge(const MDicegameChallenge& row) { holder()->setMDicegameChallenge(row); }
void DicegameDataWork::setMDicegameCharacterNovel(const MDicegameCharacterNovel& row) {
  holder()->setMDicegameCharacterNovel(row);
}
void DicegameDataWork::setMDicegameDice(const MDicegameDice& row) { holder()->setMDicegameDice(row); }
void DicegameDataWork::setMDicegameNovelChallenge(const MDicegameNovelChallenge& row) {
  holder()->setMDicegameNovelChallenge(row);
}
void DicegameDataWork::setMDicegameEvent(const MDicegameEvent& row) { holder()->setMDicegameEvent(row); }
void DicegameDataWork::setMDicegameNovel(const MDicegameNovel& row) { holder()->setMDicegameNovel(row); }
void DicegameDataWork::setMDicegameClearMapReward(const MDicegameClearMapReward& row) {
  holder()->setMDicegameClearMapReward(row);
}
void DicegameDataWork::setMDicegameNovelChoice(const MDicegameNovelChoice& row) {
  holder()->setMDicegameNovelChoice(row);
}
void DicegameDataWork::setMDicegameMap(const MDicegameMap& row) { holder()->setMDicegameMap(row); }
void DicegameDataWork::setMDicegameMapSpecialGroup(const MDicegameMapSpecialGroup& row) {
  holder()->setMDicegameMapSpecialGroup(row);
}
void DicegameDataWork::setMDicegameMapGroup(const MDicegameMapGroup& row) { holder()->setMDicegameMapGroup(row); }
void DicegameDataWork::setMDicegameMass(const MDicegameMass& row) { holder()->setMDicegameMass(row); }
void DicegameDataWork::setMDicegameSpecialCard(const MDicegameSpecialCard& row) {
  holder()->setMDicegameSpecialCard(row);
}
void DicegameDataWork::setMDicegameNovelChallengeAnimation(const MDicegameNovelChallengeAnimation& row) {
  holder()->setMDicegameNovelChallengeAnimation(row);
}
void DicegameDataWork::setMDicegameNovelChoiceAnimation(const MDicegameNovelChoiceAnimation& row) {
  holder()->setMDicegameNovelChoiceAnimation(row);
}
// From here on the setters write to the player's data through user(), not to the master tables.
// Mixing up the two holders would put progress where the getIUser queries do not look.
void DicegameDataWork::setIUserDicegameCharacterNovel(const IUserDicegameCharacterNovel& row) {
  user()->setIUserDicegameCharacterNovel(row);
}
void DicegameDataWork::setIUserDicegameNovel(const IUserDicegameNovel& row) { user()->setIUserDicegameNovel(row); }
void DicegameDataWork::setIUserRaiseCard(const IUserRaiseCard& row) { user()->setIUserRaiseCard(row); }
void DicegameDataWork::setIUserDicegame(const IUserDicegame& row) { user()->setIUserDicegame(row); }
void DicegameDataWork::setIUserDicegameMass(const IUserDicegameMass& row) { user()->setIUserDicegameMass(row); }
void DicegameDataWork::setIUserDicegameChallenge(const IUserDicegameChallenge& row) {
  user()->setIUserDicegameChallenge(row);
}

// ---- event, boards, squares, dice, challenges, voices, special cards

bool DicegameDataWork::getMDicegameEvent(unsigned int eventId, MDicegameEvent* out) {
  // The filter captures by value, so it holds its own copy of the id. This pattern of one table
  // list, one output pointer and one filter carries the single-row lookups that follow.
  return copyFirst(holder()->getMDicegameEventListAll(), out,
                   [=](const MDicegameEvent& row) { return sameId(row.eventId, eventId); });
}

// Both ids must match; a row with the right group id under another event is passed over.
bool DicegameDataWork::getMDicegameMapGroup(unsigned int eventId, unsigned int dicegameMapGroupId,
                                            MDicegameMapGroup* out) {
  return copyFirst(holder()->getMDicegameMapGroupListAll(), out, [=](const MDicegameMapGroup& row) {
    return sameId(row.eventId, eventId) && sameId(row.dicegameMapGroupId, dicegameMapGroupId);
  });
}

// Finds a special group by event, group and start time. The start time is an exact text key, not a
// moment in time: "10:00" does not match "10:00:00", and no row is chosen for being the latest one
// already begun.
bool DicegameDataWork::getMDicegameMapSpecialGroup(unsigned int eventId, unsigned int dicegameMapGroupId,
                                                   const char* startDatetime, MDicegameMapSpecialGroup* out) {
  // Refused before the search because strncmp must not be given a null pointer. `out` is left
  // untouched in this case.
  if (!startDatetime) return false;
  return copyFirst(holder()->getMDicegameMapSpecialGroupListAll(), out, [=](const MDicegameMapSpecialGroup& row) {
    // The two ids are tested first, so the text comparison runs only for rows of the right event
    // and group.
    return sameId(row.eventId, eventId) && sameId(row.dicegameMapGroupId, dicegameMapGroupId) &&
           std::strncmp(row.startDatetime, startDatetime, kSpecialGroupStartLength) == 0;
  });
}

// Looks up by board id alone, with no event in the key, so a board id has to be unique across
// events for the answer to be clear.
bool DicegameDataWork::getMDicegameMap(unsigned int dicegameMapId, MDicegameMap* out) {
  return copyFirst(holder()->getMDicegameMapListAll(), out,
                   [=](const MDicegameMap& row) { return sameId(row.dicegameMapId, dicegameMapId); });
}

// Square ids are matched within one board. The same massId on another board is a different square,
// so both parts of the key are needed.
bool DicegameDataWork::getMDicegameMass(unsigned int dicegameMapId, unsigned int massId, MDicegameMass* out) {
  return copyFirst(holder()->getMDicegameMassListAll(), out, [=](const MDicegameMass& row) {
    return sameId(row.dicegameMapId, dicegameMapId) && sameId(row.massId, massId);
  });
}

// Finds the decoration at one exact square position of a board. Because x and y arrive as whole
// numbers, a row placed at 2.5 cannot be found here; getMDicegameMapDecorationlList returns it
// with the rest of its board.
bool DicegameDataWork::getMDicegameMapDecoration(unsigned int eventId, unsigned int dicegameMapId, unsigned int x,
                                                 unsigned int y, MDicegameMapDecoration* out) {
  // Converted once, outside the filter, so that both sides of the equality test are floats. Whole
  // numbers up to 16777216 convert exactly; above that, neighbouring values can become the same
  // float.
  const float wantedX = static_cast<float>(x);
  const float wantedY = static_cast<float>(y);
  return copyFirst(holder()->getMDicegameMapDecorationListAll(), out, [=](const MDicegameMapDecoration& row) {
    return sameId(row.eventId, eventId) && sameId(row.dicegameMapId, dicegameMapId) && row.massX == wantedX &&
           row.massY == wantedY;
  });
}

// The clear count must match a row exactly. With rewards at 1 and 5 clears, asking for 3 finds
// nothing rather than falling back to the reward for 1.
bool DicegameDataWork::getMDicegameClearMapReward(unsigned int eventId, unsigned int clearMapCount,
                                                  MDicegameClearMapReward* out) {
  return copyFirst(holder()->getMDicegameClearMapRewardListAll(), out, [=](const MDicegameClearMapReward& row) {
    return sameId(row.eventId, eventId) && sameId(row.clearMapCount, clearMapCount);
  });
}

bool DicegameDataWork::getMDicegameDice(unsigned int diceId, MDicegameDice* out) {
  return copyFirst(holder()->getMDicegameDiceListAll(), out,
                   [=](const MDicegameDice& row) { return sameId(row.diceId, diceId); });
}

bool DicegameDataWork::getMDicegameChallenge(unsigned int eventId, unsigned int challengeId, MDicegameChallenge* out) {
  return copyFirst(holder()->getMDicegameChallengeListAll(), out, [=](const MDicegameChallenge& row) {
    return sameId(row.eventId, eventId) && sameId(row.challengeId, challengeId);
  });
}

// `no` picks one voice inside a category; getMDicegameVoiceListWithVoiceCategoryType uses the same
// key without it to get the whole category.
bool DicegameDataWork::getMDicegameVoice(unsigned int eventId, unsigned int eventVoiceCategoryType, unsigned int no,
                                         MDicegameVoice* out) {
  return copyFirst(holder()->getMDicegameVoiceListAll(), out, [=](const MDicegameVoice& row) {
    return sameId(row.eventId, eventId) && sameId(row.eventVoiceCategoryType, eventVoiceCategoryType) &&
           sameId(row.no, no);
  });
}

// Needs the exact limit-break and converge counts, so a card between two listed stages has no row.
// Use isMDicegameSpecialCard when the converge count does not matter.
bool DicegameDataWork::getMDicegameSpecialCard(unsigned int eventId, unsigned int cardId, unsigned int limitBreakCount,
                                               unsigned int convergeCount, MDicegameSpecialCard* out) {
  return copyFirst(holder()->getMDicegameSpecialCardListAll(), out, [=](const MDicegameSpecialCard& row) {
    return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.limitBreakCount, limitBreakCount) &&
           sameId(row.convergeCount, convergeCount);
  });
}

// Answers whether the card is special at this limit-break count, whatever its converge count. The
// limit-break count is signed here and compared directly, unlike in getMDicegameSpecialCard, and
// it must be equal, not merely reached.
bool DicegameDataWork::isMDicegameSpecialCard(unsigned int eventId, unsigned int cardId, int limitBreakCount) {
  return FacadeQuery::first(holder()->getMDicegameSpecialCardListAll(), [=](const MDicegameSpecialCard& row) {
           return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && row.limitBreakCount == limitBreakCount;
         }) != nullptr;
}

// The player's rows are keyed by user as well as event, so the caller has to pass the user id;
// this class does not fill in the current player.
bool DicegameDataWork::getIUserDicegame(unsigned int userId, unsigned int eventId, IUserDicegame* out) {
  return copyFirst(user()->getIUserDicegameListAll(), out, [=](const IUserDicegame& row) {
    return sameId(row.userId, userId) && sameId(row.eventId, eventId);
  });
}

// The key names no board or square. If the table held several rows for one user and event, this
// lookup could not tell them apart and would give just one of them.
bool DicegameDataWork::getIUserDicegameMass(unsigned int userId, unsigned int eventId, IUserDicegameMass* out) {
  return copyFirst(user()->getIUserDicegameMassListAll(), out, [=](const IUserDicegameMass& row) {
    return sameId(row.userId, userId) && sameId(row.eventId, eventId);
  });
}

bool DicegameDataWork::getIUserDicegameChallenge(unsigned int userId, unsigned int eventId,
                                                 IUserDicegameChallenge* out) {
  return copyFirst(user()->getIUserDicegameChallengeListAll(), out, [=](const IUserDicegameChallenge& row) {
    return sameId(row.userId, userId) && sameId(row.eventId, eventId);
  });
}

// Collects the squares of one board; the key omits the event, as in getMDicegameMap. A board
// without squares gives an empty list.
std::vector<MDicegameMass> DicegameDataWork::getMDicegameMassListFromMapId(unsigned int dicegameMapId) {
  return copies(holder()->getMDicegameMassListAll(),
                [=](const MDicegameMass& row) { return sameId(row.dicegameMapId, dicegameMapId); });
}

std::vector<MDicegameMapDecoration> DicegameDataWork::getMDicegameMapDecorationlList(unsigned int eventId,
                                                                                     unsigned int dicegameMapId) {
  return copies(holder()->getMDicegameMapDecorationListAll(), [=](const MDicegameMapDecoration& row) {
    return sameId(row.eventId, eventId) && sameId(row.dicegameMapId, dicegameMapId);
  });
}

// With `all` set the type is not looked at and every dice row is returned. Otherwise only rows of
// type 1 remain, so special dice of any other type are left out.
std::vector<MDicegameDice> DicegameDataWork::getMDicegameDiceListWithType(bool all) {
  return copies(holder()->getMDicegameDiceListAll(),
                [=](const MDicegameDice& row) { return all || row.diceType == kDiceTypeNormal; });
}

std::vector<MDicegameVoice> DicegameDataWork::getMDicegameVoiceListWithVoiceCategoryType(
    unsigned int eventId, unsigned int eventVoiceCategoryType) {
  return copies(holder()->getMDicegameVoiceListAll(), [=](const MDicegameVoice& row) {
    return sameId(row.eventId, eventId) && sameId(row.eventVoiceCategoryType, eventVoiceCategoryType);
  });
}

// ---- stories, challenges and choices

bool DicegameDataWork::getMDicegameNovel(unsigned int eventId, unsigned int storyType, unsigned int storySeq,
                                         MDicegameNovel* out) {
  // A main story is identified by event, story type and sequence number together; the sequence
  // number alone may repeat between types.
  return copyFirst(holder()->getMDicegameNovelListAll(), out, [=](const MDicegameNovel& row) {
    return sameId(row.eventId, eventId) && sameId(row.storyType, storyType) && sameId(row.storySeq, storySeq);
  });
}

// Character stories use the character in place of the story type. The sequence number is therefore
// read per character within the event.
bool DicegameDataWork::getMDicegameCharacterNovel(unsigned int eventId, unsigned int characterId, unsigned int storySeq,
                                                  MDicegameCharacterNovel* out) {
  return copyFirst(holder()->getMDicegameCharacterNovelListAll(), out, [=](const MDicegameCharacterNovel& row) {
    return sameId(row.eventId, eventId) && sameId(row.characterId, characterId) && sameId(row.storySeq, storySeq);
  });
}

bool DicegameDataWork::getMDicegameNovelChallenge(unsigned int eventId, unsigned int novelChallengeId,
                                                  MDicegameNovelChallenge* out) {
  return copyFirst(holder()->getMDicegameNovelChallengeListAll(), out, [=](const MDicegameNovelChallenge& row) {
    return sameId(row.eventId, eventId) && sameId(row.novelChallengeId, novelChallengeId);
  });
}

// Adds selectNo to the challenge's key to pick one answer. To get all the answers of a challenge,
// use getMDicegameNovelChoiceListFromMDicegameNovelChallenge.
bool DicegameDataWork::getMDicegameNovelChoice(unsigned int eventId, unsigned int novelChallengeId,
                                               unsigned int selectNo, MDicegameNovelChoice* out) {
  return copyFirst(holder()->getMDicegameNovelChoiceListAll(), out, [=](const MDicegameNovelChoice& row) {
    return sameId(row.eventId, eventId) && sameId(row.novelChallengeId, novelChallengeId) &&
           sameId(row.selectNo, selectNo);
  });
}

// A challenge can have several animation rows, told apart by internalNumber. Animations of a
// choice are keyed by selectNo instead, so the two numbers are not interchangeable.
bool DicegameDataWork::getMDicegameNovelChallengeAnimation(unsigned int eventId, unsigned int novelChallengeId,
                                                           unsigned int internalNumber,
                                                           MDicegameNovelChallengeAnimation* out) {
  return copyFirst(holder()->getMDicegameNovelChallengeAnimationListAll(), out,
                   [=](const MDicegameNovelChallengeAnimation& row) {
                     return sameId(row.eventId, eventId) && sameId(row.novelChallengeId, novelChallengeId) &&
                            sameId(row.internalNumber, internalNumber);
                   });
}

bool DicegameDataWork::getMDicegameNovelChoiceAnimation(unsigned int eventId, unsigned int novelChallengeId,
                                                        unsigned int selectNo, MDicegameNovelChoiceAnimation* out) {
  return copyFirst(holder()->getMDicegameNovelChoiceAnimationListAll(), out,
                   [=](const MDicegameNovelChoiceAnimation& row) {
                     return sameId(row.eventId, eventId) && sameId(row.novelChallengeId, novelChallengeId) &&
                            sameId(row.selectNo, selectNo);
                   });
}

// Takes the key from a choice row already at hand. Only its event, challenge and selection numbers
// are used, so the other fields need not be filled. The casts fit the signature of the lookup it
// passes on to.
bool DicegameDataWork::getMDicegameNovelChoiceAnimationFromMDicegameNovelChoice(const MDicegameNovelChoice& choice,
                                                                                MDicegameNovelChoiceAnimation* out) {
  return getMDicegameNovelChoiceAnimation(static_cast<unsigned int>(choice.eventId),
                                          static_cast<unsigned int>(choice.novelChallengeId),
                                          static_cast<unsigned int>(choice.selectNo), out);
}

bool DicegameDataWork::getIUserDicegameNovel(unsigned int userId, unsigned int eventId, unsigned int storyType,
                                             unsigned int storySeq, IUserDicegameNovel* out) {
  return copyFirst(user()->getIUserDicegameNovelListAll(), out, [=](const IUserDicegameNovel& row) {
    return sameId(row.userId, userId) && sameId(row.eventId, eventId) && sameId(row.storyType, storyType) &&
           sameId(row.storySeq, storySeq);
  });
}

// The sequence number is not part of this key, unlike in the master lookup
// getMDicegameCharacterNovel. One row is found per user, event and character, and the caller has
// to read the story position from it.
bool DicegameDataWork::getIUserDicegameCharacterNovel(unsigned int userId, unsigned int eventId,
                                                      unsigned int characterId, IUserDicegameCharacterNovel* out) {
  return copyFirst(user()->getIUserDicegameCharacterNovelListAll(), out, [=](const IUserDicegameCharacterNovel& row) {
    return sameId(row.userId, userId) && sameId(row.eventId, eventId) && sameId(row.characterId, characterId);
  });
}

std::vector<MDicegameNovel> DicegameDataWork::getMDicegameNovelListFromEventId(unsigned int eventId) {
  return copies(holder()->getMDicegameNovelListAll(),
                [=](const MDicegameNovel& row) { return sameId(row.eventId, eventId); });
}

std::vector<MDicegameNovel> DicegameDataWork::getMDicegameNovelListFromStoryType(unsigned int eventId,
                                                                                 unsigned int storyType) {
  return copies(holder()->getMDicegameNovelListAll(), [=](const MDicegameNovel& row) {
    return sameId(row.eventId, eventId) && sameId(row.storyType, storyType);
  });
}

std::vector<MDicegameCharacterNovel> DicegameDataWork::getMDicegameCharacterNovelListFromEventId(unsigned int eventId) {
  return copies(holder()->getMDicegameCharacterNovelListAll(),
                [=](const MDicegameCharacterNovel& row) { return sameId(row.eventId, eventId); });
}

std::vector<MDicegameCharacterNovel> DicegameDataWork::getMDicegameCharacterNovelList(unsigned int eventId,
                                                                                      unsigned int characterId) {
  return copies(holder()->getMDicegameCharacterNovelListAll(), [=](const MDicegameCharacterNovel& row) {
    return sameId(row.eventId, eventId) && sameId(row.characterId, characterId);
  });
}

// Lists each character with a story in the event once, in order of first appearance: rows for
// characters 7, 3, 7 give 7, 3. An event without character stories gives an empty list.
std::vector<int> DicegameDataWork::getNovelCharacterIdListFromEventId(unsigned int eventId) {
  std::vector<int> characters;
  for (const MDicegameCharacterNovel* row : holder()->getMDicegameCharacterNovelListAll()) {
    if (!sameId(row->eventId, eventId)) continue;
    // Searching the result itself keeps the table's order, which a set would lose. The cost grows
    // with the number of distinct characters, so this suits a short cast.
    if (std::find(characters.begin(), characters.end(), row->characterId) == characters.end()) {
      characters.push_back(row->characterId);
    }
  }
  return characters;
}

// Both sides are fields of master rows here, so they are compared directly. The filter holds
// `challenge` by reference, which is fine because the list is complete before this method returns.
std::vector<MDicegameNovelChoice> DicegameDataWork::getMDicegameNovelChoiceListFromMDicegameNovelChallenge(
    const MDicegameNovelChallenge& challenge) {
  return copies(holder()->getMDicegameNovelChoiceListAll(), [&](const MDicegameNovelChoice& row) {
    return row.eventId == challenge.eventId && row.novelChallengeId == challenge.novelChallengeId;
  });
}

std::vector<MDicegameNovelChallengeAnimation>
DicegameDataWork::getMDicegameNovelChallengeAnimationListFromMDicegameNovelChallenge(
    const MDicegameNovelChallenge& challenge) {
  return copies(holder()->getMDicegameNovelChallengeAnimationListAll(),
                [&](const MDicegameNovelChallengeAnimation& row) {
                  return row.eventId == challenge.eventId && row.novelChallengeId == challenge.novelChallengeId;
                });
}

// Same table as getMDicegameNovelChoiceAnimation but without selectNo, so the animations of all
// the answers to one challenge come back together.
std::vector<MDicegameNovelChoiceAnimation> DicegameDataWork::getMDicegameChoiceAnimationListFrom(
    unsigned int eventId, unsigned int novelChallengeId) {
  return copies(holder()->getMDicegameNovelChoiceAnimationListAll(), [=](const MDicegameNovelChoiceAnimation& row) {
    return sameId(row.eventId, eventId) && sameId(row.novelChallengeId, novelChallengeId);
  });
}

// Filters by event only and does not look at the user id. A caller that needs one player's rows
// must check userId on the result.
std::vector<IUserDicegameCharacterNovel> DicegameDataWork::getIUserDicegameCharacterNovelListFromEventId(
    unsigned int eventId) {
  return copies(user()->getIUserDicegameCharacterNovelListAll(),
                [=](const IUserDicegameCharacterNovel& row) { return sameId(row.eventId, eventId); });
}

// Finds the success count at which the character's next story opens. It relies on the character's
// rows being listed with rising conditions, since the first higher one ends the search. With
// conditions 3, 5 and 10: a count of 4 gives 5; a count of 5 gives 10, or 0 when `flag` is set; a
// count of 10 without `flag` gives -1.
int DicegameDataWork::getNextNovelSuccessCountCondition(unsigned int eventId, unsigned int characterId,
                                                        unsigned int successCount, bool flag) {
  for (const MDicegameCharacterNovel* row : holder()->getMDicegameCharacterNovelListAll()) {
    if (!sameId(row->eventId, eventId) || !sameId(row->characterId, characterId)) continue;
    const unsigned int condition = static_cast<unsigned int>(row->successCountConditon);
    if (condition == successCount) {
      // With `flag` set, a condition met exactly counts as the answer, reported as 0 remaining
      // rather than as the condition itself. Without it the row is treated as already passed and
      // the search goes on.
      if (flag) return 0;
      continue;
    }
    // Strictly higher, so this is the next goal and not the current one. The row's own value is
    // returned, so the caller gets the total count to reach, not the difference.
    if (condition > successCount) return row->successCountConditon;
  }
  // Reached when the character has no rows in the event or when no condition lies above the count.
  return kNoNextStory;
}

// ---- raise cards

bool DicegameDataWork::getMRaiseCard(unsigned int eventId, unsigned int cardId, MRaiseCard* out) {
  return copyFirst(holder()->getMRaiseCardListAll(), out,
                   [=](const MRaiseCard& row) { return sameId(row.eventId, eventId) && sameId(row.cardId, cardId); });
}

// Finds the step at exactly this number of points. For a value between two steps use
// getNextMRaiseCardPoint or getPrevMRaiseCardPoint.
bool DicegameDataWork::getMRaiseCardPoint(unsigned int eventId, unsigned int cardId, unsigned int raiseType,
                                          unsigned int raisePoint, MRaiseCardPoint* out) {
  return copyFirst(holder()->getMRaiseCardPointListAll(), out, [=](const MRaiseCardPoint& row) {
    return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.raiseType, raiseType) &&
           sameId(row.raisePoint, raisePoint);
  });
}

// No event is part of this key, unlike in the raise card and raise step lookups: a skill row is
// found by card, skill type and its pair of range and effect points.
bool DicegameDataWork::getMRaiseCardSkill(unsigned int cardId, unsigned int raiseSkillType, unsigned int rangePoint,
                                          unsigned int effectPoint, MRaiseCardSkill* out) {
  return copyFirst(holder()->getMRaiseCardSkillListAll(), out, [=](const MRaiseCardSkill& row) {
    return sameId(row.cardId, cardId) && sameId(row.raiseSkillType, raiseSkillType) &&
           sameId(row.rangePoint, rangePoint) && sameId(row.effectPoint, effectPoint);
  });
}

bool DicegameDataWork::getMRaiseLevel(unsigned int raiseLevel, MRaiseLevel* out) {
  return copyFirst(holder()->getMRaiseLevelListAll(), out,
                   [=](const MRaiseLevel& row) { return sameId(row.raiseLevel, raiseLevel); });
}

bool DicegameDataWork::getMRaiseLevelDistributionCount(unsigned int eventId, unsigned int cardId,
                                                       unsigned int raiseLevel, MRaiseLevelDistributionCount* out) {
  return copyFirst(
      holder()->getMRaiseLevelDistributionCountListAll(), out, [=](const MRaiseLevelDistributionCount& row) {
        return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.raiseLevel, raiseLevel);
      });
}

// Reverse of getMRaiseLevelDistributionCount: goes from a count to the row, and so to the level
// that grants it. If several levels carried the same count, only one of their rows would be given.
bool DicegameDataWork::getMRaiseLevelDistributionCountFromCount(unsigned int eventId, unsigned int cardId,
                                                                unsigned int count, MRaiseLevelDistributionCount* out) {
  return copyFirst(holder()->getMRaiseLevelDistributionCountListAll(), out,
                   [=](const MRaiseLevelDistributionCount& row) {
                     return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.count, count);
                   });
}

bool DicegameDataWork::getIUserRaiseCard(unsigned int userId, unsigned int eventId, unsigned int cardId,
                                         IUserRaiseCard* out) {
  return copyFirst(user()->getIUserRaiseCardListAll(), out, [=](const IUserRaiseCard& row) {
    return sameId(row.userId, userId) && sameId(row.eventId, eventId) && sameId(row.cardId, cardId);
  });
}

// Tells whether the card has any step of this type at all. Neither the raise level nor the points
// already spent matter, so true does not mean the type is open yet.
bool DicegameDataWork::isExistRaiseType(unsigned int eventId, unsigned int cardId, unsigned int raiseType) {
  return FacadeQuery::first(holder()->getMRaiseCardPointListAll(), [=](const MRaiseCardPoint& row) {
           return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.raiseType, raiseType);
         }) != nullptr;
}

std::vector<MRaiseLevelDistributionCount> DicegameDataWork::getMRaiseLevelDistributionCountListWithEventId(
    unsigned int eventId, unsigned int cardId) {
  return copies(holder()->getMRaiseLevelDistributionCountListAll(), [=](const MRaiseLevelDistributionCount& row) {
    return sameId(row.eventId, eventId) && sameId(row.cardId, cardId);
  });
}

// Picks the player's points for one raise type, so that step rows, which carry a type number, can
// be compared with the separate fields of the player's card. Each type has its own counter; a new
// type needs a case here as well as a preference rank.
unsigned int DicegameDataWork::getRaisePointFromRaiseType(int raiseType, const IUserRaiseCard& card) {
  int points = 0;
  switch (raiseType) {
    case kRaiseTypeOffense:
      points = card.offensePoint;
      break;
    case kRaiseTypeDefense:
      points = card.defensePoint;
      break;
    case kRaiseTypeSkill1Range:
      points = card.skill1RangePoint;
      break;
    case kRaiseTypeSkill1Effect:
      points = card.skill1EffectPoint;
      break;
    case kRaiseTypeSkill2Range:
      points = card.skill2RangePoint;
      break;
    case kRaiseTypeSkill2Effect:
      points = card.skill2EffectPoint;
      break;
    case kRaiseTypeSupportSkill1Range:
      points = card.supportSkill1RangePoint;
      break;
    case kRaiseTypeSupportSkill1Effect:
      points = card.supportSkill1EffectPoint;
      break;
    case kRaiseTypeSupportSkill2Range:
      points = card.supportSkill2RangePoint;
      break;
    case kRaiseTypeSupportSkill2Effect:
      points = card.supportSkill2EffectPoint;
      break;
    // An unknown type has 0 points, the same answer as a known type with nothing spent. Callers
    // that must tell them apart have to check the type first.
    default:
      break;
  }
  return static_cast<unsigned int>(points);
}

// Gives the first listed step strictly above the current points, so it is the nearest one only
// while a type's steps are listed in rising order. With steps 5, 10 and 15, 5 points lead to 10
// and 15 points lead to nothing.
bool DicegameDataWork::getNextMRaiseCardPoint(unsigned int eventId, unsigned int cardId, unsigned int raiseType,
                                              unsigned int raisePoint, MRaiseCardPoint* out) {
  return copyFirst(holder()->getMRaiseCardPointListAll(), out, [=](const MRaiseCardPoint& row) {
    return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.raiseType, raiseType) &&
           static_cast<unsigned int>(row.raisePoint) > raisePoint;
  });
}

// Mirror of the next-step lookup: walking the list backwards makes the first step below the
// current points the nearest one. With steps 5, 10 and 15, 15 points lead to 10 and 5 points lead
// to nothing. It needs the same rising order.
bool DicegameDataWork::getPrevMRaiseCardPoint(unsigned int eventId, unsigned int cardId, unsigned int raiseType,
                                              unsigned int raisePoint, MRaiseCardPoint* out) {
  // A local list of pointers, so reversing it leaves the order of the master table alone. The rows
  // themselves are not copied at this point.
  std::vector<MRaiseCardPoint*> steps = holder()->getMRaiseCardPointListAll();
  std::reverse(steps.begin(), steps.end());
  return copyFirst(steps, out, [=](const MRaiseCardPoint& row) {
    return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.raiseType, raiseType) &&
           static_cast<unsigned int>(row.raisePoint) < raisePoint;
  });
}

// Scans the whole table instead of taking its last row, so the answer does not depend on the order
// of the levels.
unsigned int DicegameDataWork::getRaiseLevelMax() {
  unsigned int highest = kMinimumRaiseLevel;
  for (const MRaiseLevel* row : holder()->getMRaiseLevelListAll()) {
    highest = std::max(highest, static_cast<unsigned int>(row->raiseLevel));
  }
  return highest;
}

// Answers whether the raise level is high enough for a given distribution count. If count 2 is
// listed at level 10, level 9 gives false and level 10 gives true. A count with no row of its own
// is not reached at any level, even if a higher count is.
bool DicegameDataWork::isReachDistributionCount(unsigned int eventId, unsigned int cardId, unsigned int count,
                                                unsigned int raiseLevel) {
  return FacadeQuery::first(
             holder()->getMRaiseLevelDistributionCountListAll(), [=](const MRaiseLevelDistributionCount& row) {
               return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && sameId(row.count, count) &&
                      static_cast<unsigned int>(row.raiseLevel) <= raiseLevel;
             }) != nullptr;
}

// Highest count granted at or below the raise level, taken over all cards of the event because no
// card id is asked for. With counts 1, 2 and 3 at levels 1, 10 and 20, level 15 gives 2. When no
// row qualifies the answer is 0.
unsigned int DicegameDataWork::getMRaiseLevelDistributionCountWithNearestLevel(unsigned int eventId,
                                                                               unsigned int raiseLevel) {
  unsigned int reached = 0;
  for (const MRaiseLevelDistributionCount* row : holder()->getMRaiseLevelDistributionCountListAll()) {
    if (!sameId(row->eventId, eventId) || static_cast<unsigned int>(row->raiseLevel) > raiseLevel) continue;
    // The largest count wins, not the row whose level is closest, so rows may come in any order.
    reached = std::max(reached, static_cast<unsigned int>(row->count));
  }
  return reached;
}

// Builds the list of steps still ahead of the player's card, best suggestion first. It works out
// which skills are open, keeps the steps of open types above the points already spent, then orders
// them with recommend. The card's id and event come from the arguments; `card` supplies only the
// points, so the caller must pass values that belong together.
std::vector<MRaiseCardPoint> DicegameDataWork::getPrioritySortRaiseCardPointList(unsigned int eventId,
                                                                                 unsigned int cardId,
                                                                                 const IUserRaiseCard& card,
                                                                                 unsigned int raiseLevel) {
  // The open flags are worked out once before filtering, because each answer takes a search
  // through the distribution table and the filter below runs for every step row.
  const bool skill2Open = isReachDistributionCount(eventId, cardId, kSkill2DistributionCount, raiseLevel);
  const bool supportSkill1Open = isReachDistributionCount(eventId, cardId, kSupportSkillDistributionCount, raiseLevel);
  const bool supportSkill2Open = isReachDistributionCount(eventId, cardId, kSupportSkillDistributionCount, raiseLevel);
  // Decides whether steps of a type may be suggested. Skill 2 and the support skills wait for
  // their flag; the remaining types from 1 to 10 are open from the start, and a number outside
  // that range is refused.
  const auto typeOpen = [&](int raiseType) {
    switch (raiseType) {
      case kRaiseTypeSkill2Range:
      case kRaiseTypeSkill2Effect:
        return skill2Open;
      case kRaiseTypeSupportSkill1Range:
      case kRaiseTypeSupportSkill1Effect:
        return supportSkill1Open;
      case kRaiseTypeSupportSkill2Range:
      case kRaiseTypeSupportSkill2Effect:
        return supportSkill2Open;
      default:
        return isRankedRaiseType(raiseType);
    }
  };
  // Keeps all later steps of a type, not just the next one: with 5 offense points and steps at 5,
  // 10 and 15, both 10 and 15 stay. The step already reached is dropped by the strict comparison.
  std::vector<MRaiseCardPoint> steps = copies(holder()->getMRaiseCardPointListAll(), [&](const MRaiseCardPoint& row) {
    return sameId(row.eventId, eventId) && sameId(row.cardId, cardId) && typeOpen(row.raiseType) &&
           static_cast<unsigned int>(row.raisePoint) > getRaisePointFromRaiseType(row.raiseType, card);
  });
  // Sorts the copies, so the master table keeps the order that the next and previous lookups need.
  // The ranks of types 1 to 10 all differ, so only rows with the same type and points are tied,
  // and their order is not fixed.
  std::sort(steps.begin(), steps.end(), recommend);
  return steps;
}

// ---- every row of a table

std::vector<MDicegameEvent> DicegameDataWork::getMDicegameEventListAll() {
  // Called without a filter, so the whole table is returned. The rows are handed out by value:
  // editing one does not change the table, and a change has to go back through the matching
  // setter.
  return copies(holder()->getMDicegameEventListAll());
}
std::vector<MDicegameMap> DicegameDataWork::getMDicegameMapListAll() {
  return copies(holder()->getMDicegameMapListAll());
}
std::vector<MDicegameMapGroup> DicegameDataWork::getMDicegameMapGroupListAll() {
  return copies(holder()->getMDicegameMapGroupListAll());
}
std::vector<MDicegameMapSpecialGroup> DicegameDataWork::getMDicegameMapSpecialGroupListAll() {
  return copies(holder()->getMDicegameMapSpecialGroupListAll());
}
// Squares of all boards are mixed in this list, and a massId may repeat in it. Use
// getMDicegameMassListFromMapId when one board is meant.
std::vector<MDicegameMass> DicegameDataWork::getMDicegameMassListAll() {
  return copies(holder()->getMDicegameMassListAll());
}
std::vector<MDicegameMapDecoration> DicegameDataWork::getMDicegameMapDecorationListAll() {
  return copies(holder()->getMDicegameMapDecorationListAll());
}
std::vector<MDicegameClearMapReward> DicegameDataWork::getMDicegameClearMapRewardListAll() {
  return copies(holder()->getMDicegameClearMapRewardListAll());
}
// Includes the special dice, the same rows as getMDicegameDiceListWithType(true).
std::vector<MDicegameDice> DicegameDataWork::getMDicegameDiceListAll() {
  return copies(holder()->getMDicegameDiceListAll());
}
std::vector<MDicegameChallenge> DicegameDataWork::getMDicegameChallengeListAll() {
  return copies(holder()->getMDicegameChallengeListAll());
}
std::vector<MDicegameVoice> DicegameDataWork::getMDicegameVoiceListAll() {
  return copies(holder()->getMDicegameVoiceListAll());
}
std::vector<MDicegameSpecialCard> DicegameDataWork::getMDicegameSpecialCardListAll() {
  return copies(holder()->getMDicegameSpecialCardListAll());
}
std::vector<MDicegameNovel> DicegameDataWork::getMDicegameNovelListAll() {
  return copies(holder()->getMDicegameNovelListAll());
}
std::vector<MDicegameCharacterNovel> DicegameDataWork::getMDicegameCharacterNovelListAll() {
  return copies(holder()->getMDicegameCharacterNovelListAll());
}
std::vector<MDicegameNovelChallenge> DicegameDataWork::getMDicegameNovelChallengeListAll() {
  return copies(holder()->getMDicegameNovelChallengeListAll());
}
std::vector<MDicegameNovelChoice> DicegameDataWork::getMDicegameNovelChoiceListAll() {
  return copies(holder()->getMDicegameNovelChoiceListAll());
}
std::vector<MDicegameNovelChallengeAnimation> DicegameDataWork::getMDicegameNovelChallengeAnimationListAll() {
  return copies(holder()->getMDicegameNovelChallengeAnimationListAll());
}
std::vector<MDicegameNovelChoiceAnimation> DicegameDataWork::getMDicegameNovelChoiceAnimationListAll() {
  return copies(holder()->getMDicegameNovelChoiceAnimationListAll());
}
std::vector<MRaiseCard> DicegameDataWork::getMRaiseCardListAll() { return copies(holder()->getMRaiseCardListAll()); }
// Steps of all events, cards and types in table order, including types not yet open to the player.
// getPrioritySortRaiseCardPointList gives the narrowed and sorted list.
std::vector<MRaiseCardPoint> DicegameDataWork::getMRaiseCardPointListAll() {
  return copies(holder()->getMRaiseCardPointListAll());
}
std::vector<MRaiseCardSkill> DicegameDataWork::getMRaiseCardSkillListAll() {
  return copies(holder()->getMRaiseCardSkillListAll());
}
std::vector<MRaiseLevel> DicegameDataWork::getMRaiseLevelListAll() { return copies(holder()->getMRaiseLevelListAll()); }
std::vector<MRaiseLevelDistributionCount> DicegameDataWork::getMRaiseLevelDistributionCountListAll() {
  return copies(holder()->getMRaiseLevelDistributionCountListAll());
}
// From here the lists come from the player's data. They are not narrowed by user or event, so a
// caller has to check both ids on the rows.
std::vector<IUserDicegame> DicegameDataWork::getIUserDicegameListAll() {
  return copies(user()->getIUserDicegameListAll());
}
std::vector<IUserDicegameMass> DicegameDataWork::getIUserDicegameMassListAll() {
  return copies(user()->getIUserDicegameMassListAll());
}
std::vector<IUserDicegameChallenge> DicegameDataWork::getIUserDicegameChallengeListAll() {
  return copies(user()->getIUserDicegameChallengeListAll());
}
std::vector<IUserDicegameNovel> DicegameDataWork::getIUserDicegameNovelListAll() {
  return copies(user()->getIUserDicegameNovelListAll());
}
std::vector<IUserDicegameCharacterNovel> DicegameDataWork::getIUserDicegameCharacterNovelListAll() {
  return copies(user()->getIUserDicegameCharacterNovelListAll());
}
// Gives the raise cards of all events together; a row passed on to
// getPrioritySortRaiseCardPointList must be the one for the same event and card as its other
// arguments.
std::vector<IUserRaiseCard> DicegameDataWork::getIUserRaiseCardListAll() {
  return copies(user()->getIUserRaiseCardListAll());
}

}  // namespace Data
