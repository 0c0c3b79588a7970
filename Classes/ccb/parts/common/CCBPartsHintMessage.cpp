// @file A hint text with a help button.
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Connects a hint label and a help button from a layout to the code that owns them. While a layout
// loads, onLoadCCB registers the loader for the button type, the two nodes are bound by name, and
// the button's selector is resolved to showHelpPopup. After that the owner sets the text, and a
// press goes straight on to the delegate, if there is one.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsHintMessage";
}  // namespace

CCBPartsHintMessage::~CCBPartsHintMessage() { m_delegate = nullptr; }

CCBPartsHintMessage* CCBPartsHintMessage::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsHintMessage>(parent, reader);
}

bool CCBPartsHintMessage::init() { return CCNode::init(); }

void CCBPartsHintMessage::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsHintMessage::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsHintMessage::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // The handler is a member function of this object, so it is offered only when this object is the
  // target.
  if (target != this || !isMemberName(name, "showHelpPopup:")) return nullptr;
  return cccontrol_selector(&CCBPartsHintMessage::showHelpPopup);
}

bool CCBPartsHintMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelHint")) return bindMember(m_label, node, kSource);
  if (isMemberName(name, "ccbHintButton")) return bindMember(m_button, node, kSource);
  return true;
}

void CCBPartsHintMessage::setHintMessage(const char* text) {
  // Null clears the text. Before the label is bound the call does nothing and the text is not
  // kept, so set it after loading.
  if (m_label) m_label->setString(text ? text : "");
}

void CCBPartsHintMessage::showHelpPopup(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->onHintButtonClicked();
}
