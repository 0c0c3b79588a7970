// @file The native handle of the scene web view, the page shown inside a web-view scene.
#pragma once

#include <string>

#include "engine/base/CCObject.h"
#include "libs/webview/WebViewPage.h"

class ZYWebViewSceneDelegate;

class ZYWebViewScene : public CCObject {
 public:
  // Registers with the scene handler; no delegate until one is set.
  ZYWebViewScene();
  ~ZYWebViewScene() override;

  // Prepares the Java side's scene web view; false when it has none.
  bool init(bool flag);
  void showWebView(const char* url, float x, float y, float width, float height);
  void updateURL(const char* url);
  void showHTMLString(const char* text, float x, float y, float width, float height);
  void updateHTMLString(const char* text);
  // Runs the script in the scene web view's page.
  void stringByEvaluatingJavaScriptFromString(const char* script);
  void reload() {}
  void removeWebView();
  void setVisible(bool visible);
  // Every view of the kind, through the platform; false when the platform could not do it.
  static bool setAllVisible(bool visible);

  void setDelegate(ZYWebViewSceneDelegate* newDelegate) { delegate = newDelegate; }
  ZYWebViewSceneDelegate* getDelegate() const { return delegate; }

  // The page on show, which decides whether its command URLs are taken (see WebViewPage).
  const WebViewPage& page() const { return m_page; }
  const std::string& getPageUrl() const { return m_page.shownUrl(); }
  // The page asks to go to another address; it is shown once it has loaded.
  void navigationRequested(const std::string& url) { m_page.navigationRequested(url); }
  void loadFinished() { m_page.loadFinished(); }
  bool hasCommandRights() const { return m_page.hasCommandRights(); }

 private:
  ZYWebViewSceneDelegate* delegate{ nullptr };
  WebViewPage m_page;
};
