// @file Cached user row TUserQuestCardReward: one chapter card the player has obtained, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct TUserQuestCardReward {
  int chapterId {};
  int userId {};
  char cardGetDatetime[256] {};  // when the card was obtained
  char insertDatetime[256] {};
  int questCardVarietyId {};  // the card entry of the chapter (MQuestCardVariety)
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<TUserQuestCardReward> {
  static const TableLayout& get() {
    static const TableLayout layout("TUserQuestCardReward", {
        field("chapterId", &TUserQuestCardReward::chapterId),
        field("userId", &TUserQuestCardReward::userId),
        field("cardGetDatetime", &TUserQuestCardReward::cardGetDatetime),
        field("insertDatetime", &TUserQuestCardReward::insertDatetime),
        field("questCardVarietyId", &TUserQuestCardReward::questCardVarietyId),
        field("updateDatetime", &TUserQuestCardReward::updateDatetime),
    }, {"userId", "chapterId", "questCardVarietyId"});
    return layout;
  }
};

}  // namespace Data
