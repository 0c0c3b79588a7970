// @file Popup content: a title over a message.
#include "Classes/ccb/parts/container/CCBPartsContainerTitleMessage.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a title and a message in a popup panel. createFromCCB reads the layout, during which both
// labels are bound by name, and then hands the two texts to setTitleMessage. A label that was not
// bound is skipped, so a panel can show just one of the texts.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerTitleMessage";

}  // namespace

// The bound members release themselves.
CCBPartsContainerTitleMessage::~CCBPartsContainerTitleMessage() = default;

CCBPartsContainerTitleMessage* CCBPartsContainerTitleMessage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerTitleMessage>(parent, reader);
}

CCBPartsContainerTitleMessage* CCBPartsContainerTitleMessage::createFromCCB(std::string title, std::string message) {
  // The cast gives null both for a failed load and for a root of another type.
  auto* panel = dynamic_cast<CCBPartsContainerTitleMessage*>(Util::loadCustomParts(
      "CCBPartsContainerTitleMessage", CCBPartsContainerTitleMessageBuilderLoader::loader()));
  // The texts come after loading, because the labels are bound only while the layout is read.
  if (panel) panel->setTitleMessage(std::move(title), std::move(message));
  return panel;
}

bool CCBPartsContainerTitleMessage::init() { return CCNode::init(); }

void CCBPartsContainerTitleMessage::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsContainerTitleMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTitleLabel_")) return bindMember(m_titleLabel, node, kSource);
  if (isMemberName(name, "ccbMessageLabel_")) return bindMember(m_messageLabel, node, kSource);
  return false;
}

// Can be called again at any time to replace both texts; an empty string blanks its label.
void CCBPartsContainerTitleMessage::setTitleMessage(std::string title, std::string message) {
  if (m_titleLabel) m_titleLabel->setString(title.c_str());
  if (m_messageLabel) m_messageLabel->setString(message.c_str());
}
