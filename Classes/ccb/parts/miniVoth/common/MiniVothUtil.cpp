// @file The mini room's toolbox: settings, characters, decks, items, interiors, shop new marks, communications.
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/Work/VothCharacterWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/bridge/ZelvothLocalNotification.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "platform/OSPluginManager.h"

using Data::MiniVothDataWork;

namespace {

// Size of imageName's stack buffer, terminator included. The longest pattern used below stays
// under 50 characters even with a full-width int, so nothing is cut; a longer pattern must still
// fit, because snprintf truncates silently.
constexpr int kThumbCapacity = 128;

// Read again on each call rather than cached, so a query follows the user id that is current when
// it runs.
int player() { return Work::MyUserWork::getUserId(); }
// Only the exact value 1 switches a setting on; 0, 2 or a negative value all count as off.
bool configIsOn(const char* key) { return Data::CommonDataWork::getMConfigValueInt(key) == 1; }
// Compare this only with times parsed by getTimeFromAPIFormatJST, so that both sides are in the
// same JST-based clock.
long gameNow() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

// The format must hold exactly one int conversion, since id is the only argument passed to
// snprintf.
std::string imageName(const char* format, int id) {
  char text[kThumbCapacity];
  std::snprintf(text, sizeof text, format, id);
  return text;
}

// Compares text, not pointers, and looks at no more than 256 characters. Both pointers must be
// non-null, as strncmp has no null check.
bool sameText(const char* a, const char* b) { return std::strncmp(a, b, 256) == 0; }

}  // namespace

// ---- settings, money, levels

bool MiniVothUtil::isMinivothMaintenance() { return configIsOn("MINIVOTH_MAINTENANCE_FLAG"); }

bool MiniVothUtil::getMinivothMoney(IUserMinivothMoney* out) {
  if (!out) return false;
  return MiniVothDataWork().getIUserMinivothMoney(player(), out);
}

// The threshold sits on the row of the following level: for level 4 the row of level 5 is read.
// When that row is missing, as at the top level, the result is 0, so callers must not divide by it
// unchecked.
int MiniVothUtil::getNextLevelExp(int level) {
  MMinivothCharacterLevel row;
  return MiniVothDataWork().getMMinivothCharacterLevel(level + 1, &row) ? row.exp : 0;
}

// Turns the accumulated experience into progress within the current level. With exp 250 at level 3
// and a level total of 200, the result is 50. Level 1 and below have nothing to subtract, so the
// stored value is returned unchanged.
int MiniVothUtil::getCurrentExp(const IUserMinivothCharacter& character) {
  if (character.level <= 1) return character.exp;
  return character.exp - MiniVothDataWork().getTotalExpMinivothLevel(character.level);
}

// ---- characters

bool MiniVothUtil::getTVothCharaInfo(int userId, int minivothCharacterId, Data::TVothCharaInfo* out) {
  // Joins three sources into one record and succeeds only when the mini character's master row,
  // the user's row and the card row all exist. The master row has to come first because its
  // characterId is the key for the card. The record is filled as the lookups go, so after a false
  // return it may be half written and must be discarded.
  if (!out) return false;
  MiniVothDataWork room;
  if (!room.getMMinivothCharacter(minivothCharacterId, &out->mMinivothCharacter)) return false;
  if (!room.getIUserMinivothCharacter(userId, minivothCharacterId, &out->iUserMinivothCharacter)) return false;
  MCharacter card;
  if (!Data::CharacterDataWork().getMCharacter(&card, out->mMinivothCharacter.characterId)) return false;
  out->phoneticName = card.phoneticName;
  out->attribute = card.attribute;
  out->isInDeck = room.isInDeckMinivothCharacter(userId, minivothCharacterId);
  return true;
}

// A row whose join fails is dropped without a message, so the list can be shorter than the number
// of user rows.
std::vector<Data::TVothCharaInfo> MiniVothUtil::getTVothCharaInfoList() {
  std::vector<Data::TVothCharaInfo> list;
  for (const IUserMinivothCharacter& row : MiniVothDataWork().getIUserMinivothCharacterListAll()) {
    Data::TVothCharaInfo info;
    if (getTVothCharaInfo(player(), row.minivothCharacterId, &info)) list.push_back(info);
  }
  return list;
}

