// @file The combo points of an attack on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleNumPoint.h"

#include <cstdio>

#include "Classes/ccb/parts/gvg/GvgComboDigits.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows an attack's points as up to three digit sprites, with index 0 for the ones. GvgComboDigits
// splits the number and draws each digit, while setPoint decides which sprites are visible and
// starts the "in" timeline.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleNumPoint";
}  // namespace

CCBPartsGvgBattleNumPoint* CCBPartsGvgBattleNumPoint::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleNumPoint>(parent, reader);
}

bool CCBPartsGvgBattleNumPoint::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kDigits; ++index) {
    char member[24];
    std::snprintf(member, sizeof member, "ccbSpriteNum%d_", index);
    if (isMemberName(name, member)) return bindMember(m_digits[index], node, kSource);
  }
  return false;
}

void CCBPartsGvgBattleNumPoint::setPoint(int points) {
  // Everything is hidden first, so that a shorter number leaves nothing of a longer one: 45 after
  // 120 must not keep the old hundreds digit.
  for (auto& digit : m_digits) {
    if (digit) digit->setVisible(false);
  }
  // Zero and negative points leave the digits hidden and start no timeline.
  if (points < 1) return;
  for (int index = 0; index < kDigits; ++index) {
    const int digit = GvgComboDigits::digitAt(points, index);
    // A negative digit marks the end of the number, so the higher sprites stay hidden instead of
    // showing leading zeros.
    if (digit < 0) break;
    GvgComboDigits::showDigit(m_digits[index].get(), digit, false);
  }
  run("in");
}
