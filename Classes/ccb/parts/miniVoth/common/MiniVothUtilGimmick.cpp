// @file The gimmick tables of the room's mini characters and the draws from them.
#include <algorithm>
#include <iterator>

#include "Classes/Work/VothInteriorWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/MiniVothGimmickCategory.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/Random.h"

using Data::MiniVothDataWork;

namespace {

// Builds the table of gimmicks a mini character can play and draws from it. Two builders turn an
// own or visited deck into a GimmickSource; buildTable then gathers gimmicks from items, floor
// interiors, the character and its unlocks, filters them by the current costume and groups them by
// category. A draw has two stages: a category weighted by its master rate, then an entry inside
// it, by item rate for item categories and evenly for the others. The costume filter runs while
// building, not while drawing, so a change of costume, items or floor needs a new table.
enum eGimmickTargetType {
  kTargetAlways = 1,
  kTargetWithoutCostume = 2,
  kTargetWithCostumeGimmick = 3,
  kTargetUnlessExcluded = 4,
  kTargetWithoutOrCostumeGimmick = 6,
  kTargetWithoutOrUnlessExcluded = 7,
  kTargetOnlyWithCostume = 8,
};
// The costume gimmick types: 1 the gimmicks a costume allows, 2 its walks.
constexpr int kCostumeGimmickPlay = 1;
constexpr int kCostumeGimmickWalk = 2;
// Selects gimmick categories, while kCostumeGimmickWalk with the same value selects costume rows;
// the two are not interchangeable.
constexpr int kWalkCategoryType = 2;
// Categories of this type are drawn by item rate instead of evenly.
constexpr int kItemCategoryType = 5;
// Items of these first types are worn (costumes) rather than held.
constexpr int kCostumeItemTypes[] = { 2, 6 };

// The mere presence of a row is the permission; its content is not read.
bool costumeAllows(int costumeItemId, int gimmickId) {
  MMinivothCostumeGimmick row;
  return MiniVothDataWork().getMMinivothCostumeGimmick(kCostumeGimmickPlay, costumeItemId, gimmickId, &row);
}

// Exclusion is looked up per costume and kind, not per gimmick, so one row shuts out a whole
// group: kind 1 for play gimmicks, kind 2 for the shared walks.
bool costumeExcludes(int costumeGimmickType, int costumeItemId) {
  MMinivothGimmickExclusionCostume row;
  return MiniVothDataWork().getMMinivothGimmickExclusionCostume(costumeGimmickType, costumeItemId, &row);
}

// Decides by the first type alone: 2 and 6 are worn, while a type of 3 would count as held.
bool isWorn(const MMinivothItem& item) {
  return std::find(std::begin(kCostumeItemTypes), std::end(kCostumeItemTypes), item.minivothItemType1) !=
         std::end(kCostumeItemTypes);
}

void appendAll(std::vector<int>& to, const std::vector<int>& from) { to.insert(to.end(), from.begin(), from.end()); }

// The source of one character's table: its own room or a visited one.
struct GimmickSource {
  int minivothCharacterId { 0 };
  int level { 0 };
  std::vector<MMinivothItem> items;  // main items first
  // Filled from the user's gimmick records for the own room and from the visited deck for a visit.
  std::vector<int> unlockedGimmickIds;
};

// A character's own gimmicks for an item replace the general ones rather than adding to them. If
// the pair gives 7 and 8 and the item alone gives 5, the result is 7 and 8; the general list
// counts when the pair gives nothing.
std::vector<int> itemGimmickIds(MiniVothDataWork& room, int minivothCharacterId, int minivothItemId) {
  std::vector<int> ids = room.getGimmickIdListByCharaIdItemId(minivothCharacterId, minivothItemId);
  return ids.empty() ? room.getGimmickIdListByItemid(minivothItemId) : ids;
}

// Follows the same replacement rule as the items, with the placed interior as the second key.
std::vector<int> interiorGimmickIds(MiniVothDataWork& room, int minivothCharacterId, int minivothInteriorId) {
  std::vector<int> ids = room.getGimmickIdListByCharaIdInteriorId(minivothCharacterId, minivothInteriorId);
  return ids.empty() ? room.getGimmickIdListByInteriorId(minivothInteriorId) : ids;
}

// Needs a non-null map and floor, which both builders check first. The map is reset before
// filling, so nothing from an earlier costume or deck survives.
void buildTable(const GimmickSource& source, int costumeItemId, GimmickListMap* map,
                const Work::MinivothInteriorPosition* floor) {
  MiniVothDataWork room;
  const int character = source.minivothCharacterId;
  std::vector<TLotteryGimmick> list;
  map->init();
  for (const MMinivothItem& item : source.items) {
    const std::vector<int> ids = itemGimmickIds(room, character, item.minivothItemId);
    if (isWorn(item)) {
      // Recorded before the skip below, so the costume in use stays in itemIdList although it adds
      // no gimmicks of its own.
      map->itemIdList.push_back(item.minivothItemId);
      if (item.minivothItemId == costumeItemId) continue;
    }
    for (int id : ids) MiniVothUtil::insertTLotteryGimmick(costumeItemId, id, &list, item.minivothItemId, item.rate);
  }
  for (const Work::MinivothInterior& placed : floor->interiorList) {
    // The map number keeps copies of one interior apart: the same gimmick at map numbers 4 and 9
    // stays two entries.
    const int mapNumber = Work::VothInteriorWork::getMapNumFromMapPoint(placed.positionX, placed.positionY);
    for (int id : interiorGimmickIds(room, character, placed.minivothInteriorId)) {
      MiniVothUtil::insertTLotteryGimmickInterior(costumeItemId, id, &list, mapNumber);
    }
  }
  // Item 0 with rate 0 marks an entry that belongs to no item.
  for (int id : room.getGimmickIdListByCommonGimmick(character)) {
    MiniVothUtil::insertTLotteryGimmick(costumeItemId, id, &list, 0, 0);
  }
  for (int id : room.getGimmickIdListByMinivothCharaId(character)) {
    MiniVothUtil::insertTLotteryGimmick(costumeItemId, id, &list, 0, 0);
  }
  map->voiceIdList = MiniVothUtil::getEnableMiniVothVoiceIdList(character, source.level);
  // A single entry with gimmick id 0 brings the voice category into the draw; the voice ids
  // themselves stay in voiceIdList. Without voices this entry is not added.
  if (!map->voiceIdList.empty()) list.push_back({ MiniVothUtil::kVoiceCategoryId, 0, -1, 0, -1 });
  for (int id : source.unlockedGimmickIds) MiniVothUtil::insertTLotteryGimmick(costumeItemId, id, &list, 0, 0);

  for (const TLotteryGimmick& entry : list) map->gimmickMap[entry.minivothGimmickCategoryId].push_back(entry);
  for (auto& category : map->gimmickMap) {
    std::vector<TLotteryGimmick>& entries = category.second;
    // std::unique compares neighbours and moves the survivors forward; erase then cuts off the
    // leftover tail.
    entries.erase(std::unique(entries.begin(), entries.end(), &MiniVothUtil::isEqualGimmick), entries.end());
  }
}

// A uniform pick among `size` entries, from the platform's 32-bit random source.
size_t uniformIndex(size_t size) { return engine::Random::getInstance()->nextWord() % size; }

}  // namespace

