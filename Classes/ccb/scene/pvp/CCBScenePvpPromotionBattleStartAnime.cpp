// @file Scene 6005, shown before a promotion battle becomes the player's next battle.
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionBattleStartAnime.h"

CCBScenePvpPromotionBattleStartAnime* CCBScenePvpPromotionBattleStartAnime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpPromotionBattleStartAnime>(parent, reader);
}
