// @file The checks of which mini characters, gimmicks and interiors a screen needs that are not downloaded yet.
#include <algorithm>
#include <map>
#include <utility>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/GameDataManager.h"
#include "data/local/OtherDataManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"

using Data::MiniVothDataWork;

namespace {

// Finds the character, gimmick and interior ids that have no version record in the download data.
// The checks gather candidates from the room record, the gacha record or a collector registered
// for a battle scene, test them against that data and append the missing ones to the caller's
// vectors, which are not cleared first. checkNeedResources chooses by scene, while the room,
// visit, board and interior checks are called directly. A battle scene's collector has to be
// registered before its check runs, or the fighters it would name are not reported.
constexpr SceneConst::SceneId kGachaAnimationScene = 4001;
constexpr SceneConst::SceneId kPvpPreparationScene = 6001;
constexpr SceneConst::SceneId kPvpBattleScene = 6008;
constexpr SceneConst::SceneId kWishBattleScene = 15005;
constexpr SceneConst::SceneId kGuildBattleScene = 16008;
constexpr SceneConst::SceneId kRoomScene = 30000;
constexpr int kWalkCategoryType = 2;
constexpr int kPoseCategoryType = 1;

// The map is created on the first call, so a collector can be registered even while other static
// objects are still being set up.
std::map<SceneConst::SceneId, MiniVothUtil::BattleCharacterCollector>& collectors() {
  static std::map<SceneConst::SceneId, MiniVothUtil::BattleCharacterCollector> s_collectors;
  return s_collectors;
}

// Shared by the three tests below, for which a null version entry is what counts as missing.
Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }
bool characterMissing(int id) { return versions()->getODLVothCharacterVer(id) == nullptr; }
bool gimmickMissing(int id) { return versions()->getODLVothGimmickVer(id) == nullptr; }
bool interiorMissing(int id) { return versions()->getODLVothInteriorVer(id) == nullptr; }

void appendAll(std::vector<int>& to, const std::vector<int>& from) { to.insert(to.end(), from.begin(), from.end()); }

