// @file Master row MBbsTemplatePhrase of the bulletin-board master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row of fixed-size fields and the layout that ties each one to the column of the same
// name.
struct MBbsTemplatePhrase {
  char manageComment[256] {};
  char insertDatetime[64] {};
  // Holds at most 255 bytes of text, for example 85 three-byte UTF-8 characters.
  char templatePhrase[256] {};
  char updateDatetime[64] {};
  int bbsTemplatePhraseId {};
};

namespace Data {

template <>
struct MasterRowLayout<MBbsTemplatePhrase> {
  static const TableLayout& get() {
    // Built on the first get() and shared afterwards; the empty last list declares no key columns.
    static const TableLayout layout("MBbsTemplatePhrase", {
        field("manageComment", &MBbsTemplatePhrase::manageComment),
        field("insertDatetime", &MBbsTemplatePhrase::insertDatetime),
        field("templatePhrase", &MBbsTemplatePhrase::templatePhrase),
        field("updateDatetime", &MBbsTemplatePhrase::updateDatetime),
        field("bbsTemplatePhraseId", &MBbsTemplatePhrase::bbsTemplatePhraseId),
    }, {});
    return layout;
  }
};

}  // namespace Data
