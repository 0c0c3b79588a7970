// @file The dice work object's requests, resends and result codes, how its answers are stored, and the dice event's lookups.
#include "Classes/Work/DicegameWork/DicegameWork.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiWork.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/event/MEvent.h"
#include "data/work/DicegameDataWork.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// The constructor passes these options to the base once, so all seven request kinds share one
// give-up text and one way of counting failures.
ApiRequestWork::RoadOptions dicegameRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = DicegameWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  options.errorLogName = "DicegameWork";
  return options;
}

// Requests whose answer, once lost, may already have changed the server's state.
bool changesState(int kind) {
  // The board and both top requests fall to the default: `onConnectionFailed` sends them again
  // even when their answer was unreadable.
  switch (kind) {
    case DicegameWork::kApiDicegameDiceThrow:
    case DicegameWork::kApiDicegameChallengeExec:
    case DicegameWork::kApiDicegameChallengeCancel:
    case DicegameWork::kApiDicegameRaiseCardEnhance: return true;
    default: return false;
  }
}

// Hands out a local record; a change made to it reaches the manager only through `storeRecord`.
Data::DiceGameData loadRecord() {
  Data::DiceGameData dice;
  Data::GameDataManager::sharedManager()->getDiceGameData(&dice);
  return dice;
}

void storeRecord(const Data::DiceGameData& dice) { Data::GameDataManager::sharedManager()->setDiceGameData(&dice); }

void logUnexpected(int kind) {
  engine::assertFailed("想定してないレスポンスです。 requestType_ = " + std::to_string(kind));
}

// Relies on the kinds being consecutive, 270 to 276. `kApiNone` (405) lies outside, so a retry
// before the first request is logged and not sent. A new kind past either end needs its bound
// moved here.
bool isKnownKind(int kind) {
  return kind >= DicegameWork::kApiDicegameTop && kind <= DicegameWork::kApiDicegameRaiseCardEnhance;
}

}  // namespace

DicegameWork::DicegameWork() : ApiRequestWork(dicegameRoad()) {}

// The delegate is not owned, so the pointer is dropped and nothing is deleted.
DicegameWork::~DicegameWork() { m_delegate = nullptr; }

// ---- requests ----

bool DicegameWork::ApiRequestDicegameTop() {
  // The kind must be set before `sendKept`, which picks the body and the way of sending from it
  // alone.
  m_requestType = kApiDicegameTop;
  return sendKept();
}

bool DicegameWork::ApiRequestDicegameMapGet(int eventId) {
  m_requestType = kApiDicegameMapGet;
  m_eventId = eventId;
  return sendKept();
}

bool DicegameWork::ApiRequestDicegameDiceThrow(int eventId, int diceId) {
  // The gate comes before any member is written, so a refused throw leaves the kind and arguments
  // of the previous request as they were.
  if (versionUpdateRequired()) return false;
  m_requestType = kApiDicegameDiceThrow;
  m_eventId = eventId;
  m_diceId = diceId;
  return sendKept();
}

bool DicegameWork::ApiRequestDicegameChallengeExec(int eventId, int type, int subParam) {
  if (versionUpdateRequired()) return false;
  m_requestType = kApiDicegameChallengeExec;
  m_eventId = eventId;
  m_challengeType = type;
  // Shares the slot of a throw's die. That works because one request is kept at a time and
  // `sendKept` reads the slot according to the kind.
  m_diceId = subParam;
  return sendKept();
}

// `m_diceId` keeps whatever it held; the body of a cancel does not read it.
bool DicegameWork::ApiRequestDicegameChallengeCancel(int eventId, int type) {
  if (versionUpdateRequired()) return false;
  m_requestType = kApiDicegameChallengeCancel;
  m_eventId = eventId;
  m_challengeType = type;
  return sendKept();
}

bool DicegameWork::ApiRequestDicegameRaiseCardTop() {
  m_requestType = kApiDicegameRaiseCardTop;
  return sendKept();
}

