// @file Master row MMinivothItemSkill of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothItemSkill {
  int minivothItemSkillId {};
  char name[256] {};
  char description[256] {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothItemSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothItemSkill", {
        field("minivothItemSkillId", &MMinivothItemSkill::minivothItemSkillId),
        field("name", &MMinivothItemSkill::name),
        field("description", &MMinivothItemSkill::description),
        field("updateDatetime", &MMinivothItemSkill::updateDatetime),
        field("insertDatetime", &MMinivothItemSkill::insertDatetime),
    }, {"minivothItemSkillId"});
    return layout;
  }
};

}  // namespace Data
