// @file The board's text input bar.
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBar.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBarDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCEditBox.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lays an edit box over the layout's text node and passes what was typed to the bar's delegate.
// The layout reader drives the setup: assigning ccbTextNode binds the node and at once builds the
// box inside it, and resolving the button's selector links a press to the handler. Until that
// assignment has happened there is no box, so sending, clearing and closing the keyboard do
// nothing.
const char* const kSource = "Classes/ccb/parts/community/CCBPartsCommunityMessageBar";

}  // namespace

CCBPartsCommunityMessageBar* CCBPartsCommunityMessageBar::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCommunityMessageBar>(parent, reader);
}

CCBPartsCommunityMessageBar* CCBPartsCommunityMessageBar::createFromCCB() {
  return dynamic_cast<CCBPartsCommunityMessageBar*>(
      Util::loadCustomParts("CCBPartsCommunityMessageBar", CCBPartsCommunityMessageBarBuilderLoader::loader()));
}

// Only these four characters count as blank: " \n" is refused, while " hi " passes and is handed
// on with its outer spaces.
bool CCBPartsCommunityMessageBar::isSendable(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

void CCBPartsCommunityMessageBar::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                           CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsCommunityMessageBar::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedSendButton:")) return cccontrol_selector(&CCBPartsCommunityMessageBar::pressedSendButton);
  return nullptr;
}

bool CCBPartsCommunityMessageBar::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTextNode")) {
    // Binding comes first because placeEditBox reads m_textNode and returns without a box while it
    // is null.
    const bool bound = bindMember(m_textNode, node, kSource);
    placeEditBox();
    return bound;
  }
  return false;
}

// The box takes the text node's place and size, above it.
void CCBPartsCommunityMessageBar::placeEditBox() {
  // An existing box is kept, so assigning the text node again does not stack a second box on the
  // first.
  if (!m_textNode || m_editBox) return;
  CCEditBox* box = CCEditBox::create(m_textNode->getContentSize(), CCScale9Sprite::create());
  if (!box) return;
  box->setFont("Helvetica-Bold", kFontSize);
  box->setFontColor(ccBLACK);
  box->setReturnType(kKeyboardReturnTypeDone);
  box->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // The box is a child of the text node, so its centre is given in that node's own coordinates: a
  // 200 by 30 node puts it at (100, 15).
  box->setPosition(CCPoint(m_textNode->getContentSize().width / 2, m_textNode->getContentSize().height / 2));
  m_textNode->addChild(box, 0, kEditBoxTag);
  m_editBox.reset(box);
}

// The text stays in the box after it is handed over; emptying it takes a separate clearMessage
// call.
void CCBPartsCommunityMessageBar::pressedSendButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_editBox || !m_delegate) return;
  const std::string text = m_editBox->getText();
  if (!isSendable(text)) return;
  m_delegate->sendBtnClicked(text);
}

void CCBPartsCommunityMessageBar::clearMessage() {
  if (m_editBox) m_editBox->setText("");
}

void CCBPartsCommunityMessageBar::closeKeyboard() {
  if (m_editBox) m_editBox->closeKeyboard();
}
