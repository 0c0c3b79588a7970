// @file The dice event's top page (scene 26000): the page the server renders for the player, shown in the scene web view.
#pragma once

#include <memory>

#include "Classes/Work/DicegameWork/DicegameWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "libs/webview/BaseSceneWebView.h"

namespace Work {
class DicegameWork;
}

// On entry the page held so far shows at once (nothing on the first visit) and "/dicegame/top"
// is asked; its answer replaces the page. The page's links and commands are the base scene's.
class CCBSceneDiceEventTop : public BaseSceneWebView, public CCBSelectorResolver, public Work::DicegameWorkDelegate {
 public:
  static constexpr int kSceneId = 26000;
  static constexpr const char* kTitle = "みまわりイベントTOP";

  static CCBSceneDiceEventTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDiceEventTop>(parent, reader);
  }
  CCBSceneDiceEventTop();
  ~CCBSceneDiceEventTop() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }

  void getDicegameTopApiCallback() override;

  Work::DicegameWork* getWork() const { return m_work.get(); }

 private:
  // The page text the game-data manager holds, at the position and size of the web-view frame.
  void showPage();

  std::unique_ptr<Work::DicegameWork> m_work;
};

class CCBSceneDiceEventTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDiceEventTopBuilderLoader, CCBSceneDiceEventTop,
                                                   CCNodeLoader> {};
