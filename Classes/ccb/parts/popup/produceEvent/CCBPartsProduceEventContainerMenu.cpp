// @file The event menu's content.
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenuDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Connects the buttons of a menu layout to a delegate. Loading registers the loader for the custom
// button class, binds up to four buttons by name and resolves their shared handler. A press then
// goes through pressedButton, which passes the sender's tag on to the delegate.
const char* const kSource = "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu";
}  // namespace

CCBPartsProduceEventContainerMenu* CCBPartsProduceEventContainerMenu::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsProduceEventContainerMenu>(parent, reader);
}

CCBPartsProduceEventContainerMenu* CCBPartsProduceEventContainerMenu::createFromCCB() {
  // The cast gives null when the layout's root is of another type, so callers must check the
  // result.
  return dynamic_cast<CCBPartsProduceEventContainerMenu*>(
      Util::loadCustomParts(kLayoutName, CCBPartsProduceEventContainerMenuBuilderLoader::loader()));
}

void CCBPartsProduceEventContainerMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // A CCB reader looks up custom classes by name in its library, so the buttons need this entry to
  // be created as their own type.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsProduceEventContainerMenu::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsProduceEventContainerMenu::pressedButton);
  return nullptr;
}

bool CCBPartsProduceEventContainerMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int slot = 0; slot < kButtonCount; ++slot) {
    // Layout names count from 1 and slots from 0: "ccbControllButton1" goes to slot 0,
    // "ccbControllButton4" to slot 3.
    if (isMemberName(name, ("ccbControllButton" + std::to_string(slot + 1)).c_str())) {
      return bindMember(m_buttons[slot], node, kSource);
    }
  }
  return false;
}

CCBPartsButtonSoundTap* CCBPartsProduceEventContainerMenu::getButton(int slot) const {
  return slot >= 0 && slot < kButtonCount ? m_buttons[slot].get() : nullptr;
}

void CCBPartsProduceEventContainerMenu::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node || !m_delegate) return;
  // The tag comes from the layout, not from the slot, so changing a button's tag there changes
  // what the delegate receives.
  m_delegate->pressedMenuButton(node->getTag());
}