// A character may have several absence periods, so a period that does not contain the current time
// does not end the search; only a match does.
bool MiniVothUtil::isAbsentCharacter(int minivothCharacterId) {
  const long now = gameNow();
  for (const MMinivothAbsent& row : MiniVothDataWork().getMMinivothAbsentListAll()) {
    if (row.minivothCharacterId != minivothCharacterId) continue;
    const long start = ZelvothTime::getTimeFromAPIFormatJST(row.startDatetime);
    const long end = ZelvothTime::getTimeFromAPIFormatJST(row.endDatetime);
    if (ZelvothTime::betweenTime(now, start, end)) return true;
  }
  return false;
}

// Both conditions are needed: a download record for the character and the parts file itself. A
// record whose file has gone still gives false.
bool MiniVothUtil::isCharaResourceExist(int minivothCharacterId) {
  if (!Data::OtherDataManager::sharedManager()->getOResouceData()->getODLVothCharacterVer(minivothCharacterId)) {
    return false;
  }
  return Data::ResourceManager::sharedResourceManager()->isExist(
      imageName("vothCharacter%dPartsData.plist", minivothCharacterId));
}

std::string MiniVothUtil::getMinivothCharacterSprite(int minivothCharacterId) {
  return imageName("minivoth_image_chara_%d.png", minivothCharacterId);
}

std::string MiniVothUtil::getMinivothCharacterThumbNoBg(int minivothCharacterId) {
  return imageName("minivoth_chara_sprite_%d.png", minivothCharacterId);
}

std::string MiniVothUtil::getMinivothCharacterThumb(int minivothCharacterId, bool disabled) {
  return imageName(disabled ? "minivoth_thumb_chara_%d_disable.png" : "minivoth_thumb_chara_%d.png",
                   minivothCharacterId);
}

// The deck table is filtered by user here, so the leader of a player other than the current one
// can be asked for too. 0 means that the user has no leader row.
int MiniVothUtil::getVothLeaderCharacterId(int userId) {
  for (const IUserMinivothDeck& row : MiniVothDataWork().getIUserMinivothDeckListAll()) {
    if (row.userId == userId && row.leaderFlg != 0) return row.minivothCharacterId;
  }
  return 0;
}

// Returns -1 when no deck row holds the character, unlike the leader lookup above, which reports
// absence as 0.
int MiniVothUtil::getDeckNoByVothCharaId(int minivothCharacterId) {
  for (const IUserMinivothDeck& row : MiniVothDataWork().getIUserMinivothDeckListAll()) {
    if (row.minivothCharacterId == minivothCharacterId) return row.deckNo;
  }
  return -1;
}

// ---- decks

bool MiniVothUtil::getTVothDeckInfo(int deckNo, int userId, Data::TVothDeckInfo* out) {
  // Builds the whole slot from its deck row: the row names the character, and the deck number and
  // frame type select the main and sub items. A slot without a row, or whose character cannot be
  // joined, gives false, and out may then be partly filled. Absence is worked out at the time of
  // the call, so a kept record can become outdated.
  if (!out) return false;
  MiniVothDataWork room;
  IUserMinivothDeck row;
  if (!room.getIUserMinivothDeck(userId, deckNo, &row)) return false;
  if (!getTVothCharaInfo(userId, row.minivothCharacterId, &out->charaInfo)) return false;
  out->deckNo = deckNo;
  out->leaderFlg = row.leaderFlg != 0;
  out->absentFlg = isAbsentCharacter(row.minivothCharacterId);
  out->mainItemList = room.getMMinivothItemListByDeckNoType(userId, deckNo, kMainItemFrame);
  out->subItemList = room.getMMinivothItemListByDeckNoType(userId, deckNo, kSubItemFrame);
  return true;
}

