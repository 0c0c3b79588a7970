// @file The raise screen's help banner.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseVuduzirHelp.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using namespace Zorvik::CCB::Parts;

// Shows a web help page in a popup when the banner's button is tapped. Loading makes the custom
// button class known to the layout reader, the resolver turns the layout's selector name into the
// handler, and the handler builds the popup.
CCBPartsRaiseVuduzirHelp* CCBPartsRaiseVuduzirHelp::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaiseVuduzirHelp>(parent, reader);
}

CCBPartsRaiseVuduzirHelp* CCBPartsRaiseVuduzirHelp::createFromCCB() {
  return dynamic_cast<CCBPartsRaiseVuduzirHelp*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaiseVuduzirHelpBuilderLoader::loader()));
}

void CCBPartsRaiseVuduzirHelp::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The button is a custom class, so its loader goes into the library of the reader in use.
  // Without a reader or a library nothing is registered.
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaiseVuduzirHelp::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "helpClicked:")) return cccontrol_selector(&CCBPartsRaiseVuduzirHelp::helpClicked);
  return nullptr;
}

void CCBPartsRaiseVuduzirHelp::helpClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpPageKind, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(kHelpTitle, url, nullptr, nullptr);
  // The popup hangs on the scene, not on the banner, so it does not move with the list. With no
  // running scene the tap shows nothing.
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup, 0, kHelpPopupTag);
}
