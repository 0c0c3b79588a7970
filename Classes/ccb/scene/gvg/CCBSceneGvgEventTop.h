// @file The guild battle's hub (scene 16000): the page the server renders for the circle, shown in the scene web view.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "libs/webview/BaseSceneWebView.h"

namespace Work {
class GvgWork;
}

// Every entry asks "/gvg/top" afresh through a new work object; its answer, kept by the work in
// the game-data manager, is shown as the game's own text over the frame node, so the page's
// scene-change commands are taken. The end of the page's loading gives touches back.
class CCBSceneGvgEventTop : public BaseSceneWebView, public CCBSelectorResolver, public Work::GvgWorkDelegate {
 public:
  static constexpr int kSceneId = 16000;
  static constexpr int kSceneIdHome = 1000;
  static constexpr const char* kTitle = "イベントTOP";
  static constexpr const char* kErrorTitle = "エラー";

  static CCBSceneGvgEventTop* create(CCNode* parent, CCBReader* reader);
  CCBSceneGvgEventTop();
  ~CCBSceneGvgEventTop() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }

  void callbackGvgEventTop() override;
  void callbackGvgError(int resultCode, std::string message) override;

  ZYWebViewScene* getManageWebView() const { return webViewScene_; }
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::GvgWork> m_work;
};

class CCBSceneGvgEventTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgEventTopBuilderLoader, CCBSceneGvgEventTop,
                                                   CCNodeLoader> {};
