// @file The navigator panel of a tips popup.
#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows either a text or a picture, with an optional second line that has a check box. The layout
// reader binds the nodes first; setData and setImageData then each show their own node, hide the
// other and finish in setSubText. The tick lives in m_checked, which only pressedCheck changes, so
// it outlasts a change of content. Each node is tested before use, so a layout may leave some out.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsContainerNavi";

}  // namespace

CCBPartsContainerNavi::~CCBPartsContainerNavi() = default;

CCBPartsContainerNavi* CCBPartsContainerNavi::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerNavi>(parent, reader);
}

bool CCBPartsContainerNavi::init() { return CCLayer::init(); }

bool CCBPartsContainerNavi::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelText")) return bindMember(m_textLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteImage")) return bindMember(m_image, node, kSource);
  if (isMemberName(name, "ccbLabelSubText")) return bindMember(m_subTextLabel, node, kSource);
  if (isMemberName(name, "ccbButtonCheck")) return bindMember(m_checkButton, node, kSource);
  if (isMemberName(name, "ccbSpriteCheck")) return bindMember(m_checkMark, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsContainerNavi::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCheck:")) return cccontrol_selector(&CCBPartsContainerNavi::pressedCheck);
  return nullptr;
}

void CCBPartsContainerNavi::pressedCheck(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Flipped first, so the tick and the delegate both get the new state: true on the first press,
  // false on the second.
  m_checked = !m_checked;
  if (m_checkMark) m_checkMark->setVisible(m_checked);
  if (m_delegate) m_delegate->pressedCheck(m_checked);
}

void CCBPartsContainerNavi::setSubText(bool show, const char* subText) {
  if (m_checkButton) m_checkButton->setVisible(show);
  // The tick follows both flags: when the line is hidden and later shown again, a box that was
  // ticked comes back ticked.
  if (m_checkMark) m_checkMark->setVisible(show && m_checked);
  // The check box is already set by now, so it is right even in a layout without the second label.
  if (!m_subTextLabel) return;
  m_subTextLabel->setVisible(show);
  m_subTextLabel->setString(subText ? subText : "");
}

void CCBPartsContainerNavi::setData(const char* text, bool showSubText, const char* subText) {
  if (m_textLabel) {
    m_textLabel->setVisible(true);
    m_textLabel->setString(text ? text : "");
  }
  if (m_image) m_image->setVisible(false);
  setSubText(showSubText, subText);
}

void CCBPartsContainerNavi::setImageData(const char* imagePath, bool showSubText, const char* subText) {
  if (m_textLabel) m_textLabel->setVisible(false);
  if (m_image) {
    // A null path skips the lookup. With no texture the picture is hidden too, so an earlier
    // picture does not stay on show and only the second line can remain.
    CCTexture2D* texture =
        imagePath ? Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath, true) : nullptr;
    Zorvik::CCB::Parts::setWholeTexture(m_image.get(), texture);
    m_image->setVisible(texture != nullptr);
  }
  setSubText(showSubText, subText);
}
