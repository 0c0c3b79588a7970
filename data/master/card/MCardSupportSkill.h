// @file Master row MCardSupportSkill of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries a support skill's name, ids and two effect slots in a flat row, with a layout that gives
// generic code access to each member.
struct MCardSupportSkill {
  char name[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
  int cardSupportSkillId {};
  // The two slots are separate members, not an array, so code that handles both must name each
  // one. An unfilled slot reads 0.
  int cardSupportSkillEffect1Id {};
  int cardSupportSkillEffect2Id {};
  int invocationRateId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardSupportSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardSupportSkill", {
        field("name", &MCardSupportSkill::name),
        field("updateDatetime", &MCardSupportSkill::updateDatetime),
        field("insertDatetime", &MCardSupportSkill::insertDatetime),
        field("cardSupportSkillId", &MCardSupportSkill::cardSupportSkillId),
        field("cardSupportSkillEffect1Id", &MCardSupportSkill::cardSupportSkillEffect1Id),
        field("cardSupportSkillEffect2Id", &MCardSupportSkill::cardSupportSkillEffect2Id),
        field("invocationRateId", &MCardSupportSkill::invocationRateId),
    }, {});
    return layout;
  }
};

}  // namespace Data
