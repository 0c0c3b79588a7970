// @file The popup of a quest screen whose player has run out of quest points.
#include "Classes/ccb/parts/popup/quest/QuestPointPopup.h"

#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"

namespace QuestPointPopup {

// Builds the popup for an empty quest-point balance in one of two forms, chosen by the caller's
// withItems. The item form also loads the selection panel, links it to the popup and the chooser,
// and places it as the popup's container; the other form returns with only its title and two
// buttons.
bool hasRecoveryItems() { return Work::QuestWork::hasQusetItem() || Work::QuestWork::hasExpireQusetItem(); }

CCBPartsPopupMaster* create(bool withItems, CCBPartsPopupMasterDelegate* delegate,
                            CCBPartsContainerQuestSelectItemDelegate* chooser) {
  CCBPartsPopupMaster* popup =
      withItems ? PopupUtil::tripleButtonPopup("使用する", "マイページ", "取り消し", "", PopupUtil::kMediumHeaderPopup, delegate)
                : PopupUtil::doubleButtonPopup("購買部", "マイページ", "", PopupUtil::kMediumHeaderPopup, delegate);
  if (!popup) return nullptr;
  popup->setTitleText("クエPがなくなりました");
  popup->setTitleVisible(true);
  if (!withItems) return popup;
  popup->setNeutralCloseFlag(false);
  if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(Util::loadCustomParts(
          "CCBPartsContainerQuestSelectItem", CCBPartsContainerQuestSelectItemBuilderLoader::loader()))) {
    // Set before initSetting, which disables the confirm button through this pointer.
    content->setPopupMaster(popup);
    content->setDelegate(chooser);
    // One flag covers all three slots: holding any expiring item switches the whole panel to that
    // way of counting.
    content->initSetting(Work::QuestWork::hasExpireQusetItem());
    popup->setContainer(content);
  }
  return popup;
}

}  // namespace QuestPointPopup