// The sort comes first because std::unique merges neighbours: 5, 3, 5 becomes 3, 5, 5 and then 3,
// 5.
void sortUnique(std::vector<int>& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Does not search the vector first, so a character met twice is listed twice.
void addMissingCharacter(int id, std::vector<int>& characterIds) {
  if (characterMissing(id)) characterIds.push_back(id);
}

// The candidates, sorted and freed of duplicates, that have no download record.
void addMissingGimmicks(std::vector<int> candidates, std::vector<int>& gimmickIds) {
  // Works on a copy, so the caller's candidates keep their order. Ids that were in gimmickIds
  // before are not compared with the new ones.
  sortUnique(candidates);
  for (int id : candidates) {
    if (gimmickMissing(id)) gimmickIds.push_back(id);
  }
}

bool roomRecord(Data::MinivothGameData* out) { return Data::GameDataManager::sharedManager()->getMinivothGameData(out); }

// Without a gacha record nothing is added. Characters come from the record's character list;
// gimmicks come from the first item of each prize.
void checkGachaAnimation(std::vector<int>& gimmickIds, std::vector<int>& characterIds) {
  Data::GachaGameDataStruct gacha;
  if (!Data::GameDataManager::sharedManager()->getGachaGameData(&gacha)) return;
  for (const IUserMinivothCharacter& row : gacha.minivothCharacterList) {
    addMissingCharacter(row.minivothCharacterId, characterIds);
  }
  MiniVothDataWork room;
  for (const Data::GachaMinivothPrize& prize : gacha.minivothPrizeList) {
    if (prize.itemIds.empty()) continue;
    // A prize's items always come with its character; without one only the item's own gimmicks count.
    const int character = prize.characterIds.empty() ? 0 : prize.characterIds.front();
    const int item = prize.itemIds.front();
    std::vector<int> ids = room.getGimmickIdListByCharaIdItemId(character, item);
    // The same fallback as in the gimmick table: the item's general gimmicks count when the pair
    // gives none.
    if (ids.empty()) ids = room.getGimmickIdListByItemid(item);
    for (int id : ids) {
      // The search also covers ids the caller had put in before, and appending without a sort
      // keeps the prize order.
      if (gimmickMissing(id) && std::find(gimmickIds.begin(), gimmickIds.end(), id) == gimmickIds.end()) {
        gimmickIds.push_back(id);
      }
    }
  }
}

void checkBattle(SceneConst::SceneId scene, std::vector<int>& characterIds) {
  if (scene == kPvpPreparationScene) {
    // The user's own leader is checked in addition to the collector's ids, and it needs no
    // collector; 0 stands for no leader.
    const int leader = MiniVothUtil::getVothLeaderCharacterId(Work::MyUserWork::getUserId());
    if (leader != 0) addMissingCharacter(leader, characterIds);
  }
  const auto found = collectors().find(scene);
  // A scene without a collector is accepted quietly and adds nothing more.
  if (found == collectors().end() || !found->second) return;
  for (int id : found->second()) {
    // Sides without a mini character carry 0 (or -1 before the PvP preparation).
    if (id >= 1) addMissingCharacter(id, characterIds);
  }
}

// Looks at the one deck in deckInfo, while checkRoom goes through a room's whole deck list.
void checkRoomDeckSlot(std::vector<int>& gimmickIds, std::vector<int>& characterIds) {
  Data::MinivothGameData record;
  roomRecord(&record);
  const Data::TVothDeckInfo& deck = record.deckInfo;
  // A deck number below 1 is taken as an unfilled deck, and no id is added.
  if (deck.deckNo < 1) {
    engine::assertFailed("ミニヴォスデッキ情報が空です。");
    return;
  }
  MiniVothDataWork room;
  const int character = deck.charaInfo.mMinivothCharacter.minivothCharacterId;
  addMissingCharacter(character, characterIds);
  std::vector<int> candidates;
  std::vector<MMinivothItem> items = deck.mainItemList;
  items.insert(items.end(), deck.subItemList.begin(), deck.subItemList.end());
  for (const MMinivothItem& item : items) {
    // Both lists are taken although the gimmick table uses one or the other, so the result covers
    // whichever applies.
    appendAll(candidates, room.getGimmickIdListByCharaIdItemId(character, item.minivothItemId));
    appendAll(candidates, room.getGimmickIdListByItemid(item.minivothItemId));
  }
  appendAll(candidates, room.getGimmickIdListByCommonGimmick(character));
  appendAll(candidates, room.getGimmickIdListByIUserMinivothGimmickList(character));
  for (const Work::MinivothInteriorPosition& group : record.roomGet.interiorPositionList) {
    // Interiors outside the floor group bring no gimmicks, which matches the table being built
    // from the floor alone.
    if (group.positionType != MiniVothUtil::kFloorPositionType) continue;
    for (const Work::MinivothInterior& placed : group.interiorList) {
      appendAll(candidates, room.getGimmickIdListByCharaIdInteriorId(character, placed.minivothInteriorId));
    }
  }
  for (int id : candidates) {
    if (gimmickMissing(id)) gimmickIds.push_back(id);
  }
  // Sorts the caller's whole vector, so ids it held before the call are reordered and merged as
  // well.
  sortUnique(gimmickIds);
}

// What one room (own or visited) needs; the visit adds the gimmicks its answer unlocks.
void checkRoom(const std::vector<Work::MinivothDeck>& decks, const std::vector<Work::MinivothInteriorPosition>& groups,
               bool visit, std::vector<int>& interiorIds, std::vector<int>& gimmickIds,
               std::vector<int>& characterIds) {
  MiniVothDataWork room;
  // May collect the same id many times, since decks share interiors, items and common gimmicks;
  // addMissingGimmicks removes the repeats at the end.
  std::vector<int> candidates;
  for (const Work::MinivothDeck& deck : decks) {
    const int character = deck.minivothCharacter.minivothCharacterId;
    addMissingCharacter(character, characterIds);
    appendAll(candidates, room.getGimmickIdListByMinivothCharaId(character));
    for (const Work::MinivothInteriorPosition& group : groups) {
      if (group.positionType != MiniVothUtil::kFloorPositionType) continue;
      for (const Work::MinivothInterior& placed : group.interiorList) {
        appendAll(candidates, room.getGimmickIdListByCharaIdInteriorId(character, placed.minivothInteriorId));
      }
    }
    appendAll(candidates, room.getGimmickIdListByCommonGimmick(character));
    appendAll(candidates, room.getGimmickIdListByIUserMinivothGimmickList(character));
  }
  // Stands outside the deck loop because these gimmicks do not depend on a character. Interiors of
  // any position type are checked themselves, but those on the floor alone add gimmicks.
  for (const Work::MinivothInteriorPosition& group : groups) {
    for (const Work::MinivothInterior& placed : group.interiorList) {
      if (interiorMissing(placed.minivothInteriorId)) interiorIds.push_back(placed.minivothInteriorId);
      if (group.positionType == MiniVothUtil::kFloorPositionType) {
        appendAll(candidates, room.getGimmickIdListByInteriorId(placed.minivothInteriorId));
      }
    }
  }
  for (const Work::MinivothDeck& deck : decks) {
    const int character = deck.minivothCharacter.minivothCharacterId;
    for (const Work::MinivothDeckItem& item : deck.minivothDeckItemList) {
      appendAll(candidates, room.getGimmickIdListByItemid(item.minivothItemId));
      appendAll(candidates, room.getGimmickIdListByCharaIdItemId(character, item.minivothItemId));
    }
    // A visited deck carries its unlocked gimmick ids with it, so they are taken from there.
    if (visit) appendAll(candidates, deck.minivothCharacter.minivothGimmickIdList);
  }
  // Walks and poses are taken as whole categories, whatever the decks hold, so they are checked
  // even for a room with no deck.
  appendAll(candidates, room.getGimmickIdListByCategoryType(kWalkCategoryType));
  appendAll(candidates, room.getGimmickIdListByCategoryType(kPoseCategoryType));
  addMissingGimmicks(candidates, gimmickIds);
}

}  // namespace

