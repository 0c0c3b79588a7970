// @file Master row MCardEvolution of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one card stage as a flat row of numbers and fixed-size texts, with a layout listing
// all seventeen members in the same order as the struct. Text is stored inline, so a row owns no
// heap memory and can be copied as a plain value, at about 1.5 KB: with 4-byte ints, 1536 bytes of
// text plus 36 of numbers make 1572.
struct MCardEvolution {
  char hideLowerFrameImagePath[256] {};
  char name[128] {};
  int mypageSetPoint {};
  char hideUpperFrameImagePath[256] {};
  int rarityType {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
  // An int, not a bool, like the other numeric members listed in the layout.
  int movieFlg {};
  int maxLevel {};
  char cardImagePath[256] {};
  int limitBreakCount {};
  int cardId {};
  char battleImagePath[256] {};
  char iconImagePath[256] {};
  int cardBattleSkillId {};
  int cardBattleSkillMaxLevel {};
  // MCardSupportSkill has a member of the same name; nothing in either row checks that a matching
  // entry exists.
  int cardSupportSkillId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardEvolution> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardEvolution", {
        field("hideLowerFrameImagePath", &MCardEvolution::hideLowerFrameImagePath),
        field("name", &MCardEvolution::name),
        field("mypageSetPoint", &MCardEvolution::mypageSetPoint),
        field("hideUpperFrameImagePath", &MCardEvolution::hideUpperFrameImagePath),
        field("rarityType", &MCardEvolution::rarityType),
        field("insertDatetime", &MCardEvolution::insertDatetime),
        field("updateDatetime", &MCardEvolution::updateDatetime),
        field("movieFlg", &MCardEvolution::movieFlg),
        field("maxLevel", &MCardEvolution::maxLevel),
        field("cardImagePath", &MCardEvolution::cardImagePath),
        field("limitBreakCount", &MCardEvolution::limitBreakCount),
        field("cardId", &MCardEvolution::cardId),
        field("battleImagePath", &MCardEvolution::battleImagePath),
        field("iconImagePath", &MCardEvolution::iconImagePath),
        field("cardBattleSkillId", &MCardEvolution::cardBattleSkillId),
        field("cardBattleSkillMaxLevel", &MCardEvolution::cardBattleSkillMaxLevel),
        field("cardSupportSkillId", &MCardEvolution::cardSupportSkillId),
    }, {});
    return layout;
  }
};

}  // namespace Data
