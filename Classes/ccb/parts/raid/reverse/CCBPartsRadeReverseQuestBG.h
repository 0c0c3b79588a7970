// @file The rescue raid's quest scenery: the raid's without decorations, with its own sounds, fever parts and boss arrival.
#pragma once

#include <string>

#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG.h"

class CCBPartsRadeReverseQuestBG : public CCBPartsRadeQuestBG {
 public:
  static CCBPartsRadeReverseQuestBG* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsRadeReverseQuestBG<eventId>.ccbi", whose root names the class
  // "CCBPartsRadeQuestBG"; null when it cannot be read.
  static CCBPartsRadeReverseQuestBG* createFromCCB(int eventId);
  // "お助け貢献pt1.2倍!" for 1.2.
  static std::string feverText(float value);

  // The silhouette of the boss of that attribute.
  void startRaidInEffect(int bossId, int attribute);

 protected:
  const char* footstepSound() const override;
  const char* feverEffectLayout() const override;
  const char* feverBannerLayout() const override;
  std::string feverBannerText(float value) const override;
  const char* bossInLayout() const override;
  bool hasDecorations() const override { return false; }
};

class CCBPartsRadeReverseQuestBGBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRadeReverseQuestBGBuilderLoader, CCBPartsRadeReverseQuestBG,
                                                   CCNodeLoader> {};
