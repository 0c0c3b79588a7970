// @file The default answers of the scene web view's delegate.
#include "libs/webview/ZYWebViewSceneDelegate.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/WebViewCommands.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/RunningScene.h"

// Answers the scene page's requests by default: URLs go to the shared command code, and popup
// commands are chosen by id after the view is hidden.
void ZYWebViewSceneDelegate::showGoldShop() {
  CCScene* scene = RunningScene::scene();
  CCNode* popup = PopupUtil::paymentProductItemList(nullptr);
  if (scene && popup) scene->addChild(popup);
}

bool ZYWebViewSceneDelegate::onShouldStartLoadURL(ZYWebViewScene* view, const std::string& url) {
  return webview_commands::onShouldStartLoadURL(*this, view, url);
}

void ZYWebViewSceneDelegate::popupViewManager(int id, const std::vector<std::string>& params) {
  // The base version of this hook is empty, so the view is hidden where a subclass overrides it.
  hideSceneWebView();
  if (id == 300) {
    showGoldShop();
  } else if (id == 400) {
    // The values are read from index 1, so three of them need four entries.
    if (params.size() < 4) CCAssert(false, "showBlessing needs three parameters");
    showBlessing(WebViewUtil::param(params, 1), WebViewUtil::param(params, 2), WebViewUtil::param(params, 3));
  } else {
    WebViewUtil::popupViewManager(id, params);
  }
}
