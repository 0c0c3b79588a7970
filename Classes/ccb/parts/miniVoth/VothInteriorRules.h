// @file The interior shop's and owned list's rules: shop entries, owned kinds and their order, pages, the category bar's scroll and the texts the lists write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/local/OShopArticleLog.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/master/shop/MShopArticle.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/work/MiniVothRecords.h"

namespace Work {
class ShopWork;
}

class VothInteriorRules {
 public:
  static constexpr int kUnlimitedPurchase = 9999;
  static constexpr long kLimitedSeconds = 5184000;  // 60 days
  static constexpr int kCellsPerPage = 4;
  static constexpr int kOwnedNewLogType = 11;  // the home log's type of owned interiors
  static constexpr float kCategoryIconSize = 55.0f;
  static constexpr float kCategoryCellWidth = 58.0f;
  static constexpr float kBarWidth = 320.0f;

  // What the shop entries are built from; the database form fills them from the masters.
  struct ShopSource {
    std::function<int(int shopArticleId)> purchasedCount;
    // The interior id of the article's first shop item, 0 without shop items.
    std::function<int(int shopArticleId)> interiorIdOf;
    std::function<bool(int minivothInteriorId, MMinivothInterior* out)> interiorRow;
  };

  // Purchases left of a limited article; 0 for one without a limit (maxPurchaseCount 0 or 9999).
  static int remainingOf(const MShopArticle& article, int purchased);
  static bool hasPurchaseLimit(const MShopArticle& article);
  // Sold for at most 60 days.
  static bool isLimited(const MShopArticle& article);
  static bool isNewIn(const std::vector<OShopArticleLog>& log, int shopArticleId);
  // Articles in their order; bought-up ones and ones without an interior row are left out.
  static std::vector<Data::TVothShopInteriorInfo> shopEntriesOf(const std::vector<MShopArticle>& articles,
                                                               const ShopSource& source,
                                                               const std::vector<OShopArticleLog>& log);
  // `work` initialized for the interior shop; the player is Work::MyUserWork's.
  static std::vector<Data::TVothShopInteriorInfo> shopEntries(Work::ShopWork& work,
                                                             const std::vector<OShopArticleLog>& log);

  // Copies grouped by interior id in first-seen order, each kind with its master row (kinds
  // without one are left out), then ordered by sortInteriorInfo. `lastSeen` is the home log
  // time of owned interiors (game seconds).
  static std::vector<Data::TVothInteriorInfo> ownedKindsOf(
      const std::vector<IUserMinivothInterior>& copies,
      const std::function<bool(int minivothInteriorId, MMinivothInterior* out)>& interiorRow, long lastSeen);
  // The player's kinds against the device log (a type-11 row of time 0 is written when missing).
  static std::vector<Data::TVothInteriorInfo> ownedKinds();
  // Kinds with copies still stored first, then the newest get time first.
  static void sortInteriorInfo(std::vector<Data::TVothInteriorInfo>* kinds);
  static int storedCount(const Data::TVothInteriorInfo& kind);
  static std::string storedText(const Data::TVothInteriorInfo& kind);

  // ⌈count / 4⌉, at least 1.
  static int pageCount(int count);
  // The page an offset shows: scrolled to the end, or past the count, reads as the last page.
  static int pageOf(float offset, float cellWidth, bool atEnd, int pages);
  static std::string pageText(int page, int pages);

  // The category bar: scrolling when the icons are wider than the bar, starting at the selected one.
  struct CategoryScroll {
    bool scrolls { false };
    float offset { 0 };
  };
  static CategoryScroll categoryScrollOf(int count, int selectedIndex, int selectedId);
  static int selectedIndexOf(const std::vector<int>& ids, int selectedId);

  // Deadline texts in the machine's local time of the article's end.
  static std::string purchaseDeadlineText(const MShopArticle& article);
  static std::string detailDeadlineText(const MShopArticle& article);
  // The buy content shows the deadline while on sale and ending within 60 days of `now` (game seconds).
  static bool showsDeadline(const MShopArticle& article, long now);

  // The bottom text of the purchase answer.
  static const char* purchaseResultText(bool toPresentBox, bool afterTrial);
};