namespace {

// Both ends are included. Slots that cannot be read are skipped, so a position in the result is
// not a deck number: with decks 1 and 3 filled, the second element is deck 3. Use the record's
// deckNo instead.
std::vector<Data::TVothDeckInfo> deckInfosBetween(int first, int last) {
  std::vector<Data::TVothDeckInfo> list;
  for (int deckNo = first; deckNo <= last; ++deckNo) {
    Data::TVothDeckInfo info;
    if (MiniVothUtil::getTVothDeckInfo(deckNo, player(), &info)) list.push_back(info);
  }
  std::sort(list.begin(), list.end(), &ScopedVothSort::sortTVothDeckInfoByDeckNo);
  return list;
}

// The two searches for a free slot walk these rows once from front to back and depend on their
// ascending deck order. Rows of other users are removed first, since the table is read whole.
std::vector<IUserMinivothDeck> playerDecksByNumber() {
  std::vector<IUserMinivothDeck> rows;
  for (const IUserMinivothDeck& row : MiniVothDataWork().getIUserMinivothDeckListAll()) {
    if (row.userId == player()) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end(), &ScopedVothSort::sortIUserVothDeckByDeckNo);
  return rows;
}

}  // namespace

std::vector<Data::TVothDeckInfo> MiniVothUtil::getTVothDeckInfoList() {
  return deckInfosBetween(kRoomDeckFirst, kRoomDeckLast);
}

std::vector<Data::TVothDeckInfo> MiniVothUtil::getTVothGrowthDeckInfoList() {
  return deckInfosBetween(kGrowthDeckFirst, kGrowthDeckLast);
}

// Unlike the deck info lists, this one keeps empty slots: it has one row for each deck number from
// 1 to 8, so deck n is at index n - 1.
std::vector<IUserMinivothDeck> MiniVothUtil::getIUserMinivothDeckList() {
  MiniVothDataWork room;
  std::vector<IUserMinivothDeck> rows;
  for (int deckNo = kRoomDeckFirst; deckNo <= kGrowthDeckLast; ++deckNo) {
    IUserMinivothDeck row {};
    if (!room.getIUserMinivothDeck(player(), deckNo, &row)) {
      // Resets the row after a failed lookup so that an empty slot carries nothing but its number;
      // its character id of 0 then marks it as empty.
      row = IUserMinivothDeck {};
      row.deckNo = deckNo;
    }
    rows.push_back(row);
  }
  return rows;
}

// Finds the lowest unused room deck. In a sorted list without gaps, deck n is at index n - 1, so
// the first mismatch is the gap: with decks 1, 2 and 4, index 2 holds 4 instead of 3, and 3 is
// returned. 0 means that all five are taken.
int MiniVothUtil::getDeckNoEmptyDeck() {
  std::vector<IUserMinivothDeck> rows;
  for (const IUserMinivothDeck& row : playerDecksByNumber()) {
    // Growth decks are left out, or deck 6 could sit at an index that belongs to a room deck.
    if (row.deckNo <= kRoomDeckLast) rows.push_back(row);
  }
  for (int number = kRoomDeckFirst; number <= kRoomDeckLast; ++number) {
    const size_t index = static_cast<size_t>(number - kRoomDeckFirst);
    if (index >= rows.size() || rows[index].deckNo != number) return number;
  }
  return 0;
}

// The candidate moves up each time a row already uses it, which works only because the rows are
// ascending. Decks 6 and 8 give 7; no growth deck gives 6. With 6, 7 and 8 all taken the result is
// 9, so a value above kGrowthDeckLast means there is no free slot, not 0 as for room decks.
int MiniVothUtil::getDeckNoEmptyDeckForGrowth() {
  int candidate = kGrowthDeckFirst;
  for (const IUserMinivothDeck& row : playerDecksByNumber()) {
    if (row.deckNo > kRoomDeckLast && row.deckNo == candidate) ++candidate;
  }
  return candidate;
}

// Sums the three parameters over the given user's decks of frame type kPvpBonusFrame; decks of
// other frame types add nothing.
int MiniVothUtil::getVothDeckTotalParameter(int userId) {
  const MiniVothSkillItemCalculator calculator;
  int total = 0;
  for (const IUserMinivothDeck& row : MiniVothDataWork().getIUserMinivothDeckListAll()) {
    if (row.userId != userId || row.minivothDeckFrameType != kPvpBonusFrame) continue;
    Data::TVothDeckInfo deck;
    if (!getTVothDeckInfo(row.deckNo, userId, &deck)) {
      // A deck that cannot be joined is reported and left out, so the remaining decks still count
      // towards the total.
      engine::assertFailed(engine::formatLine("getTVothDeckInfo faile iUserMinivothDeck->deckNo = %d", row.deckNo));
      continue;
    }
    const Data::TVothParameter param = calculator.calc(deck);
    total += param.trust + param.love + param.friendship;
  }
  return total;
}

