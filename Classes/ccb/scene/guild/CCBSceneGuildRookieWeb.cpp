// @file The guild's rookie campaign page.
#include "Classes/ccb/scene/guild/CCBSceneGuildRookieWeb.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/network/ApiInformation.h"
#include "libs/webview/ZYWebViewScene.h"

// Wires an inner header and a web view when the scene is entered, and lays the server's page over
// the rectangle of a container node. The destructor withdraws this scene as delegate from both.
CCBSceneGuildRookieWeb* CCBSceneGuildRookieWeb::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGuildRookieWeb>(parent, reader);
}

CCBSceneGuildRookieWeb::~CCBSceneGuildRookieWeb() {
  // Header and web view were both given this scene as delegate in onEnter; clearing that keeps
  // them from calling into a destroyed object.
  if (webViewScene_) webViewScene_->setDelegate(nullptr);
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) header->setDelegate(nullptr);
}

void CCBSceneGuildRookieWeb::onEnter() {
  BaseSceneWebView::onEnter();
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) {
    header->setHeaderTitle(kTitle);
    header->setHiddenBackButton(false);
    header->setDelegate(this);
  }
  if (!webViewScene_) return;
  CCRect area;
  if (ccbWebViewContainer_) {
    // The web view is placed in world coordinates, so the container's local origin is converted;
    // its position within its parent would be wrong under a moved parent.
    const CCPoint origin = ccbWebViewContainer_->convertToWorldSpace(CCPointZero);
    const CCSize size = ccbWebViewContainer_->getContentSize();
    area = CCRect(origin.x, origin.y, size.width, size.height);
  }
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kWebKindRookieCampaign, 0);
  webViewScene_->setDelegate(this);
  webViewScene_->showWebView(url ? url : "", area.origin.x, area.origin.y, area.size.width, area.size.height);
  webViewScene_->setVisible(true);
}

void CCBSceneGuildRookieWeb::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuildTop, false);
}
