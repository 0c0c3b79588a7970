// @file Facade of the wish event: items, voices, bingo sheets and squares, challenges, characters and opening stories.
#include "data/work/WishDataWork.h"

#include <algorithm>

#include "data/master/MDataManager.h"
#include "data/master/wish/MWishData.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

}  // namespace

// Serves the wish event's master tables and takes in its player and guild rows, all through one
// holder that is fetched from the shared master data manager on each call. Single-row lookups scan
// a table for the first row whose key fields all match; list queries apply a looser key, or none,
// and copy what is left. The two kinds work together for challenge voices: one query gives the
// thresholds that exist, and a chosen threshold then serves as an exact key for the voices under
// it.
MWishData* WishDataWork::holder() { return MDataManager::sharedManager()->getMWishData(); }

void WishDataWork::setIUserWish(const IUserWish& row) { holder()->setIUserWish(row); }
void WishDataWork::setIUserWishTreasureHunt(const IUserWishTreasureHunt& row) {
  holder()->setIUserWishTreasureHunt(row);
}
void WishDataWork::setIGuildWishBingo(const IGuildWishBingo& row) { holder()->setIGuildWishBingo(row); }
void WishDataWork::setIGuildWishBingoChallenge(const IGuildWishBingoChallenge& row) {
  holder()->setIGuildWishBingoChallenge(row);
}
void WishDataWork::setIGuildWishBingoClearMass(const IGuildWishBingoClearMass& row) {
  holder()->setIGuildWishBingoClearMass(row);
}
void WishDataWork::setIGuildWishBbsRelation(const IGuildWishBbsRelation& row) {
  holder()->setIGuildWishBbsRelation(row);
}

// All three fields form the key. To get the voices of a situation whatever the rarity, use
// getMWishVoiceFromSituationType, which leaves that field out.
bool WishDataWork::getMWishVoice(int eventId, int wishSituationType, int wishItemRarityType, MWishVoice* out) {
  return copyFirst(holder()->getMWishVoiceListAll(), out, [=](const MWishVoice& row) {
    return row.eventId == eventId && row.wishSituationType == wishSituationType &&
           row.wishItemRarityType == wishItemRarityType;
  });
}

// The threshold is compared for equality, not as a lower bound: with rows at 1, 5 and 10, asking
// for 7 finds nothing. Take the value from getMWishChallengeVoiceNumberFromList; internalNo then
// tells apart the voices that share a threshold.
bool WishDataWork::getMWishChallengeVoice(int eventId, int wishChallengeSituationType, int numberFrom, int internalNo,
                                          MWishChallengeVoice* out) {
  return copyFirst(holder()->getMWishChallengeVoiceListAll(), out, [=](const MWishChallengeVoice& row) {
    return row.eventId == eventId && row.wishChallengeSituationType == wishChallengeSituationType &&
           row.numberFrom == numberFrom && row.internalNo == internalNo;
  });
}

bool WishDataWork::getMWishBingoSheet(int bingoSheetId, MWishBingoSheet* out) {
  return copyFirst(holder()->getMWishBingoSheetListAll(), out,
                   [=](const MWishBingoSheet& row) { return row.bingoSheetId == bingoSheetId; });
}

bool WishDataWork::getMWishBingoMassClearCondition(int clearConditionId, MWishBingoMassClearCondition* out) {
  return copyFirst(holder()->getMWishBingoMassClearConditionListAll(), out,
                   [=](const MWishBingoMassClearCondition& row) { return row.clearConditionId == clearConditionId; });
}

// The key here is wishItemId, a different field from the itemId that getMWishItemRarity searches
// by; the two ids must not be swapped.
bool WishDataWork::getMWishItem(int wishItemId, MWishItem* out) {
  return copyFirst(holder()->getMWishItemListAll(), out,
                   [=](const MWishItem& row) { return row.wishItemId == wishItemId; });
}

bool WishDataWork::getMWishBingo(int eventId, MWishBingo* out) {
  return copyFirst(holder()->getMWishBingoListAll(), out,
                   [=](const MWishBingo& row) { return row.eventId == eventId; });
}

