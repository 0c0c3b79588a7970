// @file The replay of a decided raid boss fight without a scene.
#include "Classes/ccb/scene/raid/RaidBossReplay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Classes/Work/RaidWork.h"
#include "data/work/CardDataWork.h"

namespace {

// Plays back a recorded boss fight one step at a time and keeps the HP, counters and indices that
// go with it. start loads a record; turnExec then returns the step for the current detail, and
// nextDetail moves on by one. The position is a turn, an action and a detail index, and after a
// turn's last action turnEndStep walks through its end effects before the next turn begins.
// bossStep changes the deck's HP itself, while boss damage and deck recovery are applied through
// applyBossValue and recoverDeck. skipToLast jumps to the final numbers without playing the steps.
const char* const kBadgeSixTime = "CCBPartsRaidBossMojiSixTime";
const char* const kBadgeKizuna = "CCBPartsRaidBossMojiKizuna";
const char* const kBadgeSpecial = "CCBPartsRaidBossMojiTokkouBonus";
const char* const kBadgeSub = "CCBPartsRaidBossMojiKouretsu";
const char* const kBadgeFever = "CCBPartsRaidBossMojiToubatsu";
const char* const kBadgeMiniVoth = "CCBPartsRaidBossMinivoth";
const char* const kDefaultTurnMax = "2";

// `hp` moved by `value` (negative for damage), never below 0.
unsigned int moved(unsigned int hp, int value) {
  if (value >= 0) return hp + static_cast<unsigned int>(value);
  const unsigned int damage = static_cast<unsigned int>(-static_cast<long long>(value));
  return damage >= hp ? 0u : hp - damage;
}

}  // namespace

void RaidBossReplay::start(Work::APIRaidBossExecuteParam record, std::vector<IUserCard> deckCards,
                           unsigned int bossHpMax) {
  // Taken by value: the record and cards may be this replay's own.
  const bool rescue = m_rescue;
  *this = RaidBossReplay();
  m_rescue = rescue;
  m_record = std::move(record);
  m_deckCards = std::move(deckCards);
  const unsigned int before = m_record.remainBeforeHp > 0 ? static_cast<unsigned int>(m_record.remainBeforeHp) : 0u;
  m_bossHp = before;
  // Without its level row the boss's maximum is the HP it starts with (at least 1), so the gauge,
  // the label and the stages stay defined.
  m_bossHpMax = bossHpMax > 0 ? bossHpMax : (before > 0 ? before : 1u);
  m_deckHpMax = m_record.userDeckMaxHp > 0 ? static_cast<unsigned int>(m_record.userDeckMaxHp) : 0u;
  m_deckHp = m_deckHpMax;
}

// Checks the turn and action indices only; the detail index is checked by currentDetail. False
// also marks the end of the record.
bool RaidBossReplay::isValidTurn() const {
  if (m_turnIndex < 0 || m_turnIndex >= turnCount()) return false;
  const auto& actions = m_record.raidBossBattleTurnList[m_turnIndex].raidBossBattleActionList;
  return m_actionIndex >= 0 && m_actionIndex < static_cast<int>(actions.size());
}

// Moves to the next action and returns true only when that meant leaving the turn. In a turn of
// three actions, action 1 goes to 2 with false; from 2 it goes to action 0 of the following turn
// with true.
bool RaidBossReplay::incrementTurn() {
  if (m_turnIndex >= 0 && m_turnIndex < turnCount()) {
    const auto& actions = m_record.raidBossBattleTurnList[m_turnIndex].raidBossBattleActionList;
    if (m_actionIndex + 1 < static_cast<int>(actions.size())) {
      ++m_actionIndex;
      return false;
    }
  }
  m_actionIndex = 0;
  ++m_turnIndex;
  return true;
}

// The pointer leads into m_record and is good until start replaces the record.
const Work::RaidBossBattleAction* RaidBossReplay::currentAction() const {
  if (!isValidTurn()) return nullptr;
  return &m_record.raidBossBattleTurnList[m_turnIndex].raidBossBattleActionList[m_actionIndex];
}

const Work::RaidBossBattleActionDetail* RaidBossReplay::currentDetail() const {
  const Work::RaidBossBattleAction* action = currentAction();
  if (!action || m_detailIndex < 0) return nullptr;
  const auto& details = action->raidBossBattleActionDetailList;
  return m_detailIndex < static_cast<int>(details.size()) ? &details[m_detailIndex] : nullptr;
}

