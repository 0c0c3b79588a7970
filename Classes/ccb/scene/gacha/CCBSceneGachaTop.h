// @file The gacha top: the server's gacha page (top, ticket or result) in the scene web view, and
// the page's commands.
#pragma once

#include <string>

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/customView/GachaWebViewManager.h"
#include "Classes/customView/GachaWebViewManagerDelegate.h"
#include "engine/layout/RetainPtr.h"
#include "libs/webview/ZYWebViewScene.h"

// On entry the gacha record gets made when none is held; the page of its request kind opens over
// the layout's web-view container with the loading indicator, and asks for its parameters
// through "initGachaRequestParams". The page's moves store the record and open the scene again;
// its draws, and the draw popups' answers, store the values and show a notice, since no draw is
// sent from here. Leaving removes the web view.
class CCBSceneGachaTop : public CCBSceneLayoutOnly, public GachaWebViewManager, public GachaWebViewManagerDelegate {
 public:
  // The notice a draw shows.
  static constexpr const char* kDrawUnavailableText = "現在この機能はご利用いただけません。";
  static constexpr const char* kCloseButton = "閉じる";

  static CCBSceneGachaTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaTop>(parent, reader);
  }
  ~CCBSceneGachaTop() override;

  bool init() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  // The page opens once the base scene has taken its place on the screen.
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The page's commands.
  void didFinishWebViewLoad() override;
  void gachaMovePage(const std::string& kind, const std::string& page) override;
  void drawGacha(const std::string& p0, const std::string& p1, const std::string& p2, const std::string& p3,
                 const std::string& p4, const std::string& p5) override;
  // A draw popup (1104, 1105) was answered for a draw.
  void doDrawGacha(int popupTag) override;

  CCNode* getWebViewContainer() const { return m_webViewContainer.get(); }

 private:
  void openPage();
  void showDrawUnavailable();

  engine::RetainPtr<CCNode> m_webViewContainer;
  engine::RetainPtr<ZYWebViewScene> m_webViewScene;
  bool m_tallLayoutApplied { false };
};

class CCBSceneGachaTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaTopBuilderLoader, CCBSceneGachaTop, CCLayerLoader> {};
