// @file Scene 6006, shown when the player has won a promotion battle.
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnime.h"

CCBScenePvpPromotionAnime* CCBScenePvpPromotionAnime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpPromotionAnime>(parent, reader);
}