bool WishDataWork::getMWishItemGroup(int eventId, int wishItemGroupId, MWishItemGroup* out) {
  return copyFirst(holder()->getMWishItemGroupListAll(), out, [=](const MWishItemGroup& row) {
    return row.eventId == eventId && row.wishItemGroupId == wishItemGroupId;
  });
}

// The challenge id is matched together with the event, so an id from getChallengeIdList has to be
// passed on with the same event id that produced it.
bool WishDataWork::getMWishChallenge(int eventId, int challengeId, MWishChallenge* out) {
  return copyFirst(holder()->getMWishChallengeListAll(), out,
                   [=](const MWishChallenge& row) { return row.eventId == eventId && row.challengeId == challengeId; });
}

// The item id alone is not enough: the same item under another material group is a different row
// and does not match.
bool WishDataWork::getMWishChallengeItem(int itemId, int materialGroupId, MWishChallengeItem* out) {
  return copyFirst(holder()->getMWishChallengeItemListAll(), out, [=](const MWishChallengeItem& row) {
    return row.itemId == itemId && row.materialGroupId == materialGroupId;
  });
}

// The event id is the whole key, so if an event has several character rows only the first is
// reachable here; the others need getMWishCharacterListAll.
bool WishDataWork::getMWishCharacter(int eventId, MWishCharacter* out) {
  return copyFirst(holder()->getMWishCharacterListAll(), out,
                   [=](const MWishCharacter& row) { return row.eventId == eventId; });
}

bool WishDataWork::getMWishOpeningNovel(int eventId, MWishOpeningNovel* out) {
  return copyFirst(holder()->getMWishOpeningNovelListAll(), out,
                   [=](const MWishOpeningNovel& row) { return row.eventId == eventId; });
}

bool WishDataWork::getMWishChallengeGroup(int eventId, int challengeGroupId, MWishChallengeGroup* out) {
  return copyFirst(holder()->getMWishChallengeGroupListAll(), out, [=](const MWishChallengeGroup& row) {
    return row.eventId == eventId && row.challengeGroupId == challengeGroupId;
  });
}

std::vector<MWishVoice> WishDataWork::getMWishVoiceListAll() { return copies(holder()->getMWishVoiceListAll()); }
std::vector<MWishBingoSheet> WishDataWork::getMWishBingoSheetListAll() {
  return copies(holder()->getMWishBingoSheetListAll());
}
std::vector<MWishChallengeVoice> WishDataWork::getMWishChallengeVoiceListAll() {
  return copies(holder()->getMWishChallengeVoiceListAll());
}
std::vector<MWishBingoMassClearCondition> WishDataWork::getMWishBingoMassClearConditionListAll() {
  return copies(holder()->getMWishBingoMassClearConditionListAll());
}
std::vector<MWishItem> WishDataWork::getMWishItemListAll() { return copies(holder()->getMWishItemListAll()); }
std::vector<MWishBingo> WishDataWork::getMWishBingoListAll() { return copies(holder()->getMWishBingoListAll()); }
std::vector<MWishItemGroup> WishDataWork::getMWishItemGroupListAll() {
  return copies(holder()->getMWishItemGroupListAll());
}
std::vector<MWishChallenge> WishDataWork::getMWishChallengeListAll() {
  return copies(holder()->getMWishChallengeListAll());
}
// Squares have no single-row lookup in this class; they are read as this whole table or by sheet
// through getMWishBingoMassList.
std::vector<MWishBingoMass> WishDataWork::getMWishBingoMassListAll() {
  return copies(holder()->getMWishBingoMassListAll());
}
std::vector<MWishChallengeItem> WishDataWork::getMWishChallengeItemListAll() {
  return copies(holder()->getMWishChallengeItemListAll());
}
std::vector<MWishCharacter> WishDataWork::getMWishCharacterListAll() {
  return copies(holder()->getMWishCharacterListAll());
}
std::vector<MWishOpeningNovel> WishDataWork::getMWishOpeningNovelListAll() {
  return copies(holder()->getMWishOpeningNovelListAll());
}
std::vector<MWishChallengeGroup> WishDataWork::getMWishChallengeGroupListAll() {
  return copies(holder()->getMWishChallengeGroupListAll());
}