int MiniVothUtil::getGimmickCategoryType(int minivothGimmickCategoryId) {
  return Data::MiniVothGimmickCategory::getGimmickCategoryType(minivothGimmickCategoryId);
}

// A null gimmick or an unlisted type such as 5 is refused. With costume 12, type 2 is refused, 8
// passes, 3 and 6 need a row for this costume and gimmick, and 4 and 7 need the costume to have no
// exclusion row. With costume 0, types 2, 6 and 7 pass without a lookup, while 3 and 4 still query
// with id 0.
bool MiniVothUtil::isCostumeGimmickEnable(const MMinivothGimmick* gimmick, int costumeItemId) {
  if (!gimmick) return false;
  const bool noCostume = costumeItemId == 0;
  switch (gimmick->gimmickTargetType) {
    case kTargetAlways: return true;
    case kTargetWithoutCostume: return noCostume;
    case kTargetWithCostumeGimmick: return costumeAllows(costumeItemId, gimmick->minivothGimmickId);
    case kTargetUnlessExcluded: return !costumeExcludes(kCostumeGimmickPlay, costumeItemId);
    case kTargetWithoutOrCostumeGimmick: return noCostume || costumeAllows(costumeItemId, gimmick->minivothGimmickId);
    case kTargetWithoutOrUnlessExcluded: return noCostume || !costumeExcludes(kCostumeGimmickPlay, costumeItemId);
    case kTargetOnlyWithCostume: return !noCostume;
    default: return false;
  }
}

