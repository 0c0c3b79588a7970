// @file A branch square of the dice board: the route challenge.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassBranch.h"

CCBPartsDiceMassBranch* CCBPartsDiceMassBranch::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassBranch>(parent, reader);
}
