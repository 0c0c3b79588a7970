// @file Starts a purchase through the platform's in-app billing.
#include "platform/InAppBillingLauncher.h"

#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "platform/JavaBridgeJNI.h"
#include "platform/RunningScene.h"

bool InAppBillingLauncher::requestPurchase(const char* uuid, const char* storeProductId, int productId) {
  if (checkReflectionAPIExecuteJNI()) {
    CCScene* scene = RunningScene::scene();
    CCNode* popup = FeatureServices::get().singleButtonPopup(
        "閉じる", "前回の課金処理を反映中なので暫くお待ちください。", "エラー");
    if (scene && popup) scene->addChild(popup);
    return false;
  }
  requestPurchaseJNI(uuid, storeProductId, productId);
  return productId != 0;
}

void InAppBillingLauncher::setProductId(const char* storeProductId) { setProductIdJNI(storeProductId); }
void InAppBillingLauncher::createInventoryListener() { createInventoryListenerJNI(); }
void InAppBillingLauncher::checkPurchaseRequest() { checkPurchaseRequestJNI(); }
