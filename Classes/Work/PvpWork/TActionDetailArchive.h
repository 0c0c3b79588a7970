// @file One action's effects summed up for one battle-log cell.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpWork/TAddStatusResult.h"
#include "Classes/Work/PvpWork/TCardInfo.h"

namespace PvpCommon {

struct TActionDetailArchive {
  int addHitPointTotal { 0 };
  int addOffenseTotal { 0 };
  int addDefenseTotal { 0 };
  int cardBattleSkillEffectId { 0 };  // of the last detail taken
  bool enemy { false };               // of the last detail taken
  bool noEffect { false };
  std::vector<int> targetDispNoList;
  std::vector<int> counterTargetDispNoList;
  std::vector<Work::PvpRecoveredStatus> recoveredStatusList;
  TAddStatusResult statusResult;
  const TCardInfo* actingCardInfo { nullptr };  // set by the caller; not owned
  int superCooperationSkillId { 0 };
  bool invocationSuperCooperationSkill { false };
  bool superCooperationShown { false };

  void init() { *this = TActionDetailArchive(); }
  // Empty without targets; "<party>第<n>班" for one, "<party>合計<count>班" for more.
  std::string getEffectedTargetWithoutCounter() const;
  // "敵パーティ" for the opponent's side, else "自パーティ".
  std::string partyText() const { return enemy ? "敵パーティ" : "自パーティ"; }
};

}  // namespace PvpCommon
