// @file The wish event's top page (scene 15000): the page the server renders for the player, shown in the scene web view.
#pragma once

#include <memory>

#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "libs/webview/BaseSceneWebView.h"

namespace Work {
class WishWork;
}

// On entry the page of the last visit shows at once (nothing on the first) and "/wish/top" is
// asked; its answer replaces the page. The page's links and commands are the base scene's.
class CCBSceneWishTop : public BaseSceneWebView, public CCBSelectorResolver, public Work::WishWorkDelegate {
 public:
  static constexpr int kSceneId = 15000;
  static constexpr const char* kTitle = "vezadevezTOP";

  static CCBSceneWishTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneWishTop>(parent, reader);
  }
  CCBSceneWishTop();
  ~CCBSceneWishTop() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }

  void callbackApiWishTop() override;

  Work::WishWork* getWork() const { return m_work.get(); }

 private:
  // The page text the game-data manager holds, over the layout's web-view area.
  void showPage();

  std::unique_ptr<Work::WishWork> m_work;
};

class CCBSceneWishTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishTopBuilderLoader, CCBSceneWishTop, CCNodeLoader> {};
