// @file The status up/down effect of the raid boss fight.
#include "Classes/ccb/parts/raid/CCBPartsRaidBuff.h"

// Plays a status change timeline chosen by buff type, showing the part for the play and hiding it
// at the end.
CCBPartsRaidBuff* CCBPartsRaidBuff::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidBuff>(parent, reader);
}

const char* CCBPartsRaidBuff::timelineOf(int type) {
  static const char* const kTimelines[] = { "Player_AtkUp",  "Player_AtkDown",    "Player_DefUp",
                                            "Player_DefDown", "Player_AtkDefUp", "Player_AtkDefDown" };
  // Types count from 1 and the table from 0: type 3 gives entry 2, "Player_DefUp".
  return type >= 1 && type <= 6 ? kTimelines[type - 1] : nullptr;
}

void CCBPartsRaidBuff::playAnimation(int type) {
  const char* timeline = timelineOf(type);
  if (!timeline) return;
  runTimeline(timeline);
  // Needed on every play, because the end of the previous timeline hid the part.
  setVisible(true);
}

void CCBPartsRaidBuff::completedAnimationSequenceNamed(const char* /*name*/) { setVisible(false); }
