// @file Tests of the mini room's sort orders: tie-breaks, byte order of names, unknown types, strict comparators.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace {

using Data::TVothCharaInfo;
using Data::TVothInteriorSellInfo;
using Data::TVothItemInfo;
using Data::TVothShopCharacterInfo;
using Data::TVothShopItemInfo;

// Checks the sort orders by building records that carry just the fields a test needs, sorting a
// list of them by one type and reading the ids back in their new order. Input lists mostly start
// out of order, so the ids show which field decided each place. The remaining tests take
// comparators from their factories and call them directly on equal records, and pass type numbers
// that have neither an order nor a title. No state is shared between tests; each builds its own
// lists.
class ScopedVothSortTest : public userdatatest::UserDataTest {};

// The arguments run in the order the newest-first sort uses them: date, item id, owned id. The
// strings are copied with strcpy, so a literal has to fit the record's field including its
// terminator.
TVothItemInfo ownedItem(const char* inserted, int itemId, const char* userItemId, const char* name = "") {
  TVothItemInfo info;
  std::strcpy(info.iUserMinivothItem.insertDatetime, inserted);
  std::strcpy(info.iUserMinivothItem.userMinivothItemId, userItemId);
  info.mMinivothItem.minivothItemId = itemId;
  std::strcpy(info.mMinivothItem.name, name);
  return info;
}

std::vector<std::string> userItemIds(const std::vector<TVothItemInfo>& list) {
  std::vector<std::string> ids;
  for (const TVothItemInfo& info : list) ids.emplace_back(info.iUserMinivothItem.userMinivothItemId);
  return ids;
}

// The id goes into both the player's row and the master row, so the record stays consistent
// whichever of the two a comparator reads.
TVothCharaInfo chara(int id, const char* phonetic, int level = 1) {
  TVothCharaInfo info;
  info.iUserMinivothCharacter.minivothCharacterId = id;
  info.iUserMinivothCharacter.level = level;
  info.mMinivothCharacter.minivothCharacterId = id;
  std::strcpy(info.mMinivothCharacter.phoneticShortName, phonetic);
  return info;
}

std::vector<int> charaIds(const std::vector<TVothCharaInfo>& list) {
  std::vector<int> ids;
  for (const TVothCharaInfo& info : list) ids.push_back(info.iUserMinivothCharacter.minivothCharacterId);
  return ids;
}

// Leaves the acquisition date unset, so entries built here differ only in name and the two ids;
// the strictness test fills the date in itself.
TVothInteriorSellInfo sellEntry(int interiorId, const char* userInteriorId, const char* name) {
  TVothInteriorSellInfo info;
  info.mMinivothInterior.minivothInteriorId = interiorId;
  std::strcpy(info.iUserMinivothInterior.userMinivothInteriorId, userInteriorId);
  std::strcpy(info.mMinivothInterior.name, name);
  return info;
}

TEST_F(ScopedVothSortTest, NewestItemsFirstThenItemIdThenOwnedId) {
  // u1 leads by its later date. The other three tie on the date, so item id 5 goes before 7, and
  // the two records of item 5 are settled by owned id, u2 before u3. The input holds the tied
  // records as u9, u3, u2, so a sort without tie-breaks that kept their order would fail.
  std::vector<TVothItemInfo> list = {
    ownedItem("2020-06-01T10:00:00", 7, "u9"),
    ownedItem("2020-06-01T10:00:00", 5, "u3"),
    ownedItem("2020-06-02T10:00:00", 9, "u1"),
    ownedItem("2020-06-01T10:00:00", 5, "u2"),
  };
  ScopedVothSort::sortTVothItemInfo(list, ScopedVothSort::kItemNew);
  EXPECT_EQ((std::vector<std::string> { "u1", "u2", "u3", "u9" }), userItemIds(list));
  EXPECT_EQ("新着順", ScopedVothSort::getTileTextItemSort(ScopedVothSort::kItemNew));
}

