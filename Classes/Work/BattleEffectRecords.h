// @file Response records of battle effects shared by the raid, PvP and guild fights: added statuses, turn-end actions, joined players.
#pragma once

#include <string>

#include "Classes/Work/RecordLayout.h"

namespace Work {

// A status effect added to a card.
struct PvpAddStatus {
  int pvpStatusType { 0 };
  int addTurnCount { 0 };
};

// An effect at the end of a turn (poison, regeneration).
struct TurnEndAction {
  bool enemy { false };
  std::string userCardId;
  int pvpStatusType { 0 };
  int value { 0 };
};

// One player who joined a raid boss fight.
struct BattleJoinUserList {
  int userId { 0 };
  int userLevel { 0 };
  char userName[256] {};
  int partnerCardId { 0 };
  char guildName[256] {};
  int partnerLimitBreakCount { 0 };
  char awardType[256] {};
  int totalDamage { 0 };
};

template <>
struct ReplyRecordLayout<PvpAddStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpAddStatus", {
        field("pvpStatusType", &PvpAddStatus::pvpStatusType),
        field("addTurnCount", &PvpAddStatus::addTurnCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<TurnEndAction> {
  static const RecordLayout& get() {
    static const RecordLayout layout("TurnEndAction", {
        field("enemy", &TurnEndAction::enemy),
        field("userCardId", &TurnEndAction::userCardId),
        field("pvpStatusType", &TurnEndAction::pvpStatusType),
        field("value", &TurnEndAction::value),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<BattleJoinUserList> {
  static const RecordLayout& get() {
    static const RecordLayout layout("BattleJoinUserList", {
        field("userId", &BattleJoinUserList::userId),
        field("userLevel", &BattleJoinUserList::userLevel),
        field("userName", &BattleJoinUserList::userName),
        field("partnerCardId", &BattleJoinUserList::partnerCardId),
        field("guildName", &BattleJoinUserList::guildName),
        field("partnerLimitBreakCount", &BattleJoinUserList::partnerLimitBreakCount),
        field("awardType", &BattleJoinUserList::awardType),
        field("totalDamage", &BattleJoinUserList::totalDamage),
    });
    return layout;
  }
};

}  // namespace Work
