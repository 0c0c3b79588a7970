// @file Response records of a player as other players see them: public profile, partner card, board poster and PvP summary.
#pragma once

#include <string>

#include "Classes/Work/RecordLayout.h"

namespace Work {

// A player's partner card; a fresh record is all zero, and so is one decoded from no dictionary.
struct PartnerDetail {
  int cardId { 0 };
  int attributeType { 0 };
  int limitBreakCount { 0 };
  int rarityType { 0 };
  // Room for 127 bytes and the terminating zero; the size is part of the member's type, so the
  // layout entry below is bound to this exact array.
  char iconImagePath[128] {};
  int belovedPoint { 0 };
};

// A player's public profile; the detail numbers and the login time are read only when the reply has them.
struct UserDetail {
  int userId { 0 };
  // Holds 31 bytes and the terminating zero, counted in bytes and not in characters, while
  // OwnerUser::name is a std::string with no such limit.
  char name[32] {};
  // Held by value, so copying a UserDetail copies the whole card with its 128-byte path.
  PartnerDetail partner;
  std::string lastLoginDatetime;
  int totalOffense { 0 };
  int totalDefense { 0 };
  int level { 0 };
  bool rookieFlg { false };
};

// The author of a board topic or post.
struct OwnerUser {
  int userId { 0 };
  std::string name;
  int partnerCardId { 0 };
  int partnerCardLimitBreakCount { 0 };
  int partnerCardCharacterId { 0 };
  int partnerCardBelovedPoint { 0 };
  // The doubled "Card" is part of the name and of the reply key: partnerCardBelovedPoint and
  // partnerCardCardBelovedPoint are two separate values with an entry each, so neither can be
  // dropped as a duplicate.
  int partnerCardCardBelovedPoint { 0 };
  int partnerCardMaxCardBelovedPoint { 0 };
};

// The PvP summary of a user.
struct UserPvp {
  // The six texts of this record take 256 bytes each, 1536 bytes together, so a UserPvp is better
  // passed by reference than by value.
  char offensePointMaxRecoveryDate[256] {};
  char lastOffenseDatetime[256] {};
  int offenseConsecutiveWinCount { 0 };
  int promotionLoseCount { 0 };
  int maxPvpRank { 0 };
  char promotionStartDatetime[256] {};
  int offenseConsecutiveLoseCountMax { 0 };
  char updateDatetime[256] {};
  int offenseLoseRankCount { 0 };
  int pvpRank { 0 };
  int offenseConsecutiveWinCountMax { 0 };
  int offenseConsecutiveLoseCount { 0 };
  int promotionDestUserId { 0 };
  int offenseLoseCountSum { 0 };
  char insertDatetime[256] {};
  int beforePvpRank { 0 };
  int offenseWinCountSum { 0 };
  char lastLoginDate[256] {};
  int offenseWinRankCount { 0 };
  int promotionWinCount { 0 };
  int remainingOffensePoint { 0 };
  int offenseCountToday { 0 };
  int userId { 0 };
};

// Ties each reply key to a member through a member pointer, so the order of the entries need not
// follow the order of the struct. The quoted key is plain text: renaming a member leaves it alone,
// and a new member stays out of the layout until it gets an entry here.
template <>
struct ReplyRecordLayout<PartnerDetail> {
  static const RecordLayout& get() {
    // A function-local static: the table is built on the first call and the same object is
    // returned afterwards, so the reference stays valid while the program runs.
    static const RecordLayout layout("PartnerDetail", {
        field("attributeType", &PartnerDetail::attributeType),
        field("limitBreakCount", &PartnerDetail::limitBreakCount),
        field("rarityType", &PartnerDetail::rarityType),
        field("belovedPoint", &PartnerDetail::belovedPoint),
        field("cardId", &PartnerDetail::cardId),
        field("iconImagePath", &PartnerDetail::iconImagePath),
    });
    return layout;
  }
};

// "partner" goes through recordField because it is a record with a layout of its own. That layout
// stands above this one, since an explicit specialisation has to be declared before its first use.
// Four entries carry keptWhenAbsentFromReply; userId, name, partner and rookieFlg do not, so the
// keep rule does not cover them.
template <>
struct ReplyRecordLayout<UserDetail> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserDetail", {
        field("userId", &UserDetail::userId),
        field("name", &UserDetail::name),
        recordField("partner", &UserDetail::partner),
        field("lastLoginDatetime", &UserDetail::lastLoginDatetime).keptWhenAbsentFromReply(),
        field("totalOffense", &UserDetail::totalOffense).keptWhenAbsentFromReply(),
        field("totalDefense", &UserDetail::totalDefense).keptWhenAbsentFromReply(),
        field("level", &UserDetail::level).keptWhenAbsentFromReply(),
        field("rookieFlg", &UserDetail::rookieFlg),
    });
    return layout;
  }
};

