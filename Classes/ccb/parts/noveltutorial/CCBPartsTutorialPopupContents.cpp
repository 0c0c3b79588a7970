// @file The content of the tutorial's name confirmation and introduction popups.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialPopupContents.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

// Serves several layouts with one class: the caller names the layout, and createFromCCB reads it
// through the same loader. While it is read, the node called "ccbName" is bound to m_name, and
// setUserName later writes into that label.
CCBPartsTutorialPopupContents* CCBPartsTutorialPopupContents::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialPopupContents>(parent, reader);
}

CCBPartsTutorialPopupContents* CCBPartsTutorialPopupContents::createFromCCB(const char* layout) {
  // The cast gives null when the layout's root is of another class.
  return dynamic_cast<CCBPartsTutorialPopupContents*>(
      Util::loadCustomParts(layout, CCBPartsTutorialPopupContentsBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsTutorialPopupContents::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                              const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsTutorialPopupContents::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                 const char* /*name*/) {
  return nullptr;
}

bool CCBPartsTutorialPopupContents::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbName")) {
    return Zorvik::CCB::Parts::bindMember(m_name, node, "Classes/ccb/parts/noveltutorial/CCBPartsTutorialPopupContents");
  }
  return false;
}

// The text goes straight to the label and is not kept, so a name set before "ccbName" is bound, or
// with a layout that lacks it, is lost.
void CCBPartsTutorialPopupContents::setUserName(std::string name) {
  if (m_name) m_name->setString(name.c_str());
}