// The rate is left out, but item id and map number count, so one gimmick offered by two items
// remains two entries.
bool MiniVothUtil::isEqualGimmick(const TLotteryGimmick& a, const TLotteryGimmick& b) {
  return a.minivothGimmickCategoryId == b.minivothGimmickCategoryId && a.minivothGimmickId == b.minivothGimmickId &&
         a.minivothItemId == b.minivothItemId && a.mapNumber == b.mapNumber;
}

// Adds nothing if the list is null, the gimmick has no master row or the costume forbids it, so
// callers pass ids in unchecked. Map number -1 marks an entry without a place on the floor.
void MiniVothUtil::insertTLotteryGimmick(int costumeItemId, int gimmickId, std::vector<TLotteryGimmick>* list,
                                         int itemId, int rate) {
  MMinivothGimmick gimmick;
  if (!list || !MiniVothDataWork().getMMinivothGimmick(gimmickId, &gimmick)) return;
  if (!isCostumeGimmickEnable(&gimmick, costumeItemId)) return;
  list->push_back({ gimmick.minivothGimmickCategoryId, gimmickId, itemId, rate, -1 });
}

// Item -1 keeps these entries unequal to the common gimmicks, which carry item 0; the map number
// tells which placed piece is meant.
void MiniVothUtil::insertTLotteryGimmickInterior(int costumeItemId, int gimmickId, std::vector<TLotteryGimmick>* list,
                                                 int mapNumber) {
  MMinivothGimmick gimmick;
  if (!list || !MiniVothDataWork().getMMinivothGimmick(gimmickId, &gimmick)) return;
  if (!isCostumeGimmickEnable(&gimmick, costumeItemId)) return;
  list->push_back({ gimmick.minivothGimmickCategoryId, gimmickId, -1, 0, mapNumber });
}

// The shared walks come first, then the costume's own. A costume with a walk exclusion row gets
// its own alone; costume 0 skips that test.
std::vector<int> MiniVothUtil::getWalkGimmickIdListByCostume(int costumeItemId) {
  MiniVothDataWork room;
  std::vector<int> ids;
  if (costumeItemId == 0 || !costumeExcludes(kCostumeGimmickWalk, costumeItemId)) {
    ids = room.getGimmickIdListByCategoryTypeWithGimmickTargetType(kWalkCategoryType, kTargetAlways);
  }
  appendAll(ids, room.getGimmickIdListByCostumeGimmick(kCostumeGimmickWalk, costumeItemId));
  return ids;
}

// Joins the user's recorded voices and those the level opens, in that order; an id found in both
// stays twice.
std::vector<int> MiniVothUtil::getEnableMiniVothVoiceIdList(int minivothCharacterId, int level) {
  MiniVothDataWork room;
  std::vector<int> ids = room.getIUserMinivothCharacterVoiceList(minivothCharacterId);
  appendAll(ids, room.getMMinivothCharacterVoiceIdListByLevel(minivothCharacterId, level));
  return ids;
}

// A null argument returns before the map is touched, so the map then keeps its previous content.
void MiniVothUtil::createEnableGimmickMap(const Data::TVothDeckInfo* deck, int costumeItemId, GimmickListMap* map,
                                          const Work::MinivothInteriorPosition* floor) {
  if (!deck || !map || !floor) return;
  GimmickSource source;
  source.minivothCharacterId = deck->charaInfo.mMinivothCharacter.minivothCharacterId;
  source.level = deck->charaInfo.iUserMinivothCharacter.level;
  source.items = deck->mainItemList;
  source.items.insert(source.items.end(), deck->subItemList.begin(), deck->subItemList.end());
  source.unlockedGimmickIds = MiniVothDataWork().getGimmickIdListByIUserMinivothGimmickList(source.minivothCharacterId);
  buildTable(source, costumeItemId, map, floor);
}