// Adds to what total already holds and does not clear it, so start from a zeroed record to get the
// plain sum. Only room decks 1 to 5 take part; growth decks do not.
bool MiniVothUtil::getTVothParameterActiveDeck(Data::TVothParameter* total) {
  if (!total) return false;
  const MiniVothSkillItemCalculator calculator;
  for (const Data::TVothDeckInfo& deck : getTVothDeckInfoList()) *total += calculator.calc(deck);
  return true;
}

// ---- items

std::vector<Data::TVothItemInfo> MiniVothUtil::getTVothItemInfoList() {
  // Each user row is joined with its master row, and rows without one are skipped. deckStatus is
  // set only for an item that some deck of the player holds; otherwise it keeps the record's
  // initial value.
  MiniVothDataWork room;
  std::vector<Data::TVothItemInfo> list;
  for (const IUserMinivothItem& row : room.getIUserMinivothItemListAll()) {
    Data::TVothItemInfo info;
    if (!room.getMMinivothItem(row.minivothItemId, &info.mMinivothItem)) continue;
    info.iUserMinivothItem = row;
    IUserMinivothDeck deck;
    if (room.getIUserMinivothDeckFromUserMinivothItemId(player(), row.userMinivothItemId, &deck)) {
      info.deckStatus = getVothItemDeckStatus(row.userMinivothItemId, deck.deckNo);
    }
    list.push_back(info);
  }
  return list;
}

std::vector<Data::TVothItemInfo> MiniVothUtil::getTVothItemInfoListWithoutCanNotSell() {
  std::vector<Data::TVothItemInfo> list = getTVothItemInfoList();
  // remove_if moves the kept items to the front in their old order, and erase then cuts off the
  // leftover tail; neither call is enough alone.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const Data::TVothItemInfo& info) { return info.mMinivothItem.canNotSellFlg != 0; }),
             list.end());
  return list;
}

// Keeps the items that no deck uses. The comparison is by the id of the owned piece, not of its
// master item, so two free copies of the same item both stay in the list, and equipping one copy
// does not hide the other.
std::vector<Data::TVothItemInfo> MiniVothUtil::getTVothItemInfoListDistinct() {
  const std::vector<IUserMinivothDeckItem> deckItems = MiniVothDataWork().getIUserMinivothDeckItemListAll();
  std::vector<Data::TVothItemInfo> list;
  for (const Data::TVothItemInfo& info : getTVothItemInfoList()) {
    const bool equipped = std::any_of(deckItems.begin(), deckItems.end(), [&](const IUserMinivothDeckItem& row) {
      return sameText(row.userMinivothItemId, info.iUserMinivothItem.userMinivothItemId);
    });
    if (!equipped) list.push_back(info);
  }
  return list;
}

// 0 means in no deck, 1 in a deck other than deckNo, 2 in deckNo itself. The loop does not stop at
// a match, so if several rows carry the same id the last one decides.
int MiniVothUtil::getVothItemDeckStatus(const char* userMinivothItemId, int deckNo) {
  if (!userMinivothItemId) return 0;
  int status = 0;
  for (const IUserMinivothDeckItem& row : MiniVothDataWork().getIUserMinivothDeckItemListAll()) {
    if (sameText(row.userMinivothItemId, userMinivothItemId)) status = row.deckNo == deckNo ? 2 : 1;
  }
  return status;
}

bool MiniVothUtil::isCosutume(int minivothItemId) {
  for (const MMinivothItem& costume : Work::VothCharacterWork::getMinivothCostumeItemList()) {
    if (costume.minivothItemId == minivothItemId) return true;
  }
  return false;
}

// The built-in text is used only when the setting has no value at all, that is, when the lookup
// returns null.
std::string MiniVothUtil::getDownloadErrorText() {
  const char* text = Data::CommonDataWork::getMConfigValue(kDownloadErrorKey);
  return text ? text : kDownloadErrorText;
}

// The number is padded to three digits: category 7 gives ui_minivoth_badge_category_007.png.
std::string MiniVothUtil::getItemCategoryBadge(int categoryType) {
  return imageName("ui_minivoth_badge_category_%03d.png", categoryType);
}

