// @file The PvP work object's builders: the battle answers of PvP, wish and guild battles as the one replay record.
#include "Classes/Work/PvpWork/PvpWork.h"

namespace Work {

namespace {

// ---- the guild battle's short-key records, member by member ----

BattleCardBonus bonusFrom(const GvgBattleCardBonus& source) {
  // The guild records use short keys, so members are matched by hand here and in the functions
  // below. A member without a line keeps its default in the replay record.
  BattleCardBonus bonus;
  setBattleText(bonus.pvpBattleBonusType, source.bt);
  bonus.addOffense = source.ao;
  bonus.addDefense = source.ad;
  bonus.addHitPoint = source.ah;
  return bonus;
}

// Used by cardFrom for the back cards nested in a main card. The deck's separate list of back
// members goes through simpleCardFrom and ends up as the smaller SimpleCard.
BattleSubCard subCardFrom(const GvgBattleSubCard& source) {
  BattleSubCard card;
  card.enemy = source.e;
  card.userCardId = source.uci;
  card.cardId = source.ci;
  card.limitBreakCount = source.lb;
  card.dispNo = source.dn;
  card.lineNo = source.ln;
  card.belovedPoint = source.lp;
  card.cardBelovedPoint = source.clp;
  card.maxCardBelovedPoint = source.mclp;
  card.skillLevel = source.sl;
  card.cardBattleSkillId = source.si;
  card.cardBattleSkillEffectIdList = source.seil;
  card.cardSupportSkillId = source.ssi;
  card.cardSupportSkillEffectIdList = source.sseil;
  card.cardFeatureId = source.cfi;
  return card;
}

// The guild counterpart of the base-class copy in generateBattleDeck for PvP decks. A member newly
// added to the battle card reaches PvP replays through that copy, but guild replays need a line
// here.
BattleCard cardFrom(const GvgBattleCard& source) {
  BattleCard card;
  card.enemy = source.e;
  setBattleText(card.userCardId, source.uci);
  card.cardId = source.ci;
  card.limitBreakCount = source.lb;
  card.baseOffense = source.bo;
  card.baseDefense = source.bd;
  card.baseHitPoint = source.bh;
  // Bonuses are converted one by one in the answer's order, as their record type differs from the
  // replay's.
  for (const GvgBattleCardBonus& bonus : source.bl) card.pvpBattleCardBonusList.push_back(bonusFrom(bonus));
  card.belovedPoint = source.lp;
  card.skillLevel = source.sl;
  card.cardBattleSkillId = source.si;
  card.cardBattleSkillEffectIdList = source.seil;
  card.cardFeatureId = source.cfi;
  card.lastOffense = source.lo;
  card.lastDefense = source.ld;
  card.lastHitPoint = source.lh;
  card.maxHitPoint = source.mh;
  // The nested back cards stay attached to their main card and keep their order, so code that
  // walks a card and then its back cards works for guild battles too.
  for (const GvgBattleSubCard& sub : source.bsl) card.pvpBattleSubCardList.push_back(subCardFrom(sub));
  card.dispNo = source.dn;
  card.lineNo = source.ln;
  card.cardBelovedPoint = source.clp;
  card.maxCardBelovedPoint = source.mclp;
  card.cardSupportSkillId = source.ssi;
  card.cardSupportSkillEffectIdList = source.sseil;
  return card;
}

// A guild deck's back member carries no beloved points.
SimpleCard simpleCardFrom(const GvgCard& source) {
  SimpleCard card;
  setBattleText(card.userCardId, source.uci);
  card.cardId = source.ci;
  // This record keeps the count under bc, whereas the battle cards above keep it under lb.
  card.limitBreakCount = source.bc;
  return card;
}

// A PvP deck's back member; its own back-member list is dropped.
SimpleCard simpleCardFrom(const PvpCard& source) {
  SimpleCard card;
  setBattleText(card.userCardId, source.userCardId);
  card.cardId = source.cardId;
  card.limitBreakCount = source.limitBreakCount;
  card.cardBelovedPoint = source.cardBelovedPoint;
  card.maxCardBelovedPoint = source.maxCardBelovedPoint;
  return card;
}

// One of two overloads chosen by the source's record type. Both yield the same replay detail, so
// code reading the replay need not know which kind of battle it came from.
BattleActionDetail detailFrom(const GvgBattleActionDetail& source) {
  BattleActionDetail detail;
  detail.enemy = source.e;
  setBattleText(detail.toUserCardId, source.uci);
  setBattleText(detail.fromUserCardId, source.fuci);
  detail.cardBattleSkillEffectId = source.sei;
  detail.addOffense = source.ao;
  detail.addDefense = source.ad;
  detail.addHitPoint = source.ah;
  detail.effectSourceType = source.est;
  setBattleText(detail.sourceUserCardId, source.suci);
  // The values are filled in by position, so the order in these braces has to follow the member
  // order of AddStatus; the same holds for RecoveredStatus below.
  for (const GvgAddStatus& status : source.asl) detail.addStatusList.push_back(AddStatus { status.pst, status.atc });
  for (const GvgRecoveredStatus& status : source.rsl) {
    detail.recoveredStatusList.push_back(RecoveredStatus { status.pst, status.sf });
  }
  return detail;
}

BattleActionDetail detailFrom(const PvpBattleActionDetail& source) {
  BattleActionDetail detail;
  detail.enemy = source.enemy;
  setBattleText(detail.toUserCardId, source.toUserCardId);
  setBattleText(detail.fromUserCardId, source.fromUserCardId);
  detail.cardBattleSkillEffectId = source.cardBattleSkillEffectId;
  detail.addOffense = source.addOffense;
  detail.addDefense = source.addDefense;
  detail.addHitPoint = source.addHitPoint;
  detail.effectSourceType = source.effectSourceType;
  setBattleText(detail.sourceUserCardId, source.sourceUserCardId);
  // The PvP answer already uses the replay's status types, so both lists are copied whole where
  // the guild overload converts entry by entry.
  detail.addStatusList = source.addStatusList;
  detail.recoveredStatusList = source.recoveredStatusList;
  return detail;
}

BattleAction actionFrom(const GvgBattleAction& source) {
  BattleAction action;
  action.enemy = source.e;
  setBattleText(action.userCardId, source.uci);
  action.invocationSkill = source.is;
  action.invocationSupportSkill = source.iss;
  action.invocationSuperCooperationSkill = source.iscs;
  action.superCooperationSkillId = source.scsi;
  // The list type of the source selects the guild overload of generateBattleDetailList, which
  // calls detailFrom for each entry. The action starts with an empty detail list, so appending
  // gives exactly the source's details.
  PvpWork::generateBattleDetailList(&action.pvpBattleActionDetailList, &source.adl);
  return action;
}

BattleAction actionFrom(const PvpBattleAction& source) {
  BattleAction action;
  action.enemy = source.enemy;
  setBattleText(action.userCardId, source.userCardId);
  action.invocationSkill = source.invocationSkill;
  action.invocationSupportSkill = source.invocationSupportSkill;
  action.invocationSuperCooperationSkill = source.invocationSuperCooperationSkill;
  action.superCooperationSkillId = source.superCooperationSkillId;
  PvpWork::generateBattleDetailList(&action.pvpBattleActionDetailList, &source.pvpBattleActionDetailList);
  return action;
}

// Cooperation actions name a set of cards instead of one acting card; their details take the same
// path as those of ordinary actions.
BattleCooperationSkillAction cooperationFrom(const GvgBattleCooperationSkillAction& source) {
  BattleCooperationSkillAction action;
  action.enemy = source.e;
  action.userCardIdSet = source.ucl;
  action.cooperationSkillId = source.csi;
  PvpWork::generateBattleDetailList(&action.pvpBattleActionDetailList, &source.adl);
  return action;
}

BattleCooperationSkillAction cooperationFrom(const PvpBattleCooperationSkillAction& source) {
  BattleCooperationSkillAction action;
  action.enemy = source.enemy;
  action.userCardIdSet = source.userCardIdSet;
  action.cooperationSkillId = source.cooperationSkillId;
  PvpWork::generateBattleDetailList(&action.pvpBattleActionDetailList, &source.pvpBattleActionDetailList);
  return action;
}

// The PvP and wish answers share their battle members under the same names.
template <class Answer>
void buildFromLongKeys(BattleExecuteParam* out, const Answer& answer, int responseUserId) {
  // The user id comes in as a parameter because the callers take it from different members: the
  // PvP answer gives userId, the wish answer targetUserId.
  out->userId = responseUserId;
  BattleDeck user;
  // generateBattleDeck appends to the card lists, so each deck is built in a fresh local and then
  // assigned. That replaces whatever deck the record held instead of lengthening it.
  PvpWork::generateBattleDeck(&user, &answer.userPvpBattleDeck);
  out->userPvpBattleDeck = user;
  BattleDeck target;
  PvpWork::generateBattleDeck(&target, &answer.targetUserPvpBattleDeck);
  out->targetUserPvpBattleDeck = target;
  // The turn and cooperation lists, unlike the decks, are appended straight to the record. A
  // record that already holds 3 turns would have 7 after a battle of 4, so callers pass a fresh
  // one.
  PvpWork::generateBattleTurnList(&out->pvpBattleTurnList, &answer.pvpBattleTurnList);
  PvpWork::generateCooperationSkillActionList(&out->cooperationSkillActionList, &answer.cooperationSkillActionList);
  PvpWork::generateCooperationSkillActionList(&out->targetCooperationSkillActionList,
                                              &answer.targetCooperationSkillActionList);
  out->win = answer.win;
}

}  // namespace

// With a null on either side the record stays as it was; the caller is not told, since nothing is
// returned.
void PvpWork::generateBattleExcuteParam(BattleExecuteParam* out, const ApiPvpBattleExecuteParam* answer) {
  if (!out || !answer) return;
  buildFromLongKeys(out, *answer, answer->userId);
}

void PvpWork::generateBattleExcuteParam(BattleExecuteParam* out, const ApiWishQuestPvpExecuteParam* answer) {
  if (!out || !answer) return;
  // The replay's userId is the target's id here, while the decks keep their sides:
  // userPvpBattleDeck is still built from the answer's user deck.
  buildFromLongKeys(out, *answer, answer->targetUserId);
}

void PvpWork::generateBattleExcuteParam(BattleExecuteParam* out, const APIGvgBattleParam* answer) {
  if (!out || !answer) return;
  // The guild answer holds its battle one level down, in gs. The steps then follow
  // buildFromLongKeys, which cannot be reused because the member names differ.
  const GvgBattleStatus& battle = answer->gs;
  out->userId = battle.tui;
  BattleDeck user;
  // Fresh locals are used for the same reason as in buildFromLongKeys, and the lists below
  // likewise expect an empty record.
  generateBattleDeck(&user, &battle.ud);
  out->userPvpBattleDeck = user;
  BattleDeck target;
  generateBattleDeck(&target, &battle.tud);
  out->targetUserPvpBattleDeck = target;
  generateBattleTurnList(&out->pvpBattleTurnList, &battle.gtl);
  generateCooperationSkillActionList(&out->cooperationSkillActionList, &battle.csl);
  generateCooperationSkillActionList(&out->targetCooperationSkillActionList, &battle.tcl);
  out->win = battle.w;
}

void PvpWork::generateBattleDeck(BattleDeck* out, const PvpBattleDeck* deck) {
  if (!out || !deck) return;
  for (const PvpBattleCard& source : deck->mainPvpBattleCardList) {
    BattleCard card;
    // Assigns through the PvpBattleCard base, so all members of the source are copied at once, and
    // whatever BattleCard adds to them keeps its default.
    static_cast<PvpBattleCard&>(card) = source;
    out->mainPvpBattleCardList.push_back(card);
  }
  // The deck's back members are reduced to SimpleCard, unlike the back cards nested in a main
  // card, which came along with the copy above.
  for (const PvpCard& source : deck->subPvpCardList) out->subPvpCardList.push_back(simpleCardFrom(source));
  out->leaderMinivothCharacterId = deck->leaderMinivothCharacterId;
  out->subMinivothCharacterIdList = deck->subMinivothCharacterIdList;
}

// A guild deck without a leader (-1 in the answer) reads 0, as a PvP deck does.
void PvpWork::generateBattleDeck(BattleDeck* out, const GvgBattleDeck* deck) {
  if (!out || !deck) return;
  for (const GvgBattleCard& source : deck->mcl) out->mainPvpBattleCardList.push_back(cardFrom(source));
  for (const GvgCard& source : deck->scl) out->subPvpCardList.push_back(simpleCardFrom(source));
  // Any negative number becomes 0, not just -1; a leader id of 7 stays 7. The list of the other
  // character ids is copied without such a change.
  out->leaderMinivothCharacterId = deck->lmci < 0 ? 0 : deck->lmci;
  out->subMinivothCharacterIdList = deck->smcil;
}

// Appends one replay turn per source turn in the answer's order, which is the order
// getSuperCooperationSerifMap relies on when a later action replaces an earlier one. A null on
// either side leaves the output unchanged.
void PvpWork::generateBattleTurnList(std::vector<BattleTurn>* out, const std::vector<PvpBattleTurn>* turns) {
  if (!out || !turns) return;
  for (const PvpBattleTurn& source : *turns) {
    BattleTurn turn;
    for (const PvpBattleAction& action : source.pvpBattleActionList) turn.pvpBattleActionList.push_back(actionFrom(action));
    // Turn-end entries have the same type in the answer and the replay, so they are copied whole,
    // with both sides mixed; getTurnEndActionList separates them later.
    turn.turnEndActionList = source.turnEndActionList;
    out->push_back(turn);
  }
}

// The guild overload differs in the source's member names alone; actionFrom resolves to the guild
// version through the element type.
void PvpWork::generateBattleTurnList(std::vector<BattleTurn>* out, const std::vector<GvgBattleTurn>* turns) {
  if (!out || !turns) return;
  for (const GvgBattleTurn& source : *turns) {
    BattleTurn turn;
    for (const GvgBattleAction& action : source.al) turn.pvpBattleActionList.push_back(actionFrom(action));
    turn.turnEndActionList = source.tl;
    out->push_back(turn);
  }
}

// Called for ordinary and cooperation actions alike, so a change to how details are copied reaches
// both. It appends without clearing.
void PvpWork::generateBattleDetailList(std::vector<BattleActionDetail>* out,
                                       const std::vector<PvpBattleActionDetail>* details) {
  if (!out || !details) return;
  for (const PvpBattleActionDetail& detail : *details) out->push_back(detailFrom(detail));
}

void PvpWork::generateBattleDetailList(std::vector<BattleActionDetail>* out,
                                       const std::vector<GvgBattleActionDetail>* details) {
  if (!out || !details) return;
  for (const GvgBattleActionDetail& detail : *details) out->push_back(detailFrom(detail));
}

// Called once for each side, with a separate output list; the entries keep their own enemy flag as
// well.
void PvpWork::generateCooperationSkillActionList(std::vector<BattleCooperationSkillAction>* out,
                                                 const std::vector<PvpBattleCooperationSkillAction>* actions) {
  if (!out || !actions) return;
  for (const PvpBattleCooperationSkillAction& action : *actions) out->push_back(cooperationFrom(action));
}

void PvpWork::generateCooperationSkillActionList(std::vector<BattleCooperationSkillAction>* out,
                                                 const std::vector<GvgBattleCooperationSkillAction>* actions) {
  if (!out || !actions) return;
  for (const GvgBattleCooperationSkillAction& action : *actions) out->push_back(cooperationFrom(action));
}

// Copies the matching entries and leaves the input alone. With enemy flags true, false, true,
// asking for the opponent gives the first and third entry, and asking for the player the second; a
// side without entries gives an empty list.
std::vector<TurnEndAction> PvpWork::getTurnEndActionList(const std::vector<TurnEndAction>& actions, bool enemy) {
  std::vector<TurnEndAction> side;
  for (const TurnEndAction& action : actions) {
    if (action.enemy == enemy) side.push_back(action);
  }
  return side;
}

}  // namespace Work
