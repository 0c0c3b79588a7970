// @file The bonus cut-in of the replay: one timeline per kind of bonus.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinBase.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

// Turns a bonus kind into a timeline name by table lookup and runs it.
CCBPartsPvpCutinBase* CCBPartsPvpCutinBase::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCutinBase>(parent, reader);
}

const char* CCBPartsPvpCutinBase::timelineFor(int type) {
  // The kind is the index into this table, so its order must follow EAnimationType: 4 gives
  // "cutin_ComboBonus".
  static const char* const kTimelines[] = { "cutin_KizunaBakuhatu", "cutin_Tokusei",    "cutin_Birthday",
                                            "cutin_Oshimen",        "cutin_ComboBonus", "cutin_Shisetsu",
                                            "cutin_FeverBonus",     "cutin_Yakusyoku" };
  // With eight entries, 7 is the last valid kind; -1 and 8 both give null.
  if (type < 0 || type >= static_cast<int>(sizeof kTimelines / sizeof kTimelines[0])) return nullptr;
  return kTimelines[type];
}

void CCBPartsPvpCutinBase::playAnimation(int type) {
  if (const char* timeline = timelineFor(type)) runTimeline(timeline);
}