namespace {

// The filters from here to kLastTargetFilter form an unbroken run in the order of the skill
// targets, and filter - kFirstTargetFilter + 1 gives the target number: kFilterLoveUp is 1,
// kFilterBoardPointUp is 5. Inserting or reordering filters inside the run would shift these
// numbers.
constexpr int kFirstTargetFilter = MiniVothUtil::kFilterLoveUp;
constexpr int kLastTargetFilter = MiniVothUtil::kFilterBoardPointUp;

struct FilterLabel {
  const char* label;
  const char* shortLabel;
};

// Indexed directly by eVothItemFilter, so the order of rows must match the enum and a new filter
// needs its row at the same position. The second text is the narrower label, partly in half-width
// kana.
const FilterLabel kFilterLabels[] = {
  { "なし", "なし" },
  { "衣装", "衣装" },
  { "ミニアクションあり", "ﾐﾆｱｸｼｮﾝあり" },
  { "ミニアクションなし", "ﾐﾆｱｸｼｮﾝなし" },
  { "専用ミニアクション", "専用ﾐﾆｱｸｼｮﾝ" },
  { "スキルあり", "スキルあり" },
  { "スキルなし", "スキルなし" },
  { "愛情値UPスキル", "愛情UPｽｷﾙ" },
  { "友情値UPスキル", "友情UPｽｷﾙ" },
  { "信頼値UPスキル", "信頼UPｽｷﾙ" },
  { "なかよしPT増加スキル", "なか良Pｽｷﾙ" },
  { "ボードPT増加スキル", "ﾎﾞｰﾄﾞPｽｷﾙ" },
};

// Works out the action and skill facts first, then answers for a single filter. The data work
// object is passed in so that one instance serves a whole list.
bool passesFilter(MiniVothDataWork& room, const MMinivothItem& item, int filter) {
  const int id = item.minivothItemId;
  const bool ownAction = !room.getMMinivothCharacterItemGimmickListFromItemId(id).empty();
  // An item has an action if a gimmick is tied to it for particular characters or for the item in
  // general; kFilterOwnAction accepts only the first kind.
  const bool action = ownAction || !room.getGimmickIdListByItemid(id).empty();
  MMinivothItemSkill skill;
  const bool hasSkill = room.getMMinivothItemSkill(item.minivothItemSkillId, &skill);
  switch (filter) {
    case MiniVothUtil::kFilterNone: return true;
    case MiniVothUtil::kFilterCostume: return MiniVothUtil::isCosutume(id);
    case MiniVothUtil::kFilterWithAction: return action;
    case MiniVothUtil::kFilterWithoutAction: return !action;
    case MiniVothUtil::kFilterOwnAction: return ownAction;
    case MiniVothUtil::kFilterWithSkill: return hasSkill;
    case MiniVothUtil::kFilterWithoutSkill: return !hasSkill;
    default: break;
  }
  // Only the skill target filters are left here; any unknown value lets no item through.
  if (filter < kFirstTargetFilter || filter > kLastTargetFilter) return false;
  // For example, kFilterTrustUp is 9 and kFirstTargetFilter is 7, so target 3 is looked up.
  return room.matchParamUpType(item.minivothItemSkillId, filter - kFirstTargetFilter + 1);
}

}  // namespace

// The input list is left untouched and its order is kept. A null list gives an empty result.
std::vector<Data::TVothItemInfo> MiniVothUtil::getFilterdItemList(const std::vector<Data::TVothItemInfo>* list,
                                                                  eVothItemFilter filter) {
  std::vector<Data::TVothItemInfo> passed;
  if (!list) return passed;
  MiniVothDataWork room;
  for (const Data::TVothItemInfo& info : *list) {
    if (passesFilter(room, info.mMinivothItem, filter)) passed.push_back(info);
  }
  return passed;
}

// Only the five skill target filters can be hidden; for the others the setting is not even read.
// The setting is a comma-separated list of target numbers: "4,5" hides kFilterFriendlinessUp and
// kFilterBoardPointUp.
bool MiniVothUtil::isHiddenFilter(eVothItemFilter filter) {
  if (filter < kFirstTargetFilter || filter > kLastTargetFilter) return false;
  const char* setting = Data::CommonDataWork::getMConfigValue("MINIVOTH_ITEM_SKILL_FILTER_HIDDEN_TYPE");
  if (!setting) return false;
  const int target = filter - kFirstTargetFilter + 1;
  for (const std::string& number : Util::split(setting, ',')) {
    // atoi gives 0 for text that is not a number, and since targets start at 1 such an entry hides
    // nothing.
    if (!number.empty() && std::atoi(number.c_str()) == target) return true;
  }
  return false;
}