// Cards beyond kSlotCount are not searched, so a result is either a slot that can be shown or
// kNoSlot.
int RaidBossReplay::slotOf(const char* userCardId) const {
  if (!userCardId) return kNoSlot;
  const int count = static_cast<int>(m_deckCards.size());
  for (int slot = 0; slot < count && slot < kSlotCount; ++slot) {
    if (std::strcmp(m_deckCards[slot].userCardId, userCardId) == 0) return slot;
  }
  return kNoSlot;
}

RaidBossReplay::Step RaidBossReplay::turnExec() {
  // Loops rather than recursing over actions without details and silent turn ends.
  for (;;) {
    if (!isValidTurn()) return Step::kEnd;
    const Work::RaidBossBattleAction action = *currentAction();
    if (m_detailIndex < static_cast<int>(action.raidBossBattleActionDetailList.size())) return actionStep(action);
    m_detailIndex = 0;
    if (!incrementTurn()) continue;
    // incrementTurn has already moved on, but the end effects belong to the turn just finished, so
    // the index steps back until turnEndStep is through with them.
    --m_turnIndex;
    return turnEndStep();
  }
}

// Returns one step for each status with an effect to show and resumes at the next status when
// called again. After the last status it goes on with the next turn's first step.
RaidBossReplay::Step RaidBossReplay::turnEndStep() {
  for (;;) {
    if (m_turnEndStatus > kLastTurnEndStatus) {
      // Makes up for the step back in turnExec or bossStep; the action index is already 0 from
      // incrementTurn.
      ++m_turnIndex;
      m_detailIndex = 0;
      m_turnEndStatus = 0;
      return turnExec();
    }
    const int status = m_turnEndStatus;
    int sum = 0;
    if (m_turnIndex >= 0 && m_turnIndex < turnCount()) {
      sum = Work::RaidWork::getTurnEndActionSum(
                m_record.raidBossBattleTurnList[m_turnIndex].raidBossBattleTurnEndActionList, status)
                .value;
    }
    // Counted up before any return, or the next call would yield the same status again.
    ++m_turnEndStatus;
    if (sum == 0) continue;
    // In the rescue fight a positive sum is turned into damage: 50 becomes -50, the sign moved
    // takes as a loss.
    if (m_rescue && status == kStatusContinuousDamage && sum > 0) sum = -sum;
    m_turnEndValue = sum;
    if (status == kStatusContinuousDamage) return Step::kTurnEndDamage;
    if (status == kStatusRecovery) return Step::kTurnEndRecovery;
    // Another status has no effect to show: the next status follows at once.
  }
}

RaidBossReplay::Step RaidBossReplay::nextDetail() {
  ++m_detailIndex;
  return turnExec();
}

RaidBossReplay::Step RaidBossReplay::actionStep(const Work::RaidBossBattleAction& action) {
  m_detailCount = static_cast<int>(action.raidBossBattleActionDetailList.size());
  // Set afresh from the action for each detail, so playerStep decides by the current action and
  // not by an earlier one.
  m_supportPending = action.invocationSupportSkill;
  return action.enemy ? bossStep(action) : playerStep(action);
}

// Picks the step from the detail's position. An action with skill and support and three details
// gives kSkillPlate, kSkillFollowUp and kSupportPlate; with two details the second is the support,
// as there is no follow-up. Only the skill plate and the plain hit raise the attack count.
RaidBossReplay::Step RaidBossReplay::playerStep(const Work::RaidBossBattleAction& action) {
  if (m_detailCount == 3) m_skillFollowUp = true;
  if (m_detailCount == 2) m_skillFollowUp = !action.invocationSupportSkill;
  if (action.invocationSkill && m_detailIndex == 0) {
    ++m_attackCount;
    return Step::kSkillPlate;
  }
  if (m_skillFollowUp && m_detailIndex == 1) return Step::kSkillFollowUp;
  const bool supportDetail = m_detailIndex == (m_skillFollowUp ? 2 : 1);
  // Covers an action that opens with its support skill: its first detail already carries an effect
  // id.
  const bool supportFirst = m_detailIndex == 0 && action.raidBossBattleActionDetailList[0].cardBattleSkillEffectId > 0;
  if (m_supportPending && (supportDetail || supportFirst)) {
    m_skillFollowUp = false;
    m_supportPending = false;
    return Step::kSupportPlate;
  }
  ++m_attackCount;
  return Step::kPlayerHit;
}

