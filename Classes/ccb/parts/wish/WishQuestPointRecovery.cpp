// @file The wish quest's "out of quest points" popup and its item use.
#include "Classes/ccb/parts/wish/WishQuestPointRecovery.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/popup/QuestPointPopup.h"

namespace {
// A null popup and a container of another type both give null, so callers need only one test.
CCBPartsContainerQuestSelectItem* chooserOf(CCBPartsPopupMaster* popup) {
  return popup ? dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer()) : nullptr;
}
}  // namespace

// Both variants hold the same chooser content; they differ in button texts, in the neutral button
// and in whether the chooser is given the popup. If the chooser part cannot be loaded, the popup
// is still returned, only without that content, so a non-null result does not prove that a chooser
// is there.
CCBPartsPopupMaster* WishQuestPointRecovery::open(bool items, const ShopButtons& shop,
                                                  CCBPartsPopupMasterDelegate* delegate,
                                                  CCBPartsContainerQuestSelectItemDelegate* chooser) {
  CCBPartsPopupMaster* popup =
      items ? PopupUtil::tripleButtonPopup("使用する", "閉じる", "取り消し", "", PopupUtil::kMediumHeaderPopup, delegate)
            : PopupUtil::tripleButtonPopup(shop.positive, shop.negative, shop.neutral, "", PopupUtil::kMediumHeaderPopup,
                                           delegate);
  if (!popup) return nullptr;
  popup->setTitleText(QuestPointPopup::kTitle);
  popup->setTitleVisible(true);
  if (items) popup->setNeutralCloseFlag(false);
  if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(Util::loadCustomParts(
          "CCBPartsContainerQuestSelectItem", CCBPartsContainerQuestSelectItemBuilderLoader::loader()))) {
    content->setDelegate(chooser);
    if (items) content->setPopupMaster(popup);
    popup->setContainer(content);
    // Runs last, when the delegate, the container and, for the item variant, the popup are already
    // set on their objects.
    content->initSetting(Work::QuestWork::hasExpireQusetItem());
  }
  return popup;
}

bool WishQuestPointRecovery::useSelectedItem(CCBPartsPopupMaster* popup, Work::ItemWork* work,
                                             Work::WorkResponseDelegate* delegate) {
  CCBPartsContainerQuestSelectItem* content = chooserOf(popup);
  // Tested before the indicator is shown, so a false return does not leave the scene behind a
  // loading indicator. After a true return the indicator is still up, and this method does not
  // take it down.
  if (!content || !work) return false;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  // The choice is read from the chooser at this moment and set before the request starts, so the
  // request goes out with the current item and count.
  work->setUsedItemId(static_cast<unsigned>(content->getSelectItemId()), static_cast<unsigned>(content->getUseCount()));
  work->ApiRequest(delegate);
  return true;
}

std::string WishQuestPointRecovery::errorText(CCDictionary* answer) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // Looking at the first character treats an empty message like a missing one, so the player gets
  // `kFailed` and not a blank text.
  return common.errorMessage[0] ? common.errorMessage : kFailed;
}