std::pair<std::string, std::string> MiniVothUtil::getFilterTypeStr(eVothItemFilter filter) {
  // Guards the table index below; a value outside the enum gives two empty strings.
  if (filter < kFilterNone || filter > kFilterBoardPointUp) return {};
  return { kFilterLabels[filter].label, kFilterLabels[filter].shortLabel };
}

// The stone types are not consecutive here: 6 and any other unlisted value give an empty string,
// so callers must cope with having no label.
std::string MiniVothUtil::getMinivothStatusStringFromStoneType(int stoneType) {
  switch (stoneType) {
    case 2: return "愛情";
    case 3: return "友情";
    case 4: return "信頼";
    case 5: return "ギミック";
    case 7: return "セリフ";
    default: return std::string();
  }
}

// ---- interiors and shop

namespace {

// Highest interior type offered as a category. Interiors whose types are all above it are
// reachable only through category 0.
constexpr int kLastInteriorCategory = 16;

// An interior carries up to three types and matches if any of them fits, so the same interior can
// appear under several categories.
bool hasInteriorType(const MMinivothInterior& row, int type) {
  return row.interiorType1 == type || row.interiorType2 == type || row.interiorType3 == type;
}

// Lists the categories worth showing: 0 first, standing for everything, then each type that at
// least one interior has, ascending and without repeats. Interiors of types 3 and 5 give 0, 3, 5.
// A null or empty list gives just 0. Any record with an mMinivothInterior member fits the
// template.
template <class Info>
std::vector<int> categoryTypesOf(const std::vector<Info>* list) {
  std::vector<int> types { 0 };
  if (!list) return types;
  for (int type = 1; type <= kLastInteriorCategory; ++type) {
    const bool found = std::any_of(list->begin(), list->end(),
                                   [&](const Info& info) { return hasInteriorType(info.mMinivothInterior, type); });
    if (found) types.push_back(type);
  }
  return types;
}

template <class Info>
std::vector<Info> interiorsOfType(const std::vector<Info>* list, int type) {
  if (!list) return {};
  // Type 0 is the catch-all entry that categoryTypesOf puts first, so the whole list is returned
  // without looking at types.
  if (type == 0) return *list;
  std::vector<Info> found;
  for (const Info& info : *list) {
    if (hasInteriorType(info.mMinivothInterior, type)) found.push_back(info);
  }
  return found;
}

}  // namespace

std::vector<int> MiniVothUtil::getMinivothInteriorCategoryTypeList(const std::vector<Data::TVothInteriorInfo>* list) {
  return categoryTypesOf(list);
}

std::vector<int> MiniVothUtil::getMinivothInteriorCategoryTypeList(
    const std::vector<Data::TVothShopInteriorInfo>* list) {
  return categoryTypesOf(list);
}

std::vector<Data::TVothInteriorInfo> MiniVothUtil::getMinivothHaveInteriorList(
    const std::vector<Data::TVothInteriorInfo>* list, int type) {
  return interiorsOfType(list, type);
}

std::vector<Data::TVothShopInteriorInfo> MiniVothUtil::getMinivothShopInteriorList(
    const std::vector<Data::TVothShopInteriorInfo>* list, int type) {
  return interiorsOfType(list, type);
}

