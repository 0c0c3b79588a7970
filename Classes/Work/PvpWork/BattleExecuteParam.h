// @file The battle replay record: one server-decided battle as plain values, which the playback replays.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/ReplyReader.h"

// Every type here is a value type: copying one copies every nested list. Fixed texts hold a user
// card id cut to their width less the terminator; strings hold it whole.

// Writes a text into a fixed field, cut on a character boundary so that it stays terminated.
template <size_t N>
void setBattleText(char (&field)[N], const std::string& text) {
  Work::copyTextField(field, N, text.c_str());
}

struct SimpleCard {
  char userCardId[40] {};
  int cardId { 0 };
  int limitBreakCount { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
};

// A bonus applied to a card at the start (the playback also keeps per-kind sums in this type) and
// a back card that supports a fighting card: the same values as the battle answer's records.
using BattleCardBonus = Work::PvpCardBonus;
using BattleSubCard = Work::PvpBattleSubCard;

// A fighting card as the battle answer carries it, with a second back-card list that the
// builders leave empty and the playback reads like the first. The order of a deck's cards is the
// order of the card slots on screen.
struct BattleCard : Work::PvpBattleCard {
  std::vector<BattleSubCard> extraSubCardList;
};

// One side; a side without a leader mini character reads 0.
struct BattleDeck {
  std::vector<BattleCard> mainPvpBattleCardList;
  std::vector<SimpleCard> subPvpCardList;
  int leaderMinivothCharacterId { 0 };
  std::vector<int> subMinivothCharacterIdList;
};

// The turns as the battle answer carries them: an action's first detail is the target of a
// normal attack, a detail without a skill keeps effect id -1, and a cure's flag is `successFlg`
// (true when the answer's number is not 0).
using AddStatus = Work::PvpAddStatus;
using RecoveredStatus = Work::PvpRecoveredStatus;
using BattleActionDetail = Work::PvpBattleActionDetail;
using BattleAction = Work::PvpBattleAction;
using BattleTurn = Work::PvpBattleTurn;
using BattleCooperationSkillAction = Work::PvpBattleCooperationSkillAction;

// One battle. The builders set `userId`, `win` and both leader ids; a new record has every list empty.
struct BattleExecuteParam {
  BattleDeck userPvpBattleDeck;
  int userId { 0 };
  BattleDeck targetUserPvpBattleDeck;
  bool win { false };
  std::vector<BattleTurn> pvpBattleTurnList;
  std::vector<BattleCooperationSkillAction> cooperationSkillActionList;
  std::vector<BattleCooperationSkillAction> targetCooperationSkillActionList;
};

// The card facts the playback looks up by user card id.
struct UserCardInfo {
  UserCardInfo() = default;
  // The flag comes before `characterId`.
  UserCardInfo(std::string userCardId, int cardId, int limitBreakCount, int skillLevel, int cardBattleSkillId,
               bool enemy, int characterId, int convergeCount, std::vector<int> cardBattleSkillEffectIdList,
               std::vector<int> cardSupportSkillEffectIdList);

  void setData(const UserCardInfo& other) { *this = other; }

  std::string userCardId;
  int cardId { 0 };
  int limitBreakCount { 0 };
  int skillLevel { 0 };
  int cardBattleSkillId { 0 };
  int characterId { 0 };
  bool enemy { false };
  int convergeCount { 0 };
  std::vector<int> cardBattleSkillEffectIdList;
  std::vector<int> cardSupportSkillEffectIdList;
};
