// @file A novel-challenge square of the dice board.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassNovel.h"

CCBPartsDiceMassNovel* CCBPartsDiceMassNovel::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassNovel>(parent, reader);
}
