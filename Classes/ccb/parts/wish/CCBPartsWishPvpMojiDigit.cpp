// @file A bonus rate in digit sprites.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiDigit.h"

#include <string>

#include "Classes/ccb/parts/wish/WishPvpRateDigits.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Draws a bonus rate with up to three sprites from one sheet. setDigitValue has WishPvpRateDigits
// split the rate, then changes the frames of the sprites it needs and hides the others. The
// sprites stay in place when hidden, so the same part can be given another rate later.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpMojiDigit";

void showFrame(CCSprite* sprite, const std::string& frameName) {
  if (!sprite) return;
  CCSpriteFrame* frame = Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(
      CCBPartsWishPvpMojiDigit::kSheet, frameName, "png");
  // A frame that is not found leaves the sprite with the picture it had, but the sprite is still
  // shown.
  if (frame) sprite->setDisplayFrame(frame);
  // Brings back a sprite that an earlier rate had hidden.
  sprite->setVisible(true);
}

void hide(CCSprite* sprite) {
  if (sprite) sprite->setVisible(false);
}

}  // namespace

CCBPartsWishPvpMojiDigit* CCBPartsWishPvpMojiDigit::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpMojiDigit>(parent, reader);
}

CCBPartsWishPvpMojiDigit::~CCBPartsWishPvpMojiDigit() = default;

bool CCBPartsWishPvpMojiDigit::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteDigit1_")) return bindMember(m_digit, node, kSource);
  if (isMemberName(name, "ccbSpriteDigitDot_")) return bindMember(m_dot, node, kSource);
  if (isMemberName(name, "ccbSpriteDigitAfter1_")) return bindMember(m_after, node, kSource);
  return false;
}

void CCBPartsWishPvpMojiDigit::setDigitValue(float rate) {
  const WishPvpRateDigits::Digits digits = WishPvpRateDigits::fromRate(rate);
  showFrame(m_digit.get(), WishPvpRateDigits::digitFrame(digits.first));
  // With no second digit the dot has nothing to stand before, so both go.
  if (!digits.showAfter) {
    hide(m_after.get());
    hide(m_dot.get());
    return;
  }
  showFrame(m_after.get(), WishPvpRateDigits::digitFrame(digits.after));
  // This sprite serves both for the units of a two-digit rate and for the tenths of a smaller one,
  // so its place is set anew each time: 12 shows 1 and 2 without a dot, 2.5 shows 2, the dot and
  // 5.
  if (m_after) m_after->setPositionX(digits.afterX);
  if (digits.showDot) {
    showFrame(m_dot.get(), WishPvpRateDigits::dotFrame());
  } else {
    hide(m_dot.get());
  }
}
