// @file The wish event's top page (scene 15000).
#include "Classes/ccb/scene/wish/CCBSceneWishTop.h"

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/GameDataManager.h"
#include "libs/webview/ZYWebViewScene.h"

// Shows the stored page on entry and again when the request sent by onEnter is answered, both
// through showPage.
CCBSceneWishTop::CCBSceneWishTop() : m_work(std::make_unique<Work::WishWork>()) {}

CCBSceneWishTop::~CCBSceneWishTop() {
  m_work->setDelegate(nullptr);
  // The web view may have been given another delegate meanwhile, so it is cleared only if it is
  // still this scene.
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
}

void CCBSceneWishTop::onEnter() {
  BaseSceneWebView::onEnter();
  // Must precede the request, so that the answer finds its receiver.
  m_work->setDelegate(this);
  m_work->ApiRequestWishTop();
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) header->setHeaderTitle(kTitle);
  showPage();
}

void CCBSceneWishTop::callbackApiWishTop() { showPage(); }

void CCBSceneWishTop::showPage() {
  showPageOverContainer(Data::GameDataManager::sharedManager()->getHtmlString());
}
