// @file The dice event's top page (scene 26000).
#include "Classes/ccb/scene/dice/CCBSceneDiceEventTop.h"

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/GameDataManager.h"
#include "libs/webview/ZYWebViewScene.h"

// Shows the dice event's top page from HTML held by the game data manager: once on entry with
// whatever is stored, and again when the top request's callback arrives.
CCBSceneDiceEventTop::CCBSceneDiceEventTop() : m_work(std::make_unique<Work::DicegameWork>()) {}

CCBSceneDiceEventTop::~CCBSceneDiceEventTop() {
  // Detaches the work object first, so it no longer points at a scene being destroyed.
  m_work->setDelegate(nullptr);
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
}

void CCBSceneDiceEventTop::onEnter() {
  BaseSceneWebView::onEnter();
  // The delegate is set before the request goes out, so the reply has a receiver.
  m_work->setDelegate(this);
  m_work->ApiRequestDicegameTop();
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) header->setHeaderTitle(kTitle);
  showPage();
}

void CCBSceneDiceEventTop::getDicegameTopApiCallback() { showPage(); }

void CCBSceneDiceEventTop::showPage() {
  showPageOverContainer(Data::GameDataManager::sharedManager()->getDicegameTopHtml());
}
