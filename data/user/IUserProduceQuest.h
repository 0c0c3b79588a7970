// @file Cached user row IUserProduceQuest: the player's progress with one student of a produce event, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserProduceQuest {
  int userId {};
  int eventId {};
  int produceQuestId {};
  int memoriesGage {};  // current memories gauge
  int memoriesLevel {};
  char highTensionModeEndDatetime[256] {};  // end of the running high-tension mode; empty when none
  int questStatusType {};  // as the server reports it
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserProduceQuest> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserProduceQuest", {
        field("userId", &IUserProduceQuest::userId),
        field("eventId", &IUserProduceQuest::eventId),
        field("produceQuestId", &IUserProduceQuest::produceQuestId),
        field("memoriesGage", &IUserProduceQuest::memoriesGage),
        field("memoriesLevel", &IUserProduceQuest::memoriesLevel),
        field("highTensionModeEndDatetime", &IUserProduceQuest::highTensionModeEndDatetime),
        field("questStatusType", &IUserProduceQuest::questStatusType),
        field("updateDatetime", &IUserProduceQuest::updateDatetime),
        field("insertDatetime", &IUserProduceQuest::insertDatetime),
    }, {"userId", "eventId", "produceQuestId"});
    return layout;
  }
};

}  // namespace Data
