// @file The card calculations the card screens share.
#include "Classes/Work/CardWork.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Fills both rows or returns false after logging which one was missing. The order matters, because
// the master row is looked up by the cardId just read. On false, card may already be filled but
// master must not be used.
bool cardRows(const char* userCardId, IUserCard* card, MCard* master) {
  Data::CardDataWork work;
  if (!work.getIUserCard(card, userCardId)) {
    // The check for null is needed because adding a null char pointer to a std::string is
    // undefined.
    engine::errorLine(std::string("no user card ") + (userCardId ? userCardId : "(null)"));
    return false;
  }
  if (!work.getMCard(master, card->cardId)) {
    engine::errorLine("no card master row " + std::to_string(card->cardId));
    return false;
  }
  return true;
}

// The skill filter rows. Row k > 0 keeps the cards with an effect of type k.
constexpr CardWork::SkillFilterInfo kSkillFilters[] = {
  { 1, "全て" },           { 2, "スキル効果1" },   { 3, "スキル効果2" },   { 4, "スキル効果3" },
  { 5, "スキル効果4" },   { 6, "スキル効果5" },   { 7, "スキル効果6" },   { 8, "スキル効果7" },
  { 9, "スキル効果8" },   { 10, "スキル効果9" },  { 11, "スキル効果10" }, { 12, "スキル効果11" },
  { 13, "スキル効果12" }, { 14, "スキル効果13" }, { 15, "スキル効果14" }, { 16, "スキル効果15" },
  { 17, "スキル効果16" }, { 18, "スキル効果17" }, { 19, "スキル効果18" }, { 20, "スキル効果19" },
  { 21, "スキル効果20" }, { 22, "スキル効果21" }, { 23, "スキル効果22" },
};
// Taken from the table, so a new row is counted without an edit here; it is 23 now. The cast to
// int keeps comparisons with a signed index free of sign conversion.
constexpr int kSkillFilterCount = static_cast<int>(sizeof(kSkillFilters) / sizeof(kSkillFilters[0]));

// Returns 0 for an unset id or a missing row. Display types 2 to 23 look for effect types 1 to 22,
// so a 0 matches none of them.
int effectType(Data::CardDataWork& work, int effectId) {
  MCardBattleSkillEffect effect;
  if (effectId == 0 || !work.getMCardBattleSkillEffect(&effect, effectId)) return 0;
  return effect.cardBattleSkillEffectType;
}

}  // namespace

// Counts the whole steps by which the cap has grown. With initial 100, current 150, final 200 and
// step 20, most is 5 and 50 / 20 gives 2. A step of 0 or less returns early and so avoids a
// division by zero, and most is kept at 0 or above because std::clamp needs its low bound not to
// exceed its high one.
int CardWork::calcConvergeCount(int initialMax, int currentMax, int finalMax, int step) {
  if (step <= 0) return 0;
  const int most = std::max(0, (finalMax - initialMax) / step);
  return std::clamp((currentMax - initialMax) / step, 0, most);
}

// A missing master row also gives 0, so the result alone does not tell it from a card that was
// never converged; the log does.
int CardWork::calcConvergeCount(const IUserCard& card) {
  MCard master;
  if (!Data::CardDataWork().getMCard(&master, card.cardId)) {
    engine::errorLine("no card master row " + std::to_string(card.cardId));
    return 0;
  }
  return calcConvergeCount(master.initialMaxCardBelovedPoint, card.maxCardBelovedPoint,
                           master.finalMaxCardBelovedPoint, master.convergeAddMaxCardBelovedPoint);
}

int CardWork::calcLimitConvergeCount(const char* userCardId) {
  IUserCard card;
  MCard master;
  if (!cardRows(userCardId, &card, &master) || master.convergeAddMaxCardBelovedPoint <= 0) return 0;
  // Counts the whole steps still left and drops a remainder: final 200, current 150 and step 20
  // give 2. A cap already past the final one gives 0.
  return std::max(0, (master.finalMaxCardBelovedPoint - card.maxCardBelovedPoint) / master.convergeAddMaxCardBelovedPoint);
}

