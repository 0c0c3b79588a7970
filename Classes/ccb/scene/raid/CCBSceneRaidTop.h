// @file The raid top (14000): the server's raid page in the scene web view under a header with
// a battle-history button. Touches stay off until the page has loaded or the request failed.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"

class CCBPartsInnerHeader;
class CCControlButton;
class ZYWebViewScene;
namespace Work {
class RaidWork;
}

class CCBSceneRaidTop : public CCLayer,
                        public CCBSelectorResolver,
                        public CCBMemberVariableAssigner,
                        public ZYWebViewSceneDelegate,
                        public Work::RaidWorkDelegate {
 public:
  static constexpr const char* kTitle = "レイドTOP";
  static constexpr float kTallGrowth = 64;

  static CCBSceneRaidTop* create(CCNode* parent, CCBReader* reader);
  CCBSceneRaidTop();
  ~CCBSceneRaidTop() override;
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The indicator on and touches off, the header, the tall-screen fit, the event of the quest
  // hand-over, the top request and the web view (made on the first entry).
  void onEnter() override;
  // The web view is removed and released.
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The stored page over the container, with this scene as the view's delegate.
  void getRaidTopApiCallback() override;
  // A refused top request leaves the page loading no longer; the work object gave touches back.
  void RaidWorkRequestErrorCallback(int status, std::string errorMessage) override;
  // The indicator off and touches on.
  void didFinishWebViewLoad() override;
  // The defeat-history popup, once the page has loaded.
  void battleHistoryBtnClicked(CCObject* sender, CCControlEvent event);

  bool isPageLoading() const { return m_pageLoading; }
  ZYWebViewScene* getWebViewScene() const { return m_webView.get(); }
  CCNode* getWebViewContainer() const { return ccbWebViewContainer_.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCControlButton* getBattleHistoryButton() const { return ccbButtonBattleHistory_.get(); }
  Work::RaidWork* getWork() const { return m_work.get(); }

 private:
  void fitTallScreen();

  std::unique_ptr<Work::RaidWork> m_work;
  bool m_pageLoading { true };
  bool m_fitted { false };
  engine::RetainPtr<ZYWebViewScene> m_webView;
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCNode> ccbWebViewContainer_;
  engine::RetainPtr<CCControlButton> ccbButtonBattleHistory_;
};

class CCBSceneRaidTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidTopBuilderLoader, CCBSceneRaidTop, CCLayerLoader> {};
