// @file The work object of the consumable items: the items a screen offers, and the item-use requests.
#pragma once

#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/ShopRecords.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/IUserConsumeItem.h"

namespace Work {

// Owned by the screen that offers items. `initialize` collects the items of some categories;
// the lookups read the item facade whatever was collected. A use request spends the item set
// by `setUsedItemId`; its answer is written into the cached user rows before the delegate hears
// `ApiConnectResponse`. A failed request reaches `ApiConnectFailed` (the screen may send it
// again); the sixth failure in a row takes the player to the title (`ApiConnectRetryError`).
class ItemWork : public ApiRequestWork {
 public:
  static constexpr int kApiItemUse = 143;
  static constexpr int kApiItemUseNovel = 144;
  // The rare kind of an event's item.
  static constexpr int kRareEventItemType = 2;
  // The category of the battle-point recovery items.
  static constexpr int kBattlePointItemCategory = 6;

  // The mask bit of an item category: masks are sums of these (2 is category 1; 6 categories
  // 1 and 2; 102 categories 1, 2, 5 and 6).
  static constexpr int categoryBit(int itemCategoryType) { return 1 << itemCategoryType; }

  ItemWork() = default;

  // Collects the items whose category is in `categoryMask`, in table order; with `ownedOnly`
  // only those the player holds (a count above 0), with the player's rows of them.
  void initialize(int categoryMask, bool ownedOnly);
  // The same for the items of the one category `itemCategoryType`.
  void initializeCategory(int itemCategoryType, bool ownedOnly) { initialize(categoryBit(itemCategoryType), ownedOnly); }
  const std::vector<MConsumeItem>& getMConsumeItemList() const { return m_items; }
  const std::vector<IUserConsumeItem>& getIUserConsumeItemList() const { return m_userItems; }

  // Copy the row and answer true; false (and `out` untouched) when there is none.
  bool getMConsumeItem(MConsumeItem* out, unsigned int itemId);
  bool getIUserConsumeItem(IUserConsumeItem* out, unsigned int userId, unsigned int itemId);
  // Whether the item is the rare item of the event.
  bool isRareEventItem(int eventId, int itemId);

  // The item and count of the next use request.
  void setUsedItemId(unsigned int itemId, unsigned int count);
  void ApiRequest(WorkResponseDelegate* delegate);
  // Uses the set item to release an event story.
  void ApiRequestItemUseNovel(unsigned int eventId, unsigned int novelId, WorkResponseDelegate* delegate);

  const AUserItemUseParam& getUserItemUseParam() const { return m_useParam; }
  const AUserItemUseNovelParam& getUserItemUseNovelParam() const { return m_useNovelParam; }

 protected:
  void onAnswer(CCDictionary* answer) override;

 private:
  // False (the assertion logged and the delegate told `ApiConnectFailed`) without a set item.
  bool hasUsedItem();
  // Writes the user objects of a use answer into the cached rows.
  static void storeUserRows(const AUserItemUseParam& use);
  // Writes the answer's dice user row into the held dice record.
  static void storeDiceRow(const AUserItemUseParam& use);

  std::vector<MConsumeItem> m_items;
  std::vector<IUserConsumeItem> m_userItems;
  bool m_hasUsedItem { false };
  unsigned int m_usedItemId { 0 };
  unsigned int m_usedCount { 0 };
  AUserItemUseParam m_useParam;
  AUserItemUseNovelParam m_useNovelParam;
};

}  // namespace Work
