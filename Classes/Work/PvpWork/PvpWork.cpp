// @file The PvP work object's requests and how their answers are stored.
#include "Classes/Work/PvpWork/PvpWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/MyUserData.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;
// Compared with the battle type in the battle answer; it decides whether the season rank is
// stored.
constexpr int kBattleTypeSeason = 5;

// The shared generator builds the request dictionaries; sendRequest pairs each with its API
// number.
Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }



// The deck numbers count only when the answer's flag is set. A row gets the deck number and the
// player's own user id, and its other members keep their defaults.
void storeUnlockedSeasonDecks(const SeasonPvpResult& result) {
  if (!result.unlockSupportCardFlg) return;
  Data::PvPDataWork pvp;
  for (int deckNo : result.unlockSupportCardDeckNo) {
    IUserSeasonPvpDeck deck;
    deck.dispNo = deckNo;
    deck.userId = Data::MyUserData::getMyUserId();
    pvp.setIUserSeasonPvpDeck(deck);
  }
}

void addBoxMedals(const std::vector<PvpBoxMedal>& medals) {
  for (const PvpBoxMedal& medal : medals) {
    // The stock is read again for each entry, so an item listed twice adds up: 3 held and two
    // entries of 2 are stored as 5, then 7. Reading all stocks beforehand would lose the first
    // addition.
    IUserConsumeItem stock = UserRowStore::cachedConsumeItem(medal.itemId);
    stock.count += medal.count;
    UserRowStore::storeConsumeItem(stock);
  }
}

}  // namespace

// Appends copies and clears nothing, so the lists should start empty; the three pointers must not
// be null. The checks are independent: an opponent's action that invoked both a skill and a
// super-cooperation skill goes into the skill list but not into the super-cooperation list.
void PvpWork::collectBattleActions(const std::vector<PvpBattleTurn>& turns, std::vector<PvpBattleAction>* skill,
                                   std::vector<PvpBattleAction>* support,
                                   std::vector<PvpBattleAction>* superCooperation) {
  for (const PvpBattleTurn& turn : turns) {
    for (const PvpBattleAction& action : turn.pvpBattleActionList) {
      if (action.invocationSkill) skill->push_back(action);
      if (action.invocationSupportSkill) support->push_back(action);
      if (action.invocationSuperCooperationSkill && !action.enemy) superCooperation->push_back(action);
    }
  }
}

void PvpWork::storeBattlePoints(const PvpUser& user) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpBp(user.remainingOffensePoint);
  // The answer carries the recovery time as a JST date text; it is converted before it is stored.
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(user.offensePointMaxRecoveryDate));
}

void PvpWork::storeTickets(const PvpUser& user) {
  // The whole cached row is fetched and stored back so that the other amounts in it survive. The
  // answer's sum replaces the old ticket count and is not added to it.
  IUserMoney money = UserRowStore::cachedMoney();
  money.pvpTicket = user.pvpTicketSum;
  UserRowStore::storeMoney(money);
}

// Runs while the base class is being constructed, before the members of PvpWork exist, so it has
// to stay static and free of member state.
ApiRequestWork::RoadOptions PvpWork::pvpRoad() {
  RoadOptions options;
  options.giveUpText = kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  return options;
}

PvpWork::PvpWork() : ApiRequestWork(pvpRoad()) {}

PvpWork::~PvpWork() { m_delegate = nullptr; }

// ---- requests ----

bool PvpWork::ApiRequestPvpTopGet() {
  m_requestKind = kRequestTop;
  return sendRequest(false);
}

bool PvpWork::ApiRequestPvpMatchingTarget() {
  m_requestKind = kRequestMatching;
  return sendRequest(false);
}

// Type and target are kept in members because a resend builds its request from them.
bool PvpWork::ApiRequestPvpBattleExecute(int pvpBattleType, int targetUserId, bool isEventFullForce) {
  m_requestKind = kRequestBattle;
  m_pvpBattleType = pvpBattleType;
  m_targetUserId = targetUserId;
  return sendRequest(isEventFullForce);
}

bool PvpWork::ApiRequestPromotionRefuse() {
  m_requestKind = kRequestRefuse;
  return sendRequest(false);
}

// Builds the request from m_requestKind, so the public calls set the kind first. Resends come
// through here as well, which keeps a first send and its repeat on the same path.
bool PvpWork::sendRequest(bool isEventFullForce) {
  switch (m_requestKind) {
    case kRequestTop: return send(kApiTop, generator()->createRequestDictionaryForDefault());
    case kRequestMatching: {
      // The battle type is read from the hand-over record at the moment of sending, so a repeated
      // matching request uses what the record holds by then, not m_pvpBattleType.
      Data::PvpGameData record;
      Data::GameDataManager::sharedManager()->getPvpGameData(&record);
      return send(kApiMatching, generator()->createRequestDictionaryForPvpTargetLoad(record.topData.pvpBattleType));
    }
    case kRequestBattle:
      return send(kApiBattleExecute,
                  generator()->createRequestDictionaryForPvpBattleExecute(m_targetUserId, m_pvpBattleType,
                                                                          isEventFullForce));
    case kRequestRefuse: return send(kApiPromotionRefuse, generator()->createRequestDictionaryForDefault());
    // Reached with kRequestNone, when no request has been made yet: nothing is sent and the caller
    // gets false.
    default: return false;
  }
}

