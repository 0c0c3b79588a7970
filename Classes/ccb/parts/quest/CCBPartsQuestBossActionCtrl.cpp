// @file The node a boss figure's timelines show and hide.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"

CCBPartsQuestBossActionCtrl* CCBPartsQuestBossActionCtrl::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestBossActionCtrl>(parent, reader);
}
