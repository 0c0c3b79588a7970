// @file What the overlay web view's page can ask of the game, and the default answers.
#pragma once

#include <string>
#include <vector>

class ZYWebView;

class ZYWebViewDelegate {
 public:
  virtual ~ZYWebViewDelegate() = default;

  virtual void infoNewRead() {}
  virtual void snsFacebookAuthenticateSucceeded() {}
  virtual void snsTwitterAuthenticateSucceeded() {}
  virtual void snsAuthenticateFailed() {}
  virtual void drawGacha(const std::string& /*p0*/, const std::string& /*p1*/, const std::string& /*p2*/,
                         const std::string& /*p3*/, const std::string& /*p4*/, const std::string& /*p5*/) {}
  virtual void gachaMovePage(const std::string& /*page*/, const std::string& /*target*/) {}
  virtual void getMovepage(const std::string& /*page*/) {}
  virtual void showBlessing(const std::string& /*p1*/, const std::string& /*p2*/, const std::string& /*p3*/) {}
  // Adds the paid-currency product list popup to the running scene.
  virtual void showGoldShop();
  // True when the web view should load the URL itself, false when it was a command (or was
  // refused); see WebViewCommands.
  virtual bool onShouldStartLoadURL(ZYWebView* view, const std::string& url);
  virtual void didFinishWebViewLoad() {}
  virtual void onInitRequestParams(std::string& /*params*/) {}

  // Opens the popup of a page command: 300 the gold shop, 400 a blessing, others the common ones.
  void popupViewManager(int id, const std::vector<std::string>& params);
  // Closes the common popup and, after 0.2 s, shows the network error popup.
  void webviewNetWorkError();
  void showErrorPopup();
};
