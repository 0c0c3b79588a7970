// @file The mini shop's plain rules.
#include "Classes/ccb/parts/miniVoth/VothShopListRules.h"

#include <algorithm>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/ShopDataWork.h"

// Turns shop articles into list records and works out how those records split into pages and table
// rows. Both list builders pass an article through a chain of checks, remaining count first, and
// append a record only when the required lookups succeed, so the output can be shorter than the
// input. Shop and user data are read through the callbacks of a Source, which defaultSource fills
// with the real lookups. The page functions need only a count, so they serve either list; pages
// count from 1.
int VothShopListRules::pageCount(int size) {
  const int n = size > 0 ? size : 1;
  return n / kArticlesPerPage + (n % kArticlesPerPage != 0 ? 1 : 0);
}

// A page past the end goes back to the first one, not to the last: with 3 pages, 4 gives 1. Page 1
// is always valid because pageCount never answers less than 1.
int VothShopListRules::clampPage(int page, int pages) { return page < 1 || page > pages ? 1 : page; }

// Expects a page that clampPage has accepted. With 23 articles there are 3 pages: pages 1 and 2
// have 11 rows each, page 3 has 23 - 20 + 1 = 4.
int VothShopListRules::rowCount(int size, int page) {
  if (size <= 0) return 0;
  const int pages = pageCount(size);
  if (page < pages) return kArticlesPerPage + 1;
  return size - (pages - 1) * kArticlesPerPage + 1;
}

// A maximum of 0 means unlimited, so it must be caught before the subtraction, which would
// otherwise offer nothing. A maximum of 5 with 2 bought gives 3.
int VothShopListRules::purchaseLimitOf(const MShopArticle& article, int purchased) {
  if (article.maxPurchaseCount == 0) return kNoLimit;
  return article.maxPurchaseCount - purchased;
}

// Read the count together with the result: 0 with true means no limit, 0 with false means bought
// up.
bool VothShopListRules::remainingOf(const MShopArticle& article, const Source& source, int* remain) {
  *remain = 0;
  if (!VothInteriorRules::hasPurchaseLimit(article)) return true;
  const int purchased = source.purchasedCount ? source.purchasedCount(article.shopArticleId) : 0;
  *remain = VothInteriorRules::remainingOf(article, purchased);
  return *remain > 0;
}

std::vector<Data::TVothShopItemInfo> VothShopListRules::itemEntriesOf(const std::vector<MShopArticle>& articles,
                                                                     const Source& source) {
  // A record is filled in place while its article is checked; a failed check simply drops the
  // local record, so half-filled ones never reach the list.
  std::vector<Data::TVothShopItemInfo> entries;
  for (const MShopArticle& article : articles) {
    Data::TVothShopItemInfo entry;
    if (!remainingOf(article, source, &entry.remainCount)) continue;
    int itemId = 0;
    // Each callback is tested before its call because calling an empty std::function throws.
    // Without this one or the row lookup, no article can be listed.
    if (!source.firstShopItemId || !source.firstShopItemId(article.shopArticleId, &itemId)) continue;
    if (!source.itemRow || !source.itemRow(itemId, &entry.mMinivothItem)) continue;
    entry.mShopArticle = article;
    entry.isNew = true;
    // The display row is optional: its result is not checked, so an article without one stays in
    // the list.
    if (source.displayRow) source.displayRow(article.shopArticleId, &entry.mShopDisplay);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<Data::TVothShopCharacterInfo> VothShopListRules::characterEntriesOf(
    const std::vector<MShopArticle>& articles, const Source& source, const std::vector<int>& ownedCharacterIds,
    bool hasLastSeen, long lastSeen) {
  std::vector<Data::TVothShopCharacterInfo> entries;
  for (const MShopArticle& article : articles) {
    Data::TVothShopCharacterInfo entry;
    if (!remainingOf(article, source, &entry.remainCount)) continue;
    int firstItemId = 0;
    const bool hasItem = source.firstShopItemId && source.firstShopItemId(article.shopArticleId, &firstItemId);
    if (!hasItem) continue;
    // The same id is compared with the owned characters here and then used to look up the mini
    // character row below.
    if (std::find(ownedCharacterIds.begin(), ownedCharacterIds.end(), firstItemId) != ownedCharacterIds.end()) continue;
    if (!source.characterRow || !source.characterRow(firstItemId, &entry.mMinivothCharacter)) continue;
    entry.mShopArticle = article;
    entry.isNew = hasLastSeen ? (source.isNew && source.isNew(article, lastSeen)) : true;
    // Must follow the row lookup, which fills in the character id used here.
    entry.attribute = source.attributeOf ? source.attributeOf(entry.mMinivothCharacter.characterId) : 0;
    // The size before the append is the position among the kept records, so dropped articles leave
    // no gaps: if the first of three is dropped, the others get 0 and 1.
    entry.dispPriority = static_cast<int>(entries.size());
    if (source.displayRow) source.displayRow(article.shopArticleId, &entry.mShopDisplay);
    entries.push_back(entry);
  }
  return entries;
}

VothShopListRules::Source VothShopListRules::defaultSource(int shopType) {
  Source source;
  source.purchasedCount = [](int shopArticleId) {
    Work::ShopWork work;
    // No purchase row counts as 0 bought, which leaves the full limit available.
    IUserShopPurchaseCount bought {};
    return work.getUserShop(&bought, Work::MyUserWork::getUserId(), shopArticleId) ? bought.count : 0;
  };
  source.firstShopItemId = [](int shopArticleId, int* out) {
    const std::vector<MShopItem> items = Data::ShopDataWork().getMShopItemList(shopArticleId);
    // Calling front() on an empty vector is undefined, so the empty list must leave first.
    if (items.empty()) return false;
    *out = items.front().shopItemId;
    return true;
  };
  source.itemRow = [](int id, MMinivothItem* out) { return Data::MiniVothDataWork().getMMinivothItem(id, out); };
  source.characterRow = [](int id, MMinivothCharacter* out) {
    return Data::MiniVothDataWork().getMMinivothCharacter(id, out);
  };
  source.attributeOf = [](int characterId) {
    MCharacter row {};
    if (!Data::CharacterDataWork().getMCharacter(&row, characterId)) return 0;
    return static_cast<int>(row.attribute);
  };
  // The shop type is captured by value because the callback outlives this call.
  source.displayRow = [shopType](int shopArticleId, MShopDisplay* out) {
    return Data::ShopDataWork().getMShopDisplayByArticleId(out, shopType, shopArticleId);
  };
  source.isNew = [](const MShopArticle& article, long lastSeen) { return Work::ShopWork::isShopArticleNew(&article, lastSeen); };
  return source;
}
