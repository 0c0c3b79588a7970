// @file One special die of the carousel.
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItem.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Picks the picture of one special die and puts it on the bound sprite. showBelongCount gets the
// file name from diceImage and passes it to the shared image lookup.
constexpr const char* kSource = "Classes/ccb/parts/dice/dice/CCBPartsDiceItem";
}

CCBPartsDiceItem::CCBPartsDiceItem() = default;
CCBPartsDiceItem::~CCBPartsDiceItem() = default;

CCBPartsDiceItem* CCBPartsDiceItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceItem>(parent, reader);
}

std::string CCBPartsDiceItem::diceImage(int diceType, int value) {
  if (diceType == CCBPartsDiceItemBase::kSpecialDiceEffect) return "ui_sugoroku_event_btn_dice_special_tokko_001.png";
  // The special-effect die has returned by now without using value, so only the fixed-value die
  // depends on it.
  if (diceType != CCBPartsDiceItemBase::kSpecialDiceFixedValue) return "";
  char name[96];
  // Pads to three digits: value 6 gives "ui_sugoroku_event_btn_dice_special_kanarazux_006.png".
  std::snprintf(name, sizeof name, "ui_sugoroku_event_btn_dice_special_kanarazux_%03d.png", value);
  return name;
}

bool CCBPartsDiceItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteDiceCube_")) return bindMember(m_cube, node, kSource);
  return false;
}

void CCBPartsDiceItem::showBelongCount(int diceType, int value) {
  const std::string image = diceImage(diceType, value);
  // An empty name is how diceImage reports an unknown type; returning here leaves the sprite's
  // current image in place.
  if (image.empty()) {
    CCLog("Assert failed: unexcepted type error = %d", diceType);
    return;
  }
  if (m_cube) Zorvik::CCB::Parts::showLookedUpImage(m_cube.get(), image.c_str());
}
