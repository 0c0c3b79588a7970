// @file The raid work object's requests, its error rules, and how their answers are stored.
#include "Classes/Work/RaidWork.h"

#include <algorithm>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/MDataManager.h"
#include "data/master/RowFiller.h"
#include "data/master/user/MUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/GiftDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;
// Counts only together with the result "CARD_REWARD"; the same number under another result does
// not make the step store offense points.
constexpr int kRewardTypeOffensePoint = 16;
// The one status reported as success. Everything else, including the 0 of an answer without a
// status, is reported as not accepted.
constexpr int kReliefAccepted = 1;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }
Data::GameDataManager* handOver() { return Data::GameDataManager::sharedManager(); }

// Handed to the base class once, in the constructor, so the same give-up text and counting rules
// hold for all request kinds of this object.
ApiRequestWork::RoadOptions raidRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = RaidWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  return options;
}

// The statuses the screens show themselves.
bool isShownError(int status) {
  // Both ranges include their ends: 20406 goes to the listener, while 20407 falls through to the
  // later rules of onErrorAnswer.
  return status == 10002 || (status >= 20402 && status <= 20406) || (status >= 24004 && status <= 24009);
}

// Requests the server may already have run when their answer is lost.
bool mayHaveRun(int kind) {
  // Sending one of these twice could run a second quest step or a second attack. A new request
  // kind that changes something on the server belongs in this list, because onConnectionFailed
  // sends all others again.
  return kind == RaidWork::kRequestQuestExecute || kind == RaidWork::kRequestBossAdvance ||
         kind == RaidWork::kRequestBossExecute || kind == RaidWork::kRequestReliefrequestSend;
}

// Writes row by row and removes nothing; an empty list leaves the cached novels as they are.
void storeRaidNovels(const std::vector<IUserRaidNovel>& novels) {
  Data::RaidDataWork raids;
  for (const IUserRaidNovel& novel : novels) raids.setIUserRaidNovel(novel);
}

// The conversion to std::string makes this compare characters; comparing the array with the
// pointer directly would compare addresses. The match is exact, including upper and lower case.
bool isResultType(const APIRaidQuestExecuteParam& step, const char* type) {
  return std::string(step.resultType) == type;
}

// The level's quest point cap bounds the answer's; the answer's stands when the level has no row.
int cappedMaxVital(int maxVital, int level) {
  // Has to come before the cast below: a level of -1 would turn into a huge unsigned number and be
  // looked up as such.
  if (level < 0) return maxVital;
  const MUserLevel* row =
      Data::MDataManager::sharedManager()->getMUserData()->getMUserLevel(static_cast<unsigned int>(level));
  // With a cap of 100, an answer of 120 is stored as 100 and an answer of 80 stays 80.
  return row ? std::min(maxVital, row->maxVital) : maxVital;
}

// Starts from the cached rows and changes only what the step reports, so the other fields of
// status and money survive the write.
void storeStepStatus(const APIRaidQuestExecuteParam& step) {
  IUserStatus status = UserRowStore::cachedStatus();
  Data::RowFiller::copyText(status.maxVitalRecoveryTime, sizeof status.maxVitalRecoveryTime,
                            step.maxVitalRecoveryTime);
  status.level = step.level;
  status.exp = step.exp;
  status.maxVital = cappedMaxVital(step.maxVital, step.level);
  // Deck points and the card limit are taken over on a level-up only; after any other result the
  // cached values stay, whatever the record holds.
  if (isResultType(step, "LEVEL_UP")) {
    status.deckPoint = step.deckPoint;
    status.maxCardNum = step.maxCardNum;
  }
  UserRowStore::storeStatus(status);
  IUserMoney money = UserRowStore::cachedMoney();
  money.coin = step.coin;
  UserRowStore::storeMoney(money);
}

