// @file How the battle log fills its cells from the battle answer.
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/PvpWork/TActionDetailArchive.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// Turns one action of a battle answer into the texts, thumbnail and effect lines of a log cell.
// fillAction is the centre: it looks up the actor, has runsOf split the action's flat detail list
// into a skill run, a second-effect run and a support run, and hands these index ranges to the
// draw helpers. actionRowsHeight fills real cells through the same path to add up their heights.
// Card data comes from PvpUtil's lookup by user card id, owner data from the stored game record
// and the player's own work data.
constexpr int kEffectSourceCounter = 3;
constexpr int kNoEffect = -1;

std::string party(bool enemy) { return enemy ? "敵パーティ" : "自パーティ"; }

// Fetches the whole record anew on each call, so callers that need several fields should keep the
// result in a local.
Data::PvpGameData record() {
  Data::PvpGameData data;
  Data::GameDataManager::sharedManager()->getPvpGameData(&data);
  return data;
}

// Lengths of the runs, which lie in the detail list in the order skill, second effect, support;
// supportStart is the index where the last one begins.
struct Runs {
  int skill { 0 };
  int second { 0 };
  int support { 0 };
  int supportStart { 0 };
};

// With 2 skill details and 1 second-effect detail the support run starts at index 3.
Runs runsOf(const Work::PvpBattleAction& action) {
  const auto& details = action.pvpBattleActionDetailList;
  int skillEffect = 0;
  int secondEffect = 0;
  int supportEffect = 0;
  Runs runs;
  Work::PvpWork::getSkillDetailInfo(details, action.invocationSkill || action.invocationSuperCooperationSkill,
                                    action.invocationSupportSkill, &skillEffect, &secondEffect, &supportEffect,
                                    &runs.skill, &runs.second, &runs.support);
  runs.supportStart = runs.skill + runs.second;
  // Both counts are 0 here, so the sum would point at the attack's own detail; the marker -1 on
  // the first detail tells that there is one to skip.
  if (runs.supportStart == 0 && !details.empty() && details.front().cardBattleSkillEffectId == kNoEffect) {
    runs.supportStart = 1;  // a normal attack comes before the support skill
  }
  return runs;
}

// The target text of the run of `count` details from `from`.
std::string runTargets(const Work::PvpBattleAction& action, int from, int count) {
  const auto& details = action.pvpBattleActionDetailList;
  if (from < 0 || static_cast<size_t>(from) >= details.size()) return std::string();
  const Work::PvpBattleActionDetail& first = details[static_cast<size_t>(from)];
  return PvpBattleLogCells::targetsText(first.enemy, count, PvpBattleLogCells::groupOf(first.toUserCardId));
}

// With runs of 2 and 1, the first archive is given the bounds 0 and 2, the second 2 and 3. Both
// archives only point at the actor, which therefore has to live until the generate calls return.
void drawSkill(CCBPartsPvpBattleResultCell* cell, const Work::PvpBattleAction& action, const Runs& runs,
               const PvpCommon::TCardInfo& actor, const std::string& actorText) {
  PvpCommon::TActionDetailArchive archive;
  PvpUtil::generateActionDetailArchive(&archive, &action, 0, runs.skill);
  archive.actingCardInfo = &actor;
  const std::string targets = runTargets(action, 0, runs.skill);
  PvpUtil::generateSkillEffect(cell, actorText.c_str(), targets.c_str(), &archive);
  if (runs.second <= 0) return;
  PvpCommon::TActionDetailArchive second;
  PvpUtil::generateActionDetailArchive(&second, &action, runs.skill, runs.skill + runs.second);
  second.actingCardInfo = &actor;
  const std::string secondTargets = runTargets(action, runs.skill, runs.second);
  PvpUtil::generateDoubleSkillEffect(cell, secondTargets.c_str(), &second);
}

void drawPlain(CCBPartsPvpBattleResultCell* cell, const Work::PvpBattleAction& action, const std::string& actorText) {
  const auto& details = action.pvpBattleActionDetailList;
  // Only the actor is written here, as fillAction adds the support lines afterwards.
  if (action.invocationSupportSkill) {
    cell->setDetailInfoFor(actorText.c_str());
    return;
  }
  if (details.empty()) {
    cell->setDetailInfoForNormalAttack(actorText.c_str(), "", 0);
    return;
  }
  const Work::PvpBattleActionDetail& first = details.front();
  const int group = PvpBattleLogCells::groupOf(first.toUserCardId);
  const std::string target = PvpBattleLogCells::targetsText(first.enemy, 1, group);
  // A counter passes the target's group, a normal attack the hit point change of the first detail.
  if (first.effectSourceType == kEffectSourceCounter) {
    cell->setDetailInfoForCounterNormalAttack(actorText.c_str(), target.c_str(), group);
  } else {
    cell->setDetailInfoForNormalAttack(actorText.c_str(), target.c_str(), first.addHitPoint);
  }
}

