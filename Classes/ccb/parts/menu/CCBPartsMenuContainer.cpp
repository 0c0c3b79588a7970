// @file What the four menu containers share.
#include "Classes/ccb/parts/menu/CCBPartsMenuContainer.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::isMemberName;

// Gives the menu containers their common route from a button press to an action. The layout's
// "pressed:" is resolved to pressed(), which drops presses that end a drag and hands the sender's
// tag to the subclass's pressedTag(). Subclasses load themselves through readContainer() and
// change scenes through changeScene().
bool CCBPartsMenuContainer::init() { return CCLayer::init(); }

void CCBPartsMenuContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsMenuContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMenuContainer::onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) {
  // Null for a foreign target or an unknown name leaves that selector unresolved here.
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "pressed:")) return cccontrol_selector(&CCBPartsMenuContainer::pressed);
  return nullptr;
}

void CCBPartsMenuContainer::setTouchPriority(int priority) {
  CCLayer::setTouchPriority(priority);
  // The layer's own priority is set above; the buttons in its tree need theirs set separately.
  Zorvik::CCB::Parts::setTreeButtonsTouchPriority(this, priority);
}

bool CCBPartsMenuContainer::isDragged() const {
  // Only the direct parent is looked at, so the container must be placed straight into the scroll
  // view for drags to be noticed.
  auto* scroll = dynamic_cast<CCBPartsScrollTemplateView*>(getParent());
  return scroll && scroll->isMoved();
}

void CCBPartsMenuContainer::pressed(CCObject* sender, CCControlEvent /*event*/) {
  if (isDragged()) return;
  // The tag lives on CCNode, so a sender of another kind is ignored.
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  pressedTag(node->getTag());
}

void CCBPartsMenuContainer::changeScene(int sceneId) {
  if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(sceneId, false);
}

bool CCBPartsMenuContainer::isReviewMode() { return Data::GameDataManager::sharedManager()->getAppVersionFlag(); }

CCNode* CCBPartsMenuContainer::readContainer(const char* className, const char* file, CCNodeLoader* loader,
                                             const char* source) {
  CCNode* node = Util::loadCustomParts(className, file, loader);
  if (!node) CCLog("%s: cannot read the layout %s", source, file);
  return node;
}
