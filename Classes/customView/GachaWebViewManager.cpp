// @file The base of the gacha top's web-view screen.
#include "Classes/customView/GachaWebViewManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/StringData.h"
#include "Classes/customView/GachaWebViewManagerDelegate.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/ZYWebViewScene.h"

namespace {

// Links the gacha page with its popups: a callback ends in a new popup on the running scene, a
// scene change or a draw passed to the delegate. endPopupAnimation() hides the page, and
// endRemovePopupAnimation() decides from the popup's tag and the pressed button what follows and
// whether the page shows again. The greeting callbacks just open a popup with the outcome. Where
// the popup, running scene, web view, delegate or scene manager is null, that step is skipped.
void addToRunningScene(CCNode* popup) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}

void changeScene(int sceneId) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(sceneId, true);
}

}  // namespace

GachaWebViewManager::~GachaWebViewManager() { m_delegate = nullptr; }

void GachaWebViewManager::showWebView(bool visible) {
  if (m_webView) m_webView->setVisible(visible);
}

// Passes this object to the product list, whereas the two other openings below pass null.
void GachaWebViewManager::showGoldShop() { addToRunningScene(PopupUtil::paymentProductItemList(this)); }

void GachaWebViewManager::paymentSuccess() { changeScene(kSceneGachaTop); }

bool GachaWebViewManager::getCellTouched(CCBPartsPopupMaster* /*popup*/, CCTableView* /*table*/,
                                         CCTableViewCell* /*cell*/) {
  addToRunningScene(PopupUtil::paymentProductItemList(nullptr));
  return true;
}

void GachaWebViewManager::endPopupAnimation(CCBPartsPopupMaster* /*popup*/) { showWebView(false); }

// On a positive answer tags 1104 and 1105 reach the delegate; on a negative one just 1105 does, so
// the tag alone does not tell the delegate which button was pressed. A null popup counts as tag 0,
// which matches no case, so at most the page's visibility changes.
void GachaWebViewManager::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  const int tag = popup ? popup->getTag() : 0;
  if (type == PopupMasterTypes::kPositive) {
    if (tag == kTagGoldShop) addToRunningScene(PopupUtil::paymentProductItemList(nullptr));
    if (tag == kTagGachaTop1 || tag == kTagGachaTop2) changeScene(kSceneAfterTopPopup);
    // doDrawGacha() must not destroy this manager, because showWebView() still reads m_webView
    // afterwards.
    if ((tag == kTagDraw || tag == kTagDrawBothWays) && m_delegate) m_delegate->doDrawGacha(tag);
    // The page stays hidden behind the product list or the scene change.
    showWebView(false);
    return;
  }
  if (type == PopupMasterTypes::kNegative) {
    if (tag == kTagDrawBothWays && m_delegate) m_delegate->doDrawGacha(kTagDrawBothWays);
    return;
  }
  showWebView(true);
}

void GachaWebViewManager::getGreetingUpdateResponse(CCDictionary* answer) {
  addToRunningScene(PopupUtil::greetPopup("祝福する", answer, false, false, nullptr));
}

void GachaWebViewManager::getGreetingUpdateResponseWithError(CCDictionary* answer) {
  const CCString* message = answer ? answer->valueForKey("message") : nullptr;
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", message ? message->getCString() : "", PopupUtil::kSmallPopup,
                                                 static_cast<CCBPartsPopupMasterDelegate*>(nullptr)));
}

void GachaWebViewManager::greetingUpdateConnectionFailed() {
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", getStringDataForNetworkAPI(kNetworkErrorMessage),
                                                 PopupUtil::kSmallPopup,
                                                 static_cast<CCBPartsPopupMasterDelegate*>(nullptr)));
}
