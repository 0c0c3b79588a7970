// @file The entry points that the app's Java bridge class calls.
#include "platform/NativeBridgeEntries.h"

#include <mutex>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GoldStoreWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/scene/CCDirector.h"
#include "libs/webview/ZYWebViewScene_Handler_Android.h"
#include "libs/webview/ZYWebView_Handler_Android.h"
#include "platform/FeatureServices.h"
#include "platform/PurchaseResult.h"
#include "platform/RequestParamsJson.h"
#include "platform/RunningScene.h"

namespace {

// The Java side calls on its own threads: entries that touch game or scene state hold the
// director's frame mutex for their whole run, so they never meet a frame half way.
using FrameLock = std::lock_guard<std::recursive_mutex>;

std::recursive_mutex& frameMutex() { return CCDirector::sharedDirector()->getFrameMutex(); }

// The UTF-8 text of a Java string, released before the entry returns; empty for null.
std::string text(JNIEnv* env, jstring string) {
  if (!env || !string) return std::string();
  const char* chars = env->GetStringUTFChars(string, nullptr);
  std::string copy = chars ? std::string(chars, static_cast<size_t>(env->GetStringUTFLength(string))) : "";
  env->ReleaseStringUTFChars(string, chars);
  return copy;
}

jstring javaString(JNIEnv* env, const std::string& value) { return env ? env->NewStringUTF(value.c_str()) : nullptr; }

constexpr int kReceiptCheckApi = 150;

}  // namespace

extern "C" {

jstring getConnectionEnvironment(JNIEnv* env, jclass /*clazz*/) {
  return javaString(env, FeatureServices::get().apiDomain());
}

jstring getapiPath(JNIEnv* env, jclass clazz) { return getConnectionEnvironment(env, clazz); }

jstring getapiPathToBilling(JNIEnv* env, jclass /*clazz*/) {
  return javaString(env, FeatureServices::get().apiUrl(kReceiptCheckApi));
}

void downloadTimeOver(JNIEnv* /*env*/, jclass /*clazz*/) {
  FrameLock lock(frameMutex());
  CCNotificationCenter::sharedNotificationCenter()->postNotification("timeOverSave");
}

void downloadSuccess(JNIEnv* env, jclass /*clazz*/, jint number, jstring file) {
  const std::string path = text(env, file);
  FeatureServices& services = FeatureServices::get();
  // Unset until the server client registers: nothing is saved then.
  const bool saved = services.saveZipFileForAsync && services.saveZipFileForAsync(number, path);
  FrameLock lock(frameMutex());
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  if (saved) {
    data->getTextList().push_back(path);
  } else {
    data->setCacheCleared(true);
  }
  if (services.downloadCheck) services.downloadCheck();
}

void setAppPurchaseResult(JNIEnv* /*env*/, jclass /*clazz*/, jboolean success, jint recovery, jint code) {
  FrameLock lock(frameMutex());
  PurchaseResult::apply(success != JNI_FALSE, recovery, code);
}

void loaderSceneAddChild(JNIEnv* /*env*/, jclass /*clazz*/) {
  FrameLock lock(frameMutex());
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

void loaderSceneRemove(JNIEnv* /*env*/, jclass /*clazz*/) {
  FrameLock lock(frameMutex());
  SceneManager::getInstance()->hideLoadingIndicator();
}

jstring getProductIdString(JNIEnv* env, jclass /*clazz*/, jint index) {
  // Reads the store ids the last store list published, without the frame lock; an index outside
  // the product list gives the empty text.
  return javaString(env, Work::GoldStoreWork::storeProductIdAt(index));
}

void updateToken(JNIEnv* env, jclass /*clazz*/, jstring token) {
  FrameLock lock(frameMutex());
  if (!token) return;
  Data::GameDataManager::sharedManager()->setTokenText(text(env, token));
}

void paymentCompletion(JNIEnv* env, jclass /*clazz*/, jstring storeProductId) {
  const std::string id = text(env, storeProductId);
  FrameLock lock(frameMutex());
  Work::GoldStoreWork::setPaymentResult(id);
}

jstring getinitRequestParamObjectToBilling(JNIEnv* env, jclass /*clazz*/, jstring signature, jstring signedData,
                                           jstring orderId, jstring productId) {
  FrameLock lock(frameMutex());
  std::string json = RequestParamsJson::billing(text(env, signature).c_str(), text(env, signedData).c_str(),
                                                text(env, orderId).c_str(), text(env, productId).c_str());
  return javaString(env, json);
}

jstring getinitRequestParamObject(JNIEnv* env, jclass /*clazz*/) {
  FrameLock lock(frameMutex());
  return javaString(env, RequestParamsJson::page({ SceneConst::kSceneIdDownloadWebView }));
}

void webViewNetWorkError(JNIEnv* /*env*/, jclass /*clazz*/) {
  FrameLock lock(frameMutex());
  ZYWebView_Handler_Android::GetInstance()->webViewNetWorkError();
}

void didFinishWebViewSceneLoad(JNIEnv* /*env*/, jclass /*clazz*/) {
  FrameLock lock(frameMutex());
  ZYWebViewScene_Handler_Android::GetInstance()->pageLoadFinished();
  // The download web-view scene waits for its page by itself.
  if (RunningScene::id() == SceneConst::kSceneIdDownloadWebView) return;
  ZYWebViewScene_Handler_Android::GetInstance()->didFinishWebViewLoad();
}

void WebViewLoadURLHandler(JNIEnv* env, jclass /*clazz*/, jstring url) {
  ZYWebView_Handler_Android::GetInstance()->push(text(env, url));
}

void WebViewSceneLoadURLHandler(JNIEnv* env, jclass /*clazz*/, jstring url) {
  ZYWebViewScene_Handler_Android::GetInstance()->push(text(env, url));
}

void callbackEndSoundHandler(JNIEnv* env, jclass /*clazz*/, jstring fileName) {
  const std::string file = text(env, fileName);
  FrameLock lock(frameMutex());
  SoundManager::sharedSoundManager()->endAndroidSound(file.c_str());
}

}  // extern "C"