TEST_F(ScopedVothSortTest, PhoneticOrderIsDescendingForCharactersAndAscendingElsewhere) {
  // "あ" (E3 81 82) before "ん" (E3 82 93) in byte order; a shorter prefix first.
  std::vector<TVothCharaInfo> characters = { chara(1, "あ"), chara(2, "ん"), chara(3, "あい") };
  // Descending order puts ん (2) first and also reverses the prefix rule: あい (3) comes before あ
  // (1). Ascending order would give 1, 3, 2.
  ScopedVothSort::sortTVothCharaInfo(characters, ScopedVothSort::kCharaPhonetic);
  EXPECT_EQ((std::vector<int> { 2, 3, 1 }), charaIds(characters));

  // Item ids and owned ids both run against the names here, so the result b, a can come only from
  // comparing the names.
  std::vector<TVothItemInfo> items = { ownedItem("", 1, "a", "ん"), ownedItem("", 2, "b", "あ") };
  ScopedVothSort::sortTVothItemInfo(items, ScopedVothSort::kItemName);
  EXPECT_EQ((std::vector<std::string> { "b", "a" }), userItemIds(items));

  std::vector<TVothShopCharacterInfo> shop(2);
  std::strcpy(shop[0].mMinivothCharacter.phoneticShortName, "ん");
  std::strcpy(shop[1].mMinivothCharacter.phoneticShortName, "あ");
  ScopedVothSort::sortTVothShopCharaInfo(shop, ScopedVothSort::kShopCharaPhonetic);
  EXPECT_STREQ("あ", shop[0].mMinivothCharacter.phoneticShortName);

  std::vector<TVothShopItemInfo> shopItems(2);
  std::strcpy(shopItems[0].mMinivothItem.name, "ん");
  std::strcpy(shopItems[1].mMinivothItem.name, "あ");
  // The start dates are left equal, so internalNo decides and ん stays first. By name あ would lead,
  // which shows that the newest order does not fall back to the name.
  shopItems[0].mShopDisplay.internalNo = 1;
  shopItems[1].mShopDisplay.internalNo = 2;
  ScopedVothSort::sortTVothShopItemInfo(shopItems, ScopedVothSort::kShopItemNew);  // equal starts: internalNo
  EXPECT_STREQ("ん", shopItems[0].mMinivothItem.name);
}

TEST_F(ScopedVothSortTest, SellNamesAscendingWithEqualNamesInTheIdOrder) {
  // The three 机 entries share a name, so interior id 1 (x5) goes before interior id 3, and within
  // id 3 the owned id puts x2 before x9. Comparing owned ids first would wrongly start with x2.
  std::vector<TVothInteriorSellInfo> list = {
    sellEntry(9, "x1", "椅子"), sellEntry(3, "x9", "机"), sellEntry(3, "x2", "机"), sellEntry(1, "x5", "机"),
  };
  ScopedVothSort::sortTVothSellInteriorInfo(list, ScopedVothSort::kSellName);
  std::vector<std::string> ids;
  for (const auto& info : list) ids.emplace_back(info.iUserMinivothInterior.userMinivothInteriorId);
  // "机" (E6 9C BA) before "椅" (E6 A4 85).
  EXPECT_EQ((std::vector<std::string> { "x5", "x2", "x9", "x1" }), ids);
}

TEST_F(ScopedVothSortTest, ClassOrderKeepsTheListAndUnknownTypesNeitherSortNorName) {
  // Ids 3, 1, 2 with levels 1, 9, 5 are sorted neither by number nor by level, so an untouched
  // list can be told from a sorted one. Levels from high to low are 9, 5, 1, which gives ids 1, 2,
  // 3.
  const std::vector<TVothCharaInfo> built = { chara(3, "", 1), chara(1, "", 9), chara(2, "", 5) };
  struct Case {
    // Held as int so that the table can also carry numbers outside the enum's named values; the
    // loop casts them.
    int type;
    std::vector<int> ids;
    std::string title;
  };
  const Case cases[] = {
    { ScopedVothSort::kCharaClass, { 3, 1, 2 }, "クラス順" },
    { ScopedVothSort::kCharaLevelHigh, { 1, 2, 3 }, "レベル高い順" },
    { ScopedVothSort::kCharaNumber, { 1, 2, 3 }, "番号順" },
    { 0, { 3, 1, 2 }, "" },
    { ScopedVothSort::kCharaNumber + 1, { 3, 1, 2 }, "" },
  };
  for (const Case& c : cases) {
    // Each case sorts a fresh copy. With a shared list the number order 1, 2, 3 would carry over
    // into the unknown types, which expect 3, 1, 2.
    std::vector<TVothCharaInfo> list = built;
    const auto type = static_cast<ScopedVothSort::eVothCharaSortType>(c.type);
    ScopedVothSort::sortTVothCharaInfo(list, type);
    EXPECT_EQ(c.ids, charaIds(list)) << c.type;
    EXPECT_EQ(c.title, ScopedVothSort::getTileTextCharaSort(type)) << c.type;
  }
  // The other title lookups must also answer with an empty string for a number they do not know,
  // whether above their range or, for shop characters, at 0.
  EXPECT_EQ("", ScopedVothSort::getTileTextItemSort(static_cast<ScopedVothSort::eVothItemSortType>(11)));
  EXPECT_EQ("", ScopedVothSort::getTileTextShopItemSort(static_cast<ScopedVothSort::eVothShopItemSortType>(13)));
  EXPECT_EQ("", ScopedVothSort::getTileTextShopCharacterSort(static_cast<ScopedVothSort::eVothShopCharaSortType>(0)));
  EXPECT_EQ("", ScopedVothSort::getTileTextSellInteriorSort(static_cast<ScopedVothSort::eVothSellInteriorSortType>(8)));
}

