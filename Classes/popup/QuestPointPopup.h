// @file The quest-point popups the chapter lists and the guild battle share: quest points too few for a start (recovery items or the shop) and an item use the server refused.
#pragma once

class CCBPartsContainerQuestSelectItemDelegate;
class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;
class CCDictionary;

class QuestPointPopup {
 public:
  static constexpr int kTag = 100;
  static constexpr int kErrorTag = 101;
  static constexpr const char* kTitle = "クエPがなくなりました";

  // With recovery items held, time-limited or not: "使用する" / "閉じる" / "取り消し" (which keeps
  // the popup open) around the item chooser; otherwise "購買部" / "閉じる". Tag 100, added to the
  // running scene. Null when the popup cannot be read.
  static CCBPartsPopupMaster* open(CCBPartsPopupMasterDelegate* delegate, CCBPartsContainerQuestSelectItemDelegate* chooser);
  // The same, tagged `itemsTag` with items held and `shopTag` without.
  static CCBPartsPopupMaster* open(CCBPartsPopupMasterDelegate* delegate, CCBPartsContainerQuestSelectItemDelegate* chooser,
                                   int itemsTag, int shopTag);
  // Whether the player holds recovery items, time-limited or not: the popup's item variant.
  static bool offersItems();
  // The chooser forgets its choice.
  static void clearChoice(CCBPartsPopupMaster* popup);
  // "閉じる" with the answer's "errorMessage", tag 101, added to the running scene.
  static CCBPartsPopupMaster* openError(CCDictionary* answer, CCBPartsPopupMasterDelegate* delegate);
};
