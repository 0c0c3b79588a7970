// @file The produce event's top page (scene 13000).
#include "Classes/ccb/scene/produceEvent/CCBSceneProduceEventTop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ProduceEventTopWork.h"
#include "Classes/Work/ProduceEventWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/GameDataManager.h"
#include "libs/webview/ZYWebViewScene.h"

// Shows a server-rendered page in the scene's web view and turns the page's gacha command into a
// scene change. onEnter stores the event's record and sends the request with this scene as
// delegate; the answer comes back through ApiConnectResponse, which reads the HTML from
// GameDataManager, not from the work object. Records pass through GameDataManager by copy-out and
// store-back.
CCBSceneProduceEventTop::CCBSceneProduceEventTop() = default;

CCBSceneProduceEventTop::~CCBSceneProduceEventTop() {
  // Clears the delegate only while it is still this scene, so another scene's registration
  // survives. After onExit has cleared it, this does nothing.
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
}

void CCBSceneProduceEventTop::onEnter() {
  BaseSceneWebView::onEnter();
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) header->setHeaderTitle(kTitle);
  Data::ProduceEventData produce;
  produce.produceEventId = Work::ProduceEventWork::getProduceEventEventId();
  Data::GameDataManager::sharedManager()->setProduceEventGameData(&produce);
  m_work = std::make_unique<Work::ProduceEventTopWork>();
  m_work->ApiRequestProduceEventTop(this);
}

void CCBSceneProduceEventTop::onExit() {
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
  BaseSceneWebView::onExit();
}

void CCBSceneProduceEventTop::ApiConnectResponse() {
  showPageOverContainer(Data::GameDataManager::sharedManager()->getHtmlString());
}

void CCBSceneProduceEventTop::gachaMovePage(const std::string& kind, const std::string& page) {
  if (kind != "gacha") return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Read, change, store back: a page other than "top" or "ticket" leaves the stored requestKind as
  // it was.
  Data::GachaGameDataStruct gacha;
  data->getGachaGameData(&gacha);
  if (page == "top") gacha.requestKind = Data::GachaGameDataStruct::kRequestTop;
  if (page == "ticket") gacha.requestKind = Data::GachaGameDataStruct::kRequestTicket;
  data->setGachaGameData(&gacha);
  SceneManager::getInstance()->changeScene(kSceneIdGachaTop, false);
}
