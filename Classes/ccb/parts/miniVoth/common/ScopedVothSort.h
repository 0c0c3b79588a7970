// @file The sort orders of the mini room's lists: owned characters and items, shop articles, the interior sell list, decks.
#pragma once

#include <string>
#include <vector>

#include "data/user/IUserMinivothDeck.h"
#include "data/work/MiniVothRecords.h"

// Each list's sort types with their titles; a type outside a list's table neither sorts nor
// fails and has an empty title. The sorts are unstable (std::sort) with strict comparators.
class ScopedVothSort {
 public:
  enum eVothCharaSortType {
    kCharaClass = 1,  // keeps the order the list was built in
    kCharaLevelHigh,
    kCharaLevelLow,
    kCharaTotalHigh,
    kCharaTotalLow,
    kCharaTrustHigh,
    kCharaTrustLow,
    kCharaLoveHigh,
    kCharaLoveLow,
    kCharaFriendshipHigh,
    kCharaFriendshipLow,
    kCharaPhonetic,
    kCharaNumber,
  };
  enum eVothItemSortType {
    kItemNew = 1,
    kItemTotalHigh,
    kItemTotalLow,
    kItemLoveHigh,
    kItemLoveLow,
    kItemTrustHigh,
    kItemTrustLow,
    kItemFriendshipHigh,
    kItemFriendshipLow,
    kItemName,
  };
  enum eVothShopItemSortType {
    kShopItemNew = 1,
    kShopItemTotalHigh,
    kShopItemTotalLow,
    kShopItemTrustHigh,
    kShopItemTrustLow,
    kShopItemLoveHigh,
    kShopItemLoveLow,
    kShopItemFriendshipHigh,
    kShopItemFriendshipLow,
    kShopItemPriceHigh,
    kShopItemPriceLow,
    kShopItemSkillFirst,
  };
  enum eVothShopCharaSortType {
    kShopCharaNew = 1,
    kShopCharaClass,
    kShopCharaTotalHigh,
    kShopCharaTotalLow,
    kShopCharaTrustHigh,
    kShopCharaTrustLow,
    kShopCharaLoveHigh,
    kShopCharaLoveLow,
    kShopCharaFriendshipHigh,
    kShopCharaFriendshipLow,
    kShopCharaPhonetic,
  };
  enum eVothSellInteriorSortType {
    kSellNew = 1,
    kSellCategory,
    kSellCountHigh,
    kSellCountLow,
    kSellPriceHigh,
    kSellPriceLow,
    kSellName,
  };

  static void sortTVothCharaInfo(std::vector<Data::TVothCharaInfo>& list, eVothCharaSortType type);
  static void sortTVothItemInfo(std::vector<Data::TVothItemInfo>& list, eVothItemSortType type);
  static void sortTVothShopItemInfo(std::vector<Data::TVothShopItemInfo>& list, eVothShopItemSortType type);
  static void sortTVothShopCharaInfo(std::vector<Data::TVothShopCharacterInfo>& list, eVothShopCharaSortType type);
  static void sortTVothSellInteriorInfo(std::vector<Data::TVothInteriorSellInfo>& list,
                                        eVothSellInteriorSortType type);

  static std::string getTileTextCharaSort(eVothCharaSortType type);
  static std::string getTileTextItemSort(eVothItemSortType type);
  static std::string getTileTextShopItemSort(eVothShopItemSortType type);
  static std::string getTileTextShopCharacterSort(eVothShopCharaSortType type);
  static std::string getTileTextSellInteriorSort(eVothSellInteriorSortType type);

  // The comparator a sort type sorts with; null for a type that keeps the order or is unknown.
  template <class Info>
  using Less = bool (*)(const Info&, const Info&);
  static Less<Data::TVothCharaInfo> charaComparator(eVothCharaSortType type);
  static Less<Data::TVothItemInfo> itemComparator(eVothItemSortType type);
  static Less<Data::TVothShopItemInfo> shopItemComparator(eVothShopItemSortType type);
  static Less<Data::TVothShopCharacterInfo> shopCharaComparator(eVothShopCharaSortType type);
  static Less<Data::TVothInteriorSellInfo> sellInteriorComparator(eVothSellInteriorSortType type);

  // Deck number ascending: signed for deck slots, unsigned for deck rows.
  static bool sortTVothDeckInfoByDeckNo(const Data::TVothDeckInfo& a, const Data::TVothDeckInfo& b);
  static bool sortIUserVothDeckByDeckNo(const IUserMinivothDeck& a, const IUserMinivothDeck& b);
};
