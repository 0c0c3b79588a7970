// @file Master row MCollaborationCharacter of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Links one character to one collaboration, with a display number, and maps each member to its
// column. A collaboration with three characters takes three rows sharing a collaborationId.
struct MCollaborationCharacter {
  int collaborationId {};
  int displayNo {};
  int characterId {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCollaborationCharacter> {
  static const TableLayout& get() {
    // The second list is empty, so the layout itself declares no column that would keep a pair
    // from occurring twice.
    static const TableLayout layout("MCollaborationCharacter", {
        field("collaborationId", &MCollaborationCharacter::collaborationId),
        field("displayNo", &MCollaborationCharacter::displayNo),
        field("characterId", &MCollaborationCharacter::characterId),
        field("updateDatetime", &MCollaborationCharacter::updateDatetime),
        field("insertDatetime", &MCollaborationCharacter::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
