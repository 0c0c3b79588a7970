// @file The number that rises over a card on the replay field.
#include "Classes/ccb/parts/pvp/CCBPartsPvpNumberCount.h"

#include <cstdio>

#include "Classes/ccb/parts/pvp/PvpNumberDigits.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a number with up to eight digit sprites that the layout binds by name. showNumber restarts
// the timeline, hides the old digits, shows the new ones and moves their row to fit the digit
// count.
constexpr const char* kSource = "CCBPartsPvpNumberCount.cpp";
}

void CCBPartsPvpNumberCount::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsPvpNumberCount::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "damageList_")) return bindMember(m_damageList, node, kSource);
  for (int place = 1; place <= kPlaces; ++place) {
    // Builds "ccbSprite1_" to "ccbSprite8_"; place 1 lands in m_digits[0]. The longest name needs
    // 12 bytes with its terminator.
    char member[16];
    std::snprintf(member, sizeof member, "ccbSprite%d_", place);
    if (isMemberName(name, member)) return bindMember(m_digits[place - 1], node, kSource);
  }
  return false;
}

CCSprite* CCBPartsPvpNumberCount::getDigitSprite(int place) const {
  if (place < 1 || place > kPlaces) return nullptr;
  return m_digits[place - 1].get();
}

void CCBPartsPvpNumberCount::playDefault() { PvpParts::runTimeline(m_animationManager, "Default Timeline"); }

void CCBPartsPvpNumberCount::showNumber(long long value) {
  playDefault();
  // Hides all places first: after 1250, a plain 40 would otherwise leave places 3 and 4 showing.
  for (auto& digit : m_digits) {
    if (digit) digit->setVisible(false);
  }
  const std::vector<int> digits = PvpNumberDigits::digits(value, kPlaces);
  // Index 0 is the ones place in both arrays. The loop needs digits() to keep to kPlaces entries,
  // as m_digits has no more.
  for (size_t place = 0; place < digits.size(); ++place) {
    PvpParts::showDigit(m_digits[place].get(), m_sheet, digits[place]);
  }
  if (m_damageList) m_damageList->setPositionX(PvpNumberDigits::damageListX(static_cast<int>(digits.size())));
}
