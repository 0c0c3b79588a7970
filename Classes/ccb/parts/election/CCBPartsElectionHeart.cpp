// @file The election's heart button.
#include "Classes/ccb/parts/election/CCBPartsElectionHeart.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Wraps one control button from the layout so that its owner can change its picture, switch it on
// or off and hear its presses. The button is bound while the layout loads, and the "pressed:"
// selector leads to pressed(), which hands the event on through onPressed. Until the button is
// bound, changing the image or the enabled state has no effect.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionHeart";

}  // namespace

CCBPartsElectionHeart::~CCBPartsElectionHeart() = default;

CCBPartsElectionHeart* CCBPartsElectionHeart::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionHeart>(parent, reader);
}

CCBPartsElectionHeart* CCBPartsElectionHeart::createFromCCB() {
  return dynamic_cast<CCBPartsElectionHeart*>(
      Util::loadCustomParts("CCBPartsElectionHeart", CCBPartsElectionHeartBuilderLoader::loader()));
}

bool CCBPartsElectionHeart::init() { return CCNode::init(); }
void CCBPartsElectionHeart::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsElectionHeart::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// The selector resolves for this object as target under the name "pressed:"; other combinations
// give null.
SEL_CCControlHandler CCBPartsElectionHeart::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsElectionHeart::pressed);
  return nullptr;
}

bool CCBPartsElectionHeart::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonHeart_")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsElectionHeart::setButtonImage(const std::string& image) {
  CCTexture2D* texture = Zorvik::CCB::Parts::foundTexture(image.c_str());
  // Returns before m_image is written, so getButtonImage keeps naming the last image that was
  // really applied.
  if (!m_button || !texture) return;
  m_image = image;
  const CCSize size = texture->getContentSize();
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    // The frame spans the whole texture from its origin, so the image file must hold this button
    // alone and not a sheet of several pictures.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    if (frame) m_button->setBackgroundSpriteFrameForState(frame, state);
  }
}

void CCBPartsElectionHeart::setEnabled(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
}

void CCBPartsElectionHeart::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The owner may leave onPressed empty; calling an empty std::function would throw
  // std::bad_function_call.
  if (onPressed) onPressed();
}
