// @file What the scene web view's page can ask of the game, and the default answers.
#pragma once

#include <string>
#include <vector>

class ZYWebViewScene;

class ZYWebViewSceneDelegate {
 public:
  virtual ~ZYWebViewSceneDelegate() = default;

  virtual void infoNewRead() {}
  virtual void snsFacebookAuthenticateSucceeded() {}
  virtual void snsTwitterAuthenticateSucceeded() {}
  virtual void snsAuthenticateFailed() {}
  virtual void drawGacha(const std::string& /*p0*/, const std::string& /*p1*/, const std::string& /*p2*/,
                         const std::string& /*p3*/, const std::string& /*p4*/, const std::string& /*p5*/) {}
  virtual void gachaMovePage(const std::string& /*page*/, const std::string& /*target*/) {}
  virtual void getMovepage(const std::string& /*page*/) {}
  virtual void showBlessing(const std::string& /*p1*/, const std::string& /*p2*/, const std::string& /*p3*/) {}
  virtual void showGoldShop();
  virtual bool onShouldStartLoadURL(ZYWebViewScene* view, const std::string& url);
  virtual void didFinishWebViewLoad() {}
  virtual void onInitRequestParams(std::string& /*params*/) {}
  virtual void hideSceneWebView() {}

  // Hides the scene web view first, then as the overlay delegate does.
  void popupViewManager(int id, const std::vector<std::string>& params);
};
