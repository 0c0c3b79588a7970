// @file What the battle log knows of one card of the last PvP battle.
#pragma once

#include <string>
#include <vector>

namespace PvpCommon {

struct TCardInfo {
  int cardId { 0 };
  int limitBreakCount { 0 };
  std::string name;
  int cardBattleSkillId { 0 };
  int cardSupportSkillId { 0 };
  int maxHitPoint { 0 };  // a main card's only
  int dispNo { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
  std::vector<int> cardBattleSkillEffectIdList;
  std::vector<int> cardSupportSkillEffectIdList;
};

}  // namespace PvpCommon