// The parts a step carried go into the cache; an absent one is marked empty.
void storeStepRows(APIRaidQuestExecuteParam* step) {
  // The record comes by pointer because it is changed too: the id of each absent part becomes 0,
  // and the listener, called afterwards, sees those marks.
  Data::CardDataWork cards;
  if (step->hasUserCard) {
    IUserCard row {};
    // The stored row is fetched first and the answer's values are copied over it, so fields the
    // copy does not touch keep their stored contents.
    cards.getIUserCard(&row, step->userCard.userCardId);
    WorkParameter::copyUserCardParam(&row, &step->userCard);
    cards.setIUserCard(row);
  } else {
    step->userCard.cardId = 0;
  }
  if (step->hasUserCardDictionary) {
    const UserCardDictionary& entry = step->userCardDictionary;
    IUserCardDictionary row {};
    // The key has three parts, so the same card at limit break count 0 and 1 is two entries, and
    // storing one does not replace the other.
    cards.getIUserCardDictionary(&row, entry.userId, entry.cardId, entry.limitBreakCount);
    WorkParameter::copyUserCardDictionaryParam(&row, &entry);
    cards.setIUserCardDictionary(row);
  } else {
    step->userCardDictionary.cardId = 0;
  }
  if (step->hasUserCharacter) {
    Data::CharacterDataWork characters;
    IUserCharacter row {};
    characters.getIUserCharacter(&row, step->userCharacter.userId, step->userCharacter.characterId);
    WorkParameter::copyUserCharacterParam(&row, &step->userCharacter);
    characters.setIUserCharacter(row);
  } else {
    step->userCharacter.characterId = 0;
  }
  if (step->hasUserGift) {
    // Unlike the parts above, a gift starts from an empty row and not from a stored one; whatever
    // the copy does not set stays zero.
    IUserGift row {};
    WorkParameter::copyUserGiftParam(&row, &step->userGift);
    Data::GiftDataWork().setIUserGift(row);
  } else {
    step->userGift.giftId = 0;
  }
}

}  // namespace

RaidWork::RaidWork() : ApiRequestWork(raidRoad()) {}

// Only lets go of the pointer; the listener is not deleted here.
RaidWork::~RaidWork() { m_delegate = nullptr; }

// Returns string literals, so the pointer stays valid without anyone having to free it.
// kRaidAttackNone and values outside the enum share the default branch.
const char* RaidWork::attackTypeText(eRaidAttackType type) {
  switch (type) {
    case kRaidAttackNormal: return "NORMAL";
    case kRaidAttackFirstTimes: return "FIRST_TIMES";
    case kRaidAttackSuicide: return "SUICIDE";
    default: return "";
  }
}

// ---- requests ----

void RaidWork::ApiRequestTop() {
  // The kind is set before sending because sendRequest picks the body by it, and onAnswer later
  // picks the record by it. Only one kind is remembered, so it has to stay unchanged until the
  // answer has been handled.
  m_requestKind = kRequestTop;
  sendRequest();
}

void RaidWork::ApiRequestQuestList(int eventId) {
  m_requestKind = kRequestQuestList;
  // Arguments go into members and not straight into the request, so that retryApi can build the
  // same request again and the error rules can ask about the event.
  m_eventId = eventId;
  sendRequest();
}

void RaidWork::ApiRequestQuestGet(int eventId, int raidQuestId) {
  m_requestKind = kRequestQuestGet;
  m_eventId = eventId;
  m_raidQuestId = raidQuestId;
  sendRequest();
}

void RaidWork::ApiRequestQuestExecute(int eventId, int raidQuestId) {
  m_requestKind = kRequestQuestExecute;
  m_eventId = eventId;
  m_raidQuestId = raidQuestId;
  sendRequest();
}

void RaidWork::ApiRequestBossAdvance(int eventId, int raidBattleId) {
  m_requestKind = kRequestBossAdvance;
  m_eventId = eventId;
  m_raidBattleId = raidBattleId;
  sendRequest();
}

