// @file The overlay web view's handler: its live handles and its queue of reported URLs.
#pragma once

#include "libs/webview/WebViewHandler.h"
#include "libs/webview/ZYWebView.h"
#include "libs/webview/ZYWebViewDelegate.h"

class ZYWebView_Handler_Android : public WebViewHandler<ZYWebView_Handler_Android, ZYWebView> {
 public:
  // The process-wide handler, made on first use (safe from any thread).
  static ZYWebView_Handler_Android* GetInstance();

  void ZYWebView_Handler_AndroidCallbacks(float dt) { drainQueue(dt); }
  // The Java side reports a network error: the first handle with a delegate is told.
  void webViewNetWorkError();

 private:
  ZYWebView_Handler_Android();
};
