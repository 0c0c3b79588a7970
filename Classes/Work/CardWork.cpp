// @file The card calculations the card screens share.
#include "Classes/Work/CardWork.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

bool cardRows(const char* userCardId, IUserCard* card, MCard* master) {
  Data::CardDataWork work;
  if (!work.getIUserCard(card, userCardId)) {
    engine::errorLine(std::string("no user card ") + (userCardId ? userCardId : "(null)"));
    return false;
  }
  if (!work.getMCard(master, card->cardId)) {
    engine::errorLine("no card master row " + std::to_string(card->cardId));
    return false;
  }
  return true;
}

}  // namespace

int CardWork::calcConvergeCount(int initialMax, int currentMax, int finalMax, int step) {
  if (step <= 0) return 0;
  const int most = std::max(0, (finalMax - initialMax) / step);
  return std::clamp((currentMax - initialMax) / step, 0, most);
}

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
  return std::max(0, (master.finalMaxCardBelovedPoint - card.maxCardBelovedPoint) / master.convergeAddMaxCardBelovedPoint);
}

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
    default: return kThumbStatusNone;
  }
}

}  // namespace Work
