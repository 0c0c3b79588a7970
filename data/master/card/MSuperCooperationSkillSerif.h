// @file Master row MSuperCooperationSkillSerif of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds a line of text and the numbers that go with its presentation in one flat row, and lists
// all thirteen members in a layout shared by its users. The three inline texts dominate the size:
// with 4-byte ints, 768 bytes of text plus 40 of numbers make 808.
struct MSuperCooperationSkillSerif {
  char updateDatetime[256] {};
  // Limited to 255 bytes plus a terminator. In a multi-byte encoding that is fewer characters: 85
  // at three bytes each.
  char serif[256] {};
  char insertDatetime[256] {};
  int lightningType {};
  int faceType {};
  int superCooperationSkillSerifId {};
  int colorType {};
  // MSuperCooperationSkillAnimationOdds has a member of this name as well, while
  // animationPlayValue exists in this row alone.
  int animationPlayType {};
  int characterId {};
  int playTime {};
  int poseType {};
  int voiceId {};
  int animationPlayValue {};
};

namespace Data {

template <>
struct MasterRowLayout<MSuperCooperationSkillSerif> {
  static const TableLayout& get() {
    static const TableLayout layout("MSuperCooperationSkillSerif", {
        field("updateDatetime", &MSuperCooperationSkillSerif::updateDatetime),
        field("serif", &MSuperCooperationSkillSerif::serif),
        field("insertDatetime", &MSuperCooperationSkillSerif::insertDatetime),
        field("lightningType", &MSuperCooperationSkillSerif::lightningType),
        field("faceType", &MSuperCooperationSkillSerif::faceType),
        field("superCooperationSkillSerifId", &MSuperCooperationSkillSerif::superCooperationSkillSerifId),
        field("colorType", &MSuperCooperationSkillSerif::colorType),
        field("animationPlayType", &MSuperCooperationSkillSerif::animationPlayType),
        field("characterId", &MSuperCooperationSkillSerif::characterId),
        field("playTime", &MSuperCooperationSkillSerif::playTime),
        field("poseType", &MSuperCooperationSkillSerif::poseType),
        field("voiceId", &MSuperCooperationSkillSerif::voiceId),
        field("animationPlayValue", &MSuperCooperationSkillSerif::animationPlayValue),
    }, {});
    return layout;
  }
};

}  // namespace Data