void RaidWork::ApiRequestBossExecute(int eventId, int raidBattleId, eRaidAttackType attackType,
                                     CCArray* mainUserCardIdList, CCArray* subUserCardIdList) {
  m_requestKind = kRequestBossExecute;
  m_eventId = eventId;
  m_raidBattleId = raidBattleId;
  // Needed again after sending: the answer handler compares it with the full attack to set
  // fullAttackFlg.
  m_attackType = attackType;
  // Kept in members because a retry builds the body again after the caller has returned.
  m_mainUserCardIdList.reset(mainUserCardIdList);
  m_subUserCardIdList.reset(subUserCardIdList);
  sendRequest();
}

void RaidWork::ApiRequestReliefrequestSend(int eventId, int raidBattleId, eRaidRelieType type) {
  m_requestKind = kRequestReliefrequestSend;
  m_eventId = eventId;
  m_raidBattleId = raidBattleId;
  m_reliefType = type;
  sendRequest();
}

void RaidWork::ApiRequestBossList(int eventId) {
  m_requestKind = kRequestBossList;
  m_eventId = eventId;
  sendRequest();
}

void RaidWork::ApiRequestHistoryListGet() {
  m_requestKind = kRequestHistoryListGet;
  sendRequest();
}

void RaidWork::ApiRequestHistoryDetailGet(int raidBattleId) {
  m_requestKind = kRequestHistoryDetailGet;
  m_raidBattleId = raidBattleId;
  sendRequest();
}

// The top reports the party's figures: the plain raid's one party, or the rescue raid's three.
const char* RaidWork::topBody() {
  // The event kind decides the shape of the body. With a front of 100 offense and 80 defense and a
  // back of 40 and 30, the plain raid reports 250 in total, 140 offense and 110 defense.
  if (!isRaidReverseEvent(getRaidEventId())) {
    const RaidDeckData deck = getRaidDeckData(0);
    return generator()->createRequestDictionaryForRaidEventTop(
        deck.frontOffense + deck.frontDefense + deck.backOffense + deck.backDefense,
        deck.frontOffense + deck.backOffense, deck.frontDefense + deck.backDefense);
  }
  // Indexed by the attribute itself, 1 to 3, so slot 0 stays unused; with only three slots,
  // attribute 3 would write past the end.
  int totals[4] {};
  for (int attribute : { 2, 1, 3 }) {
    const RaidDeckData deck = getRaidDeckData(attribute);
    totals[attribute] = deck.frontOffense + deck.frontDefense + deck.backOffense + deck.backDefense;
  }
  // The totals are passed in the order 2, 1, 3, the same order as in the loop and not ascending.
  // The three figures of the plain raid are sent as 0.
  return generator()->createRequestDictionaryForRaidReverseEventTop(0, 0, 0, totals[2], totals[1], totals[3]);
}

// Builds the body anew from the stored members each time, so a first send and a retry take the
// same path.
void RaidWork::sendRequest() {
  Network::ApiRequestGenerator* bodies = generator();
  switch (m_requestKind) {
    // The top is answered with text and not with a dictionary, so its answer arrives in
    // onTextAnswer and never reaches the switch in onAnswer.
    case kRequestTop: sendForTextAnswer(kApiTop, topBody()); return;
    case kRequestQuestList: send(kApiQuestList, bodies->createRequestDictionaryForEventId(m_eventId)); return;
    case kRequestQuestGet:
      send(kApiQuestGet, bodies->createRequestDictionaryForRaidQuest(m_eventId, m_raidQuestId));
      return;
    case kRequestQuestExecute:
      // Sent on every tap of the quest screen, which stays as it is meanwhile.
      sendWithoutIndicator(kApiQuestExecute, bodies->createRequestDictionaryForRaidQuest(m_eventId, m_raidQuestId));
      return;
    case kRequestBossAdvance:
      send(kApiBossAdvance, bodies->createRequestDictionaryForRaidBossAdvance(m_eventId, m_raidBattleId));
      return;
    case kRequestBossExecute:
      send(kApiBossExecute, bodies->createRequestDictionaryForRaidBossExecute(
                                m_eventId, m_raidBattleId, attackTypeText(m_attackType),
                                m_mainUserCardIdList.get(), m_subUserCardIdList.get()));
      return;
    case kRequestReliefrequestSend:
      send(kApiReliefrequestSend,
           bodies->createRequestDictionaryForReliefrequestSend(m_eventId, m_raidBattleId, m_reliefType));
      return;
    case kRequestBossList: send(kApiBossList, bodies->createRequestDictionaryForEventId(m_eventId)); return;
    case kRequestHistoryListGet: send(kApiHistoryListGet, bodies->createRequestDictionaryForDefault()); return;
    case kRequestHistoryDetailGet:
      send(kApiHistoryDetailGet, bodies->createRequestDictionaryForRaidHistoryDetail(m_raidBattleId));
      return;
    default: return;
  }
}

