// @file The mini shop's plain rules: its pages and rows, what is listed, remaining counts, new flags, limits.
#pragma once

#include <functional>
#include <vector>

#include "data/master/shop/MShopArticle.h"
#include "data/work/MiniVothRecords.h"

// The mini shop (shop type 9) sells mini items, the invitations (shop type 8) mini characters;
// ten articles a page with a pager row after them.
class VothShopListRules {
 public:
  static constexpr int kMiniShopType = 9;
  static constexpr int kInvitationShopType = 8;
  static constexpr int kArticlesPerPage = 10;
  static constexpr int kNoLimit = 9999;

  // What the lists read of master and user data, replaceable in tests.
  struct Source {
    std::function<int(int shopArticleId)> purchasedCount;
    // The id of the article's first shop item; false when it has none.
    std::function<bool(int shopArticleId, int* out)> firstShopItemId;
    std::function<bool(int minivothItemId, MMinivothItem* out)> itemRow;
    std::function<bool(int minivothCharacterId, MMinivothCharacter* out)> characterRow;
    // The card character's attribute, 0 without a card character row.
    std::function<int(int characterId)> attributeOf;
    std::function<bool(int shopArticleId, MShopDisplay* out)> displayRow;
    std::function<bool(const MShopArticle& article, long lastSeen)> isNew;
  };

  // Pages of `size` articles; an empty list has one page.
  static int pageCount(int size);
  // A page below 1 or above the page count becomes 1.
  static int clampPage(int page, int pages);
  // Table rows of `page`: none for an empty list, else the page's articles plus the pager row.
  static int rowCount(int size, int page);
  static int articleIndexAt(int page, int row) { return (page - 1) * kArticlesPerPage + row; }
  // The purchase limit offered by the check popup: left to buy, or 9999 without a limit.
  static int purchaseLimitOf(const MShopArticle& article, int purchased);

  // Mini shop records in article order; bought-up articles and ones without an item row are left
  // out. Every mini shop article counts as new.
  static std::vector<Data::TVothShopItemInfo> itemEntriesOf(const std::vector<MShopArticle>& articles,
                                                           const Source& source);
  // Invitation records in article order; bought-up articles, ones whose first shop item is the card
  // character of an owned mini character (`ownedCharacterIds`) and ones without a character row
  // are left out. With a last-seen time (`hasLastSeen`) the new flag asks `isNew`, else it is set.
  static std::vector<Data::TVothShopCharacterInfo> characterEntriesOf(const std::vector<MShopArticle>& articles,
                                                                     const Source& source,
                                                                     const std::vector<int>& ownedCharacterIds,
                                                                     bool hasLastSeen, long lastSeen);
  // The data of the player and the master tables.
  static Source defaultSource(int shopType);

 private:
  // The remaining count, 0 without a limit; false when the article is bought up.
  static bool remainingOf(const MShopArticle& article, const Source& source, int* remain);
};
