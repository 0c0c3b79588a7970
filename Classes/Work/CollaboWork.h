// @file The collaboration work: which collaboration a character belongs to.
#pragma once

namespace Work {

class CollaboWork {
 public:
  static constexpr int kNoCollaboration = -1;

  // The collaboration of the first MCollaborationCharacter row of the character, in master
  // order; kNoCollaboration when the character is in none.
  static int getCollaborationIdFromCharacterId(int characterId);
};

}  // namespace Work
