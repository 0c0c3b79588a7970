// @file Master row MGachaChanceupCharacter of the gacha presentation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupCharacter {
  int chanceupCharacterId {};  // chance-up character id
  char manageComment[256] {};
  char ccbSuffix[256] {};  // suffix of the layout file used for the character
  int specialFlg {};  // 1 = special character
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupCharacter> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupCharacter", {
        field("chanceupCharacterId", &MGachaChanceupCharacter::chanceupCharacterId),
        field("manageComment", &MGachaChanceupCharacter::manageComment),
        field("ccbSuffix", &MGachaChanceupCharacter::ccbSuffix),
        field("specialFlg", &MGachaChanceupCharacter::specialFlg),
        field("insertDatetime", &MGachaChanceupCharacter::insertDatetime),
        field("updateDatetime", &MGachaChanceupCharacter::updateDatetime),
    }, {"chanceupCharacterId"});
    return layout;
  }
};

}  // namespace Data
