// @file The interior shop's plain popup content.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCommonContainer.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Loads a two-label popup body from its layout and fills in the texts. The labels are bound by
// name while the layout is read, so createWithTexts loads first and sets the texts afterwards. It
// owns no buttons and handles no input.
const char* const kSource = "CCBPartsVothInteriorCommonContainer";
}  // namespace

CCBPartsVothInteriorCommonContainer* CCBPartsVothInteriorCommonContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorCommonContainer>(parent, reader);
}

CCBPartsVothInteriorCommonContainer* CCBPartsVothInteriorCommonContainer::createFromCCB() {
  // The cast yields null when loading gives nothing or a root node of another class.
  return dynamic_cast<CCBPartsVothInteriorCommonContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorCommonContainerBuilderLoader::loader()));
}

CCBPartsVothInteriorCommonContainer* CCBPartsVothInteriorCommonContainer::createWithTexts(const char* top,
                                                                                        const char* bottom) {
  CCBPartsVothInteriorCommonContainer* made = createFromCCB();
  if (!made) return nullptr;
  made->setTextTop(top);
  made->setTextBottom(bottom);
  return made;
}

bool CCBPartsVothInteriorCommonContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names aimed at another target are declined, so they are not bound to this part.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTop_")) return bindMember(m_top, node, kSource);
  if (isMemberName(name, "ccbLabelBottom_")) return bindMember(m_bottom, node, kSource);
  return false;
}

void CCBPartsVothInteriorCommonContainer::setTextTop(const char* text) {
  // Null text becomes an empty string, which clears the label; without a bound label the call does
  // nothing.
  if (m_top) m_top->setString(text ? text : "");
}

void CCBPartsVothInteriorCommonContainer::setTextBottom(const char* text) {
  if (m_bottom) m_bottom->setString(text ? text : "");
}
