// @file How the battle log fills its cells from the battle answer: the owners' names and
// thumbnails, the group texts, one action's lines, and the measured height of the skills tab's
// action rows, which the result list estimates with the very same cells.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpRecords.h"

class CCBPartsPvpBattleResultCell;

class PvpBattleLogCells {
 public:
  // What of an action a cell tells: everything (the history tab), only the skill and its second
  // effect, or only the support skill after the actor (the skills tab's rows).
  enum class Lines { kAll, kSkill, kSupport };

  // Below every row of the skills tab and its popups.
  static constexpr float kRowGap = 5;
  // The skills tab shows so many of each section.
  static constexpr size_t kShownRows = 3;

  // The opponent's name from the PvP hand-over record, else the player's.
  static std::string userName(bool enemy);
  // Name and thumbnail of the side: the opponent's first card, or the player's partner card.
  static void setOwner(CCBPartsPvpBattleResultCell* cell, bool enemy);
  // "自パーティ第3班" or "敵パーティ第3班".
  static std::string groupText(bool enemy, int group);
  // One target: its group; more: "<party>合計<count>班".
  static std::string targetsText(bool enemy, int count, int firstGroup);
  // The group of the card with that id in the last battle, 0 when unknown.
  static int groupOf(const char* userCardId);
  // The height a filled cell takes in a stack: lines × 14 − 14 + the cell's height.
  static float advance(const CCBPartsPvpBattleResultCell* cell);
  // Fills the cell for the action: actor thumbnail and name, then the lines asked for.
  static void fillAction(CCBPartsPvpBattleResultCell* cell, const Work::PvpBattleAction& action, Lines lines);
  // The rows the skills tab stacks: up to three support-skill actions, then up to three skill
  // actions, each (advance + gap), from cells built and filled as the tab builds them.
  static float actionRowsHeight(const std::vector<Work::PvpBattleAction>& supportActions,
                                const std::vector<Work::PvpBattleAction>& skillActions);
};
