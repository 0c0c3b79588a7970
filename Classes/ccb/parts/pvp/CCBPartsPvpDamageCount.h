// @file The damage number over a card on the replay field (sheet "pvp_damageNum.plist").
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpNumberCount.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpDamageCount : public CCBPartsPvpNumberCount {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpDamageCount";
  static constexpr const char* kSheet = "pvp_damageNum";

  static CCBPartsPvpDamageCount* create(CCNode* parent, CCBReader* reader);

  // The HP change (negative for damage, 0 allowed); shows -delta.
  void setDamegeCount(int delta);

  CCBPartsPvpDamageCount() : CCBPartsPvpNumberCount(kSheet) {}
};

class CCBPartsPvpDamageCountBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpDamageCountBuilderLoader, CCBPartsPvpDamageCount,
                                                   CCNodeLoader> {};
