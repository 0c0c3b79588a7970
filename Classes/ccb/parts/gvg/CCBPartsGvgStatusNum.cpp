// @file The point number of one circle on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgStatusNum.h"

#include <string>

#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Draws a number on digit sprites that the layout reader hands over by name, and plays a timeline
// for points gained. The sheet is chosen while drawing, so setEnemy has to come before
// setAttackPoint; a later change of side shows at the next draw. setAddPoint uses the animation
// manager taken in onLoadCCB and leaves the digits alone.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgStatusNum";
}  // namespace

CCBPartsGvgStatusNum* CCBPartsGvgStatusNum::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgStatusNum>(parent, reader);
}

void CCBPartsGvgStatusNum::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsGvgStatusNum::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kDigits; ++index) {
    if (isMemberName(name, ("ccbSpriteNum" + std::to_string(index) + "_").c_str())) {
      return bindMember(m_digits[index], node, kSource);
    }
  }
  return false;
}

void CCBPartsGvgStatusNum::setAttackPoint(int number) {
  const std::string sheet = std::string("pvp_Status") + (m_enemy ? "Enemy" : "Player") + "Num";
  for (int index = 0; index < kDigits; ++index) {
    CCSprite* sprite = m_digits[index].get();
    if (!sprite) continue;
    // Hidden first, so a place without a digit in the new number does not keep showing one from
    // the previous number.
    sprite->setVisible(false);
    const int digit = GvgBattleTexts::digitAt(number, index, kDigits);
    // A missing frame leaves its place hidden.
    if (digit >= 0) PvpParts::showDigit(sprite, sheet, digit);
  }
}

void CCBPartsGvgStatusNum::setAddPoint(int number) {
  const std::string timeline = GvgBattleTexts::countUpTimeline(number);
  // An empty name means there is no timeline for this number, so none is started.
  if (!timeline.empty()) PvpParts::runTimeline(m_animationManager, timeline);
}
