// @file Master row MDicegameChallenge of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameChallenge {
  char manageComment[256] {};  // free note of the data managers; not shown
  int challengeId {};
  int rate {};  // weight of the row in its lottery
  char updateDatetime[256] {};  // date-time text of the row's last change
  int challengeEffectValue {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int eventId {};  // event the row belongs to
  int challengeConditionType {};
  int challengeGroupId {};
  int challengeConditionValue {};
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameChallenge> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameChallenge", {
        field("manageComment", &MDicegameChallenge::manageComment),
        field("challengeId", &MDicegameChallenge::challengeId),
        field("rate", &MDicegameChallenge::rate),
        field("updateDatetime", &MDicegameChallenge::updateDatetime),
        field("challengeEffectValue", &MDicegameChallenge::challengeEffectValue),
        field("insertDatetime", &MDicegameChallenge::insertDatetime),
        field("eventId", &MDicegameChallenge::eventId),
        field("challengeConditionType", &MDicegameChallenge::challengeConditionType),
        field("challengeGroupId", &MDicegameChallenge::challengeGroupId),
        field("challengeConditionValue", &MDicegameChallenge::challengeConditionValue),
    }, {"challengeId", "eventId"});
    return layout;
  }
};

}  // namespace Data
