// @file The interior shop's and owned list's rules.
#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/ShopDataWork.h"

namespace {

// Builds the interior shop's entries and the player's owned kinds, and supplies the paging,
// category scroll and texts around them. shopEntriesOf and ownedKindsOf do the filtering and
// grouping on rows and lookups passed in; shopEntries and ownedKinds feed them from the data
// classes. Sale periods and get times are compared as game time through this helper, while
// deadline texts take a separate route through UTC and the machine's local time. The two kinds of
// time must not be mixed in one comparison.
long gameTimeOf(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

// The format must take five ints in the order year, month, day, hour, minute. The end is parsed as
// UTC here because localtime_r adds the machine's own offset.
std::string localDeadline(const MShopArticle& article, const char* format) {
  const time_t end = static_cast<time_t>(ZelvothTime::getTimeFromAPIFormatUTC(article.endDatetime));
  tm fields {};
  localtime_r(&end, &fields);
  char text[128];
  std::snprintf(text, sizeof text, format, fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                fields.tm_min);
  return text;
}

bool interiorRowOf(int minivothInteriorId, MMinivothInterior* out) {
  return Data::MiniVothDataWork().getMMinivothInterior(minivothInteriorId, out);
}

}  // namespace

int VothInteriorRules::remainingOf(const MShopArticle& article, int purchased) {
  // This 0 means no limit, not sold out, so callers have to ask hasPurchaseLimit first.
  if (!hasPurchaseLimit(article)) return 0;
  return article.maxPurchaseCount - purchased;
}

bool VothInteriorRules::hasPurchaseLimit(const MShopArticle& article) {
  return article.maxPurchaseCount != 0 && article.maxPurchaseCount != kUnlimitedPurchase;
}

bool VothInteriorRules::isLimited(const MShopArticle& article) {
  // The bound is inclusive: a sale of exactly 5184000 seconds counts as limited.
  return gameTimeOf(article.endDatetime) - gameTimeOf(article.startDatetime) <= kLimitedSeconds;
}

bool VothInteriorRules::isNewIn(const std::vector<OShopArticleLog>& log, int shopArticleId) {
  return std::any_of(log.begin(), log.end(), [&](const OShopArticleLog& entry) {
    return entry.articleId == shopArticleId && entry.isNew != 0;
  });
}

std::vector<Data::TVothShopInteriorInfo> VothInteriorRules::shopEntriesOf(const std::vector<MShopArticle>& articles,
                                                                         const ShopSource& source,
                                                                         const std::vector<OShopArticleLog>& log) {
  std::vector<Data::TVothShopInteriorInfo> entries;
  for (const MShopArticle& article : articles) {
    Data::TVothShopInteriorInfo entry;
    if (hasPurchaseLimit(article)) {
      entry.remainCount = remainingOf(article, source.purchasedCount ? source.purchasedCount(article.shopArticleId) : 0);
      // Below 0 is possible too: a limit of 3 with 5 bought gives -2, and the article is dropped
      // just like one at 0.
      if (entry.remainCount <= 0) continue;
    }
    const int interiorId = source.interiorIdOf ? source.interiorIdOf(article.shopArticleId) : 0;
    // The lookup writes the master row straight into the entry, which is only added to the list
    // once the lookup has succeeded.
    if (interiorId == 0 || !source.interiorRow || !source.interiorRow(interiorId, &entry.mMinivothInterior)) continue;
    entry.mShopArticle = article;
    entry.isNew = isNewIn(log, article.shopArticleId);
    entry.isLimited = isLimited(article);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<Data::TVothShopInteriorInfo> VothInteriorRules::shopEntries(Work::ShopWork& work,
                                                                       const std::vector<OShopArticleLog>& log) {
  ShopSource source;
  // The lambda holds `work` by reference, which is fine because the source does not outlive this
  // call.
  source.purchasedCount = [&work](int shopArticleId) {
    IUserShopPurchaseCount bought {};
    return work.getUserShop(&bought, Work::MyUserWork::getUserId(), shopArticleId) ? bought.count : 0;
  };
  source.interiorIdOf = [](int shopArticleId) {
    const std::vector<MShopItem> items = Data::ShopDataWork().getMShopItemList(shopArticleId);
    // Only the first shop item decides the interior; 0 makes shopEntriesOf skip the article.
    return items.empty() ? 0 : items.front().shopItemId;
  };
  source.interiorRow = interiorRowOf;
  return shopEntriesOf(work.getMShopArticleList(), source, log);
}

std::vector<Data::TVothInteriorInfo> VothInteriorRules::ownedKindsOf(
    const std::vector<IUserMinivothInterior>& copies,
    const std::function<bool(int minivothInteriorId, MMinivothInterior* out)>& interiorRow, long lastSeen) {
  std::vector<Data::TVothInteriorInfo> kinds;
  // Holds positions rather than pointers, since growing `kinds` may move its elements.
  std::map<int, size_t> indexById;
  for (const IUserMinivothInterior& copy : copies) {
    auto found = indexById.find(copy.minivothInteriorId);
    if (found == indexById.end()) {
      Data::TVothInteriorInfo kind;
      // A skipped id is not remembered, so each further copy of it repeats the lookup.
      if (!interiorRow || !interiorRow(copy.minivothInteriorId, &kind.mMinivothInterior)) continue;
      // The size before the push is the index the new kind is about to get.
      found = indexById.emplace(copy.minivothInteriorId, kinds.size()).first;
      kinds.push_back(kind);
    }
    Data::TVothInteriorInfo& kind = kinds[found->second];
    kind.iUserMinivothInteriorList.push_back(copy);
    // The kind carries the newest get time among its copies, whatever order they arrive in.
    kind.latestGetTime = std::max(kind.latestGetTime, static_cast<int>(gameTimeOf(copy.interiorGetDatetime)));
  }
  for (Data::TVothInteriorInfo& kind : kinds) {
    // Needs the complete copy list, so it runs after the grouping, and before the sort, which
    // reads isAllPlaced.
    kind.isAllPlaced = storedCount(kind) == 0;
    // A get time equal to the last visit is not new.
    kind.isNew = kind.latestGetTime > lastSeen;
  }
  sortInteriorInfo(&kinds);
  return kinds;
}

std::vector<Data::TVothInteriorInfo> VothInteriorRules::ownedKinds() {
  Data::OMyPageLogData* log = Data::OtherDataManager::sharedManager()->getOMyPageLogData();
  long lastSeen = 0;
  if (const OMyPageLogTime* seen = log->getOMyPageLogTime(kOwnedNewLogType)) {
    lastSeen = seen->logDatetime;
  } else {
    // lastSeen stays 0 in this case, so kinds with a get time above 0 show as new.
    log->setOMyPageLogTime(OMyPageLogTime { kOwnedNewLogType, 0 });
  }
  const std::vector<IUserMinivothInterior> copies =
      Data::MiniVothDataWork().getIUserMinivothInteriorList(Work::MyUserWork::getUserId());
  return ownedKindsOf(copies, interiorRowOf, lastSeen);
}

void VothInteriorRules::sortInteriorInfo(std::vector<Data::TVothInteriorInfo>* kinds) {
  if (!kinds) return;
  // The stable sort keeps first-seen order between kinds that agree on both keys.
  std::stable_sort(kinds->begin(), kinds->end(), [](const Data::TVothInteriorInfo& a, const Data::TVothInteriorInfo& b) {
    if (a.isAllPlaced != b.isAllPlaced) return !a.isAllPlaced;
    return a.latestGetTime > b.latestGetTime;
  });
}

int VothInteriorRules::storedCount(const Data::TVothInteriorInfo& kind) {
  // An x position of 0 marks a copy as stored rather than placed; isAllPlaced and the stored text
  // both rest on this.
  return static_cast<int>(std::count_if(kind.iUserMinivothInteriorList.begin(), kind.iUserMinivothInteriorList.end(),
                                        [](const IUserMinivothInterior& copy) { return copy.positionX == 0; }));
}

std::string VothInteriorRules::storedText(const Data::TVothInteriorInfo& kind) {
  return pageText(storedCount(kind), static_cast<int>(kind.iUserMinivothInteriorList.size()));
}

int VothInteriorRules::pageCount(int count) {
  if (count <= 0) return 1;
  // Rounds up: 4 cells fill one page, 9 need three.
  return (count + kCellsPerPage - 1) / kCellsPerPage;
}

int VothInteriorRules::pageOf(float offset, float cellWidth, bool atEnd, int pages) {
  // The end is tested first because a partly filled last page may stop scrolling before its own
  // start offset is reached.
  if (atEnd) return pages;
  int page = 1;
  // Offsets turn negative as the list scrolls. With cells 80 wide, -330 is 4.125 cells in, which
  // is page 2. A positive offset floors to page 0 or lower and is raised to 1 below.
  if (cellWidth > 0) page = 1 + static_cast<int>(std::floor((-offset / cellWidth) / kCellsPerPage));
  page = std::max(1, page);
  return page > pages ? pages : page;
}

std::string VothInteriorRules::pageText(int page, int pages) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", page, pages);
  return text;
}

VothInteriorRules::CategoryScroll VothInteriorRules::categoryScrollOf(int count, int selectedIndex, int selectedId) {
  CategoryScroll scroll;
  // Five icons take 275 and fit the bar of 320; six take 330 and scroll.
  scroll.scrolls = count * kCategoryIconSize > kBarWidth;
  // The offset uses the cell width, not the icon size: index 3 starts at -174. An id of 0 or below
  // leaves the bar at its start.
  if (scroll.scrolls && selectedId > 0) scroll.offset = -selectedIndex * kCategoryCellWidth;
  return scroll;
}

int VothInteriorRules::selectedIndexOf(const std::vector<int>& ids, int selectedId) {
  const auto found = std::find(ids.begin(), ids.end(), selectedId);
  // An unknown id gives 0, the same as the first entry, so the result does not tell whether the id
  // was found.
  return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

std::string VothInteriorRules::purchaseDeadlineText(const MShopArticle& article) {
  return localDeadline(article, "%d年%d月%d日%02d:%02dまで購入可能");
}

std::string VothInteriorRules::detailDeadlineText(const MShopArticle& article) {
  return localDeadline(article, "【%d年%d月%d日%02d:%02dまで購入可能】");
}

bool VothInteriorRules::showsDeadline(const MShopArticle& article, long now) {
  const long start = gameTimeOf(article.startDatetime);
  const long end = gameTimeOf(article.endDatetime);
  // Measures the time left, not the sale's length as isLimited does: a year-long sale shows its
  // deadline once less than 60 days remain. Exactly 60 days left does not show it yet.
  return ZelvothTime::betweenTime(now, start, end) && end - now < kLimitedSeconds;
}

const char* VothInteriorRules::purchaseResultText(bool toPresentBox, bool afterTrial) {
  // The present box is tested first, so it wins even after a trial.
  if (toPresentBox) return "購入したインテリアは\nプレゼントへ送られました。";
  if (afterTrial) return "購入したインテリアは\n部屋に配置されています。";
  return "購入したインテリアは\n所持インテリアに収納されています。";
}
