// @file The paid-currency product list popup.
#include "Classes/ccb/parts/gacha/CCBPartsPopupPaymentProductList.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GoldStoreWork.h"
#include "Classes/ccb/parts/popup/gacha/CCBPartsPopupPaymentProductListDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/DelayedCall.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "platform/InAppBillingLauncher.h"
#include "platform/OSPluginManager.h"
#include "platform/RunningScene.h"

namespace {

// Carries a purchase from the list request to the result text. onEnter asks for the list,
// ApiConnectResponse turns the answer into rows, a tap goes through tableCellTouched to purchase,
// and both result callbacks end in finishPurchase. m_waitingForResult is set only once a request
// is accepted; it blocks a second purchase and tells stopHearingResults whether there is an
// indicator to hide. The popup is the purchase manager's delegate only while it waits, and gives
// that up on a result, on exit or on destruction.
InAppPurchaseManager* purchaseManager() { return InAppPurchaseManager::sharedInAppPurchaseManager(); }

// Looks the key up before reading it, so a null entry or a missing key gives an empty string.
std::string textOf(CCDictionary* entry, const char* key) {
  const CCString* value = entry && entry->objectForKey(key) ? entry->valueForKey(key) : nullptr;
  return value ? value->getCString() : std::string();
}

// Takes the scene that runs at the moment of showing; without a scene or a popup the text is
// dropped.
void showResult(const std::string& message) {
  CCScene* scene = RunningScene::scene();
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(CCBPartsPopupPaymentProductList::kResultButton,
                                                            message.c_str(), PopupUtil::kSmallPopup, nullptr);
  if (scene && popup) scene->addChild(popup);
}

}  // namespace

// GoldStoreWork is only declared in the header, so the unique_ptr is filled and destroyed here,
// where the type is complete.
CCBPartsPopupPaymentProductList::CCBPartsPopupPaymentProductList() : m_work(std::make_unique<Work::GoldStoreWork>()) {}

// Covers a popup destroyed without leaving a scene first. After onExit this second call changes
// nothing.
CCBPartsPopupPaymentProductList::~CCBPartsPopupPaymentProductList() { stopHearingResults(); }

CCBPartsPopupPaymentProductList* CCBPartsPopupPaymentProductList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupPaymentProductList>(parent, reader);
}

CCNode* CCBPartsPopupPaymentProductList::makePanel(const PopupPanelArgs& args) {
  if (!args.layout) return nullptr;
  auto* popup = dynamic_cast<CCBPartsPopupPaymentProductList*>(Util::loadCustomParts(
      "CCBPartsPopupMaster", args.layout, CCBPartsPopupPaymentProductListBuilderLoader::loader()));
  // The cast gives null both for a failed load and for a layout whose root is another class.
  if (!popup) return nullptr;
  // Kept as a plain pointer, so the delegate must stay valid until the popup is gone or is given
  // another one.
  popup->setPaymentProductListDelegate(args.paymentProductListDelegate);
  popup->setButtonQuantity(PopupMasterTypes::kQuantityNeutral);
  popup->setNeutralButtonTitle(kResultButton);
  popup->setTitleVisible(true);
  popup->setTitleText(kTitle);
  return popup;
}

void CCBPartsPopupPaymentProductList::onEnter() {
  CCBPartsPopupMaster::onEnter();
  // A node can enter a scene more than once; the flag keeps a later entry from asking again and
  // replacing the rows.
  if (m_requested) return;
  m_requested = true;
  m_work->ApiRequestStoreList(this);
}

void CCBPartsPopupPaymentProductList::onExit() {
  stopHearingResults();
  CCBPartsPopupMaster::onExit();
}

void CCBPartsPopupPaymentProductList::stopHearingResults() {
  // Clears the delegate only if it is still this popup, so another listener's registration
  // survives.
  if (purchaseManager()->getDelegate() == this) purchaseManager()->setDelegate(nullptr);
  if (m_waitingForResult) SceneManager::getInstance()->hideLoadingIndicator();
  m_waitingForResult = false;
}

// ---- the list ----

void CCBPartsPopupPaymentProductList::ApiConnectResponse() {
  // The product ids are handed over before the inventory listener is created, so they are in place
  // when it starts.
  for (const MIosStoreProduct& product : Work::GoldStoreWork::getStoreProductList()) {
    InAppBillingLauncher::setProductId(product.storeProductId);
  }
  InAppBillingLauncher::createInventoryListener();
  // The member keeps the same array the table shows, because a tap is resolved by its row index in
  // it.
  m_entries.reset(Work::GoldStoreWork::storeRowEntries());
  setTableData(m_entries.get(), CCBPartsListPopupTableView::kTableCellBuyGold);
}

void CCBPartsPopupPaymentProductList::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  // A tap may come before the list has arrived. With 3 entries the indexes 0 to 2 pass and 3 is
  // refused.
  if (!cell || !m_entries || cell->getIdx() >= m_entries->count()) return;
  auto* entry = dynamic_cast<CCDictionary*>(m_entries->objectAtIndex(cell->getIdx()));
  // The limit-setting row would open the age registration, which this store does not offer; the
  // list hands on product rows only.
  if (!entry) return;
  purchase(entry);
}

// ---- purchases ----

void CCBPartsPopupPaymentProductList::purchase(CCDictionary* entry) {
  if (m_waitingForResult) return;
  const std::string storeProductId = textOf(entry, "storeProductId");
  const int productId = entry->valueForKey("productId")->intValue();
  // A refused request (an earlier purchase still being applied) waits for no result.
  if (!InAppBillingLauncher::requestPurchase(OSPluginManager::getUuid(), storeProductId.c_str(), productId)) return;
  // Set only after the request is accepted, so a refused one leaves the current delegate and the
  // indicator untouched.
  purchaseManager()->setDelegate(this);
  m_waitingForResult = true;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

void CCBPartsPopupPaymentProductList::finishPurchase(const char* message) {
  // Done first, so the indicator is gone and a new purchase is possible before the text appears.
  stopHearingResults();
  // Copied because the lambda runs after this call has returned, when the caller's buffer may no
  // longer exist. A null message becomes an empty text.
  const std::string text = message ? message : "";
  // Bound to the running scene, not to this popup: the text shows even when the popup has
  // closed by then.
  if (CCScene* scene = RunningScene::scene()) DelayedCall::afterOn(scene, kResultDelay, [text] { showResult(text); });
}

// The list delegate hears of the success at once, before the delayed text is shown.
void CCBPartsPopupPaymentProductList::inAppPurchaseManagerSucceeded(const char* message) {
  finishPurchase(message);
  if (m_listDelegate) m_listDelegate->paymentSuccess();
}

// The list delegate is not told of a failure; the rows stay and can be tapped again.
void CCBPartsPopupPaymentProductList::inAppPurchaseManagerFailed(const char* message, bool /*flag*/) {
  finishPurchase(message);
}