// A flat record: the partner card's figures are plain members with the prefix partnerCard, not a
// nested PartnerDetail, so a change to that struct's layout has no effect here.
template <>
struct ReplyRecordLayout<OwnerUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("OwnerUser", {
        field("userId", &OwnerUser::userId),
        field("name", &OwnerUser::name),
        field("partnerCardId", &OwnerUser::partnerCardId),
        field("partnerCardLimitBreakCount", &OwnerUser::partnerCardLimitBreakCount),
        field("partnerCardCharacterId", &OwnerUser::partnerCardCharacterId),
        field("partnerCardBelovedPoint", &OwnerUser::partnerCardBelovedPoint),
        field("partnerCardCardBelovedPoint", &OwnerUser::partnerCardCardBelovedPoint),
        field("partnerCardMaxCardBelovedPoint", &OwnerUser::partnerCardMaxCardBelovedPoint),
    });
    return layout;
  }
};

// All 23 members have an entry, the six texts and the seventeen numbers, and none is marked as
// kept when the reply lacks it.
template <>
struct ReplyRecordLayout<UserPvp> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserPvp", {
        field("offensePointMaxRecoveryDate", &UserPvp::offensePointMaxRecoveryDate),
        field("lastOffenseDatetime", &UserPvp::lastOffenseDatetime),
        field("offenseConsecutiveWinCount", &UserPvp::offenseConsecutiveWinCount),
        field("promotionLoseCount", &UserPvp::promotionLoseCount),
        field("maxPvpRank", &UserPvp::maxPvpRank),
        field("promotionStartDatetime", &UserPvp::promotionStartDatetime),
        field("offenseConsecutiveLoseCountMax", &UserPvp::offenseConsecutiveLoseCountMax),
        field("updateDatetime", &UserPvp::updateDatetime),
        field("offenseLoseRankCount", &UserPvp::offenseLoseRankCount),
        field("pvpRank", &UserPvp::pvpRank),
        field("offenseConsecutiveWinCountMax", &UserPvp::offenseConsecutiveWinCountMax),
        field("offenseConsecutiveLoseCount", &UserPvp::offenseConsecutiveLoseCount),
        field("promotionDestUserId", &UserPvp::promotionDestUserId),
        field("offenseLoseCountSum", &UserPvp::offenseLoseCountSum),
        field("insertDatetime", &UserPvp::insertDatetime),
        field("beforePvpRank", &UserPvp::beforePvpRank),
        field("offenseWinCountSum", &UserPvp::offenseWinCountSum),
        field("lastLoginDate", &UserPvp::lastLoginDate),
        field("offenseWinRankCount", &UserPvp::offenseWinRankCount),
        field("promotionWinCount", &UserPvp::promotionWinCount),
        field("remainingOffensePoint", &UserPvp::remainingOffensePoint),
        field("offenseCountToday", &UserPvp::offenseCountToday),
        field("userId", &UserPvp::userId),
    });
    return layout;
  }
};

}  // namespace Work
