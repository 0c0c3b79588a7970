// @file The boss damage number: up to six digit sprites, ones first, with frames from the quest lettering sheet.
#pragma once

#include <array>
#include <string>

#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsQuestBossDamage : public CCBPartsQuestBossAction {
 public:
  static constexpr int kDigitCount = 7;
  static constexpr int kMaxDamage = 999999;

  static CCBPartsQuestBossDamage* create(CCNode* parent, CCBReader* reader);
  // "ccbDamageDigit1" (ones) to "ccbDamageDigit7".
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The frame name of one digit character: "quest_damagenumber<c>.png".
  static std::string digitFrameName(char digit);
  // Caps the value at 999999 and shows it: digit k takes the k-th character from the right and is
  // shown; digits beyond the text are hidden. A digit whose frame is missing is shown with the
  // frame it had.
  void setDamage(int damage);
  // Digit 1 to 7; null for others or an unbound one.
  CCSprite* getDigit(int number) const;

 private:
  std::array<engine::RetainPtr<CCSprite>, kDigitCount> m_digits;
};

class CCBPartsQuestBossDamageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestBossDamageBuilderLoader, CCBPartsQuestBossDamage,
                                                   CCNodeLoader> {};
