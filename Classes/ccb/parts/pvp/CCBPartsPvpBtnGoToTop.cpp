// @file The go-to-top button of a PvP list.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTop.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTopDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Connects the go-to-top layout to its class. While the layout is read, the two resolver methods
// match its names: one hands out the press handler, the other stores the title label. From then on
// setTitle writes to that label and a press goes to the delegate.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTop";
}  // namespace

CCBPartsPvpBtnGoToTop* CCBPartsPvpBtnGoToTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpBtnGoToTop>(parent, reader);
}

CCBPartsPvpBtnGoToTop* CCBPartsPvpBtnGoToTop::createFromCCB() {
  return dynamic_cast<CCBPartsPvpBtnGoToTop*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBtnGoToTopBuilderLoader::loader()));
}

// Both the target and the name must match; anything else yields null, meaning this part offers no
// handler for it.
SEL_CCControlHandler CCBPartsPvpBtnGoToTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedGoToTop:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpBtnGoToTop::pressedGoToTop);
}

// False tells the caller that this part did not take the node.
bool CCBPartsPvpBtnGoToTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_title, node, kSource);
  return false;
}

// Without a bound label the title is dropped, not kept for later, so call this after the layout
// has been loaded.
void CCBPartsPvpBtnGoToTop::setTitle(const std::string& title) {
  if (m_title) m_title->setString(title.c_str());
}

void CCBPartsPvpBtnGoToTop::pressedGoToTop(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->goToTopPressed();
}

CCBPartsPvpBtnGoToTop::~CCBPartsPvpBtnGoToTop() = default;
