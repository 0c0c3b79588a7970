// @file Scene 6007, shown when a promotion battle is lost or the battle type falls back.
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionFailedAnime.h"

CCBScenePvpPromotionFailedAnime* CCBScenePvpPromotionFailedAnime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpPromotionFailedAnime>(parent, reader);
}
