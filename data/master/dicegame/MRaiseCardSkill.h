// @file Master row MRaiseCardSkill of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRaiseCardSkill {
  int cardId {};  // card
  int rangePoint {};
  int raiseSkillType {};
  int effectPoint {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int skillEffectId {};
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MRaiseCardSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaiseCardSkill", {
        field("cardId", &MRaiseCardSkill::cardId),
        field("rangePoint", &MRaiseCardSkill::rangePoint),
        field("raiseSkillType", &MRaiseCardSkill::raiseSkillType),
        field("effectPoint", &MRaiseCardSkill::effectPoint),
        field("insertDatetime", &MRaiseCardSkill::insertDatetime),
        field("skillEffectId", &MRaiseCardSkill::skillEffectId),
        field("updateDatetime", &MRaiseCardSkill::updateDatetime),
    }, {"cardId", "rangePoint", "raiseSkillType", "effectPoint"});
    return layout;
  }
};

}  // namespace Data
