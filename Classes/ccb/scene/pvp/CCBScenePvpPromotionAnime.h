// @file Scene 6006, shown when the player has won a promotion battle.
#pragma once

#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnimeBase.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBScenePvpPromotionAnime.ccbi".
class CCBScenePvpPromotionAnime : public CCBScenePvpPromotionAnimeBase {
 public:
  static constexpr const char* kLayout = "CCBScenePvpPromotionAnime";
  static CCBScenePvpPromotionAnime* create(CCNode* parent, CCBReader* reader);
};

class CCBScenePvpPromotionAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpPromotionAnimeBuilderLoader, CCBScenePvpPromotionAnime,
                                                   CCNodeLoader> {};
