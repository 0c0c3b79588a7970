// @file Scene 6007, shown when a promotion battle is lost or the battle type falls back.
#pragma once

#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnimeBase.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBScenePvpPromotionFailedAnime.ccbi".
class CCBScenePvpPromotionFailedAnime : public CCBScenePvpPromotionAnimeBase {
 public:
  static constexpr const char* kLayout = "CCBScenePvpPromotionFailedAnime";
  static CCBScenePvpPromotionFailedAnime* create(CCNode* parent, CCBReader* reader);
};

class CCBScenePvpPromotionFailedAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpPromotionFailedAnimeBuilderLoader, CCBScenePvpPromotionFailedAnime,
                                                   CCNodeLoader> {};
