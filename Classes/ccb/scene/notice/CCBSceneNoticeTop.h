// @file The announcements screen (scene 600): a header and the server's announcements page in a web view, with a close button that returns home.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"

class CCSprite;
class ZYWebViewScene;

// The web view lives only while the scene is on screen: made on entering, removed on leaving,
// whichever way the player leaves.
class CCBSceneNoticeTop : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public ZYWebViewSceneDelegate {
 public:
  static constexpr int kSceneId = 600;
  static constexpr int kSceneHome = 1000;
  // The request kind of the announcements page.
  static constexpr int kAnnouncePage = 339;
  static constexpr float kTallGrowth = 64;

  static CCBSceneNoticeTop* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneNoticeTop() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void closeBtnClicked(CCObject* sender, CCControlEvent event);

  ZYWebViewScene* getWebViewScene() const { return m_webViewScene.get(); }
  CCNode* getWebViewContainer() const { return m_webViewContainer.get(); }
  CCSprite* getHeader() const { return m_spriteHeader.get(); }
  CCSprite* getHeaderTitle() const { return m_spriteHeaderTitle.get(); }

 private:
  void applyTallLayout();

  engine::RetainPtr<CCNode> m_webViewContainer;
  engine::RetainPtr<CCSprite> m_spriteHeader;
  engine::RetainPtr<CCSprite> m_spriteHeaderTitle;
  engine::RetainPtr<ZYWebViewScene> m_webViewScene;
  bool m_tallLayoutApplied { false };
};

class CCBSceneNoticeTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneNoticeTopBuilderLoader, CCBSceneNoticeTop, CCNodeLoader> {};
