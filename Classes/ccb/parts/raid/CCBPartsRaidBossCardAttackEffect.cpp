// @file The flash over the boss when a card attacks.
#include "Classes/ccb/parts/raid/CCBPartsRaidBossCardAttackEffect.h"

#include "engine/layout/CCBAnimationManager.h"

// Plays one of three flash timelines, chosen by attack type, on a part loaded from a layout.
CCBPartsRaidBossCardAttackEffect* CCBPartsRaidBossCardAttackEffect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidBossCardAttackEffect>(parent, reader);
}

void CCBPartsRaidBossCardAttackEffect::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBPartsPvpTimelinePart::onLoadCCB(parent, reader);
  // Done after the base class has loaded, so that this setting is the one that stays; the manager
  // then reports finished timelines to no one.
  if (getAnimationManager()) getAnimationManager()->setDelegate(nullptr);
}

void CCBPartsRaidBossCardAttackEffect::playAnimation(int type) {
  static const char* const kTimelines[] = { "normal", "strong", "skill" };
  if (type < kNormal || type > kSkill) return;
  runTimeline(kTimelines[type]);
}
