// @file A dice-challenge square of the dice board.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassDiceChallenge.h"

CCBPartsDiceMassDiceChallenge* CCBPartsDiceMassDiceChallenge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassDiceChallenge>(parent, reader);
}
