// @file The goal square of a dice map.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGoal.h"

CCBPartsDiceMassGoal* CCBPartsDiceMassGoal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassGoal>(parent, reader);
}
