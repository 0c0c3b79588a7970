// @file The collaboration work.
#include "Classes/Work/CollaboWork.h"

#include "data/master/character/MCollaborationCharacter.h"
#include "data/work/CharacterDataWork.h"

namespace Work {

// Answers with a linear scan of the whole character-collaboration master list on each call;
// nothing is cached, so repeated lookups repeat the walk.
int CollaboWork::getCollaborationIdFromCharacterId(int characterId) {
  for (const MCollaborationCharacter& row : Data::CharacterDataWork().getMCollaborationCharacterListAll()) {
    if (row.characterId == characterId) return row.collaborationId;
  }
  return kNoCollaboration;
}

}  // namespace Work
