// @file Master row MCollaboration of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the texts, album images and period of one collaboration and maps each member to its
// column; the characters taking part are separate MCollaborationCharacter rows with the same
// collaborationId. The text is stored inside the row, so with 4-byte ints a row takes 2 x 4 + 7 x
// 256 + 2 x 64 = 1928 bytes however short its texts are.
struct MCollaboration {
  int collaborationId {};
  int displayNo {};
  char title[256] {};
  char descriptionComment[256] {};
  char instructionComment[256] {};
  char albumThumbnailImagePath[256] {};
  char albumHeaderImagePath[256] {};
  // The period is kept as text, so it has to be parsed before it can be compared with a clock
  // value.
  char startDatetime[256] {};
  char endDatetime[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCollaboration> {
  static const TableLayout& get() {
    static const TableLayout layout("MCollaboration", {
        field("collaborationId", &MCollaboration::collaborationId),
        field("displayNo", &MCollaboration::displayNo),
        field("title", &MCollaboration::title),
        field("descriptionComment", &MCollaboration::descriptionComment),
        field("instructionComment", &MCollaboration::instructionComment),
        field("albumThumbnailImagePath", &MCollaboration::albumThumbnailImagePath),
        field("albumHeaderImagePath", &MCollaboration::albumHeaderImagePath),
        field("startDatetime", &MCollaboration::startDatetime),
        field("endDatetime", &MCollaboration::endDatetime),
        field("updateDatetime", &MCollaboration::updateDatetime),
        field("insertDatetime", &MCollaboration::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
