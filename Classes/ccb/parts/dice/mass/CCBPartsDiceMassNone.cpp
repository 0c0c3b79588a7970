// @file A plain square of the dice board.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassNone.h"

CCBPartsDiceMassNone* CCBPartsDiceMassNone::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassNone>(parent, reader);
}
