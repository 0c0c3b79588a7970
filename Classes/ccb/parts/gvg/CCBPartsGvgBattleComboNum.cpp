// @file The combo number of a guild-battle combo cut-in.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleComboNum.h"

#include <cstdio>

#include "Classes/ccb/parts/gvg/GvgComboDigits.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsGvgBattleComboNum.cpp";
constexpr const char* kDefaultTimeline = "Default Timeline";
}  // namespace

CCBPartsGvgBattleComboNum* CCBPartsGvgBattleComboNum::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGvgBattleComboNum>(parent, reader);
}

void CCBPartsGvgBattleComboNum::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

// The sprite names are built from the digit index: index 0 gives "ccbNum00_" for the glowing
// sprite and "ccbNum10_" for the plain one. The first figure tells the two sets apart and the
// second is the place in the array.
bool CCBPartsGvgBattleComboNum::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kDigits; ++index) {
    char glow[16];
    char plain[16];
    std::snprintf(glow, sizeof glow, "ccbNum0%d_", index);
    std::snprintf(plain, sizeof plain, "ccbNum1%d_", index);
    if (isMemberName(name, glow)) return bindMember(m_glow[index], node, kSource);
    if (isMemberName(name, plain)) return bindMember(m_plain[index], node, kSource);
  }
  return false;
}

// Null is returned for an index outside the digits and also for a sprite that the layout did not
// bind.
CCSprite* CCBPartsGvgBattleComboNum::getDigit(bool glow, int index) const {
  if (index < 0 || index >= kDigits) return nullptr;
  return glow ? m_glow[index].get() : m_plain[index].get();
}

void CCBPartsGvgBattleComboNum::showComboPoint(int number) {
  // Zero and negative numbers hide the whole part and start no timeline. The next call with 1 or
  // more makes it visible again.
  if (number < 1) {
    setVisible(false);
    return;
  }
  setVisible(true);
  PvpParts::runTimeline(m_animationManager, kDefaultTimeline);
  // All digits are cleared first because the loop below stops at the end of the number. Otherwise,
  // showing 7 after 120 would leave two old digits standing.
  for (int index = 0; index < kDigits; ++index) {
    GvgComboDigits::clear(m_glow[index].get());
    GvgComboDigits::clear(m_plain[index].get());
  }
  for (int index = 0; index < kDigits; ++index) {
    const int digit = GvgComboDigits::digitAt(number, index);
    // A negative digit means that the number has no more places, so the remaining sprites stay
    // cleared and no leading zeros appear. A number with more places than kDigits shows only the
    // places that digitAt() gives for the indexes in range.
    if (digit < 0) break;
    // Both sprites of a place get the same digit, and the last argument chooses between the
    // glowing and the plain image. They must change together or the glow would not fit the figure.
    GvgComboDigits::showDigit(m_glow[index].get(), digit, true);
    GvgComboDigits::showDigit(m_plain[index].get(), digit, false);
  }
}