// The whole request is copied into the object, so a resend does not depend on the caller's one
// still existing. No version gate is asked here, unlike for a throw or a challenge step.
bool DicegameWork::ApiRequestDicegameRaiseCardEnhance(const Work::ApiRequestDicegameRaiseCardEnhance& request) {
  m_requestType = kApiDicegameRaiseCardEnhance;
  m_enhance = request;
  return sendKept();
}

void DicegameWork::retryApi() {
  if (!isKnownKind(m_requestType)) {
    logUnexpected(m_requestType);
    return;
  }
  sendKept();
}

// Builds the body of the current kind from the kept arguments, so a resend is the same request.
bool DicegameWork::sendKept() {
  Network::ApiRequestGenerator* bodies = generator();
  switch (m_requestType) {
    // The top page is the one answer that arrives as plain text, in `onTextAnswer`; the other
    // kinds come back as a dictionary through `onAnswer`.
    case kApiDicegameTop: return sendForTextAnswer(m_requestType, bodies->createRequestDictionaryForDefault());
    case kApiDicegameMapGet: return send(m_requestType, bodies->createRequestDictionaryForDicegameMapGet(m_eventId));
    case kApiDicegameDiceThrow:
      return send(m_requestType, bodies->createRequestDictionaryForDicegameDiceThrow(m_eventId, m_diceId));
    case kApiDicegameChallengeExec:
      return send(m_requestType,
                  bodies->createRequestDictionaryForDicegameChallengeExec(m_eventId, m_challengeType, m_diceId));
    case kApiDicegameChallengeCancel:
      return send(m_requestType, bodies->createRequestDictionaryForDicegameChallengeCancel(m_eventId, m_challengeType));
    // Uses the same default body as the top page; the kind passed along is what tells the two
    // requests apart.
    case kApiDicegameRaiseCardTop: return send(m_requestType, bodies->createRequestDictionaryForDefault());
    case kApiDicegameRaiseCardEnhance:
      return send(m_requestType, bodies->createRequestDictionaryForDicagameRaiseCardEnhance(m_enhance));
    // With `kApiNone` nothing goes out, and the caller learns it from the false.
    default: return false;
  }
}

// The gate answers for the running scene; the request is not sent with outdated data.
bool DicegameWork::versionUpdateRequired() {
  if (!Network::ApiWork(nullptr).needVersionUpdate()) return false;
  CCLog("DicegameWork: a new version is required; back to the dice event top");
  SceneManager::getInstance()->changeScene(kSceneIdDiceEventTop, false);
  return true;
}

// Leaves `m_requestType` alone, so `getRequestType` still names the last request after its answer
// has been handled.
void DicegameWork::clearArguments() {
  m_eventId = 0;
  m_diceId = 0;
  m_challengeType = 0;
  m_enhance = Work::ApiRequestDicegameRaiseCardEnhance {};
}

// ---- failures ----

void DicegameWork::onConnectionFailed(int code) {
  // Both conditions must hold. Code 200 on a throw (272) gives up at once, code 200 on the board
  // (271) sends it again, and any other code on a throw sends it again too.
  if (code == kUnreadableAnswer && changesState(m_requestType)) {
    CCLog("DicegameWork: the answer of request %d cannot be read; it is not sent again", m_requestType);
    giveUpNow();
    return;
  }
  retryApi();
}

bool DicegameWork::errorHandling(const ApiCommonResponse& common) {
  if (common.status == kResultGoHome) {
    Network::ClientPlatform::get().changeSceneForError(common.errorMessage, SceneConst::kSceneIdMypage, "");
    return true;
  }
  // Both ends belong to the range: 26101 and 26106 go to the delegate, while 26107 returns false
  // and is then read as an answer. A code in the range counts as dealt with even when no delegate
  // is set.
  if (common.status >= kFirstFeatureError && common.status <= kLastFeatureError) {
    if (m_delegate) m_delegate->callbackDicegameError(common.status, common.errorMessage);
    return true;
  }
  return false;
}