// Pairs each article of the mini shop with the player's log to decide whether it is marked new.
// The result is a list of copies in article order; the stored logs are only read here.
std::vector<OShopArticleLog> MiniVothUtil::getMinivothShopArticleLogList() {
  Work::ShopWork shop;
  shop.initialize(kMiniShopType);
  const std::vector<OShopArticleLog*> logged =
      Data::OtherDataManager::sharedManager()->getOShopArticleLogData()->getOShopArticleLogListAll();
  const long now = gameNow();
  std::vector<OShopArticleLog> list;
  for (const MShopArticle& article : shop.getMShopArticleList()) {
    // Narrowed to int to match the log's startDatetime, so that the equality test below compares
    // like with like.
    const int start = static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(article.startDatetime));
    // Assume new until a log says otherwise; an article that was never logged keeps this entry.
    OShopArticleLog entry { article.shopArticleId, start, 1 };
    for (const OShopArticleLog* log : logged) {
      if (!log || log->articleId != article.shopArticleId) continue;
      // A log of the same start keeps what the player saw; a changed start is new again.
      entry = log->startDatetime == start ? *log : OShopArticleLog { article.shopArticleId, start, 1 };
    }
    // The mark also ends by age, whatever the log says. Exactly 604800 seconds, seven days, after
    // the start the article may still be new; one second later it is not.
    if (now - entry.startDatetime > kShopNewSeconds) entry.isNew = 0;
    list.push_back(entry);
  }
  return list;
}

// ---- communications

namespace {

// The absent and special flags come from the caller because they belong to the link between
// character and communication, not to the communication's own row.
Data::TVothCommunication communicationOf(int minivothCharacterId, const MMinivothCommunication& row, bool absent,
                                         bool special) {
  Data::TVothCommunication communication;
  communication.minivothCharacterId = minivothCharacterId;
  communication.minivothCommunicationId = row.minivothCommunicationId;
  communication.intervalMinutes = row.intervalMinutes;
  communication.exp = row.exp;
  communication.boardPoint = row.boardPoint;
  communication.absentFlg = absent;
  communication.iconImagePath = row.iconImagePath;
  communication.isSpecial = special;
  return communication;
}

}  // namespace

// Special communications come before ordinary ones, and links without a communication row are
// dropped. Until the tutorial is complete the list is empty, whatever the character has.
std::vector<Data::TVothCommunication> MiniVothUtil::getCommunicationList(int minivothCharacterId, bool absent) {
  std::vector<Data::TVothCommunication> list;
  if (!Work::VothTutorialWork::isVothTutorialComplete()) return list;
  MiniVothDataWork room;
  MMinivothCommunication row;
  for (const auto& special : room.getMMinivothCharacterSpecialCommunicationEnableList(minivothCharacterId, absent)) {
    if (room.getMMinivothCommunication(special.minivothCommunicationId, &row)) {
      list.push_back(communicationOf(minivothCharacterId, row, special.absentFlg != 0, true));
    }
  }
  for (const auto& ordinary : room.getMMinivothCharacterCommunicationList(minivothCharacterId, absent)) {
    if (room.getMMinivothCommunication(ordinary.minivothCommunicationId, &row)) {
      list.push_back(communicationOf(minivothCharacterId, row, ordinary.absentFlg != 0, false));
    }
  }
  return list;
}

// True once a communication in status 1 has reached its end time; the very second of the end
// already counts. Any other status gives false without parsing the end time, so a row with no
// running communication needs no valid date.
bool MiniVothUtil::isCommunicationClear(const Data::TVothCharaInfo* chara) {
  if (!chara) return false;
  const IUserMinivothCharacter& row = chara->iUserMinivothCharacter;
  if (row.communicationStatusType != 1) return false;
  return gameNow() >= ZelvothTime::getTimeFromAPIFormatJST(row.communicationEndDatetime);
}

// Searches special links before ordinary ones, so if both hold the id, the special one supplies
// the voice. The clear flag picks the closing voice over the starting one; 0 means that no link
// matched.
int MiniVothUtil::getCommunicationVothVoiceId(bool clear, int communicationId, int minivothCharacterId, bool absent) {
  MiniVothDataWork room;
  for (const auto& special : room.getMMinivothCharacterSpecialCommunicationEnableList(minivothCharacterId, absent)) {
    if (special.minivothCommunicationId == communicationId) {
      return clear ? special.clearMinivothCharacterVoiceId : special.startMinivothCharacterVoiceId;
    }
  }
  for (const auto& ordinary : room.getMMinivothCharacterCommunicationList(minivothCharacterId, absent)) {
    if (ordinary.minivothCommunicationId == communicationId) {
      return clear ? ordinary.clearMinivothCharacterVoiceId : ordinary.startMinivothCharacterVoiceId;
    }
  }
  return 0;
}

