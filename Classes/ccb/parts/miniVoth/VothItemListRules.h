// @file The item lists' plain rules: pages and rows of the grid, selection numbers, filter offers, deck removal rows.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "data/user/IUserMinivothDeckItem.h"
#include "data/work/MiniVothRecords.h"

// The item grid shows five thumbnails a row, `pageSize` items a page, and ends each page with a
// pager row. The sell lists number their selected goods 1, 2, … in the order they were chosen.
class VothItemListRules {
 public:
  static constexpr int kThumbsPerRow = 5;
  static constexpr int kDefaultPageSize = 100;
  static constexpr int kDefaultItemCap = 999;
  static constexpr int kFilterCount = 12;  // filters 0 to 11

  // Pages of `count` items; 0 for none. A pager is shown only above one page.
  static int pageCount(int count, int pageSize);
  // Table rows of `page` (from 1): the thumbnail rows of the page's items plus the pager row; a
  // page without items still has one (empty) thumbnail row. A page past the end counts as full.
  static int rowCount(int count, int pageSize, int page);
  // The list index shown at (`row`, `column`) of `page`; -1 past the end of the list.
  static int itemIndexAt(int count, int pageSize, int page, int row, int column);
  // "count/cap".
  static std::string countText(int count, int cap);

  // Appends an unselected id, removes a selected one; true when it is now selected.
  static bool toggleSelection(std::vector<std::string>* selection, const std::string& id);
  // 1-based position of `id` in the selection; 0 when not selected.
  static int selectionNumberOf(const std::vector<std::string>& selection, const std::string& id);

  // The filters 0 to 11 that are not hidden, in order.
  static std::vector<MiniVothUtil::eVothItemFilter> offeredFilters();
  // Position of `current` among the offers; 0 when it is not offered.
  static int offerIndexOf(const std::vector<MiniVothUtil::eVothItemFilter>& offers,
                          MiniVothUtil::eVothItemFilter current);

  // Moves the first item of `tutorialItemId` to the front, the others keeping their order; a list
  // of one item or less is left as it is.
  static void moveTutorialItemFirst(std::vector<Data::TVothItemInfo>* list, int tutorialItemId);

  // The items deck `deckNo` keeps when `removedItemId` is taken off, from all deck item rows in
  // stored order: the main frame (1) keeps its stored dispNo, the others are numbered 1, 2, ….
  static std::vector<Work::MinivothDeckItem> deckItemsWithout(const std::vector<IUserMinivothDeckItem>& allRows,
                                                             int deckNo, const std::string& removedItemId);
};
