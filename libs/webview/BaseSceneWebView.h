// @file The base of the layout-backed scenes that show a scene web view.
#pragma once

#include <string>

#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/scene/CCNode.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"

class CCBReader;
class ZYWebViewScene;

// Entering shows the loading indicator, switches touches off and opens the scene web view; the
// derived scene sets itself as the view's delegate and shows its page over the container. The
// page's end of loading gives touches back.
class BaseSceneWebView : public CCNode, public CCBMemberVariableAssigner, public ZYWebViewSceneDelegate {
 public:
  // How much taller the web-view area is on a tall screen (the inner header moves up by half of it).
  static constexpr float kTallScreenGrowth = 64.0f;

  // Grows the web-view container by that much and moves the inner header up by half of it.
  static void applyTallScreenLayout(CCNode* innerHeader, CCNode* container);

  BaseSceneWebView() = default;
  ~BaseSceneWebView() override;

  // Registers the loaders of the parts that web-view scene layouts hold.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void onEnter() override;
  void onExit() override;
  void didFinishWebViewLoad() override;

  // Shows the page text in the scene web view over the container's rectangle, visible, with this
  // scene as its delegate (nothing before the view exists).
  void showPageOverContainer(const std::string& text);

  ZYWebViewScene* getWebViewScene() const { return webViewScene_; }
  CCNode* getInnerHeader() const { return ccbPartsInnerHeader_; }
  CCNode* getWebViewContainer() const { return ccbWebViewContainer_; }

 protected:
  // Shows `html` at the position and size of the web-view container (nothing without a web
  // view), makes the view visible and makes `delegate` its delegate.
  void showHtmlOverContainer(const std::string& html, ZYWebViewSceneDelegate* delegate);

  ZYWebViewScene* webViewScene_{ nullptr };
  // The inner header part (CCBPartsInnerHeader) and the node that marks the web view's area.
  CCNode* ccbPartsInnerHeader_{ nullptr };
  CCNode* ccbWebViewContainer_{ nullptr };

 private:
  // The tall-screen layout is applied on the first entry only, so entering again keeps it.
  bool m_tallLayoutApplied{ false };

  static void replaceMember(CCNode*& member, CCNode* node);
};