// Here the ordinary link is tried first, the reverse of the voice lookup. An id found in neither
// table is reported and yields an empty name, which the caller has to handle before loading a
// layout.
std::string MiniVothUtil::getCommunicationCCBI(int minivothCharacterId, int communicationId) {
  MiniVothDataWork room;
  MMinivothCharacterCommunication ordinary;
  if (room.getMMinivothCharacterCommunication(minivothCharacterId, communicationId, &ordinary)) return ordinary.ccbiName;
  MMinivothCharacterSpecialCommunication special;
  if (room.getMMinivothSpecialCommunication(minivothCharacterId, communicationId, &special)) return special.ccbiName;
  engine::assertFailed(engine::formatLine("communication not found charaId[%d], comId[%d]", minivothCharacterId,
                                          communicationId));
  return std::string();
}

// Schedules a local notification for the end of a communication and remembers its id, so that
// cancelCommunicationPush can withdraw it later. With the setting off, or without the character's
// master or card row, nothing is scheduled or recorded.
void MiniVothUtil::registerCommunicationPush(int minivothCharacterId, const std::string& endDatetime) {
  if (!configIsOn("MINIVOTH_COMMUNICATION_PUSH_FLAG")) return;
  MMinivothCharacter mini;
  if (!MiniVothDataWork().getMMinivothCharacter(minivothCharacterId, &mini)) return;
  MCharacter card;
  if (!Data::CharacterDataWork().getMCharacter(&card, mini.characterId)) return;
  const std::string message = engine::formatLine(
      "ミニヴォスで%sがあなたを待っています！\nコミュを完了させてポイントをGETしよう！", card.shortName);
  // A negative setting is raised to 0, so the margin can only delay the notification, never bring
  // it before the end of the communication.
  const int margin = std::max(0, Data::CommonDataWork::getMConfigValueInt("PUSH_MARGIN_COMMUNITY"));
  // With an end time of 1000, a margin of 60 gives 1070 and a margin of -5 gives 1010, so the
  // notification always falls at least 10 seconds after the end.
  const long fireTime = ZelvothTime::getTimeFromAPIFormatJST(endDatetime.c_str()) + margin + 10;
  const std::string timeText = ZelvothTime::getLocalPushTimeFormat(fireTime);
  const int pushId = ZelvothLocalNotification::setLocalNotificationCommunity(message.c_str(), timeText.c_str());
  // An id of 0 is taken as not scheduled; recording it would leave an entry that has no
  // notification to cancel.
  if (pushId == 0) return;
  // Kept in game seconds, the time the schedule's expiry compares with, so the record lives
  // exactly as long as the notification it cancels.
  OUserVothCommunicationPush record { minivothCharacterId, pushId, static_cast<int>(fireTime) };
  Data::OtherDataManager::sharedManager()->getOUserVothCommunicationData()->addVothCommunicationPush(record);
  LogController::showToast(timeText.c_str(), "PUSH登録");
}

// The saved record is the only link from a character to its notification id, so without a record
// there is nothing to cancel. The record is removed afterwards so that the same id is not
// cancelled again on a later call.
void MiniVothUtil::cancelCommunicationPush(int minivothCharacterId) {
  if (!configIsOn("MINIVOTH_COMMUNICATION_PUSH_FLAG")) return;
  auto* pushes = Data::OtherDataManager::sharedManager()->getOUserVothCommunicationData();
  OUserVothCommunicationPush record;
  if (!pushes->getVothCommunicationPush(minivothCharacterId, &record)) return;
  OSPluginManager::cancelLocalNotification(record.push_id);
  pushes->removeVothCommunicationPush(minivothCharacterId);
  LogController::showToast("PUSHを削除しました。", "PUSH削除");
}

// ---- directions

int MiniVothUtil::direction2Vector(int moveDirection) {
  // Maps a walking direction to the facing used by the character work. A value outside 1 to 4,
  // including 0, gives the same facing as kMoveRight, so callers always receive a valid one.
  switch (moveDirection) {
    case kMoveUp: return Work::VothCharacterWork::kVectorBR;
    case kMoveDown: return Work::VothCharacterWork::kVectorFL;
    case kMoveRight: return Work::VothCharacterWork::kVectorFR;
    case kMoveLeft: return Work::VothCharacterWork::kVectorBL;
    default: return Work::VothCharacterWork::kVectorFR;
  }
}
