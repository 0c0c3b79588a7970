// @file The rescue top (14500): the server's rescue page in the web view of the web-view scene
// base, under a header with a battle-history button.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "libs/webview/BaseSceneWebView.h"

class CCControlButton;
namespace Work {
class RaidWork;
}

class CCBSceneRaidReverseTop : public BaseSceneWebView, public CCBSelectorResolver, public Work::RaidWorkDelegate {
 public:
  static constexpr const char* kTitle = "お助けTOP";

  static CCBSceneRaidReverseTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseTop>(parent, reader);
  }
  CCBSceneRaidReverseTop();
  ~CCBSceneRaidReverseTop() override;
  bool init() override { return CCNode::init(); }
  // The base's indicator, touch lock and web view, the title, the history button's tall-screen
  // move, the event of the quest hand-over and the top request.
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void getRaidTopApiCallback() override;
  void RaidWorkRequestErrorCallback(int status, std::string errorMessage) override;
  void didFinishWebViewLoad() override;
  // The rescue history popup, once the page has loaded.
  void battleHistoryBtnClicked(CCObject* sender, CCControlEvent event);

  bool isPageLoading() const { return m_pageLoading; }
  CCControlButton* getBattleHistoryButton() const { return ccbButtonBattleHistory_.get(); }
  Work::RaidWork* getWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::RaidWork> m_work;
  bool m_pageLoading { true };
  bool m_fitted { false };
  engine::RetainPtr<CCControlButton> ccbButtonBattleHistory_;
};

class CCBSceneRaidReverseTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseTopBuilderLoader, CCBSceneRaidReverseTop,
                                                   CCNodeLoader> {};
