// @file One map of the map-move pop-up's list.
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveList.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveListDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Loads one entry of the map list and turns a press on its button into a call carrying the entry's
// map id. The reader first gets the loader for the nested button, then asks the entry for its
// handler and its members by name. The id is read at the moment of the press, so a changed id
// takes effect without binding anything again.
const char* const kSource = "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveList";

}  // namespace

CCBPartsCellSchoolMapMoveList* CCBPartsCellSchoolMapMoveList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellSchoolMapMoveList>(parent, reader);
}

CCBPartsCellSchoolMapMoveList* CCBPartsCellSchoolMapMoveList::createFromCCB() {
  // The cast gives null if the loaded root is of another type.
  return dynamic_cast<CCBPartsCellSchoolMapMoveList*>(
      Util::loadCustomParts(kLayout, CCBPartsCellSchoolMapMoveListBuilderLoader::loader()));
}

void CCBPartsCellSchoolMapMoveList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Registered under the class name the layout uses for its button; without a loader for that name
  // the reader cannot build it.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCellSchoolMapMoveList::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                              const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellSchoolMapMoveList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // A selector aimed at another object is not answered here, even if its name is the same.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsCellSchoolMapMoveList::pressedButton);
  return nullptr;
}

bool CCBPartsCellSchoolMapMoveList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbControlImage")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbSpriteIcon")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbSpriteMapName")) return bindMember(m_mapName, node, kSource);
  return false;
}

void CCBPartsCellSchoolMapMoveList::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Only the id is sent, not the entry. With no delegate set, the press has no effect.
  if (m_delegate) m_delegate->pressedMoveListCell(m_mapId);
}
