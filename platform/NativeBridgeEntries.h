// @file The entry points that the app's Java bridge class calls, as plain C functions named after
// its native methods. Each takes the calling thread's env and the class, then the Java arguments.
#pragma once

#include "engine/platform/jni/jni.h"

extern "C" {

// The API host text, twice under two names, and the receipt-check request's URL.
__attribute__((visibility("default"))) jstring getConnectionEnvironment(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) jstring getapiPath(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) jstring getapiPathToBilling(JNIEnv* env, jclass clazz);

// Downloads: a time-out, and a finished file to save.
__attribute__((visibility("default"))) void downloadTimeOver(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) void downloadSuccess(JNIEnv* env, jclass clazz, jint number, jstring file);

// Billing.
__attribute__((visibility("default"))) void setAppPurchaseResult(JNIEnv* env, jclass clazz, jboolean success,
                                                                 jint recovery, jint code);
__attribute__((visibility("default"))) jstring getProductIdString(JNIEnv* env, jclass clazz, jint index);
__attribute__((visibility("default"))) void paymentCompletion(JNIEnv* env, jclass clazz, jstring storeProductId);
__attribute__((visibility("default"))) jstring getinitRequestParamObjectToBilling(JNIEnv* env, jclass clazz,
                                                                                  jstring signature, jstring signedData,
                                                                                  jstring orderId, jstring productId);

// The loading indicator and the push token.
__attribute__((visibility("default"))) void loaderSceneAddChild(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) void loaderSceneRemove(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) void updateToken(JNIEnv* env, jclass clazz, jstring token);

// Web views.
__attribute__((visibility("default"))) jstring getinitRequestParamObject(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) void webViewNetWorkError(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) void didFinishWebViewSceneLoad(JNIEnv* env, jclass clazz);
__attribute__((visibility("default"))) void WebViewLoadURLHandler(JNIEnv* env, jclass clazz, jstring url);
__attribute__((visibility("default"))) void WebViewSceneLoadURLHandler(JNIEnv* env, jclass clazz, jstring url);

// The end of a sound played by the Java media player.
__attribute__((visibility("default"))) void callbackEndSoundHandler(JNIEnv* env, jclass clazz, jstring fileName);

}  // extern "C"