RaidBossReplay::Step RaidBossReplay::bossStep(const Work::RaidBossBattleAction& action) {
  const auto& details = action.raidBossBattleActionDetailList;
  // turnExec calls this only while the detail index lies inside the list, so there is at least one
  // detail.
  m_targetCardIndex = slotOf(details[0].toUserCardId);
  // Must be read before incrementTurn, after which currentDetailValue would look at another
  // action.
  m_deckHp = moved(m_deckHp, currentDetailValue());
  if (incrementTurn()) {
    // Stays on the finished turn, as turnExec does, so that turnEndStep reads the right end
    // effects; here they start from status 1.
    --m_turnIndex;
    m_turnEndStatus = 1;
  }
  return Step::kBossHit;
}

// The win is tested first, so a boss and a deck both at 0 when the record ends count as a win.
// With turns left, a boss at 0 goes on as long as the deck has HP. A record that ends with boss HP
// left is a loss.
RaidBossReplay::Outcome RaidBossReplay::checkEnd() const {
  const bool valid = isValidTurn();
  if (m_bossHp == 0 && !valid) return Outcome::kWin;
  if (m_deckHp == 0 || !valid) return Outcome::kLose;
  return Outcome::kGoOn;
}

void RaidBossReplay::applyBossValue(int value) { m_bossHp = moved(m_bossHp, value); }

int RaidBossReplay::currentDetailValue() const {
  const Work::RaidBossBattleActionDetail* detail = currentDetail();
  return detail ? detail->addHitPoint : 0;
}

void RaidBossReplay::recoverDeck(int value) {
  const unsigned int hp = moved(m_deckHp, value);
  m_deckHp = hp > m_deckHpMax ? m_deckHpMax : hp;
}

// Adds icons by the share of HP lost and takes none away, so a recovery keeps those already shown.
// With 300 of 1000 left the loss is 0.7, which shows bottom and center but not top.
RaidBossReplay::RescueIcons RaidBossReplay::updateIcons(RescueIcons shown, unsigned int hpMax, unsigned int hp) {
  if (hp == 0) return RescueIcons { true, true, true };
  // Avoids dividing by zero below.
  if (hpMax == 0) return shown;
  const float progress = 1.0f - static_cast<float>(hp) / static_cast<float>(hpMax);
  if (progress < 0.45f) return shown;
  shown.bottom = true;
  if (progress < 0.65f) return shown;
  shown.center = true;
  if (progress < 0.78f) return shown;
  shown.top = true;
  return shown;
}

// Returns the stages newly reached and remembers the lowest, so each is reported once. With
// m_breakStage still above 70 and 450 of 1000 HP, it returns 70 and 50; a second call at the same
// HP returns nothing.
std::vector<int> RaidBossReplay::passBreakStages() {
  static const int kStages[] = { 70, 50, 30 };
  std::vector<int> passed;
  const float hp = static_cast<float>(m_bossHp);
  const float max = static_cast<float>(m_bossHpMax);
  for (int stage : kStages) {
    if (m_breakStage <= stage) continue;
    // The stages descend, so once one is not reached the lower ones cannot be either.
    if (hp > max * (static_cast<float>(stage) / 100.0f)) break;
    m_breakStage = stage;
    passed.push_back(stage);
  }
  return passed;
}

RaidBossReplay::Effect RaidBossReplay::effectOf(int effectType, bool supportSkill) {
  switch (effectType) {
    case 7: case 8: case 11: case 14: return Effect::kSkillDamage;
    case 9: case 10: case 15: case 16: case 17: return Effect::kRecovery;
    case 1: case 2: case 3: case 4: case 5: case 6: return Effect::kBuff;
    // An unlisted type depends on who used it: 12 counts as skill damage for a support skill and
    // as no effect otherwise.
    default: return supportSkill ? Effect::kSkillDamage : Effect::kNone;
  }
}

