// @file The wish quest's "out of quest points" popup and the item use it starts, shared by the quest
// scene and the treasure chance: the item chooser with "使用する" / "閉じる" / "取り消し" when recovery
// items are held, else the caller's shop buttons.
#pragma once

#include <string>

class CCBPartsContainerQuestSelectItemDelegate;
class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;
class CCDictionary;

namespace Work {
class ItemWork;
class WorkResponseDelegate;
}  // namespace Work

class WishQuestPointRecovery {
 public:
  static constexpr const char* kRecovered = "回復しました";
  static constexpr const char* kFailed = "回復に失敗しました。";
  static constexpr const char* kNoConnection = "通信に失敗しました。";

  struct ShopButtons {
    const char* positive;
    const char* negative;
    const char* neutral;
  };

  // The popup (not yet added) under the shared quest-point title; the item variant's neutral button
  // keeps it open. Null when unreadable. `items` is `QuestPointPopup::offersItems()`, and
  // `QuestPointPopup::clearChoice` makes the chooser forget its choice.
  static CCBPartsPopupMaster* open(bool items, const ShopButtons& shop, CCBPartsPopupMasterDelegate* delegate,
                                   CCBPartsContainerQuestSelectItemDelegate* chooser);
  // Sends the chooser's item and count with the loading indicator shown; false without a chooser.
  static bool useSelectedItem(CCBPartsPopupMaster* popup, Work::ItemWork* work, Work::WorkResponseDelegate* delegate);
  // The refused item use's text: the answer's "errorMessage", or kFailed when it has none.
  static std::string errorText(CCDictionary* answer);
};