// Reads the row in place instead of copying it out, as only one field is needed. If several wish
// items share the item id, the first in the table decides. A result of 0 can also come from a row
// that holds 0, so it does not by itself prove that the item is absent.
int WishDataWork::getMWishItemRarity(int itemId) {
  const MWishItem* item =
      FacadeQuery::first(holder()->getMWishItemListAll(), [=](const MWishItem& row) { return row.itemId == itemId; });
  return item ? item->wishItemRarityType : 0;
}

std::vector<MWishVoice> WishDataWork::getMWishVoiceFromSituationType(int eventId, int wishSituationType) {
  return copies(holder()->getMWishVoiceListAll(), [=](const MWishVoice& row) {
    return row.eventId == eventId && row.wishSituationType == wishSituationType;
  });
}

// The key of getMWishChallengeVoice without internalNo, giving all the voices a caller can choose
// from at one threshold. The threshold must again be exact; one that no row has gives an empty
// list.
std::vector<MWishChallengeVoice> WishDataWork::getMWishChallengeVoiceList(int eventId, int wishChallengeSituationType,
                                                                          int numberFrom) {
  return copies(holder()->getMWishChallengeVoiceListAll(), [=](const MWishChallengeVoice& row) {
    return row.eventId == eventId && row.wishChallengeSituationType == wishChallengeSituationType &&
           row.numberFrom == numberFrom;
  });
}

// Sheets are matched by id alone, with no event check. The squares keep their table order and are
// not sorted by position here.
std::vector<MWishBingoMass> WishDataWork::getMWishBingoMassList(int bingoSheetId) {
  return copies(holder()->getMWishBingoMassListAll(),
                [=](const MWishBingoMass& row) { return row.bingoSheetId == bingoSheetId; });
}

std::vector<MWishChallengeItem> WishDataWork::getMWishChallengeItemList(int materialGroupId) {
  return copies(holder()->getMWishChallengeItemListAll(),
                [=](const MWishChallengeItem& row) { return row.materialGroupId == materialGroupId; });
}

std::vector<MWishChallengeGroup> WishDataWork::getMWishChallengeGroupList(int eventId) {
  return copies(holder()->getMWishChallengeGroupListAll(),
                [=](const MWishChallengeGroup& row) { return row.eventId == eventId; });
}

// Ids come out in table order and duplicates are kept, unlike the threshold list below. An unknown
// event or group gives an empty list.
std::vector<int> WishDataWork::getChallengeIdList(int eventId, int challengeGroupId) {
  std::vector<int> ids;
  for (const MWishChallenge* row : holder()->getMWishChallengeListAll()) {
    if (row->eventId == eventId && row->challengeGroupId == challengeGroupId) ids.push_back(row->challengeId);
  }
  return ids;
}

// Collects thresholds from the voice rows themselves. Rows at 5, 10, 5 and 1 are gathered as 5,
// 10, 1, sorted to 1, 5, 10 and reversed to 10, 5, 1. With the highest first, a caller can walk
// the list and stop at the first threshold its number reaches: 7 passes over 10 and stops at 5.
std::vector<int> WishDataWork::getMWishChallengeVoiceNumberFromList(int eventId, int wishChallengeSituationType) {
  std::vector<int> thresholds;
  for (const MWishChallengeVoice* row : holder()->getMWishChallengeVoiceListAll()) {
    if (row->eventId != eventId || row->wishChallengeSituationType != wishChallengeSituationType) continue;
    // Voices that differ only in internalNo repeat the same threshold, so a value is added only if
    // it is not yet in the list.
    if (std::find(thresholds.begin(), thresholds.end(), row->numberFrom) == thresholds.end()) {
      thresholds.push_back(row->numberFrom);
    }
  }
  std::sort(thresholds.begin(), thresholds.end());
  // The sort above is ascending, so this step is what gives the highest-first order; without it a
  // walk from the front would stop at the lowest threshold.
  std::reverse(thresholds.begin(), thresholds.end());
  return thresholds;
}
}  // namespace Data