// Codes that are neither the common handling's nor the dice game's are read as answers. A JSON
// object in answer to the top page is its error answer: a failed request, sent again.
void DicegameWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  if (lastAnswerTakenOver()) return;
  // Tested before `errorHandling`, so even 10005 or 26103 in answer to the top page is counted as
  // a failed answer here and is not passed to the delegate.
  if (m_requestType == kApiDicegameTop) {
    logErrorDictionary("DicegameWork", common.status, answer);
    countFailedAnswer(common.status);
    return;
  }
  // A code dealt with here never reaches `dispatch`, which does the clearing, so the arguments
  // stay kept.
  if (errorHandling(common)) return;
  dispatch(m_requestType, answer);
}

// ---- answers ----

void DicegameWork::onTextAnswer(const std::string& text) {
  if (m_requestType != kApiDicegameTop) return;
  // Stored before the delegate is told, because its callback carries no text and the page has to
  // be read from the manager.
  Data::GameDataManager::sharedManager()->setDicegameTopHtml(text);
  if (m_delegate) m_delegate->getDicegameTopApiCallback();
}

void DicegameWork::onAnswer(CCDictionary* answer) { dispatch(m_requestType, answer); }

// `kind` is a copy of `m_requestType`, so a callback that starts another request cannot change
// which case is running.
void DicegameWork::dispatch(int kind, CCDictionary* answer) {
  // Cleared before the callbacks, since a delegate may start its next request inside one; clearing
  // afterwards would wipe the arguments just kept for it.
  clearArguments();
  switch (kind) {
    case kApiDicegameMapGet: ApiCallbackDicegameMapGet(answer); return;
    // Throw, challenge and cancel answers are not stored in the record; they go to the delegate
    // only, and without one they are dropped.
    case kApiDicegameDiceThrow: {
      ApiDicegameDiceThrow diceThrow;
      WorkParameter::getApiDicegameDiceThrowFromCCDictionary(answer, &diceThrow);
      if (m_delegate) m_delegate->getDicegameDiceThrowApiCallback(diceThrow);
      return;
    }
    case kApiDicegameChallengeExec: {
      ApiDicegameChallengeExec exec;
      WorkParameter::getApiDicegameChallengeExecFromCCDictionary(answer, &exec);
      if (m_delegate) m_delegate->getDicegameChallengeExecApiCallback(exec);
      return;
    }
    case kApiDicegameChallengeCancel: {
      ApiDicegameChallengeCancel cancel;
      WorkParameter::getApiDicegameChallengeCancelFromCCDictionary(answer, &cancel);
      if (m_delegate) m_delegate->getDicegameChallengeCancelApiCallback(cancel);
      return;
    }
    case kApiDicegameRaiseCardTop: ApiCallbackDicegameRaiseCardTop(answer); return;
    case kApiDicegameRaiseCardEnhance: ApiCallbackDicegameRaiseCardEnhance(answer); return;
    default: logUnexpected(kind); return;
  }
}

// A fresh record holds the board.
void DicegameWork::ApiCallbackDicegameMapGet(CCDictionary* answer) {
  ApiDicegameMapGet map;
  WorkParameter::getApiDicegameMapGetFromCCDictionary(answer, &map);
  // Starting from a new record instead of `loadRecord` also empties the stored raise-card part. An
  // enhance answer that follows is merged only if the raise-card top has been answered again in
  // between.
  Data::DiceGameData dice;
  dice.mapGet = map;
  storeRecord(dice);
  if (m_delegate) m_delegate->getDicegameMapGetApiCallback(map);
}

