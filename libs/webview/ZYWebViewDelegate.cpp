// @file The default answers of the overlay web view's delegate.
#include "libs/webview/ZYWebViewDelegate.h"

#include "Classes/core/bridge/DelayedCall.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/WebViewCommands.h"
#include "libs/webview/ZYWebView.h"
#include "platform/FeatureServices.h"
#include "platform/RunningScene.h"

namespace {

void showNetworkErrorPopup() {
  CCScene* scene = RunningScene::scene();
  CCNode* popup = FeatureServices::get().singleButtonPopup(
      "閉じる", "通信エラーが発生しました\n通信状態の良い場所で再度お試しください", "");
  if (scene && popup) scene->addChild(popup);
}

}  // namespace

void ZYWebViewDelegate::showGoldShop() {
  CCScene* scene = RunningScene::scene();
  CCNode* popup = PopupUtil::paymentProductItemList(nullptr);
  if (scene && popup) scene->addChild(popup);
}

bool ZYWebViewDelegate::onShouldStartLoadURL(ZYWebView* view, const std::string& url) {
  return webview_commands::onShouldStartLoadURL(*this, view, url);
}

void ZYWebViewDelegate::popupViewManager(int id, const std::vector<std::string>& params) {
  if (id == 300) {
    showGoldShop();
  } else if (id == 400) {
    if (params.size() < 4) CCAssert(false, "showBlessing needs three parameters");
    showBlessing(WebViewUtil::param(params, 1), WebViewUtil::param(params, 2), WebViewUtil::param(params, 3));
  } else {
    WebViewUtil::popupViewManager(id, params);
  }
}

void ZYWebViewDelegate::webviewNetWorkError() {
  if (CCNode* popup = WebViewUtil::commonPopup()) FeatureServices::get().closePopup(popup);
  // The error popup follows on the running scene (it is dropped should the scene go first); it
  // does not reach back to this delegate, which may be gone by then.
  DelayedCall::afterOn(RunningScene::scene(), 0.2f, showNetworkErrorPopup);
}

void ZYWebViewDelegate::showErrorPopup() { showNetworkErrorPopup(); }
