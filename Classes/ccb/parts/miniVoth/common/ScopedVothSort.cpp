// @file The sort orders of the mini room's lists.
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Classes/core/ZelvothTime.h"

namespace {

using Data::TVothCharaInfo;
using Data::TVothInteriorSellInfo;
using Data::TVothItemInfo;
using Data::TVothShopCharacterInfo;
using Data::TVothShopItemInfo;

// -1, 0 or 1 as a goes before, beside or after b in ascending order.
template <class T>
int ascending(T a, T b) {
  // Needs no operator but <. Equal values give 0, which lets the callers below move on to a
  // tie-breaker; ascending(3, 7) gives -1 and ascending(7, 3) gives 1.
  if (a < b) return -1;
  return b < a ? 1 : 0;
}
// A negative value turns into a very large one: -1 becomes 4294967295 and so comes after every
// non-negative number in ascending order.
uint32_t asUnsigned(int value) { return static_cast<uint32_t>(value); }
int unsignedOrder(int a, int b) { return ascending(asUnsigned(a), asUnsigned(b)); }
// Plain UTF-8 bytes, a shorter prefix first.
int textOrder(const char* a, const char* b) { return ascending(std::strcmp(a, b), 0); }
// Compares points in time rather than text, and parses both strings on each comparison, which adds
// up in a long sort.
int dateOrder(const char* a, const char* b) {
  return ascending(ZelvothTime::getTimeFromAPIFormatUTC(a), ZelvothTime::getTimeFromAPIFormatUTC(b));
}

// ---- owned characters

const IUserMinivothCharacter& user(const TVothCharaInfo& c) { return c.iUserMinivothCharacter; }
// Sums the user's current points, not the initial values of the master row. The totals are
// compared as signed numbers, unlike the single points.
int charaTotal(const TVothCharaInfo& c) { return user(c).trustPoint + user(c).lovePoint + user(c).friendshipPoint; }
// Tie-breaker of the two total orders; lower ids come first in both.
int charaIdOrder(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  return ascending(a.mMinivothCharacter.minivothCharacterId, b.mMinivothCharacter.minivothCharacterId);
}

// Tests for > 0 to put higher levels first. Equal levels are a tie with no further key, and
// std::sort does not keep the previous order of ties. A test for >= 0 would break the strict order
// that std::sort requires.
bool charaLevelHigh(const TVothCharaInfo& a, const TVothCharaInfo& b) { return unsignedOrder(user(a).level, user(b).level) > 0; }
bool charaLevelLow(const TVothCharaInfo& a, const TVothCharaInfo& b) { return unsignedOrder(user(a).level, user(b).level) < 0; }
bool charaTotalHigh(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  // The swapped arguments put the larger total first: for a = 50 and b = 30, ascending(30, 50)
  // gives -1, so a goes first. Testing for > 0 instead would also turn the id order round.
  const int order = ascending(charaTotal(b), charaTotal(a));
  return (order != 0 ? order : charaIdOrder(a, b)) < 0;
}
// Not the mirror image of the high order, because equal totals are again listed by ascending id.
bool charaTotalLow(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  const int order = ascending(charaTotal(a), charaTotal(b));
  return (order != 0 ? order : charaIdOrder(a, b)) < 0;
}
// The single point orders have no tie-breaker, so characters with equal points may come out in any
// order among themselves.
bool charaTrustHigh(const TVothCharaInfo& a, const TVothCharaInfo& b) { return unsignedOrder(user(a).trustPoint, user(b).trustPoint) > 0; }
bool charaTrustLow(const TVothCharaInfo& a, const TVothCharaInfo& b) { return unsignedOrder(user(a).trustPoint, user(b).trustPoint) < 0; }
bool charaLoveHigh(const TVothCharaInfo& a, const TVothCharaInfo& b) { return unsignedOrder(user(a).lovePoint, user(b).lovePoint) > 0; }
bool charaLoveLow(const TVothCharaInfo& a, const TVothCharaInfo& b) { return unsignedOrder(user(a).lovePoint, user(b).lovePoint) < 0; }
bool charaFriendshipHigh(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  return unsignedOrder(user(a).friendshipPoint, user(b).friendshipPoint) > 0;
}
bool charaFriendshipLow(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  return unsignedOrder(user(a).friendshipPoint, user(b).friendshipPoint) < 0;
}
// The reverse of the shop's and the item list's name order.
bool charaPhonetic(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  return textOrder(a.mMinivothCharacter.phoneticShortName, b.mMinivothCharacter.phoneticShortName) > 0;
}
// Reads the id from the user's row, whereas the tie-breaker of the totals reads it from the master
// row.
bool charaNumber(const TVothCharaInfo& a, const TVothCharaInfo& b) {
  return unsignedOrder(user(a).minivothCharacterId, user(b).minivothCharacterId) < 0;
}

// ---- owned items

const MMinivothItem& master(const TVothItemInfo& i) { return i.mMinivothItem; }
// Used for owned and shop items alike, so both lists rank the same item by the same total.
int itemTotal(const MMinivothItem& m) { return m.lovePoint + m.trustPoint + m.friendshipPoint; }
// Item id, then the owned copy's id.
int itemIdOrder(const TVothItemInfo& a, const TVothItemInfo& b) {
  // Copies of one item share this id, which is why a second key is needed to tell them apart.
  const int order = unsignedOrder(master(a).minivothItemId, master(b).minivothItemId);
  if (order != 0) return order;
  // The owned id is text and compares byte by byte, so "10" comes before "9".
  return textOrder(a.iUserMinivothItem.userMinivothItemId, b.iUserMinivothItem.userMinivothItemId);
}
// Passing b's date first puts the newest item on top. Items received at the same moment fall back
// to the id order, which still runs upwards.
bool itemNew(const TVothItemInfo& a, const TVothItemInfo& b) {
  const int order = dateOrder(b.iUserMinivothItem.insertDatetime, a.iUserMinivothItem.insertDatetime);
  return (order != 0 ? order : itemIdOrder(a, b)) < 0;
}
// Total 90 goes before 60. Two items of 60 are listed by item id and then by owned id, so the
// result does not depend on the order before the sort.
bool itemTotalHigh(const TVothItemInfo& a, const TVothItemInfo& b) {
  const int order = ascending(itemTotal(master(b)), itemTotal(master(a)));
  return (order != 0 ? order : itemIdOrder(a, b)) < 0;
}
bool itemTotalLow(const TVothItemInfo& a, const TVothItemInfo& b) {
  const int order = ascending(itemTotal(master(a)), itemTotal(master(b)));
  return (order != 0 ? order : itemIdOrder(a, b)) < 0;
}
// Looks at the one value alone; unlike the totals, equal items are left without a fixed order.
bool itemLoveHigh(const TVothItemInfo& a, const TVothItemInfo& b) { return unsignedOrder(master(a).lovePoint, master(b).lovePoint) > 0; }
bool itemLoveLow(const TVothItemInfo& a, const TVothItemInfo& b) { return unsignedOrder(master(a).lovePoint, master(b).lovePoint) < 0; }
bool itemTrustHigh(const TVothItemInfo& a, const TVothItemInfo& b) { return unsignedOrder(master(a).trustPoint, master(b).trustPoint) > 0; }
bool itemTrustLow(const TVothItemInfo& a, const TVothItemInfo& b) { return unsignedOrder(master(a).trustPoint, master(b).trustPoint) < 0; }
// Points compare as unsigned, so a negative value would rank above the positive ones here and last
// in the low order.
bool itemFriendshipHigh(const TVothItemInfo& a, const TVothItemInfo& b) {
  return unsignedOrder(master(a).friendshipPoint, master(b).friendshipPoint) > 0;
}
bool itemFriendshipLow(const TVothItemInfo& a, const TVothItemInfo& b) {
  return unsignedOrder(master(a).friendshipPoint, master(b).friendshipPoint) < 0;
}
// Uses the bytes of the name itself; two copies with the same name are a tie.
bool itemName(const TVothItemInfo& a, const TVothItemInfo& b) { return textOrder(master(a).name, master(b).name) < 0; }

// ---- shop articles

template <class Info>
int internalNoOrder(const Info& a, const Info& b) {
  // Tie-breaker of the item orders by date, total, price and skill, and of the newest-first order
  // for characters.
  return unsignedOrder(a.mShopDisplay.internalNo, b.mShopDisplay.internalNo);
}
// Works for both shop lists because each entry has an mShopArticle. The swapped arguments make a
// later start give a negative result, that is, an earlier place.
template <class Info>
int startNewestFirst(const Info& a, const Info& b) {
  return dateOrder(b.mShopArticle.startDatetime, a.mShopArticle.startDatetime);
}

const MMinivothItem& item(const TVothShopItemInfo& s) { return s.mMinivothItem; }
// Articles that start at the same time are listed by ascending internalNo.
bool shopItemNew(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  const int order = startNewestFirst(a, b);
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}
// Swaps the arguments of the total but not those of the tie-breaker, so equal totals read in the
// same internalNo order here and in the low order.
bool shopItemTotalHigh(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  const int order = ascending(itemTotal(item(b)), itemTotal(item(a)));
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}
bool shopItemTotalLow(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  const int order = ascending(itemTotal(item(a)), itemTotal(item(b)));
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}
// The single point orders of shop items do not fall back to internalNo, so equal articles have no
// fixed order.
bool shopItemTrustHigh(const TVothShopItemInfo& a, const TVothShopItemInfo& b) { return unsignedOrder(item(a).trustPoint, item(b).trustPoint) > 0; }
bool shopItemTrustLow(const TVothShopItemInfo& a, const TVothShopItemInfo& b) { return unsignedOrder(item(a).trustPoint, item(b).trustPoint) < 0; }
bool shopItemLoveHigh(const TVothShopItemInfo& a, const TVothShopItemInfo& b) { return unsignedOrder(item(a).lovePoint, item(b).lovePoint) > 0; }
bool shopItemLoveLow(const TVothShopItemInfo& a, const TVothShopItemInfo& b) { return unsignedOrder(item(a).lovePoint, item(b).lovePoint) < 0; }
bool shopItemFriendshipHigh(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  return unsignedOrder(item(a).friendshipPoint, item(b).friendshipPoint) > 0;
}
bool shopItemFriendshipLow(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  return unsignedOrder(item(a).friendshipPoint, item(b).friendshipPoint) < 0;
}
// Dearer articles first; at equal prices the lower internalNo leads, as it does when the cheaper
// ones come first.
bool shopItemPriceHigh(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  const int order = ascending(b.mShopArticle.price, a.mShopArticle.price);
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}
bool shopItemPriceLow(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  const int order = ascending(a.mShopArticle.price, b.mShopArticle.price);
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}
// Items with a skill (id above 0) before those without.
bool shopItemSkillFirst(const TVothShopItemInfo& a, const TVothShopItemInfo& b) {
  // Sorts by the skill id itself in descending order, so ids 0, 3 and 7 come out as 7, 3, 0. Items
  // without a skill share the 0 and are then listed by internalNo.
  const int order = ascending(item(b).minivothItemSkillId, item(a).minivothItemSkillId);
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}

const MMinivothCharacter& chara(const TVothShopCharacterInfo& s) { return s.mMinivothCharacter; }
// Adds the starting values of the master row, since a shop entry has no user points to read.
int initialTotal(const MMinivothCharacter& m) { return m.initialTrustPoint + m.initialLovePoint + m.initialFriendshipPoint; }
// The order's key, then the entry's place in the list as it was built.
bool thenPriority(int order, const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  // Expects a negative order to mean that a goes first. The lower dispPriority wins a tie,
  // whichever direction the main key has.
  return (order != 0 ? order : ascending(a.dispPriority, b.dispPriority)) < 0;
}
// Breaks ties by internalNo, while the class and point orders of this list use dispPriority.
bool shopCharaNew(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  const int order = startNewestFirst(a, b);
  return (order != 0 ? order : internalNoOrder(a, b)) < 0;
}
// Groups by ascending attribute; inside a group dispPriority keeps the built order.
bool shopCharaClass(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(ascending(a.attribute, b.attribute), a, b);
}
// For initial totals of 120 and 80 the swapped call gives ascending(80, 120) = -1 when a has the
// 120, so the larger one leads.
bool shopCharaTotalHigh(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(ascending(initialTotal(chara(b)), initialTotal(chara(a))), a, b);
}
bool shopCharaTotalLow(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(ascending(initialTotal(chara(a)), initialTotal(chara(b))), a, b);
}
// The arguments are swapped, instead of testing for > 0 as the owned lists do, because the result
// goes on to thenPriority.
bool shopCharaTrustHigh(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(unsignedOrder(chara(b).initialTrustPoint, chara(a).initialTrustPoint), a, b);
}
bool shopCharaTrustLow(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(unsignedOrder(chara(a).initialTrustPoint, chara(b).initialTrustPoint), a, b);
}
bool shopCharaLoveHigh(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(unsignedOrder(chara(b).initialLovePoint, chara(a).initialLovePoint), a, b);
}
bool shopCharaLoveLow(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(unsignedOrder(chara(a).initialLovePoint, chara(b).initialLovePoint), a, b);
}
// Like the other point orders of this list, equal values end in dispPriority, so the result is
// repeatable as long as the priorities differ.
bool shopCharaFriendshipHigh(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(unsignedOrder(chara(b).initialFriendshipPoint, chara(a).initialFriendshipPoint), a, b);
}
bool shopCharaFriendshipLow(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return thenPriority(unsignedOrder(chara(a).initialFriendshipPoint, chara(b).initialFriendshipPoint), a, b);
}
// Ascending by the phonetic name, with no fallback to dispPriority for equal names.
bool shopCharaPhonetic(const TVothShopCharacterInfo& a, const TVothShopCharacterInfo& b) {
  return textOrder(chara(a).phoneticShortName, chara(b).phoneticShortName) < 0;
}

// ---- the interior sell list; every order ends in the id order

const MMinivothInterior& interior(const TVothInteriorSellInfo& s) { return s.mMinivothInterior; }
bool thenIdOrder(int order, const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  // Runs when the main key is a tie: first the interior's id as an unsigned number, then the owned
  // id.
  if (order == 0) order = unsignedOrder(interior(a).minivothInteriorId, interior(b).minivothInteriorId);
  if (order == 0) {
    // Separates several owned pieces of the same interior; as text, "10" goes before "9".
    order = textOrder(a.iUserMinivothInterior.userMinivothInteriorId, b.iUserMinivothInterior.userMinivothInteriorId);
  }
  return order < 0;
}
// The most recently received interior comes first, through the swapped dates.
bool sellNew(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(dateOrder(b.iUserMinivothInterior.interiorGetDatetime, a.iUserMinivothInterior.interiorGetDatetime),
                     a, b);
}
// Uses interiorType1 alone, so interiors of one type run straight into the id order.
bool sellCategory(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(unsignedOrder(interior(a).interiorType1, interior(b).interiorType1), a, b);
}
// With counts 5, 2 and 5 the two fives lead, and the lower interior id goes first between them.
bool sellCountHigh(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(ascending(b.possessionCount, a.possessionCount), a, b);
}
bool sellCountLow(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(ascending(a.possessionCount, b.possessionCount), a, b);
}
// Ranks by the sale price of the master row; equal prices go to the id order.
bool sellPriceHigh(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(unsignedOrder(interior(b).soldPrice, interior(a).soldPrice), a, b);
}
bool sellPriceLow(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(unsignedOrder(interior(a).soldPrice, interior(b).soldPrice), a, b);
}
// Gives pieces with the same name a fixed order by id, which the item list's name order does not
// do.
bool sellName(const TVothInteriorSellInfo& a, const TVothInteriorSellInfo& b) {
  return thenIdOrder(textOrder(interior(a).name, interior(b).name), a, b);
}

// One row of a list's sort table: a null comparator keeps the built order.
template <class Info>
struct SortRow {
  // Holds the enum value as an int, so that one row type can serve the sort enums of all five
  // lists.
  int type;
  const char* title;
  // A plain function pointer, so a comparator cannot carry state. It must be a strict order,
  // returning false for equal entries, because std::sort relies on that.
  bool (*less)(const Info&, const Info&);
};

// The class row has no comparator: its title can be shown, but choosing it leaves the list in the
// order it arrived. To return to class order after another sort, the list has to be built again.
const SortRow<TVothCharaInfo> kCharaSorts[] = {
  { ScopedVothSort::kCharaClass, "クラス順", nullptr },
  { ScopedVothSort::kCharaLevelHigh, "レベル高い順", &charaLevelHigh },
  { ScopedVothSort::kCharaLevelLow, "レベル低い順", &charaLevelLow },
  { ScopedVothSort::kCharaTotalHigh, "総合高い順", &charaTotalHigh },
  { ScopedVothSort::kCharaTotalLow, "総合低い順", &charaTotalLow },
  { ScopedVothSort::kCharaTrustHigh, "信頼度高い順", &charaTrustHigh },
  { ScopedVothSort::kCharaTrustLow, "信頼度低い順", &charaTrustLow },
  { ScopedVothSort::kCharaLoveHigh, "愛情高い順", &charaLoveHigh },
  { ScopedVothSort::kCharaLoveLow, "愛情低い順", &charaLoveLow },
  { ScopedVothSort::kCharaFriendshipHigh, "友情高い順", &charaFriendshipHigh },
  { ScopedVothSort::kCharaFriendshipLow, "友情低い順", &charaFriendshipLow },
  { ScopedVothSort::kCharaPhonetic, "五十音順", &charaPhonetic },
  { ScopedVothSort::kCharaNumber, "番号順", &charaNumber },
};

// Rows are found by their type value, so their order here does not affect sorting or titles.
const SortRow<TVothItemInfo> kItemSorts[] = {
  { ScopedVothSort::kItemNew, "新着順", &itemNew },
  { ScopedVothSort::kItemTotalHigh, "総合高い順", &itemTotalHigh },
  { ScopedVothSort::kItemTotalLow, "総合低い順", &itemTotalLow },
  { ScopedVothSort::kItemLoveHigh, "愛情高い順", &itemLoveHigh },
  { ScopedVothSort::kItemLoveLow, "愛情低い順", &itemLoveLow },
  { ScopedVothSort::kItemTrustHigh, "信頼度高い順", &itemTrustHigh },
  { ScopedVothSort::kItemTrustLow, "信頼度低い順", &itemTrustLow },
  { ScopedVothSort::kItemFriendshipHigh, "友情高い順", &itemFriendshipHigh },
  { ScopedVothSort::kItemFriendshipLow, "友情低い順", &itemFriendshipLow },
  { ScopedVothSort::kItemName, "五十音順", &itemName },
};

// A new sort type needs a row here. Without one, the type has an empty title and no comparator,
// and sorting by it changes nothing.
const SortRow<TVothShopItemInfo> kShopItemSorts[] = {
  { ScopedVothSort::kShopItemNew, "新着順", &shopItemNew },
  { ScopedVothSort::kShopItemTotalHigh, "総合高い順", &shopItemTotalHigh },
  { ScopedVothSort::kShopItemTotalLow, "総合低い順", &shopItemTotalLow },
  { ScopedVothSort::kShopItemTrustHigh, "信頼度高い順", &shopItemTrustHigh },
  { ScopedVothSort::kShopItemTrustLow, "信頼度低い順", &shopItemTrustLow },
  { ScopedVothSort::kShopItemLoveHigh, "愛情高い順", &shopItemLoveHigh },
  { ScopedVothSort::kShopItemLoveLow, "愛情低い順", &shopItemLoveLow },
  { ScopedVothSort::kShopItemFriendshipHigh, "友情高い順", &shopItemFriendshipHigh },
  { ScopedVothSort::kShopItemFriendshipLow, "友情低い順", &shopItemFriendshipLow },
  { ScopedVothSort::kShopItemPriceHigh, "価格高い順", &shopItemPriceHigh },
  { ScopedVothSort::kShopItemPriceLow, "価格低い順", &shopItemPriceLow },
  { ScopedVothSort::kShopItemSkillFirst, "スキル付き優先", &shopItemSkillFirst },
};

// Unlike the owned characters, the class order has a comparator here, so it can be restored at any
// time from attribute and dispPriority.
const SortRow<TVothShopCharacterInfo> kShopCharaSorts[] = {
  { ScopedVothSort::kShopCharaNew, "新着順", &shopCharaNew },
  { ScopedVothSort::kShopCharaClass, "クラス順", &shopCharaClass },
  { ScopedVothSort::kShopCharaTotalHigh, "総合高い順", &shopCharaTotalHigh },
  { ScopedVothSort::kShopCharaTotalLow, "総合低い順", &shopCharaTotalLow },
  { ScopedVothSort::kShopCharaTrustHigh, "信頼度高い順", &shopCharaTrustHigh },
  { ScopedVothSort::kShopCharaTrustLow, "信頼度低い順", &shopCharaTrustLow },
  { ScopedVothSort::kShopCharaLoveHigh, "愛情高い順", &shopCharaLoveHigh },
  { ScopedVothSort::kShopCharaLoveLow, "愛情低い順", &shopCharaLoveLow },
  { ScopedVothSort::kShopCharaFriendshipHigh, "友情高い順", &shopCharaFriendshipHigh },
  { ScopedVothSort::kShopCharaFriendshipLow, "友情低い順", &shopCharaFriendshipLow },
  { ScopedVothSort::kShopCharaPhonetic, "五十音順", &shopCharaPhonetic },
};

// Each comparator here ends in thenIdOrder, so two runs over the same pieces give the same
// sequence as long as their ids differ.
const SortRow<TVothInteriorSellInfo> kSellSorts[] = {
  { ScopedVothSort::kSellNew, "新着順", &sellNew },
  { ScopedVothSort::kSellCategory, "カテゴリ順", &sellCategory },
  { ScopedVothSort::kSellCountHigh, "所持個数多い順", &sellCountHigh },
  { ScopedVothSort::kSellCountLow, "所持個数少ない順", &sellCountLow },
  { ScopedVothSort::kSellPriceHigh, "売却価格高い順", &sellPriceHigh },
  { ScopedVothSort::kSellPriceLow, "売却価格安い順", &sellPriceLow },
  { ScopedVothSort::kSellName, "五十音順", &sellName },
};

// Takes the table by reference so that its length N is deduced and the loop covers exactly its
// rows. An unknown type gives nullptr; otherwise the pointer refers to the constant table and
// stays valid.
template <class Info, size_t N>
const SortRow<Info>* findRow(const SortRow<Info> (&table)[N], int type) {
  for (const SortRow<Info>& row : table) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

template <class Info, size_t N>
void sortBy(const SortRow<Info> (&table)[N], std::vector<Info>& list, int type) {
  const SortRow<Info>* row = findRow(table, type);
  // Two cases leave the list untouched: a type without a row and a row without a comparator.
  // std::sort does not preserve ties, so sorting by one key and then another does not combine the
  // two.
  if (row && row->less) std::sort(list.begin(), list.end(), row->less);
}

// An unknown type gives an empty string, while a row without a comparator still gives its title.
template <class Info, size_t N>
std::string titleOf(const SortRow<Info> (&table)[N], int type) {
  const SortRow<Info>* row = findRow(table, type);
  return row ? row->title : "";
}

// The result is null both for an unknown type and for a row that keeps the built order, so a
// caller has to test it before use and cannot tell the two apart.
template <class Info, size_t N>
ScopedVothSort::Less<Info> comparatorOf(const SortRow<Info> (&table)[N], int type) {
  const SortRow<Info>* row = findRow(table, type);
  return row ? row->less : nullptr;
}

}  // namespace

// Null for kCharaClass, the one listed type without a comparator; a caller that sorts on its own
// must then leave the list as it is.
ScopedVothSort::Less<Data::TVothCharaInfo> ScopedVothSort::charaComparator(eVothCharaSortType type) {
  return comparatorOf(kCharaSorts, type);
}
ScopedVothSort::Less<Data::TVothItemInfo> ScopedVothSort::itemComparator(eVothItemSortType type) {
  return comparatorOf(kItemSorts, type);
}
ScopedVothSort::Less<Data::TVothShopItemInfo> ScopedVothSort::shopItemComparator(eVothShopItemSortType type) {
  return comparatorOf(kShopItemSorts, type);
}
// Gives a comparator for every type in the table, the class order included.
ScopedVothSort::Less<Data::TVothShopCharacterInfo> ScopedVothSort::shopCharaComparator(eVothShopCharaSortType type) {
  return comparatorOf(kShopCharaSorts, type);
}
ScopedVothSort::Less<Data::TVothInteriorSellInfo> ScopedVothSort::sellInteriorComparator(
    eVothSellInteriorSortType type) {
  return comparatorOf(kSellSorts, type);
}

// Sorts the caller's list in place. References or iterators into the list keep their positions but
// may show another character afterwards.
void ScopedVothSort::sortTVothCharaInfo(std::vector<Data::TVothCharaInfo>& list, eVothCharaSortType type) {
  sortBy(kCharaSorts, list, type);
}
void ScopedVothSort::sortTVothItemInfo(std::vector<Data::TVothItemInfo>& list, eVothItemSortType type) {
  sortBy(kItemSorts, list, type);
}
void ScopedVothSort::sortTVothShopItemInfo(std::vector<Data::TVothShopItemInfo>& list, eVothShopItemSortType type) {
  sortBy(kShopItemSorts, list, type);
}
// Entries need their dispPriority set before this call, because the class and point orders use it
// to settle ties.
void ScopedVothSort::sortTVothShopCharaInfo(std::vector<Data::TVothShopCharacterInfo>& list,
                                            eVothShopCharaSortType type) {
  sortBy(kShopCharaSorts, list, type);
}
// possessionCount is read from the entries and not counted here, so it has to be filled in
// beforehand.
void ScopedVothSort::sortTVothSellInteriorInfo(std::vector<Data::TVothInteriorSellInfo>& list,
                                               eVothSellInteriorSortType type) {
  sortBy(kSellSorts, list, type);
}

// Reads the same table as the sort, so a title and its order cannot drift apart.
std::string ScopedVothSort::getTileTextCharaSort(eVothCharaSortType type) { return titleOf(kCharaSorts, type); }
std::string ScopedVothSort::getTileTextItemSort(eVothItemSortType type) { return titleOf(kItemSorts, type); }
std::string ScopedVothSort::getTileTextShopItemSort(eVothShopItemSortType type) { return titleOf(kShopItemSorts, type); }
std::string ScopedVothSort::getTileTextShopCharacterSort(eVothShopCharaSortType type) {
  return titleOf(kShopCharaSorts, type);
}
std::string ScopedVothSort::getTileTextSellInteriorSort(eVothSellInteriorSortType type) {
  return titleOf(kSellSorts, type);
}

// Compares as signed numbers, so a deck number of -1 would come first. It has the form of a
// comparator and can be passed straight to std::sort.
bool ScopedVothSort::sortTVothDeckInfoByDeckNo(const Data::TVothDeckInfo& a, const Data::TVothDeckInfo& b) {
  return a.deckNo < b.deckNo;
}
// Compares as unsigned, so here a deck number of -1 would come last.
bool ScopedVothSort::sortIUserVothDeckByDeckNo(const IUserMinivothDeck& a, const IUserMinivothDeck& b) {
  return asUnsigned(a.deckNo) < asUnsigned(b.deckNo);
}
