// @file Cached user row IUserRaiseCard: one raise card of the player in a dice event and the points on each raise type, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserRaiseCard {
  int userId {};
  int eventId {};
  int cardId {};
  int offensePoint {};  // raise type 1
  int defensePoint {};  // raise type 2
  int skill1RangePoint {};  // raise type 3
  int skill1EffectPoint {};  // raise type 4
  int skill2RangePoint {};  // raise type 5
  int skill2EffectPoint {};  // raise type 6
  int supportSkill1RangePoint {};  // raise type 7
  int supportSkill2EffectPoint {};  // raise type 10
  int supportSkill1EffectPoint {};  // raise type 8
  int supportSkill2RangePoint {};  // raise type 9
  int raiseCardDistributedFlg {};  // non-zero once the card has been handed to the player
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserRaiseCard> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserRaiseCard", {
        field("userId", &IUserRaiseCard::userId),
        field("eventId", &IUserRaiseCard::eventId),
        field("cardId", &IUserRaiseCard::cardId),
        field("offensePoint", &IUserRaiseCard::offensePoint),
        field("defensePoint", &IUserRaiseCard::defensePoint),
        field("skill1RangePoint", &IUserRaiseCard::skill1RangePoint),
        field("skill1EffectPoint", &IUserRaiseCard::skill1EffectPoint),
        field("skill2RangePoint", &IUserRaiseCard::skill2RangePoint),
        field("skill2EffectPoint", &IUserRaiseCard::skill2EffectPoint),
        field("supportSkill1RangePoint", &IUserRaiseCard::supportSkill1RangePoint),
        field("supportSkill2EffectPoint", &IUserRaiseCard::supportSkill2EffectPoint),
        field("supportSkill1EffectPoint", &IUserRaiseCard::supportSkill1EffectPoint),
        field("supportSkill2RangePoint", &IUserRaiseCard::supportSkill2RangePoint),
        field("raiseCardDistributedFlg", &IUserRaiseCard::raiseCardDistributedFlg),
        field("insertDatetime", &IUserRaiseCard::insertDatetime),
        field("updateDatetime", &IUserRaiseCard::updateDatetime),
    }, {"userId", "eventId", "cardId"});
    return layout;
  }
};

}  // namespace Data
