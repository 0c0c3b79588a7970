// @file The profile records: another player's profile as its answer gives it, and the three records the profile panel shows.
#pragma once

#include <string>

#include "Classes/Work/CardRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserStatus.h"

namespace Work {

// Another player's profile ("/mydata/get2").
struct OtherUserData {
  int targetUserId { 0 };
  std::string name;
  int cardId { 0 };
  int limitBreakCount { 0 };
  int belovedPoint { 0 };
  IUserStatus userStatus {};
  DeckStatus offenceDeckStatus;
  DeckStatus defenceDeckStatus;
  bool inGuild { false };  // the answer names a guild id at all
  std::string guildId;
  std::string guildName;
  int isGuildInvited { -1 };  // -1 when the key is missing, else 0 or 1
  int dictionaryCardKindCount { 0 };
  int dictionaryFinalMaxCardBelovedKindCount { 0 };
  int userBadgeCount { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
  int todayLikeFlg { 0 };  // liked today when not 0
  int rookieFlg { 0 };
  int minivothCharacterId { 0 };
};

// The profile's head: who the player is and the partner card shown.
struct MyUserDataTop {
  std::string name;
  int level { 0 };
  int userId { 0 };
  int cardId { 0 };
  int limitBreakCount { 0 };
  int belovedPoint { 0 };
  bool rookie { false };
};

// The strength of a deck: its main lines, its sub line (already weighted), the mini-room bonus
// and the deck cost.
struct MyUserDataCenter {
  int mainOffence { 0 };
  int mainDefence { 0 };
  int subOffence { 0 };
  int subDefence { 0 };
  int roomOffenceBonus { 0 };
  int roomDefenceBonus { 0 };
  int deckCost { 0 };
  int deckCostLimit { 0 };

  int offenceTotal() const { return mainOffence + subOffence + roomOffenceBonus; }
  int defenceTotal() const { return mainDefence + subDefence + roomDefenceBonus; }
  int total() const { return offenceTotal() + defenceTotal(); }
};

// The profile's foot: the comment, the collection counts and the badge (0 none).
struct MyUserDataFooter {
  std::string comment;
  int cardKindCount { 0 };
  int finalMaxBelovedKindCount { 0 };
  int badgeId { 0 };
};

template <>
struct ReplyRecordLayout<OtherUserData> {
  static const RecordLayout& get() {
    static const RecordLayout layout("OtherUserData", {
        field("targetUserId", &OtherUserData::targetUserId).absentAs(0),
        field("name", &OtherUserData::name),
        field("cardId", &OtherUserData::cardId).absentAs(0),
        field("limitBreakCount", &OtherUserData::limitBreakCount).absentAs(0),
        field("belovedPoint", &OtherUserData::belovedPoint).absentAs(0),
        rowField("userStatus", &OtherUserData::userStatus),
        recordField("offenceDeckStatus", &OtherUserData::offenceDeckStatus),
        recordField("defenceDeckStatus", &OtherUserData::defenceDeckStatus),
        keyPresentField("guildId", &OtherUserData::inGuild),
        field("guildId", &OtherUserData::guildId),
        field("guildName", &OtherUserData::guildName),
        field("isGuildInvited", &OtherUserData::isGuildInvited),
        field("dictionaryCardKindCount", &OtherUserData::dictionaryCardKindCount).absentAs(0),
        field("dictionaryFinalMaxCardBelovedKindCount", &OtherUserData::dictionaryFinalMaxCardBelovedKindCount)
            .absentAs(0),
        field("userBadgeCount", &OtherUserData::userBadgeCount).absentAs(0),
        field("cardBelovedPoint", &OtherUserData::cardBelovedPoint).absentAs(0),
        field("maxCardBelovedPoint", &OtherUserData::maxCardBelovedPoint).absentAs(0),
        field("todayLikeFlg", &OtherUserData::todayLikeFlg).absentAs(0),
        field("rookieFlg", &OtherUserData::rookieFlg).absentAs(0),
        field("minivothCharacterId", &OtherUserData::minivothCharacterId).absentAs(0),
    });
    return layout;
  }
};

}  // namespace Work
