// @file Cached user row IUserQuest: the player's progress in one quest chapter, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserQuest {
  int chapterId {};
  int currentQuestAreaId {};  // the area reached in the chapter (questAreaId of MQuestArea)
  int bossKillTimes {};  // times the chapter boss has been beaten
  int cardCompFlg {};  // card-completion flag of the chapter
  int questAreaType {};  // kind of the current area
  char questAreaStartDatetime[256] {};  // when the current area was entered
  int clearCount {};  // times the chapter has been cleared
  char insertDatetime[256] {};
  int userId {};
  int tapCount {};  // taps made in the current area
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserQuest> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserQuest", {
        field("chapterId", &IUserQuest::chapterId),
        field("currentQuestAreaId", &IUserQuest::currentQuestAreaId),
        field("bossKillTimes", &IUserQuest::bossKillTimes),
        field("cardCompFlg", &IUserQuest::cardCompFlg),
        field("questAreaType", &IUserQuest::questAreaType),
        field("questAreaStartDatetime", &IUserQuest::questAreaStartDatetime),
        field("clearCount", &IUserQuest::clearCount),
        field("insertDatetime", &IUserQuest::insertDatetime),
        field("userId", &IUserQuest::userId),
        field("tapCount", &IUserQuest::tapCount),
        field("updateDatetime", &IUserQuest::updateDatetime),
    }, {"userId", "chapterId"});
    return layout;
  }
};

}  // namespace Data
