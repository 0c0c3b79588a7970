// @file The body of the social-network post popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupSnsConfirmContainer.h"

#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds three labels from the layout and arranges them when the panel enters, according to the
// kind stored by setType. For Twitter one label is moved and another hidden; for other kinds both
// stay as the layout placed them. The contribution label is emptied in either case.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupSnsConfirmContainer";

}  // namespace

CCBPartsPopupSnsConfirmContainer::~CCBPartsPopupSnsConfirmContainer() = default;

CCBPartsPopupSnsConfirmContainer* CCBPartsPopupSnsConfirmContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupSnsConfirmContainer>(parent, reader);
}

bool CCBPartsPopupSnsConfirmContainer::init() { return CCLayer::init(); }

bool CCBPartsPopupSnsConfirmContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbFacebookTextLabel")) return bindMember(m_facebookLabel, node, kSource);
  if (isMemberName(name, "ccbTwitterTextLabel")) return bindMember(m_twitterLabel, node, kSource);
  if (isMemberName(name, "ccbContributeLabel")) return bindMember(m_contributeLabel, node, kSource);
  return false;
}

// No menu item in the layout gets its handler from this panel; the control version below answers
// the same way.
SEL_MenuHandler CCBPartsPopupSnsConfirmContainer::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupSnsConfirmContainer::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

void CCBPartsPopupSnsConfirmContainer::onEnter() {
  CCLayer::onEnter();
  // The kind is read only here, so setType must come before the panel enters. Nothing shows the
  // Facebook label again if the kind changes later.
  if (m_kind == kTwitter) {
    if (m_twitterLabel) m_twitterLabel->setPositionX(kTwitterLabelX);
    if (m_facebookLabel) m_facebookLabel->setVisible(false);
  }
  // The post itself is not made here: the marker says so wherever this panel is shown.
  engine::assertFailed("[Legacy Code]:OtherData");
  if (m_contributeLabel) m_contributeLabel->setString("");
}
