// @file The item lists' plain rules.
#include "Classes/ccb/parts/miniVoth/VothItemListRules.h"

#include <algorithm>
#include <cstring>

int VothItemListRules::pageCount(int count, int pageSize) {
  if (count <= 0 || pageSize <= 0) return 0;
  // Adding pageSize - 1 first rounds the division up: at 100 a page, 200 items give 299 / 100 = 2
  // pages and 201 give 300 / 100 = 3.
  return (count + pageSize - 1) / pageSize;
}

int VothItemListRules::rowCount(int count, int pageSize, int page) {
  const int left = count - pageSize * (page - 1);
  // A negative remainder (a page past the end) counts as a full page.
  const int onPage = left < 0 ? pageSize : std::min(pageSize, left);
  // Rounds the thumbnails up to whole rows, then adds the pager row: one item left on the page
  // gives (1 + 4) / 5 + 1 = 2.
  return (onPage + kThumbsPerRow - 1) / kThumbsPerRow + 1;
}

int VothItemListRules::itemIndexAt(int count, int pageSize, int page, int row, int column) {
  if (column < 0 || column >= kThumbsPerRow || row < 0) return -1;
  const int inPage = row * kThumbsPerRow + column;
  // The pager row ends here: with 100 items a page, row 20 starts at 100, which is off the page.
  if (inPage >= pageSize) return -1;
  const int index = inPage + (page - 1) * pageSize;
  return index < count ? index : -1;
}

std::string VothItemListRules::countText(int count, int cap) {
  return std::to_string(count) + "/" + std::to_string(cap);
}

bool VothItemListRules::toggleSelection(std::vector<std::string>* selection, const std::string& id) {
  auto found = std::find(selection->begin(), selection->end(), id);
  if (found != selection->end()) {
    // Erasing closes the gap and so renumbers later choices: after B leaves A, B, C,
    // selectionNumberOf gives 2 for C.
    selection->erase(found);
    return false;
  }
  selection->push_back(id);
  return true;
}

int VothItemListRules::selectionNumberOf(const std::vector<std::string>& selection, const std::string& id) {
  auto found = std::find(selection.begin(), selection.end(), id);
  return found == selection.end() ? 0 : static_cast<int>(found - selection.begin()) + 1;
}

std::vector<MiniVothUtil::eVothItemFilter> VothItemListRules::offeredFilters() {
  std::vector<MiniVothUtil::eVothItemFilter> offers;
  for (int i = 0; i < kFilterCount; ++i) {
    const auto filter = static_cast<MiniVothUtil::eVothItemFilter>(i);
    // A skipped filter shifts the later ones down, so a position in the result need not equal the
    // filter's value; offerIndexOf looks it up.
    if (!MiniVothUtil::isHiddenFilter(filter)) offers.push_back(filter);
  }
  return offers;
}

int VothItemListRules::offerIndexOf(const std::vector<MiniVothUtil::eVothItemFilter>& offers,
                                    MiniVothUtil::eVothItemFilter current) {
  auto found = std::find(offers.begin(), offers.end(), current);
  // 0 is also the first offer's position, so it does not prove that current is offered.
  return found == offers.end() ? 0 : static_cast<int>(found - offers.begin());
}

void VothItemListRules::moveTutorialItemFirst(std::vector<Data::TVothItemInfo>* list, int tutorialItemId) {
  if (list->size() <= 1) return;
  auto found = std::find_if(list->begin(), list->end(), [tutorialItemId](const Data::TVothItemInfo& info) {
    return info.mMinivothItem.minivothItemId == tutorialItemId;
  });
  if (found == list->end()) return;
  // Rotating only the range up to the found item keeps the others in order: A, B, T, C becomes T,
  // A, B, C.
  std::rotate(list->begin(), found, found + 1);
}

std::vector<Work::MinivothDeckItem> VothItemListRules::deckItemsWithout(const std::vector<IUserMinivothDeckItem>& allRows,
                                                                       int deckNo, const std::string& removedItemId) {
  std::vector<Work::MinivothDeckItem> items;
  int next = 1;
  for (const IUserMinivothDeckItem& row : allRows) {
    if (row.deckNo != deckNo || removedItemId == row.userMinivothItemId) continue;
    Work::MinivothDeckItem item;
    item.minivothDeckFrameType = row.minivothDeckFrameType;
    item.userMinivothItemId = row.userMinivothItemId;
    // next advances only for rows outside the main frame, so removing the second of three such
    // items leaves 1 and 2 without a gap.
    item.dispNo = row.minivothDeckFrameType == MiniVothUtil::kMainItemFrame ? row.dispNo : next++;
    items.push_back(item);
  }
  return items;
}