// A scene not listed in the switch leaves the vectors unchanged.
void MiniVothUtil::checkNeedResources(SceneConst::SceneId scene, std::vector<int>& interiorIds,
                                      std::vector<int>& gimmickIds, std::vector<int>& characterIds) {
  (void)interiorIds;  // no scene here needs interiors
  switch (scene) {
    case kGachaAnimationScene: checkGachaAnimation(gimmickIds, characterIds); break;
    case kPvpPreparationScene:
    case kPvpBattleScene:
    case kWishBattleScene:
    // The four scenes share one check, which needs the scene id to find the collector and to add
    // the leader for the PvP preparation.
    case kGuildBattleScene: checkBattle(scene, characterIds); break;
    case kRoomScene: checkRoomDeckSlot(gimmickIds, characterIds); break;
    default: break;
  }
}

// Reads the own room from roomGet; without a record the vectors stay as they were.
void MiniVothUtil::checkNeedResourcesToRoom(std::vector<int>& interiorIds, std::vector<int>& gimmickIds,
                                            std::vector<int>& characterIds) {
  Data::MinivothGameData record;
  if (!roomRecord(&record)) return;
  checkRoom(record.roomGet.minivothDeckList, record.roomGet.interiorPositionList, false, interiorIds, gimmickIds,
            characterIds);
}

// Takes the decks and interiors from roomVisit, so the visit's answer has to be in the record
// before the call.
void MiniVothUtil::checkNeedResourcesToRoomForVisit(std::vector<int>& interiorIds, std::vector<int>& gimmickIds,
                                                    std::vector<int>& characterIds) {
  Data::MinivothGameData record;
  if (!roomRecord(&record)) return;
  checkRoom(record.roomVisit.minivothDeckList, record.roomVisit.interiorPositionList, true, interiorIds, gimmickIds,
            characterIds);
}

// The ids come from the user's gimmick records as they stand at the call, so gimmicks just
// unlocked must already be in them.
void MiniVothUtil::checkNeedResourcesForBoardUpdate(int minivothCharacterId, std::vector<int>& gimmickIds) {
  Data::MinivothGameData record;
  if (!roomRecord(&record)) return;
  for (int id : MiniVothDataWork().getGimmickIdListByIUserMinivothGimmickList(minivothCharacterId)) {
    if (gimmickMissing(id)) gimmickIds.push_back(id);
  }
}

void MiniVothUtil::checkNeedResourcesForInterior(int minivothInteriorId, std::vector<int>& interiorIds,
                                                 std::vector<int>& gimmickIds) {
  Data::MinivothGameData record;
  if (!roomRecord(&record)) return;
  // Tested before the master row is read, so the interior's id is reported even if it has no row.
  if (interiorMissing(minivothInteriorId)) interiorIds.push_back(minivothInteriorId);
  MiniVothDataWork room;
  MMinivothInterior row;
  // Gimmicks are added for floor interiors, and just the general ones; those tied to a character
  // are not looked up here.
  if (!room.getMMinivothInterior(minivothInteriorId, &row) || row.interiorPositionType != kFloorPositionType) return;
  for (int id : room.getGimmickIdListByInteriorId(minivothInteriorId)) {
    if (gimmickMissing(id)) gimmickIds.push_back(id);
  }
}

// A second collector for a scene replaces the first, and an empty one removes the entry. The map
// lives until the program ends, so a collector that captures an object must be removed before that
// object goes away.
void MiniVothUtil::registerBattleCharacterCollector(SceneConst::SceneId scene, BattleCharacterCollector collector) {
  if (collector) {
    collectors()[scene] = std::move(collector);
  } else {
    collectors().erase(scene);
  }
}
