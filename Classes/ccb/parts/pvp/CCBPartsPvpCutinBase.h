// @file The bonus cut-in of the replay: one timeline per kind of bonus.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpCutinBase : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpCutinBase* create(CCNode* parent, CCBReader* reader);
  enum EAnimationType {
    kKizunaBakuhatu = 0,
    kTokusei = 1,
    kBirthday = 2,
    kOshimen = 3,
    kComboBonus = 4,
    kShisetsu = 5,
    kFeverBonus = 6,
    kYakusyoku = 7,
  };
  // The timeline of a bonus kind; null for another value.
  static const char* timelineFor(int type);
  // Runs the kind's timeline; other values do nothing.
  void playAnimation(int type);
};

class CCBPartsPvpCutinBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCutinBaseBuilderLoader, CCBPartsPvpCutinBase,
                                                   CCNodeLoader> {};
