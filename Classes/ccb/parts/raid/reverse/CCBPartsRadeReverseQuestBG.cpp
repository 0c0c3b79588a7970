// @file The rescue raid's quest scenery.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRadeReverseQuestBG.h"

#include <cstdio>

#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestAnim.h"
#include "Classes/core/Util.h"

// Adapts the raid quest scenery to the rescue raid, mainly by overriding the hooks that name its
// sound, layouts and banner text. createFromCCB builds the part from a layout chosen by event, and
// startRaidInEffect loads the boss silhouette and passes it to playRaidIn.
CCBPartsRadeReverseQuestBG* CCBPartsRadeReverseQuestBG::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRadeReverseQuestBG>(parent, reader);
}

CCBPartsRadeReverseQuestBG* CCBPartsRadeReverseQuestBG::createFromCCB(int eventId) {
  char file[64];
  // Event 12 reads "CCBPartsRadeReverseQuestBG12".
  std::snprintf(file, sizeof file, "CCBPartsRadeReverseQuestBG%d", eventId);
  // The layouts name the raid's class; this loader makes the twin for it.
  auto* part = dynamic_cast<CCBPartsRadeReverseQuestBG*>(
      Util::loadCustomParts("CCBPartsRadeQuestBG", file, CCBPartsRadeReverseQuestBGBuilderLoader::loader()));
  // Also null when the loaded root is of another type, so the event id and the animation manager
  // are only set on a real part.
  if (!part) return nullptr;
  part->setEventId(eventId);
  part->takeAnimationManager();
  return part;
}

std::string CCBPartsRadeReverseQuestBG::feverText(float value) {
  char text[64];
  // One decimal is always printed: 2 becomes "2.0", and 12.34 becomes "12.3".
  std::snprintf(text, sizeof text, "お助け貢献pt%2.1f倍!", value);
  return text;
}

void CCBPartsRadeReverseQuestBG::startRaidInEffect(int bossId, int attribute) {
  // Once there is a boss arrival, further calls load nothing.
  if (getBossIn()) return;
  char file[64];
  std::snprintf(file, sizeof file, "CCBPartsRescueBossbrack%d_%d", bossId, attribute);
  // The cast gives null for a layout that did not load or has another type, and playRaidIn
  // receives that null.
  playRaidIn(dynamic_cast<CCBPartsRaidBossAction*>(
      Util::loadCustomParts("CCBPartsRaidBossAction", file, CCBPartsRaidBossActionBuilderLoader::loader())));
}

const char* CCBPartsRadeReverseQuestBG::footstepSound() const { return "se_rescue_main_tap.mp3"; }
const char* CCBPartsRadeReverseQuestBG::feverEffectLayout() const { return "CCBPartsRadeReverseQuestKaishingekiEF"; }
const char* CCBPartsRadeReverseQuestBG::feverBannerLayout() const { return "CCBPartsRaidReverseQuestMojiKaishingekiUI"; }
std::string CCBPartsRadeReverseQuestBG::feverBannerText(float value) const { return feverText(value); }
const char* CCBPartsRadeReverseQuestBG::bossInLayout() const { return "CCBPartsRadeReverseQuestBossIn"; }