UserCardInfo RaidBossReplay::createUserCardInfo(const Work::RaidBossBattleAction& action) const {
  UserCardInfo info;
  IUserCard card;
  // When the card is not found its fields keep their defaults, but the effect ids below are still
  // collected.
  if (Data::CardDataWork().getIUserCard(&card, action.userCardId)) {
    info.userCardId = card.userCardId;
    info.cardId = card.cardId;
    info.limitBreakCount = card.limitBreakCount;
    info.skillLevel = card.skillLevel;
  }
  const auto& details = action.raidBossBattleActionDetailList;
  for (size_t i = 0; i < details.size(); ++i) {
    const int id = details[i].cardBattleSkillEffectId;
    if (id == 0) continue;
    // With support active the last detail belongs to the support skill. Ids 5, 0 and 9 with both
    // flags set put 5 in the battle list and 9 in the support list; the 0 is skipped.
    if (action.invocationSupportSkill && i + 1 == details.size()) {
      info.cardSupportSkillEffectIdList.push_back(id);
    } else if (action.invocationSkill) {
      info.cardBattleSkillEffectIdList.push_back(id);
    }
  }
  return info;
}

void RaidBossReplay::skipToLast() {
  // Signed and wide, so the sum may dip below zero on the way and is cut only at the end: 100 -
  // 150 + 80 gives 30, where cutting at each step would give 80.
  long long deck = m_deckHpMax;
  int count = 0;
  for (const Work::RaidBossBattleTurn& turn : m_record.raidBossBattleTurnList) {
    for (const Work::RaidBossBattleAction& action : turn.raidBossBattleActionList) {
      for (const Work::RaidBossBattleActionDetail& detail : action.raidBossBattleActionDetailList) {
        // A player's detail changes the deck only when it names one of the cards as its target;
        // otherwise its value is meant for the boss.
        if (action.enemy || detail.toUserCardId[0] != '\0') deck += detail.addHitPoint;
      }
      if (!action.enemy && !action.invocationSupportSkill) ++count;
    }
    // The rescue fight's total leaves the turn-end recoveries out.
    for (const Work::TurnEndAction& end : turn.raidBossBattleTurnEndActionList) {
      if (m_rescue) break;
      if (end.pvpStatusType == kStatusRecovery) deck += std::llabs(static_cast<long long>(end.value));
    }
  }
  m_deckHp = deck > 0 ? static_cast<unsigned int>(deck) : 0u;
  // Taken from the record's final value and not summed up like the deck's HP.
  m_bossHp = m_record.remainHp > 0 ? static_cast<unsigned int>(m_record.remainHp) : 0u;
  m_attackCount = count;
}

// The order of the checks is the order of the badges in the result.
std::vector<std::string> RaidBossReplay::bonusBadges(const Work::APIRaidBossExecuteParam& record) {
  std::vector<std::string> badges;
  if (record.fullAttackFlg) badges.emplace_back(kBadgeSixTime);
  if (isEnableBonus(record, "KIZUNA_BURST")) badges.emplace_back(kBadgeKizuna);
  if (isEnableBonus(record, "SPECIAL_CARD")) badges.emplace_back(kBadgeSpecial);
  if (isEnableBonus(record, "SUB_CARD")) badges.emplace_back(kBadgeSub);
  if (record.feverTimeFlg) badges.emplace_back(kBadgeFever);
  if (isEnableBonus(record, "MINIVOTH")) badges.emplace_back(kBadgeMiniVoth);
  return badges;
}

// Looks through the main cards only and stops at the first match; type must not be null, as it
// goes straight to strcmp.
bool RaidBossReplay::isEnableBonus(const Work::APIRaidBossExecuteParam& record, const char* type) {
  for (const Work::RaidBossBattleFrontCard& card : record.raidBossBattleDeck.mainRaidBossBattleCardList) {
    for (const Work::RaidBossBattleCardBonus& bonus : card.raidBossBattleCardBonusList) {
      if (std::strcmp(bonus.battleBonusType, type) == 0) return true;
    }
  }
  return false;
}

// A null setting falls back to "2", so 5 front members give 10. Text that does not start with a
// number makes atoi return 0 and with it the whole result.
int RaidBossReplay::attackCountDenominator(const char* turnMaxConfig, int frontMembers) {
  return std::atoi(turnMaxConfig ? turnMaxConfig : kDefaultTurnMax) * frontMembers;
}

std::string RaidBossReplay::hpLabel(unsigned int hp, unsigned int hpMax) {
  // Two 32-bit values need at most 10 digits each, so with the slash and the terminator 22 bytes
  // are enough.
  char text[32];
  std::snprintf(text, sizeof text, "%u/%u", hp, hpMax);
  return text;
}

int RaidBossReplay::attackEffectType(bool skill) const {
  // A skill takes precedence over the record's full-attack flag.
  if (skill) return 2;
  return m_record.fullAttackFlg ? 1 : 0;
}
