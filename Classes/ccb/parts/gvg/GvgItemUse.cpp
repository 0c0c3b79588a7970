// @file The item popups of the guild battle's BP menu and oracle.
#include "Classes/ccb/parts/gvg/GvgItemUse.h"

#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/popup/QuestPointPopup.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCScene.h"
#include "platform/OSPluginManager.h"
#include "platform/RunningScene.h"

namespace {

// Opens the item popups, keeps the chosen item and sends the use request, whose answer comes back
// through the ApiConnect methods. A popup's tag, set at opening, later decides whether its
// positive button goes to the shop or uses the chosen item. The popups share one choice, so each
// opening clears it and choose has to run between opening and confirming.
constexpr const char* kClose = "閉じる";

// The popup is returned even when no scene is running, so a non-null result does not prove that it
// is on screen.
CCBPartsPopupMaster* addToRunningScene(CCBPartsPopupMaster* popup) {
  CCScene* scene = RunningScene::scene();
  if (popup && scene) scene->addChild(popup);
  return popup;
}

void showMessage(const char* text) {
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, nullptr));
}

// A missing user id is looked up as user 0.
bool holdsNoBpItems() {
  const char* userId = OSPluginManager::getUserId();
  return PopupUtil::bpItemStock(userId ? std::atoi(userId) : 0).count == 0;
}

}  // namespace

GvgItemUse::GvgItemUse(std::function<void()> onUsed)
    : m_work(std::make_unique<Work::ItemWork>()), m_onUsed(std::move(onUsed)) {}

GvgItemUse::~GvgItemUse() = default;

void GvgItemUse::initialize() { m_work->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true); }

void GvgItemUse::choose(int itemId, int count) {
  m_itemId = itemId;
  m_count = count;
}

CCBPartsPopupMaster* GvgItemUse::openQuestPointPopup(CCBPartsPopupMasterDelegate* delegate,
                                                     CCBPartsContainerQuestSelectItemDelegate* chooser) {
  choose(0, 0);
  return QuestPointPopup::open(delegate, chooser, kItemsTag, kShopTag);
}

CCBPartsPopupMaster* GvgItemUse::openBpItemPopup(CCBPartsPopupMasterDelegate* delegate,
                                                 CCBPartsContainerPvpSelectItemDelegate* chooser) {
  choose(0, 0);
  // A stock of zero gives the popup tag 333, so its positive button leads to the shop; otherwise
  // tag 444 makes that button use an item.
  const bool noItems = holdsNoBpItems();
  CCBPartsPopupMaster* popup = PopupUtil::bpItemUsePopup(delegate, chooser);
  if (!popup) return nullptr;
  popup->setTag(noItems ? kShopTag : kItemsTag);
  return addToRunningScene(popup);
}

CCBPartsPopupMaster* GvgItemUse::openShortagePopup(CCBPartsPopupMasterDelegate* delegate,
                                                   CCBPartsContainerPvpSelectItemDelegate* chooser) {
  choose(0, 0);
  const bool noItems = holdsNoBpItems();
  CCBPartsPopupMaster* popup = PopupUtil::bpItemPopup(delegate, chooser, "BPが足りません", "BPがなくなりました");
  if (!popup) return nullptr;
  popup->setTag(noItems ? kShopTag : kItemsTag);
  return addToRunningScene(popup);
}

void GvgItemUse::pressedPositive(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kShopTag) {
    Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopType);
    SceneManager::getInstance()->changeScene(kShopScene, false);
    return;
  }
  // An id of 0 means nothing is chosen, so the press does nothing. After choose(12, 2) the first
  // press sends item 12 with count 2, and a second stops here because the id is back at 0.
  if (popup->getTag() != kItemsTag || m_itemId <= 0) return;
  m_work->setUsedItemId(static_cast<unsigned int>(m_itemId), static_cast<unsigned int>(m_count));
  m_work->ApiRequest(this);
  choose(0, 0);
}

void GvgItemUse::pressedNeutral(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kItemsTag) return;
  choose(0, 0);
  // A container of this type clears its own selection; another popup with tag 444 goes through
  // QuestPointPopup instead.
  if (auto* bp = dynamic_cast<CCBPartsContainerPvpSelectItem*>(popup->getContainer())) {
    bp->clearSelectedItem();
    return;
  }
  QuestPointPopup::clearChoice(popup);
}

void GvgItemUse::ApiConnectResponse() {
  initialize();
  // The callback is optional, and calling an empty std::function would throw.
  if (m_onUsed) m_onUsed();
  showMessage("使用しました");
}

// The choice was cleared when the request went out, so after an error the player has to choose
// again. onUsed is not called.
void GvgItemUse::ApiConnectResponseWithError(CCDictionary* answer) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  showMessage(common.errorMessage);
}

void GvgItemUse::ApiConnectFailed() {
  CCLog("GvgItemUse: the item use did not reach the server");
  showMessage("通信エラーです。");
}
