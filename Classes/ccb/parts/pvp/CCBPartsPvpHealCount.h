// @file The heal number over a card on the replay field (sheet "pvp_healNum.plist").
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpNumberCount.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpHealCount : public CCBPartsPvpNumberCount {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpHealCount";
  static constexpr const char* kSheet = "pvp_healNum";

  static CCBPartsPvpHealCount* create(CCNode* parent, CCBReader* reader);

  // A positive amount; every heal number plays its sound.
  void setHealCount(int amount);

  CCBPartsPvpHealCount() : CCBPartsPvpNumberCount(kSheet) {}
};

class CCBPartsPvpHealCountBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpHealCountBuilderLoader, CCBPartsPvpHealCount,
                                                   CCNodeLoader> {};
