// @file Device row ODLQuestVer: the downloaded version of one quest chapter's files, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLQuestVer {
  int chapterId {};
  int version {};
  int updateDatetime {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLQuestVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLQuestVer", {
        field("chapterId", &ODLQuestVer::chapterId),
        unsignedWordField("version", &ODLQuestVer::version),
        field("updateDatetime", &ODLQuestVer::updateDatetime),
    }, {"chapterId"});
    return layout;
  }
};

}  // namespace Data
