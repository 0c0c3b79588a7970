// @file The quest-point popups the chapter lists and the guild battle share.
#include "Classes/popup/QuestPointPopup.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// Without a running scene the node gets no parent, yet the functions below still return their
// popup, so a non-null result does not prove that it is on screen.
void addToRunningScene(CCNode* node) {
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

}  // namespace

CCBPartsPopupMaster* QuestPointPopup::open(CCBPartsPopupMasterDelegate* delegate,
                                           CCBPartsContainerQuestSelectItemDelegate* chooser) {
  // Both forms get the same tag here, so a delegate that must tell the item form from the shop
  // form by tag needs the longer overload.
  return open(delegate, chooser, kTag, kTag);
}

CCBPartsPopupMaster* QuestPointPopup::open(CCBPartsPopupMasterDelegate* delegate,
                                           CCBPartsContainerQuestSelectItemDelegate* chooser, int itemsTag, int shopTag) {
  // Kept apart from offersItems, which is true for ordinary items too, because the content's
  // initSetting has to know whether expiring items exist.
  const bool expiring = Work::QuestWork::hasExpireQusetItem();
  const bool items = offersItems();
  CCBPartsPopupMaster* popup =
      items ? PopupUtil::tripleButtonPopup("使用する", "閉じる", "取り消し", "", PopupUtil::kMediumHeaderPopup, delegate)
            : PopupUtil::doubleButtonPopup("購買部", "閉じる", "", PopupUtil::kMediumHeaderPopup, delegate);
  if (!popup) return nullptr;
  // Undo keeps the popup open, so clearChoice can empty the selection while it is still showing.
  if (items) popup->setNeutralCloseFlag(false);
  popup->setTag(items ? itemsTag : shopTag);
  popup->setTitleText(kTitle);
  popup->setTitleVisible(true);
  // The popup joins the scene before its content is loaded, so if the content fails it still shows
  // with title and buttons.
  addToRunningScene(popup);
  if (items) {
    if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(Util::loadCustomParts(
            "CCBPartsContainerQuestSelectItem", CCBPartsContainerQuestSelectItemBuilderLoader::loader()))) {
      content->setPopupMaster(popup);
      content->setDelegate(chooser);
      content->initSetting(expiring);
      popup->setContainer(content);
    }
  }
  return popup;
}

bool QuestPointPopup::offersItems() { return Work::QuestWork::hasExpireQusetItem() || Work::QuestWork::hasQusetItem(); }

void QuestPointPopup::clearChoice(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // In the shop form no item container was set, so the cast fails and the call does nothing.
  if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer())) content->clearSelectedItem();
}

// The error message read from the answer becomes the popup's text, and kErrorTag lets the delegate
// recognise this popup.
CCBPartsPopupMaster* QuestPointPopup::openError(CCDictionary* answer, CCBPartsPopupMasterDelegate* delegate) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", common.errorMessage, PopupUtil::kSmallPopup, delegate);
  if (!popup) return nullptr;
  popup->setTag(kErrorTag);
  addToRunningScene(popup);
  return popup;
}
