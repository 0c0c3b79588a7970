// @file The produce event's top page (scene 13000): the page the server renders, shown in the scene web view; its gacha command opens the gacha top.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "libs/webview/BaseSceneWebView.h"

namespace Work {
class ProduceEventTopWork;
}

// Every entry stores a fresh hand-over record of the current event and asks "/produce/top" with
// a new work object; the answer's page is shown over the layout's container.
class CCBSceneProduceEventTop : public BaseSceneWebView, public CCBSelectorResolver, public Work::WorkResponseDelegate {
 public:
  static constexpr int kSceneId = 13000;
  static constexpr int kSceneIdGachaTop = 4000;
  static constexpr const char* kTitle = "イベントTOP";

  static CCBSceneProduceEventTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneProduceEventTop>(parent, reader);
  }
  CCBSceneProduceEventTop();
  ~CCBSceneProduceEventTop() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }

  // Work::WorkResponseDelegate: the page is stored; the rest leave the page empty.
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* /*answer*/) override {}
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}

  // "gacha" with page "top" or "ticket" picks the gacha's first request; every gacha page opens
  // the gacha top. Other kinds do nothing.
  void gachaMovePage(const std::string& kind, const std::string& page) override;

  Work::ProduceEventTopWork* getWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::ProduceEventTopWork> m_work;
};

class CCBSceneProduceEventTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneProduceEventTopBuilderLoader, CCBSceneProduceEventTop,
                                                  CCNodeLoader> {};
