// @file Scene 6005, shown before a promotion battle becomes the player's next battle.
#pragma once

#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnimeBase.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBScenePvpPromotionBattleStartAnime.ccbi".
class CCBScenePvpPromotionBattleStartAnime : public CCBScenePvpPromotionAnimeBase {
 public:
  static constexpr const char* kLayout = "CCBScenePvpPromotionBattleStartAnime";
  static CCBScenePvpPromotionBattleStartAnime* create(CCNode* parent, CCBReader* reader);
};

class CCBScenePvpPromotionBattleStartAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpPromotionBattleStartAnimeBuilderLoader, CCBScenePvpPromotionBattleStartAnime,
                                                   CCNodeLoader> {};
