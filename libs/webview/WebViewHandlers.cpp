// @file The two web-view handlers.
#include "libs/webview/ZYWebViewDelegate.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"
#include "libs/webview/ZYWebViewScene_Handler_Android.h"
#include "libs/webview/ZYWebView_Handler_Android.h"

namespace {

// The first use may come from a Java thread (a URL pushed before any handle exists): the
// schedule is then made under the director's frame mutex, so it never meets a running frame.
void scheduleUnderFrameLock(void (*start)(void*), void* handler) {
  std::lock_guard<std::recursive_mutex> lock(CCDirector::sharedDirector()->getFrameMutex());
  start(handler);
}

}  // namespace

ZYWebView_Handler_Android* ZYWebView_Handler_Android::GetInstance() {
  static ZYWebView_Handler_Android* handler = new ZYWebView_Handler_Android();
  return handler;
}

ZYWebView_Handler_Android::ZYWebView_Handler_Android() {
  scheduleUnderFrameLock([](void* self) { static_cast<ZYWebView_Handler_Android*>(self)->startCallbacks(); }, this);
}

void ZYWebView_Handler_Android::webViewNetWorkError() {
  ZYWebView* view = firstWithDelegate();
  if (view) view->getDelegate()->webviewNetWorkError();
}

ZYWebViewScene_Handler_Android* ZYWebViewScene_Handler_Android::GetInstance() {
  static ZYWebViewScene_Handler_Android* handler = new ZYWebViewScene_Handler_Android();
  return handler;
}

ZYWebViewScene_Handler_Android::ZYWebViewScene_Handler_Android() {
  scheduleUnderFrameLock([](void* self) { static_cast<ZYWebViewScene_Handler_Android*>(self)->startCallbacks(); },
                         this);
}

void ZYWebViewScene_Handler_Android::pageLoadFinished() {
  ZYWebViewScene* view = shownView();
  if (view) view->loadFinished();
}

void ZYWebViewScene_Handler_Android::didFinishWebViewLoad() {
  ZYWebViewScene* view = firstWithDelegate();
  if (view) view->getDelegate()->didFinishWebViewLoad();
}