// Walks the type numbers from first to last inclusive and asks the factory for each comparator. A
// new sort type is covered only if the caller's upper bound includes it.
template <class Info, class Type>
void expectStrictOnIdentical(ScopedVothSort::Less<Info> (*comparator)(Type), int first, int last, const Info& record) {
  for (int type = first; type <= last; ++type) {
    const auto less = comparator(static_cast<Type>(type));
    // An empty comparator stands for a type that does not sort, such as one that keeps the list as
    // it is, and calling it would throw or crash.
    if (!less) continue;
    // A strict weak ordering must answer false for equal elements. A comparison written with <= or
    // >= in its last step would answer true here.
    EXPECT_FALSE(less(record, record)) << type;
    // The copy has equal values at another address, so the answer has to come from the fields and
    // not from the identity of the object.
    const Info copy = record;
    EXPECT_FALSE(less(copy, record)) << type;
  }
}

TEST_F(ScopedVothSortTest, EveryComparatorAnswersFalseForIdenticalRecords) {
  TVothCharaInfo character = chara(4, "か", 3);
  character.iUserMinivothCharacter.trustPoint = 5;
  expectStrictOnIdentical(&ScopedVothSort::charaComparator, 1, 13, character);
  expectStrictOnIdentical(&ScopedVothSort::itemComparator, 1, 10, ownedItem("2020-06-01T10:00:00", 5, "u1", "a"));
  TVothShopItemInfo shopItem;
  std::strcpy(shopItem.mShopArticle.startDatetime, "2020-06-01T10:00:00");
  shopItem.mShopDisplay.internalNo = 3;
  expectStrictOnIdentical(&ScopedVothSort::shopItemComparator, 1, 12, shopItem);
  TVothShopCharacterInfo shopChara;
  shopChara.dispPriority = 2;
  expectStrictOnIdentical(&ScopedVothSort::shopCharaComparator, 1, 11, shopChara);
  TVothInteriorSellInfo sell = sellEntry(2, "x1", "机");
  std::strcpy(sell.iUserMinivothInterior.interiorGetDatetime, "2020-06-01T10:00:00");
  expectStrictOnIdentical(&ScopedVothSort::sellInteriorComparator, 1, 7, sell);

  // The deck orders are plain predicates without a type number, so they are called directly
  // instead of through the helper.
  Data::TVothDeckInfo deck;
  deck.deckNo = 2;
  EXPECT_FALSE(ScopedVothSort::sortTVothDeckInfoByDeckNo(deck, deck));
  IUserMinivothDeck row;
  row.deckNo = 2;
  EXPECT_FALSE(ScopedVothSort::sortIUserVothDeckByDeckNo(row, row));

  // Every comparison in this sort is between equals. Standard sorting algorithms may run past the
  // ends of a list when the comparator answers true for equals.
  std::vector<TVothItemInfo> identical(20, ownedItem("2020-06-01T10:00:00", 5, "u1"));
  ScopedVothSort::sortTVothItemInfo(identical, ScopedVothSort::kItemNew);
  EXPECT_EQ(20u, identical.size());
}

TEST_F(ScopedVothSortTest, UnsignedAndSignedFieldsCompareAsDeclared) {
  // Points are unsigned: a negative value counts as huge; the sums are signed.
  std::vector<TVothItemInfo> items = { ownedItem("", 1, "a"), ownedItem("", 2, "b") };
  // Converted to unsigned, -1 becomes the largest value of the type, so a beats b's 5 in the love
  // order. In the total order the sum stays signed and -1 falls below 5, which puts b first.
  items[0].mMinivothItem.lovePoint = -1;
  items[1].mMinivothItem.lovePoint = 5;
  ScopedVothSort::sortTVothItemInfo(items, ScopedVothSort::kItemLoveHigh);
  EXPECT_EQ("a", userItemIds(items)[0]);
  ScopedVothSort::sortTVothItemInfo(items, ScopedVothSort::kItemTotalHigh);
  EXPECT_EQ("b", userItemIds(items)[0]);

  std::vector<TVothShopItemInfo> shop(2);
  // Prices compare as signed numbers: -10 is lower than 10 and stays first. Read as unsigned it
  // would be huge and go last.
  shop[0].mShopArticle.price = -10;
  shop[0].mShopDisplay.internalNo = 1;
  shop[1].mShopArticle.price = 10;
  shop[1].mShopDisplay.internalNo = 2;
  ScopedVothSort::sortTVothShopItemInfo(shop, ScopedVothSort::kShopItemPriceLow);
  EXPECT_EQ(-10, shop[0].mShopArticle.price);
}

}  // namespace
