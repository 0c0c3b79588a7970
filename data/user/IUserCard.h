// @file Cached user row IUserCard: one card the player owns, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCard {
  char updateDatetime[64] {};
  char kizunaBurstStartDatetime[64] {};  // when the card's bond burst started
  int protectionFlg {};  // 1: locked against selling and use as material
  int warehouseFlg {};  // non-zero: in the warehouse; 0: in the card box
  int totalExp {};
  char userCardId[64] {};  // the owned card's id, a decimal text given by the server
  char insertDatetime[64] {};
  int skillLevel {};
  int level {};
  int limitBreakCount {};  // evolution stage (0 = not evolved)
  int offense {};
  int userId {};
  int cardId {};
  int defense {};
  int cost {};
  int cardBelovedOffenseBonus {};
  int cardBelovedDefenseBonus {};
  int cardBelovedPoint {};
  int maxCardBelovedPoint {};
  int raiseCardOffenseBonus {};
  int raiseCardDefenseBonus {};
  int raiseSkillEffect1Id {};  // replaces the skill's first effect (0 = none)
  int raiseSkillEffect2Id {};  // replaces the skill's second effect (0 = none)
  int raiseSupportSkillEffect1Id {};
  int raiseSupportSkillEffect2Id {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCard> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCard", {
        field("updateDatetime", &IUserCard::updateDatetime),
        field("kizunaBurstStartDatetime", &IUserCard::kizunaBurstStartDatetime),
        field("protectionFlg", &IUserCard::protectionFlg),
        field("warehouseFlg", &IUserCard::warehouseFlg),
        field("totalExp", &IUserCard::totalExp),
        field("userCardId", &IUserCard::userCardId),
        field("insertDatetime", &IUserCard::insertDatetime),
        field("skillLevel", &IUserCard::skillLevel),
        field("level", &IUserCard::level),
        field("limitBreakCount", &IUserCard::limitBreakCount),
        field("offense", &IUserCard::offense),
        field("userId", &IUserCard::userId),
        field("cardId", &IUserCard::cardId),
        field("defense", &IUserCard::defense),
        field("cost", &IUserCard::cost),
        field("cardBelovedOffenseBonus", &IUserCard::cardBelovedOffenseBonus),
        field("cardBelovedDefenseBonus", &IUserCard::cardBelovedDefenseBonus),
        field("cardBelovedPoint", &IUserCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &IUserCard::maxCardBelovedPoint),
        field("raiseCardOffenseBonus", &IUserCard::raiseCardOffenseBonus),
        field("raiseCardDefenseBonus", &IUserCard::raiseCardDefenseBonus),
        field("raiseSkillEffect1Id", &IUserCard::raiseSkillEffect1Id),
        field("raiseSkillEffect2Id", &IUserCard::raiseSkillEffect2Id),
        field("raiseSupportSkillEffect1Id", &IUserCard::raiseSupportSkillEffect1Id),
        field("raiseSupportSkillEffect2Id", &IUserCard::raiseSupportSkillEffect2Id),
    }, {"userId", "userCardId"});
    return layout;
  }
};

}  // namespace Data
