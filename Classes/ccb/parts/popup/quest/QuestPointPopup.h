// @file The popup of a quest screen whose player has run out of quest points.
#pragma once

class CCBPartsContainerQuestSelectItemDelegate;
class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;

namespace QuestPointPopup {

// Whether the player holds a quest-point recovery item, with or without an expiry.
bool hasRecoveryItems();

// "クエPがなくなりました": with items, "使用する" / "マイページ" / "取り消し" over the item choice
// (told to `chooser`; the neutral button keeps the popup open), else "購買部" / "マイページ".
// Not yet added to a scene; null when the popup cannot be read.
CCBPartsPopupMaster* create(bool withItems, CCBPartsPopupMasterDelegate* delegate,
                            CCBPartsContainerQuestSelectItemDelegate* chooser);

}  // namespace QuestPointPopup
