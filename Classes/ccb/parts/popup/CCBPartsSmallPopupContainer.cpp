// @file A plain text panel with a nine-slice background.
#include "Classes/ccb/parts/popup/CCBPartsSmallPopupContainer.h"

#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Wraps a layout-built node holding a nine-slice background and a text label. The layout reader
// passes named nodes to onAssignCCBMemberVariable, which stores them in the two members. The
// setters act on those members, so they have an effect only after the layout has been read.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsSmallPopupContainer";

}  // namespace

CCBPartsSmallPopupContainer::~CCBPartsSmallPopupContainer() = default;

CCBPartsSmallPopupContainer* CCBPartsSmallPopupContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSmallPopupContainer>(parent, reader);
}

bool CCBPartsSmallPopupContainer::init() { return CCNode::init(); }

bool CCBPartsSmallPopupContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The strings must match the member names in the layout exactly, trailing underscore included.
  if (isMemberName(name, "ccbScaleSpriteBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbLabelContent_")) return bindMember(m_contentLabel, node, kSource);
  return false;
}

void CCBPartsSmallPopupContainer::setContainerText(const char* text) {
  // A null text empties the label instead of reaching setString.
  if (m_contentLabel) m_contentLabel->setString(text ? text : "");
}

void CCBPartsSmallPopupContainer::hideBg(bool hide) {
  if (m_background) m_background->setVisible(!hide);
}
