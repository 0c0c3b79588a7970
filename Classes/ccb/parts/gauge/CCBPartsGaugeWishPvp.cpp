// @file The wish-event point gauge: fifteen pips.
#include "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp.h"

#include <string>

#include "engine/scene/CCSprite.h"

namespace {

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Binds the numbered pip sprites by name while the layout loads, then shows a count by switching
// their visibility. The count is not stored, so the sprites themselves are its one record and
// setPvpPoint has to follow the binding.
const char* const kSource = "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp";

}  // namespace

// The bound members release themselves.
CCBPartsGaugeWishPvp::~CCBPartsGaugeWishPvp() = default;

CCBPartsGaugeWishPvp* CCBPartsGaugeWishPvp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGaugeWishPvp>(parent, reader);
}

bool CCBPartsGaugeWishPvp::init() { return CCNode::init(); }

void CCBPartsGaugeWishPvp::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsGaugeWishPvp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kPipCount; ++i) {
    // The name carries i + 1, so "ccbSpriteBp15_" goes to slot 14.
    const std::string pipName = "ccbSpriteBp" + std::to_string(i + 1) + "_";
    if (isMemberName(name, pipName.c_str())) return bindMember(m_ccbSpriteBp[i], node, kSource);
  }
  return false;
}

void CCBPartsGaugeWishPvp::setPvpPoint(int points) {
  for (int i = 0; i < kPipCount; ++i) {
    // No clamp is needed: -1 hides every bound pip and 20 shows them all.
    if (m_ccbSpriteBp[i]) m_ccbSpriteBp[i]->setVisible(i < points);
  }
}
