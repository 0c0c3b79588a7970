// @file Popup content: one text on a stretchable background.
#include "Classes/ccb/parts/container/CCBPartsContainerCommonText.h"

#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one text over a background whose height follows the panel's. The layout reader binds the
// label and the background by name, and the setters skip whichever is not bound, so they belong
// after loading.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerCommonText";

}  // namespace

// The bound members release themselves.
CCBPartsContainerCommonText::~CCBPartsContainerCommonText() = default;

CCBPartsContainerCommonText* CCBPartsContainerCommonText::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCommonText>(parent, reader);
}

bool CCBPartsContainerCommonText::init() { return CCNode::init(); }

void CCBPartsContainerCommonText::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsContainerCommonText::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_labelText, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_spriteBg, node, kSource);
  return false;
}

void CCBPartsContainerCommonText::setData(const char* text) {
  // Null is shown as an empty text.
  if (m_labelText) m_labelText->setString(text ? text : "");
}

void CCBPartsContainerCommonText::setColor(const ccColor3B& color) {
  if (m_labelText) m_labelText->setColor(color);
}

void CCBPartsContainerCommonText::setSize(const CCSize& size) {
  setContentSize(size);
  if (m_spriteBg) {
    // The width is read back from the sprite, so size.width changes the panel alone. For a height
    // of 100 the background becomes 96 high.
    m_spriteBg->setPreferredSize(CCSize(m_spriteBg->getPreferredSize().width, size.height - kBackgroundInset));
    m_spriteBg->setPositionY(-kDrop);
  }
  // Half the height less the drop: a panel 100 high puts the text at y 50 - 18 = 32, with the
  // background at -18.
  if (m_labelText) m_labelText->setPositionY(size.height / 2 - kDrop);
}
