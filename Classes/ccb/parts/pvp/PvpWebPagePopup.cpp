// @file The web-page popups of the PvP and season top parts.
#include "Classes/ccb/parts/pvp/PvpWebPagePopup.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace PvpWebPagePopup {

// Looks for the running scene before anything else, so without one no page address is requested
// and no popup is built. A popup that cannot be built leaves the scene as it was.
void open(const char* title, int webPageKind) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return;
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(webPageKind, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopupWithSizeType(title, url, kSizeType, nullptr, nullptr);
  if (popup) scene->addChild(popup, 0, kTag);
}

}  // namespace PvpWebPagePopup