void DicegameWork::ApiCallbackDicegameRaiseCardTop(CCDictionary* answer) {
  ApiDicegameRaiseCardTop top;
  WorkParameter::getApiDicegameRaiseCardTopFromCCDictionary(answer, &top);
  // Load, change and store: the board already in the record survives, as only the raise-card part
  // is replaced.
  Data::DiceGameData dice = loadRecord();
  dice.raiseCardTop = top;
  storeRecord(dice);
  if (m_delegate) m_delegate->getDicegameRaiseCardTopApiCallback(top);
}

// The enhanced card is the first of the stored list; without one nothing is merged.
void DicegameWork::ApiCallbackDicegameRaiseCardEnhance(CCDictionary* answer) {
  ApiDicegameRaiseCardEnhance enhance;
  WorkParameter::getApiDicegameRaiseCardEnhanceFromCCDictionary(answer, &enhance);
  Data::DiceGameData dice = loadRecord();
  // `front()` on an empty vector is undefined, so the merge needs at least one stored card. The
  // delegate gets the answer either way.
  if (dice.raiseCardTop.iuserRaiseCardList.empty()) {
    CCLog("DicegameWork: no raise card is stored; the enhance answer is not merged");
  } else {
    dice.raiseCardTop.iuserDicegame = enhance.iuserDicegame;
    dice.raiseCardTop.iuserRaiseCardList.front() = enhance.iuserRaiseCard;
    storeRecord(dice);
  }
  if (m_delegate) m_delegate->getDicegameRaiseCardEnhanceApiCallback(enhance);
}

// ---- lookups ----

int DicegameWork::getDicegameEventId() { return Data::EventDataWork().getPlayingOrPublicEventId(kEventTypeDicegame); }

bool DicegameWork::isInSession(unsigned eventId) {
  MEvent event;
  // Without a master row the event counts as not in session, and its dates are not parsed.
  if (!Data::EventDataWork().getMEvent(static_cast<int>(eventId), &event)) return false;
  return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(event.startDatetime),
                                                ZelvothTime::getTimeFromAPIFormatJST(event.endDatetime));
}

// Scans the whole table, so row order does not matter. With experience 0, 100, 250 and 400 for
// levels 1 to 4, level 3 gives 0 + 100 + 250 = 350; a level below the first row gives 0.
int DicegameWork::getTotalExpForMRaiseCardLevel(int level) {
  int total = 0;
  for (const MRaiseLevel& row : Data::DicegameDataWork().getMRaiseLevelListAll()) {
    if (row.raiseLevel <= level) total += row.raiseExp;
  }
  return total;
}

// Looks for the first level whose count exceeds what the present level already gives. With rows of
// level 2 count 1, level 5 count 2 and level 8 count 3, level 3 and `have` at 1, the row of level
// 5 is the first with more, so the result is 5 - 3 = 2.
int DicegameWork::getNextRaiseLevelForCardGet(int eventId, int level, int cardId) {
  Data::DicegameDataWork dice;
  const unsigned event = static_cast<unsigned>(eventId);
  const unsigned card = static_cast<unsigned>(cardId);
  MRaiseLevelDistributionCount exact;
  if (dice.getMRaiseLevelDistributionCount(event, card, static_cast<unsigned>(level), &exact)) return 0;
  std::vector<MRaiseLevelDistributionCount> rows = dice.getMRaiseLevelDistributionCountListWithEventId(event, card);
  // The loop below stops at its first hit, so the rows must rise by level for that hit to be the
  // nearest one.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const MRaiseLevelDistributionCount& a, const MRaiseLevelDistributionCount& b) {
                     return a.raiseLevel < b.raiseLevel;
                   });
  // A negative level counts as no copies and skips the lookup, so the first row with a count above
  // 0 is taken.
  const int have =
      level < 0 ? 0 : static_cast<int>(dice.getMRaiseLevelDistributionCountWithNearestLevel(event, level));
  for (const MRaiseLevelDistributionCount& row : rows) {
    if (row.count > have) return row.raiseLevel - level;
  }
  return 0;
}

}  // namespace Work
