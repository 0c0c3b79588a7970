// @file The row of the debug menu's popup list: the entry's label.
#include "Classes/ccb/parts/debug/CCBPartsCellDebugMenu.h"

#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Binds the row's one label from the layout and fills it from an entry dictionary. The label has
// to be bound before `setData` is called, as text given earlier is dropped and not kept for later.
const char* const kSource = "Classes/ccb/parts/debug/CCBPartsCellDebugMenu";
}  // namespace

CCBPartsCellDebugMenu* CCBPartsCellDebugMenu::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellDebugMenu>(parent, reader);
}

bool CCBPartsCellDebugMenu::init() { return CCLayer::init(); }

void CCBPartsCellDebugMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsCellDebugMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only for this object's own variables; false tells the caller that nothing
  // was bound here.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMenu_")) return bindMember(m_menuLabel, node, kSource);
  return false;
}

void CCBPartsCellDebugMenu::setData(CCDictionary* data) {
  if (!m_menuLabel) return;
  const CCString* text = data ? data->valueForKey(kLabelKey) : nullptr;
  // Writing the empty text also clears what an earlier entry left in the label.
  m_menuLabel->setString(text ? text->getCString() : "");
}
