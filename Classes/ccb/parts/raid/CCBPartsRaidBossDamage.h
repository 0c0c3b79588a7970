// @file The raid boss's damage number: up to seven digits, whose pictures change with the number's size.
#pragma once

#include <string>

#include "Classes/ccb/parts/quest/CCBPartsQuestBossDamage.h"
#include "engine/layout/CCNodeLoader.h"

// Binds the seven digit sprites "ccbDamageDigit1" (ones) to "ccbDamageDigit7" as the quest's number does.
class CCBPartsRaidBossDamage : public CCBPartsQuestBossDamage {
 public:
  static constexpr unsigned int kMaxRaidDamage = 9999999;
  static constexpr const char* kAtlas = "raid_boss_damage_number";

  static CCBPartsRaidBossDamage* create(CCNode* parent, CCBReader* reader);
  // 3 for up to three digits, the digit count for four to six, 7 for seven.
  static int sizeClassOf(int digitCount);
  // "raid_boss_damagenumber_<class, two digits>digit_<c>".
  static std::string digitFrameName(int sizeClass, char digit);
  // Caps the value at 9999999 and shows its digits, ones first; digits beyond it are hidden. A
  // digit whose frame is missing keeps the frame it had.
  void setDamage(unsigned int value);
};

class CCBPartsRaidBossDamageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidBossDamageBuilderLoader, CCBPartsRaidBossDamage,
                                                   CCNodeLoader> {};
