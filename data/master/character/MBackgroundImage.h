// @file Master row MBackgroundImage of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a background image by id, name and path, and binds its columns; MCharacterData keeps
// the rows.
struct MBackgroundImage {
  char bgImageName[256] {};
  char insertDatetime[256] {};
  int bgImageId {};
  char bgImagePath[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MBackgroundImage> {
  static const TableLayout& get() {
    // The empty braces mean that no key column is named, not even bgImageId, so the layout itself
    // says nothing about duplicate ids.
    static const TableLayout layout("MBackgroundImage", {
        field("bgImageName", &MBackgroundImage::bgImageName),
        field("insertDatetime", &MBackgroundImage::insertDatetime),
        field("bgImageId", &MBackgroundImage::bgImageId),
        field("bgImagePath", &MBackgroundImage::bgImagePath),
        field("updateDatetime", &MBackgroundImage::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
