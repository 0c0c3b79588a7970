// @file Response record of one owned card.
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getUserCardFromCCDictionary, each field from the key of its name;
// the warehouse flag and the four raise-skill effects read 0 (not -1) when absent. Copied into
// IUserCard by WorkParameter::copyUserCardParam.
struct UserCard {
  // The texts sit in fixed buffers that start zeroed, so an unfilled one is an empty string; 256
  // leaves room for 255 bytes and the terminator. Four such buffers make a record larger than 1
  // KB, so pass it by reference.
  char updateDatetime[256] {};
  char kizunaBurstStartDatetime[256] {};
  int protectionFlg { 0 };
  int totalExp { 0 };
  // The id of the owned card is text, while cardId below is a number. Two owned copies of one card
  // share cardId, so the two must not be mixed up.
  char userCardId[256] {};
  char insertDatetime[256] {};
  int skillLevel { 0 };
  int level { 0 };
  int limitBreakCount { 0 };
  int offense { 0 };
  int userId { 0 };
  int cardId { 0 };
  int defense { 0 };
  int cardBelovedOffenseBonus { 0 };
  int cardBelovedDefenseBonus { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
  int cost { 0 };
  int raiseCardOffenseBonus { 0 };
  int raiseCardDefenseBonus { 0 };
  // These four, like warehouseFlg, have absentAs(0) in the layout, so a missing key and a sent 0
  // look the same.
  int raiseSkillEffect1Id { 0 };
  int raiseSkillEffect2Id { 0 };
  int raiseSupportSkillEffect1Id { 0 };
  int raiseSupportSkillEffect2Id { 0 };
  int warehouseFlg { 0 };
};

// Ties the record to its key table by type, so shared decoding code can find the table from
// UserCard alone.
template <>
struct ReplyRecordLayout<UserCard> {
  static const RecordLayout& get() {
    // Built on the first call and then shared, so the returned reference stays valid. The keys are
    // plain strings the compiler cannot check against the members: a new field needs both its
    // declaration and an entry here, and a renamed member must keep the server's key.
    static const RecordLayout layout("UserCard", {
        field("updateDatetime", &UserCard::updateDatetime),
        field("kizunaBurstStartDatetime", &UserCard::kizunaBurstStartDatetime),
        field("protectionFlg", &UserCard::protectionFlg),
        field("totalExp", &UserCard::totalExp),
        field("userCardId", &UserCard::userCardId),
        field("insertDatetime", &UserCard::insertDatetime),
        field("skillLevel", &UserCard::skillLevel),
        field("level", &UserCard::level),
        field("limitBreakCount", &UserCard::limitBreakCount),
        field("offense", &UserCard::offense),
        field("userId", &UserCard::userId),
        field("cardId", &UserCard::cardId),
        field("defense", &UserCard::defense),
        field("cardBelovedOffenseBonus", &UserCard::cardBelovedOffenseBonus),
        field("cardBelovedDefenseBonus", &UserCard::cardBelovedDefenseBonus),
        field("cardBelovedPoint", &UserCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &UserCard::maxCardBelovedPoint),
        field("cost", &UserCard::cost),
        field("raiseCardOffenseBonus", &UserCard::raiseCardOffenseBonus),
        field("raiseCardDefenseBonus", &UserCard::raiseCardDefenseBonus),
        field("raiseSkillEffect1Id", &UserCard::raiseSkillEffect1Id).absentAs(0),
        field("raiseSkillEffect2Id", &UserCard::raiseSkillEffect2Id).absentAs(0),
        field("raiseSupportSkillEffect1Id", &UserCard::raiseSupportSkillEffect1Id).absentAs(0),
        field("raiseSupportSkillEffect2Id", &UserCard::raiseSupportSkillEffect2Id).absentAs(0),
        field("warehouseFlg", &UserCard::warehouseFlg).absentAs(0),
    });
    return layout;
  }
};

}  // namespace Work
