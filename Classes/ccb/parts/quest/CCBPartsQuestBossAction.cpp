// @file An action inside a boss figure's layout.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"

CCBPartsQuestBossAction* CCBPartsQuestBossAction::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestBossAction>(parent, reader);
}
