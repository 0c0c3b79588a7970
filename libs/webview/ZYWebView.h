// @file The native handle of the overlay web view that the Java side draws over the GL view.
#pragma once

#include <string>

#include "engine/base/CCObject.h"
#include "libs/webview/WebViewPage.h"

class ZYWebViewDelegate;

class ZYWebView : public CCObject {
 public:
  // Registers with the overlay handler, makes its own plain delegate and shows the view.
  ZYWebView();
  ~ZYWebView() override;

  bool init(bool flag);
  // Opens the view over the rectangle (GL coordinates, origin bottom-left) and loads the URL.
  void showWebView(const char* url, float x, float y, float width, float height);
  void updateURL(const char* url);
  // Page text made by the game (not an address).
  void showHTMLString(const char* text, float x, float y, float width, float height);
  void updateHTMLString(const char* text);
  // The page's answer never comes back.
  void stringByEvaluatingJavaScriptFromString(const char* script);
  void reload() {}
  void removeWebView();
  void setVisible(bool visible);
  // Every view of the kind, through the platform.
  static void setAllVisible(bool visible);

  // Replaces the delegate; the view's own plain delegate is deleted the first time.
  void setDelegate(ZYWebViewDelegate* delegate);
  ZYWebViewDelegate* getDelegate() const { return delegate; }
  bool isDefaultDelegateReleased() const { return defaultDelegateReleased; }

  // The page on show, which decides whether its command URLs are taken (see WebViewPage).
  const WebViewPage& page() const { return m_page; }
  const std::string& getPageUrl() const { return m_page.shownUrl(); }
  // The page asks to go to another address; it is shown once it has loaded.
  void navigationRequested(const std::string& url) { m_page.navigationRequested(url); }
  void loadFinished() { m_page.loadFinished(); }
  bool hasCommandRights() const { return m_page.hasCommandRights(); }

 private:
  ZYWebViewDelegate* delegate{ nullptr };
  ZYWebViewDelegate* defaultDelegate{ nullptr };
  bool defaultDelegateReleased{ false };
  WebViewPage m_page;
};
