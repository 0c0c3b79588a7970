// @file The item setting's rules without a scene: the changed test, the deck status on this screen, the recommendation rows and fill, the deck item list a save sends and the newly worn costumes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "data/user/IUserMinivothDeckItem.h"
#include "data/user/IUserMinivothItem.h"
#include "data/work/MiniVothRecords.h"

class VothItemSettingRules {
 public:
  using Items = std::vector<IUserMinivothItem>;
  static constexpr int kSubSlots = 10;
  static constexpr int kMainFrame = 1;
  static constexpr int kSubFrame = 2;

  // One row of the recommendation picker; sort type 0: choosing it does nothing.
  struct Recommendation {
    const char* title;
    int sortType;
  };
  static const std::vector<Recommendation>& recommendations();

  // Whether two owned-item ids are the same (first 255 characters compared).
  static bool sameId(const char* a, const char* b);
  // The lengths differ or a position holds another item.
  static bool differs(const Items& edited, const Items& stored);
  static bool isChanged(const Items& editedMain, const Items& storedMain, const Items& editedSub, const Items& storedSub) {
    return differs(editedMain, storedMain) || differs(editedSub, storedSub);
  }

  // 1 when a deck item row of another deck number holds the item, else 2 when it is in one of the
  // edited lists, else 0.
  static int deckStatus(const char* userMinivothItemId, const Items& editedMain, const Items& editedSub,
                        const std::vector<IUserMinivothDeckItem>& deckRows, int deckNo);
  // The available list with this screen's deck status on every entry.
  static void applyDeckStatus(std::vector<Data::TVothItemInfo>& list, const Items& editedMain, const Items& editedSub,
                              const std::vector<IUserMinivothDeckItem>& deckRows, int deckNo);
  // The first ten free items (deck status 0) of an already sorted list.
  static Items recommendationFill(const std::vector<Data::TVothItemInfo>& sorted);

  // The main items with frame type 1 and dispNo 1, 2, …, then the sub items with frame type 2 and dispNo 1, 2, ….
  static std::vector<Work::MinivothDeckItem> deckItems(const Items& main, const Items& sub);

  // The costumes (by minivothItemId, main then sub) worn now that were in neither stored list.
  static std::vector<int> newCostumes(const Items& main, const Items& sub, const Items& storedMain,
                                      const Items& storedSub, const std::function<bool(int)>& isCostume);
  // The draw weights that give every costume the same chance in MiniVothUtil::lotteryRandByProbability,
  // whose first entry wins one value more than its weight: the first weighs 1, the others 2.
  static std::vector<MiniVothUtil::KeyProbability> costumeWeights(const std::vector<int>& costumes);
  // Sub entries without every entry of the id.
  static Items without(const Items& list, const char* userMinivothItemId);
  // Every entry of the id replaced by the row.
  static Items replaced(const Items& list, const char* userMinivothItemId, const IUserMinivothItem& row);
};
