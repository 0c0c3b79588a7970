// @file The skill cut-in of the replay; the scene runs its timelines.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinSkill.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

CCBPartsPvpCutinSkill* CCBPartsPvpCutinSkill::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCutinSkill>(parent, reader);
}