// Finds the nearest bonus threshold above the current points and within the present cap, whatever
// the row order. With 120 points, a cap of 200 and thresholds 100, 150 and 250, it picks 150 and
// returns 30. A result of 0 means that no threshold is in reach or a row was missing.
int CardWork::calcNextBelovedBonusPoint(const char* userCardId) {
  IUserCard card;
  MCard master;
  if (!cardRows(userCardId, &card, &master)) return 0;
  int nearest = INT_MAX;
  for (const MCardBelovedBonus& row : Data::CardDataWork().getMCardBelovedBonusList(master.cardBelovedBonusId)) {
    const int limen = row.cardBelovedPointLimen;
    if (limen > card.cardBelovedPoint && limen <= card.maxCardBelovedPoint) nearest = std::min(nearest, limen);
  }
  return nearest == INT_MAX ? 0 : nearest - card.cardBelovedPoint;
}

int CardWork::calcNextFinalMaxBelovedPoint(const char* userCardId) {
  IUserCard card;
  MCard master;
  if (!cardRows(userCardId, &card, &master)) return 0;
  // Measures up to the final cap, not the card's present one, so the result can include points
  // that need a converge first.
  return std::max(0, master.finalMaxCardBelovedPoint - card.cardBelovedPoint);
}

ZelvothCommon::EThumbStatusType CardWork::getNextCommonCardThumbStatusType(ZelvothCommon::EThumbStatusType type) {
  using namespace ZelvothCommon;
  switch (type) {
    case kThumbStatusNone: return kThumbStatusLevel;
    case kThumbStatusLevel: return kThumbStatusSkillLevel;
    case kThumbStatusSkillLevel: return kThumbStatusAttack;
    case kThumbStatusAttack: return kThumbStatusDefence;
    case kThumbStatusDefence: return kThumbStatusTotal;
    case kThumbStatusTotal: return kThumbStatusCost;
    case kThumbStatusCost: return kThumbStatusBeloved;
    // Closes the cycle from kThumbStatusBeloved back to kThumbStatusNone, and also catches values
    // without a case. A new status needs its own case and a link from the one before it.
    default: return kThumbStatusNone;
  }
}

int CardWork::getCommonSkillFilterCount() { return kSkillFilterCount; }

CardWork::SkillFilterInfo CardWork::getCommonSkillFilterInfo(int index) {
  // An index out of range gives the first row, so the caller gets a usable entry and the table is
  // not read past its end.
  if (index < 0 || index >= kSkillFilterCount) return kSkillFilters[0];
  return kSkillFilters[index];
}

bool CardWork::checkSkillEffectType(int displayType, int effectType1, int effectType2) {
  if (displayType == kSkillFilterAll) return true;
  const bool hasRow = std::any_of(std::begin(kSkillFilters), std::end(kSkillFilters),
                                  [displayType](const SkillFilterInfo& row) { return row.displayType == displayType; });
  // A display type without a table row filters nothing, so an unknown value shows the cards
  // instead of hiding them all.
  if (!hasRow) return true;
  // Display types are one above effect types: display type 5 looks for effect type 4, and a match
  // in either slot is enough.
  const int wanted = displayType - 1;
  return effectType1 == wanted || effectType2 == wanted;
}

bool CardWork::checkSkillEffectType(const IUserCard& card, int displayType) {
  if (displayType == kSkillFilterAll) return true;
  Data::CardDataWork work;
  MCardEvolution evolution;
  MCardBattleSkill skill;
  // The lookups form a chain: card id and limit break count give the evolution, which gives the
  // skill, which gives the effects. Each needs the result of the one before, so they can't be
  // reordered.
  work.getMCardEvolution(&evolution, card.cardId, card.limitBreakCount);
  work.getMCardBattleSkill(&skill, evolution.cardBattleSkillId);
  // A raised effect replaces the skill's own, and each slot decides for itself. With raised ids 0
  // and 77, slot 1 keeps the skill's effect and slot 2 uses 77.
  const int effect1Id = card.raiseSkillEffect1Id != 0 ? card.raiseSkillEffect1Id : skill.cardBattleSkillEffect1Id;
  const int effect2Id = card.raiseSkillEffect2Id != 0 ? card.raiseSkillEffect2Id : skill.cardBattleSkillEffect2Id;
  return checkSkillEffectType(displayType, effectType(work, effect1Id), effectType(work, effect2Id));
}

}  // namespace Work