// A resend leaves the full-force flag out.
void PvpWork::retryApi() { sendRequest(false); }

// ---- failures ----

void PvpWork::onConnectionFailed(int code) {
  // These two kinds change something on the server, so repeating one that already ran could apply
  // it twice. Both conditions are needed: a battle that failed with another code is sent again,
  // and so is an unreadable top or matching answer.
  const bool mayHaveRun = m_requestKind == kRequestBattle || m_requestKind == kRequestRefuse;
  if (code == kUnreadableAnswer && mayHaveRun) {
    CCLog("PvpWork: the answer of request kind %d cannot be read; it is not sent again", m_requestKind);
    giveUpNow();
    return;
  }
  retryApi();
}

void PvpWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // An answer already taken over elsewhere must be neither shown nor counted here, so this check
  // comes first.
  if (lastAnswerTakenOver()) return;
  // Returning here keeps the shown code out of the failure count. Without a delegate the message
  // is dropped.
  if (common.status == kErrorCodeShown) {
    if (m_delegate) m_delegate->PvpWorkRequestErrorCallback(common.status, common.errorMessage);
    return;
  }
  countFailedAnswer(common.status);
}

void PvpWork::onRetryError() {
  // Back to the values the members are declared with; the request kind is left as it was.
  m_targetUserId = 0;
  m_pvpBattleType = 1;
}

// ---- answers ----

void PvpWork::onAnswer(CCDictionary* answer) {
  // The kind kept from the last request picks the reader, so it must still name the request being
  // answered.
  switch (m_requestKind) {
    case kRequestTop: ApiCallbackPvpTopGet(answer); return;
    case kRequestMatching: ApiCallbackPvpMatchingTarget(answer); return;
    case kRequestBattle: ApiCallbackPvpBattleExecute(answer); return;
    case kRequestRefuse: ApiCallbackPvpPromotionRefuse(answer); return;
    default: return;
  }
}

void PvpWork::ApiCallbackPvpTopGet(CCDictionary* answer) {
  ApiPvpTopGetParam top;
  WorkParameter::getAPIPvpTopGetParamFromCCDictionary(answer, &top);
  if (m_delegate) m_delegate->getPvpTopApiCallback(top);
}

void PvpWork::ApiCallbackPvpMatchingTarget(CCDictionary* answer) {
  ApiPvpTargetsMatchingParam matching;
  WorkParameter::getAPIPvpTargetsMatchingParamFromCCDictionary(answer, &matching);
  if (m_delegate) m_delegate->getPvpTargetMatchingApiCallback(matching);
}

void PvpWork::ApiCallbackPvpPromotionRefuse(CCDictionary* answer) {
  // The battle type handed on is the one in the answer; m_pvpBattleType is neither read nor
  // changed.
  const int pvpBattleType = WorkParameter::getIntFromCCObject(answer->objectForKey("pvpBattleType"), "pvpBattleType");
  if (m_delegate) m_delegate->getPvpPromotionRefuseApiCallback(pvpBattleType);
}

// The delegate sees the answer before the medal stocks and the season rank change.
void PvpWork::ApiCallbackPvpBattleExecute(CCDictionary* answer) {
  ApiPvpBattleExecuteParam battle;
  WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(answer, &battle);
  // The three lists are filled inside the answer record itself, so the delegate receives them
  // together with the turns they were copied from.
  collectBattleActions(battle.pvpBattleTurnList, &battle.skillActionList, &battle.supportSkillActionList,
                       &battle.superCooperationSkillActionList);
  // The cut-in lines are drawn from a replay record, not from the raw answer, so a temporary one
  // is built first. The map has to be in the answer before the delegate is called.
  BattleExecuteParam replay;
  generateBattleExcuteParam(&replay, &battle);
  battle.superCooperationSerifMap = PvpUtil::getSuperCooperationSerifMap(&replay);
  storeBattlePoints(battle.pvpUser);
  if (battle.isCardBelovedUp) UserRowStore::storeBelovedUp(battle.cardBelovedUpResult);
  storeTickets(battle.pvpUser);
  TalkWork::sharedWork()->addUserTalk(battle.releaseIUserTalkList);
  storeUnlockedSeasonDecks(battle.seasonPvpResult);
  if (m_delegate) m_delegate->getPvpBattleExecuteApiCallback(battle);
  addBoxMedals(battle.boxMedalList);
  // Checks the type in the answer, not the requested one; other battle types leave the stored
  // season rank untouched.
  if (battle.pvpBattleType == kBattleTypeSeason) {
    Data::PvPDataWork().setIUserSeasonPvpRank(battle.seasonPvpResult.userSeasonPvpRank);
  }
}

}  // namespace Work