void drawSupport(CCBPartsPvpBattleResultCell* cell, const Work::PvpBattleAction& action, const Runs& runs) {
  const auto& details = action.pvpBattleActionDetailList;
  // Support details may be absent although the flag is set; the cell then keeps just what was
  // drawn before.
  if (static_cast<size_t>(runs.supportStart) >= details.size()) return;
  PvpCommon::TActionDetailArchive archive;
  PvpUtil::generateActionDetailArchive(&archive, &action, runs.supportStart, runs.supportStart + runs.support);
  PvpCommon::TCardInfo source;
  // The acting card comes from the first support detail's fromUserCardId, not from the action's
  // actor.
  if (PvpUtil::getTCardInfo(details[static_cast<size_t>(runs.supportStart)].fromUserCardId, &source)) {
    archive.actingCardInfo = &source;
  }
  const std::string targets = runTargets(action, runs.supportStart, runs.support);
  PvpUtil::generateSuportSkillEffect(cell, targets.c_str(), &archive);
}

}  // namespace

std::string PvpBattleLogCells::userName(bool enemy) {
  if (enemy) return record().targetUser.name;
  return Work::MyUserWork::getName();
}

void PvpBattleLogCells::setOwner(CCBPartsPvpBattleResultCell* cell, bool enemy) {
  if (!cell) return;
  cell->setUserName(userName(enemy).c_str());
  if (enemy) {
    const Data::PvpGameData data = record();
    // The name is already set at this point, so an opponent without cards shows the name with the
    // thumbnail unchanged.
    if (data.targetUser.mainPvpCardList.empty()) return;
    const Work::PvpCard& card = data.targetUser.mainPvpCardList.front();
    cell->setThumbInfo(card.cardId, card.limitBreakCount, card.cardBelovedPoint, card.maxCardBelovedPoint);
    return;
  }
  IUserCard partner;
  const std::string partnerId = Work::MyUserWork::getPartnerUserCardId();
  if (partnerId.empty() || !Data::CardDataWork().getIUserCard(&partner, partnerId.c_str())) return;
  cell->setThumbInfo(partner.cardId, partner.limitBreakCount, partner.cardBelovedPoint, partner.maxCardBelovedPoint);
}

std::string PvpBattleLogCells::groupText(bool enemy, int group) {
  char text[96];
  std::snprintf(text, sizeof text, "%s第%d班", party(enemy).c_str(), group);
  return text;
}

std::string PvpBattleLogCells::targetsText(bool enemy, int count, int firstGroup) {
  // Counts of 0 and 1 both name the single group; a count of 3 for the enemy gives "敵パーティ合計3班".
  if (count < 2) return groupText(enemy, firstGroup);
  char text[96];
  std::snprintf(text, sizeof text, "%s合計%d班", party(enemy).c_str(), count);
  return text;
}

int PvpBattleLogCells::groupOf(const char* userCardId) {
  PvpCommon::TCardInfo info;
  return userCardId && PvpUtil::getTCardInfo(userCardId, &info) ? info.dispNo : 0;
}

float PvpBattleLogCells::advance(const CCBPartsPvpBattleResultCell* cell) {
  if (!cell) return 0;
  // The cell's height already covers its first line: 3 lines in a cell of height 60 take 3 * 14 -
  // 14 + 60 = 88.
  return static_cast<float>(cell->getLineCount()) * 14 - 14 + cell->getCellHeight();
}

void PvpBattleLogCells::fillAction(CCBPartsPvpBattleResultCell* cell, const Work::PvpBattleAction& action,
                                   Lines lines) {
  if (!cell) return;
  PvpCommon::TCardInfo actor;
  PvpUtil::getTCardInfo(action.userCardId, &actor);
  cell->setEnemy(action.enemy);
  cell->setThumbInfo(actor.cardId, actor.limitBreakCount, actor.cardBelovedPoint, actor.maxCardBelovedPoint);
  cell->setUserName(userName(action.enemy).c_str());
  const Runs runs = runsOf(action);
  const std::string actorText = groupText(action.enemy, actor.dispNo);
  const bool skill = action.invocationSkill || action.invocationSuperCooperationSkill;
  // With kSkill an action without a skill matches no branch and gets only thumbnail and name.
  if (lines == Lines::kSupport) {
    cell->setDetailInfoFor(actorText.c_str());
  } else if (skill) {
    drawSkill(cell, action, runs, actor, actorText);
  } else if (lines == Lines::kAll) {
    drawPlain(cell, action, actorText);
  }
  if (lines != Lines::kSkill && action.invocationSupportSkill) drawSupport(cell, action, runs);
}

float PvpBattleLogCells::actionRowsHeight(const std::vector<Work::PvpBattleAction>& supportActions,
                                          const std::vector<Work::PvpBattleAction>& skillActions) {
  float height = 0;
  const auto measure = [&height](const std::vector<Work::PvpBattleAction>& actions, Lines lines) {
    const size_t shown = std::min(actions.size(), kShownRows);
    for (size_t i = 0; i < shown; ++i) {
      CCBPartsPvpBattleResultCell* cell = CCBPartsPvpBattleResultCell::createFromCCB();
      if (!cell) continue;
      fillAction(cell, actions[i], lines);
      // A cell with an advance of 88 adds 93; one that could not be created adds neither height
      // nor gap.
      height += advance(cell) + kRowGap;
    }
  };
  measure(supportActions, Lines::kSupport);
  measure(skillActions, Lines::kSkill);
  return height;
}
