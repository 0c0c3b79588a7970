// @file An item square of the dice board.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassItemGet.h"

CCBPartsDiceMassItemGet* CCBPartsDiceMassItemGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassItemGet>(parent, reader);
}
