// @file The deck-skill work's display cells, made as the PvP cooperation cells are.
#include "Classes/Work/PvpWork/DeckSkillWork.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"

namespace Work {

// Works on the uncut list, so a group that triggers five skills is offered five cells here
// although `getCooperationSkillList` would show three.
std::vector<CCBPartsCellPvpDeckCooperationSkill*> DeckSkillWork::getSkillCells(const std::vector<IUserCard>& cards) const {
  std::vector<CCBPartsCellPvpDeckCooperationSkill*> cells;
  for (const MCooperationSkill& skill : getCooperationSkillListAll(cards)) {
    auto* cell = PvpUtil::createCooperationCellSkillEffect(skill.name, skill.cardBattleSkillEffect1Id,
                                                           PvpCommon::kPvpCooperationSkill);
    // A skill whose cell could not be made is left out, so the result can be shorter than the
    // skill list and its indexes need not match.
    if (cell) cells.push_back(cell);
  }
  return cells;
}

std::vector<CCBPartsCellPvpDeckCooperationSkill*> DeckSkillWork::getSuperSkillCells(
    const std::vector<IUserCard>& cards) const {
  std::vector<CCBPartsCellPvpDeckCooperationSkill*> cells;
  // The list is empty unless exactly five cards are given, and then no cell is made.
  for (const MSuperCooperationSkill& skill : getSuperCooperationSkillList(cards)) {
    auto* cell = PvpUtil::createCooperationCellSkillEffect(skill.name, skill.cardBattleSkillEffect1Id,
                                                           PvpCommon::kPvpSuperCooperationSkill);
    if (cell) cells.push_back(cell);
  }
  return cells;
}

std::vector<CCBPartsCellPvpDeckCooperationSkill*> DeckSkillWork::getAllSkillCells(const std::vector<IUserCard>& cards) const {
  // The super cells must be collected first, since the loop below appends to this same list and
  // callers get them in that order.
  std::vector<CCBPartsCellPvpDeckCooperationSkill*> cells = getSuperSkillCells(cards);
  for (auto* cell : getSkillCells(cards)) cells.push_back(cell);
  return cells;
}

}  // namespace Work
