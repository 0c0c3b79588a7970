// @file The number block of a side's status panel.
#include "Classes/ccb/parts/pvp/CCBPartsPvpStatusNum.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/pvp/PvpNumberDigits.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Draws a side's attack value, bonus and penalty as rows of digit sprites bound by name from the
// layout. A value is split into digits and each is shown on the sprite of its place, with the
// sheet chosen by row and, for the attack, by side. A change of value also plays a sound and a
// count timeline on the reader's animation manager.
constexpr const char* kSource = "CCBPartsPvpStatusNum.cpp";

// The member of `prefix` + place in a row of digits.
bool bindDigit(engine::RetainPtr<CCSprite>* digits, int places, const char* prefix, const char* name, CCNode* node,
               bool* bound) {
  for (int place = 0; place < places; ++place) {
    char member[32];
    // Prefix "ccbNumPlus" and place 3 give "ccbNumPlus3_".
    std::snprintf(member, sizeof member, "%s%d_", prefix, place);
    if (isMemberName(name, member)) {
      *bound = bindMember(digits[place], node, kSource);
      // True means the name belongs to this row; whether the binding worked is in *bound, so a
      // failed binding does not go on to the next row.
      return true;
    }
  }
  return false;
}
}  // namespace

CCBPartsPvpStatusNum* CCBPartsPvpStatusNum::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpStatusNum>(parent, reader);
}

void CCBPartsPvpStatusNum::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsPvpStatusNum::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPlus_")) return bindMember(m_plusSign, node, kSource);
  if (isMemberName(name, "ccbMinus_")) return bindMember(m_minusSign, node, kSource);
  bool bound = false;
  if (bindDigit(m_plus, kBonusPlaces, "ccbNumPlus", name, node, &bound)) return bound;
  if (bindDigit(m_minus, kBonusPlaces, "ccbNumMinus", name, node, &bound)) return bound;
  if (bindDigit(m_attack, kAttackPlaces, "ccbNum", name, node, &bound)) return bound;
  return false;
}

void CCBPartsPvpStatusNum::showDigits(engine::RetainPtr<CCSprite>* digits, int places, const char* sheet,
                                      long long value) {
  // Hiding the whole row first clears a longer earlier number: when 120 follows 4567, the sprite
  // of place 3 would otherwise keep its 4.
  for (int place = 0; place < places; ++place) {
    if (digits[place]) digits[place]->setVisible(false);
  }
  const std::vector<int> shown = PvpNumberDigits::digits(value, places);
  for (size_t place = 0; place < shown.size(); ++place) PvpParts::showDigit(digits[place].get(), sheet, shown[place]);
}

void CCBPartsPvpStatusNum::setAttackPoint(long long value) {
  // The side is read at this moment, so setEnemy must come first; a later setEnemy does not redraw
  // the digits.
  const std::string sheet = std::string("pvp_Status") + (m_enemy ? "Enemy" : "Player") + "Num";
  showDigits(m_attack, kAttackPlaces, sheet.c_str(), value);
}

void CCBPartsPvpStatusNum::setBonusPoint(long long value) { showDigits(m_plus, kBonusPlaces, "pvp_bonusNum", value); }

void CCBPartsPvpStatusNum::setMinusPoint(long long value) {
  PvpParts::playEffect("se_2000.mp3");
  showDigits(m_minus, kBonusPlaces, "pvp_lowerNum", value);
}

void CCBPartsPvpStatusNum::playAnimationAndPoint(long long delta) {
  PvpParts::playEffect("se_2001.mp3");
  PvpParts::runTimeline(m_animationManager, PvpNumberDigits::countTimeline(delta));
  // A change of 0 counts as a bonus. For -300 the penalty row gets 300 without a sign, and
  // setMinusPoint adds its own sound to the one above.
  if (delta >= 0) {
    setBonusPoint(delta);
  } else {
    setMinusPoint(-delta);
  }
}