// The same request with the stored arguments (the top's figures computed again).
void RaidWork::retryApi() { sendRequest(); }

// ---- failures ----

void RaidWork::onConnectionFailed(int code) {
  // Both conditions are needed: an unreadable boss list is simply asked for again, but an
  // unreadable boss execute may already have counted as an attack, so it ends here.
  if (code == kUnreadableAnswer && mayHaveRun(m_requestKind)) {
    CCLog("RaidWork: the answer of request kind %d cannot be read; it is not sent again", m_requestKind);
    giveUpNow();
    return;
  }
  retryApi();
}

void RaidWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // Comes first, so that an answer already dealt with elsewhere is neither shown nor counted a
  // second time.
  if (lastAnswerTakenOver()) return;
  // These statuses end here even without a listener: they are not counted as failed answers and
  // not sent again from this method.
  if (isShownError(common.status)) {
    if (m_delegate) m_delegate->RaidWorkRequestErrorCallback(common.status, common.errorMessage);
    return;
  }
  if (common.status == kEventPeriodOver) {
    Network::ClientPlatform& platform = Network::ClientPlatform::get();
    // If the event is still public, the player goes back to the top scene of its kind, rescue or
    // plain raid; otherwise to the player's own page, since the event has no scene left to show.
    if (isEventPublic(m_eventId)) {
      platform.changeSceneForError(kEventEndedText,
                                   isRaidReverseEvent(m_eventId) ? kSceneRaidReverseTop : kSceneRaidTop,
                                   std::string());
    } else {
      platform.changeSceneForError(kOutOfPeriodText, kSceneMyPage, std::string());
    }
    return;
  }
  countFailedAnswer(common.status);
}

// ---- answers ----

void RaidWork::onTextAnswer(const std::string& text) {
  // Other kinds expect a dictionary, so a text arriving for them is ignored and the stored top
  // page is not overwritten.
  if (m_requestKind != kRequestTop) return;
  handOver()->raidGameData().topHtml = text;
  if (m_delegate) m_delegate->getRaidTopApiCallback();
}

