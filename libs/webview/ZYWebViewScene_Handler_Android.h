// @file The scene web view's handler: its live handles and its queue of reported URLs.
#pragma once

#include "libs/webview/WebViewHandler.h"
#include "libs/webview/ZYWebViewScene.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"

class ZYWebViewScene_Handler_Android : public WebViewHandler<ZYWebViewScene_Handler_Android, ZYWebViewScene> {
 public:
  static ZYWebViewScene_Handler_Android* GetInstance();

  void ZYWebViewScene_Handler_AndroidCallbacks(float dt) { drainQueue(dt); }
  // The Java side reports that the page has loaded: the handle on show now shows the address
  // its page navigated to.
  void pageLoadFinished();
  // The first handle with a delegate is told that the page has loaded.
  void didFinishWebViewLoad();

 private:
  ZYWebViewScene_Handler_Android();
};
