// @file The start square of a dice map.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassStart.h"

CCBPartsDiceMassStart* CCBPartsDiceMassStart::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassStart>(parent, reader);
}