// A visited deck holds item ids, so the item rows with their rates are looked up here, and ids
// without a row are dropped. Level and unlocked gimmicks come from the deck, not from this user's
// records.
void MiniVothUtil::createEnableGimmickMapForVisit(const Work::MinivothDeck* deck, int costumeItemId,
                                                  GimmickListMap* map, const Work::MinivothInteriorPosition* floor) {
  if (!deck || !map || !floor) return;
  MiniVothDataWork room;
  GimmickSource source;
  source.minivothCharacterId = deck->minivothCharacter.minivothCharacterId;
  source.level = deck->minivothCharacter.level;
  for (const Work::MinivothDeckItem& deckItem : deck->minivothDeckItemList) {
    MMinivothItem item;
    if (room.getMMinivothItem(deckItem.minivothItemId, &item)) source.items.push_back(item);
  }
  source.unlockedGimmickIds = deck->minivothCharacter.minivothGimmickIdList;
  buildTable(source, costumeItemId, map, floor);
}

// When it returns false, out and lastCategoryId are as they were. A null out draws without handing
// back the entry.
bool MiniVothUtil::lotteryGimmick(GimmickListMap* map, TLotteryGimmick* out) {
  if (!map || map->gimmickMap.empty()) return false;
  MiniVothDataWork room;
  std::vector<KeyProbability> categories;
  for (const auto& category : map->gimmickMap) {
    MMinivothGimmickCategory row;
    // A category without a master row has no rate and drops out. With rates 30 and 10 the first is
    // drawn roughly three times as often.
    if (room.getMMinivothGimmickCategory(category.first, &row)) categories.push_back({ category.first, row.rate });
  }
  if (categories.empty()) return false;
  const int drawn = lotteryRandByProbability(categories);
  // The drawn key came from this map, so operator[] finds it and creates no empty category.
  const std::vector<TLotteryGimmick>& entries = map->gimmickMap[drawn];
  if (getGimmickCategoryType(drawn) == kItemCategoryType) {
    if (!lotteryItemGimmick(entries, out)) return false;
  } else {
    if (entries.empty()) return false;
    if (out) *out = entries[uniformIndex(entries.size())];
  }
  map->lastCategoryId = drawn;
  return true;
}

bool MiniVothUtil::forceLotteryDressChangeGimmick(GimmickListMap* map, TLotteryGimmick* out) {
  if (!map) return false;
  // Uses find because operator[] would create the missing category, which later draws could then
  // hit with no entries in it.
  const auto found = map->gimmickMap.find(kDressChangeCategoryId);
  if (found == map->gimmickMap.end() || found->second.empty()) return false;
  if (out) *out = found->second[uniformIndex(found->second.size())];
  map->lastCategoryId = kDressChangeCategoryId;
  return true;
}

bool MiniVothUtil::lotteryItemGimmick(std::vector<TLotteryGimmick> list, TLotteryGimmick* out) {
  std::vector<KeyProbability> candidates;
  for (size_t index = 0; index < list.size(); ++index) {
    if (getGimmickCategoryType(list[index].minivothGimmickCategoryId) != kItemCategoryType) continue;
    // The key is the position in the list, not the gimmick id, because one gimmick can appear
    // under several items with different rates.
    candidates.push_back({ static_cast<int>(index), list[index].rate });
  }
  if (candidates.empty()) return false;
  const int index = lotteryRandByProbability(candidates);
  if (out) *out = list[static_cast<size_t>(index)];
  return true;
}

// The sum of the weights bounds the random number, and pickByProbability turns that number back
// into a key. Callers here test for an empty list first, because the 0 given for it could also be
// a real key or index.
int MiniVothUtil::lotteryRandByProbability(const std::vector<KeyProbability>& list) {
  if (list.empty()) return engine::assertFailedReturn(0, "lotteryRandByProbability: keyProbabilityList is empty");
  int total = 0;
  for (const KeyProbability& entry : list) total += entry.weight;
  return pickByProbability(list, Util::createRand(0, total));
}

// Counts down from the total. For weights 10, 20 and 30 the remainder goes 50, 30, 0, so an r of
// 50 or more gives the first key, 30 to 49 the second and 0 to 29 the third. If the weights are
// all 0, an r of 0 gives the first key.
int MiniVothUtil::pickByProbability(const std::vector<KeyProbability>& list, int r) {
  if (list.empty()) return engine::assertFailedReturn(0, "lotteryRandByProbability: keyProbabilityList is empty");
  int remainder = 0;
  for (const KeyProbability& entry : list) remainder += entry.weight;
  for (const KeyProbability& entry : list) {
    remainder -= entry.weight;
    if (r >= remainder) return entry.key;
  }
  // The last remainder is 0, so with weights that are not negative this is reached for a negative
  // r.
  return engine::assertFailedReturn(list.front().key, "当たりなし");
}