// Each branch reads a local record, stores what belongs in the cache and calls the listener last,
// so the listener already finds the new state there. The records end with the call; a listener
// that needs one later keeps its own copy.
void RaidWork::onAnswer(CCDictionary* answer) {
  switch (m_requestKind) {
    case kRequestQuestList: {
      APIRaidQuestListParam list;
      WorkParameter::getAPIRaidQuestListParamFromCCDictionary(answer, &list);
      storeRaidNovels(list.userRaidNovelList);
      if (m_delegate) m_delegate->getRaidQuestListApiCallback(list);
      return;
    }
    case kRequestQuestGet: {
      APIRaidQuestGetParam quest;
      WorkParameter::getAPIRaidQuestGetParamFromCCDictionary(answer, &quest);
      // Before the callback, so a screen that asks the game-data manager from inside it gets this
      // answer's situation.
      handOver()->setRaidEventInfo(quest.raidEventInfo);
      if (m_delegate) m_delegate->getRaidQuestGetApiCallback(quest);
      return;
    }
    case kRequestQuestExecute: answerQuestExecute(answer); return;
    case kRequestBossAdvance: {
      APIRaidBossAdvanceParam advance;
      WorkParameter::getAPIRaidBossAdvanceParamFromCCDictionary(answer, &advance);
      if (m_delegate) m_delegate->getRaidBossAdvanceApiCallback(advance);
      return;
    }
    case kRequestBossExecute: answerBossExecute(answer); return;
    case kRequestReliefrequestSend: answerRelief(answer); return;
    case kRequestBossList: {
      APIRaidBossListParam list;
      WorkParameter::getAPIRaidBossListParamFromCCDictionary(answer, &list);
      if (m_delegate) m_delegate->getRaidBossListApiCallback(list);
      return;
    }
    case kRequestHistoryListGet: {
      APIRaidHistoryListParam list;
      WorkParameter::getAPIRaidHistoryListParamFromCCDictionary(answer, &list);
      if (m_delegate) m_delegate->getRaidHistoryListGetApiCallback(list);
      return;
    }
    case kRequestHistoryDetailGet: {
      APIRaidHistoryDetailParam detail;
      WorkParameter::getAPIRaidHistoryDetailParamFromCCDictionary(answer, &detail);
      if (m_delegate) m_delegate->getRaidHistoryDetailGetApiCallback(detail);
      return;
    }
    default: return;
  }
}

void RaidWork::answerQuestExecute(CCDictionary* answer) {
  APIRaidQuestExecuteParam step;
  WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary(answer, &step);
  // Only two results change the points: a level-up, or a card reward whose type is 16. A card
  // reward of another type leaves them alone.
  const bool pointsChanged = isResultType(step, "LEVEL_UP") ||
                             (isResultType(step, "CARD_REWARD") && step.getRewardType == kRewardTypeOffensePoint);
  // The presence check matters because a missing value has been read as 5; without it such a
  // level-up would hand over 5 points the server never reported.
  if (step.hasPvpOffensePoint && pointsChanged) handOver()->setPvpBp(step.pvpOffensePoint);
  storeStepStatus(step);
  // Has to run before the callback, as it also puts the 0 marks on the parts the step did not
  // carry.
  storeStepRows(&step);
  handOver()->raidGameData().encountBossAttribute = step.encountBossAttribute;
  handOver()->setRaidEventInfo(step.raidEventInfo);
  TalkWork::sharedWork()->addUserTalk(step.releaseIUserTalkList);
  if (m_delegate) m_delegate->getRaidQuestExecuteApiCallback(step);
}

void RaidWork::answerBossExecute(CCDictionary* answer) {
  APIRaidBossExecuteParam battle;
  WorkParameter::getAPIRaidBossExecuteParamFromCCDictionary(answer, &battle);
  // Taken from the stored request, since the answer does not repeat the kind of attack.
  battle.fullAttackFlg = m_attackType == kRaidAttackSuicide;
  // Without the flag the novel in the record is not meant to be played, and storing it could write
  // an empty row.
  if (battle.novelPlayFlg) Data::RaidDataWork().setIUserRaidNovel(battle.userRaidNovel);
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Replaces the saved recovery time after every fight, and the flush writes it out at once, so it
  // is still there after the app is closed.
  defaults->setStringForKey(kRecoverDateKey, battle.raidPontRecoveryDatetime);
  defaults->flush();
  if (m_delegate) m_delegate->getRaidBossExecuteApiCallback(battle);
}

void RaidWork::answerRelief(CCDictionary* answer) {
  APIRaidReliefrequestSendParam relief;
  readRecord(answer, &relief);
  // There is nothing to store from this answer, so without a listener the work is done.
  if (!m_delegate) return;
  m_delegate->getRaidReliefrequestSendApiCallback(relief.raidReliefStatusType == kReliefAccepted,
                                                  relief.reliefPossibleFlg, relief.reliefPossibleGuildFlg);
}

}  // namespace Work
