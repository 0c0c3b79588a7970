// @file The name-confirmation panel of a popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupNameConfirmContainer.h"

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Takes the name label from the layout loader and writes a given name into it, so setName has an
// effect only after onAssignCCBMemberVariable has bound that label.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupNameConfirmContainer";

}  // namespace

CCBPartsPopupNameConfirmContainer::~CCBPartsPopupNameConfirmContainer() = default;

CCBPartsPopupNameConfirmContainer* CCBPartsPopupNameConfirmContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupNameConfirmContainer>(parent, reader);
}

bool CCBPartsPopupNameConfirmContainer::init() { return CCLayer::init(); }

bool CCBPartsPopupNameConfirmContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Variables meant for another target, like unknown names, are answered with false and leave the
  // label untouched.
  if (target != this) return false;
  if (isMemberName(name, "ccbNameLabel")) return bindMember(m_nameLabel, node, kSource);
  return false;
}

void CCBPartsPopupNameConfirmContainer::setName(const char* name) {
  // A name set before the label is bound is dropped, not kept for later.
  if (m_nameLabel) m_nameLabel->setString(name ? name : "");
}
