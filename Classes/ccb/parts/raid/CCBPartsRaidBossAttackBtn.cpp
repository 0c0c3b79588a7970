// @file The tap prompt of the raid boss fight.
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAttackBtn.h"

CCBPartsRaidBossAttackBtn* CCBPartsRaidBossAttackBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidBossAttackBtn>(parent, reader);
}

void CCBPartsRaidBossAttackBtn::playAnimation(int kind) {
  static const char* const kTimelines[] = { "in", "loop", "action" };
  if (kind < kIn || kind > kAction) return;
  runTimeline(kTimelines[kind]);
}
