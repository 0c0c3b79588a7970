// @file The dice event menu's content.
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerMenu.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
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

namespace {

// Runs a menu whose buttons carry their destination in their node tag. While the layout loads,
// onLoadCCB supplies the button loader and the two resolver methods bind the buttons and their
// press handler. Entering the scene sets the touch priority, and a press then ends in either the
// help popup or a scene change.
const char* const kSource = "Classes/ccb/parts/dice/container/CCBPartsDiceContainerMenu";

// The help page over the running scene.
void openHelp() {
  const char* url =
      Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(CCBPartsDiceContainerMenu::kHelpPageKind, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(CCBPartsDiceContainerMenu::kHelpTitle, url, nullptr, nullptr);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // The popup is a child of the scene, not of this menu, and can be found there by its tag. With
  // no running scene it is not attached.
  if (scene && popup) scene->addChild(popup, 0, CCBPartsDiceContainerMenu::kHelpPopupTag);
}

}  // namespace

CCBPartsDiceContainerMenu* CCBPartsDiceContainerMenu::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDiceContainerMenu>(parent, reader);
}

CCBPartsDiceContainerMenu* CCBPartsDiceContainerMenu::createFromCCB() {
  return dynamic_cast<CCBPartsDiceContainerMenu*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceContainerMenuBuilderLoader::loader()));
}

void CCBPartsDiceContainerMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The layout contains nodes of this custom class, so the reader's library needs its loader to
  // build them.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsDiceContainerMenu::onEnter() {
  CCNode::onEnter();
  // The priority is asked for on each enter rather than stored, so re-entering applies the value
  // valid then.
  setAllBtnTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

SEL_CCControlHandler CCBPartsDiceContainerMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedMenuButton:")) return cccontrol_selector(&CCBPartsDiceContainerMenu::pressedMenuButton);
  return nullptr;
}

bool CCBPartsDiceContainerMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int slot = 0; slot < kButtonCount; ++slot) {
    // Layout names count from 1 and slots from 0, so slot 0 takes "ccbCtlBtn1_" and slot 3 takes
    // "ccbCtlBtn4_".
    if (isMemberName(name, ("ccbCtlBtn" + std::to_string(slot + 1) + "_").c_str())) {
      return bindMember(m_buttons[slot], node, kSource);
    }
  }
  return false;
}

void CCBPartsDiceContainerMenu::setAllBtnTouchPriority(int priority) {
  for (const auto& button : m_buttons) {
    if (button) button->setTouchPriority(priority);
  }
}

CCBPartsButtonSoundTap* CCBPartsDiceContainerMenu::getButton(int slot) const {
  // The range is tested before the array is read; a slot outside it and an unbound button both
  // give null.
  return slot >= 0 && slot < kButtonCount ? m_buttons[slot].get() : nullptr;
}

void CCBPartsDiceContainerMenu::pressedMenuButton(CCObject* sender, CCControlEvent /*event*/) {
  // The tag is read from the sender, so a sender that is not a node has no destination and is
  // ignored.
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // Must come before the scene change, because -1 marks the help button and is not a scene id.
  if (node->getTag() == kHelpTag) {
    openHelp();
    return;
  }
  SceneManager::getInstance()->changeScene(node->getTag(), true);
}
