// @file The native handle of the scene web view, the page shown inside a web-view scene.
#pragma once

#include <string>

#include "engine/base/CCObject.h"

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
  void setAllVisible(bool visible);

  void setDelegate(ZYWebViewSceneDelegate* newDelegate) { delegate = newDelegate; }
  ZYWebViewSceneDelegate* getDelegate() const { return delegate; }

  const std::string& getPageUrl() const { return m_pageUrl; }
  void setPageUrl(const std::string& url);
  bool hasCommandRights() const;

 private:
  ZYWebViewSceneDelegate* delegate{ nullptr };
  std::string m_pageUrl;
  bool m_gameContent{ false };
};
