// @file The wish work object's requests, its retries and error rules, and how the plainer answers are stored.
#include "Classes/Work/WishWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;

// Fetches the shared generator on each call, so no pointer to it is kept between requests.
Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// Builds the options for the base class before the WishWork object itself exists, which is why it
// is a free function that uses only constants and no members.
ApiRequestWork::RoadOptions wishRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = WishWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.errorLogName = "WishWork";
  return options;
}

// The statuses the screens answer themselves: the quest points, the circle, and the event's range.
bool isDelegateError(int status) {
  // The range includes both ends: 29001 and 29200 match, 29000 and 29201 do not. errorHandling
  // tests its two event-over statuses first, so those never get this far even if they lie in the
  // range.
  return status == 21000 || status == 21002 || status == 22304 || status == 22307 ||
         (status >= 29001 && status <= 29200);
}

// Requests whose answer, once lost, may already have changed the server's state.
bool changesState(int kind) {
  // Add any new request that spends or grants something here. Left out, it falls to the default
  // and is sent again after an unreadable answer, which could carry out the same action twice.
  switch (kind) {
    case WishWork::kApiWishQuestTreasureExecute:
    case WishWork::kApiWishQuestExecute:
    case WishWork::kApiWishQuestPvpExecute:
    case WishWork::kApiWishRouletteExecute:
    case WishWork::kApiWishChallengeExecute:
    case WishWork::kApiWishBingoChallenge:
    case WishWork::kApiWishBingoSheetNext: return true;
    // The reads land here: top page, quest, roulette, challenge and bingo info, guild history and
    // the round lists. Repeating them changes nothing on the server, so they may be retried.
    default: return false;
  }
}

// Keeps the order and any duplicates: entries {3, 2} and {3, 1} give two body entries, not one
// with count 3. An empty list gives an empty body list.
std::vector<Network::WishChallengeExecution> challengeBody(const std::vector<ExecutionWishChallenge>& list) {
  std::vector<Network::WishChallengeExecution> body;
  body.reserve(list.size());
  for (const ExecutionWishChallenge& entry : list) body.push_back({ entry.challengeId, entry.count });
  return body;
}

}  // namespace

WishWork::WishWork() : ApiRequestWork(wishRoad()) {}

// The delegate is only let go, not deleted: the work object does not own it.
WishWork::~WishWork() { m_delegate = nullptr; }

// ---- requests ----

void WishWork::ApiRequestWishTop() {
  // Each request method first stores its kind and arguments and then calls sendStored, which reads
  // only members. That is what lets a retry repeat the request without the caller. This one needs
  // no event id, as its body takes none.
  m_requestType = kApiWishTop;
  sendStored();
}

void WishWork::ApiRequestWishQuestGet(int eventId) {
  m_requestType = kApiWishQuestGet;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestWishQuestTreasureExecute(int eventId, int type) {
  m_requestType = kApiWishQuestTreasureExecute;
  m_eventId = eventId;
  m_treasureExecuteType = type;
  sendStored();
}

void WishWork::ApiRequestWishQuestExecute(int eventId) {
  m_requestType = kApiWishQuestExecute;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestWishQuestPvpExecute(int eventId, int targetUserId, int type,
                                             std::vector<WishPvpConsumedItem> consumedItems) {
  m_requestType = kApiWishQuestPvpExecute;
  m_eventId = eventId;
  m_targetUserId = targetUserId;
  m_pvpExecuteType = type;
  // Takes over the caller's vector without another copy. The items stay in the member until
  // initRetryParam, so a repeated battle request carries the same ones.
  m_consumedItems = std::move(consumedItems);
  sendStored();
}

void WishWork::ApiRequestWishRouletteGet(int eventId) {
  m_requestType = kApiWishRouletteGet;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestWishRouletteExecute(int eventId, int selectedNumber) {
  m_requestType = kApiWishRouletteExecute;
  m_eventId = eventId;
  m_rouletteSelectedNumber = selectedNumber;
  sendStored();
}

void WishWork::ApiRequestWishChallengeGet(int eventId) {
  m_requestType = kApiWishChallengeGet;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestWishChallengeExecute(int eventId, const std::vector<ExecutionWishChallenge>* challenges) {
  m_requestType = kApiWishChallengeExecute;
  m_eventId = eventId;
  // Null stands for an empty list. A pointer to the stored list itself leaves it as it is; any
  // other list is copied, so the caller may free or change its own once this returns.
  if (challenges != &m_challengeList) m_challengeList = challenges ? *challenges : std::vector<ExecutionWishChallenge>();
  sendStored();
}

void WishWork::ApiRequestWishBingoChallenge() {
  // The event id is not part of this request, so m_eventId is left alone.
  m_requestType = kApiWishBingoChallenge;
  sendStored();
}

void WishWork::ApiRequestWishGuildHistory(int eventId, int offset) {
  m_requestType = kApiWishGuildHistory;
  m_eventId = eventId;
  // Stored with the request so that a retry asks for the same page. It is back to 0 by the time
  // the history callback runs.
  m_historyOffset = offset;
  sendStored();
}

void WishWork::ApiRequestWishBingoSheetNext(int eventId) {
  m_requestType = kApiWishBingoSheetNext;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestWishBingoInfoGet(int eventId) {
  m_requestType = kApiWishBingoInfoGet;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestRoundResultHistory(int eventId) {
  m_requestType = kApiRoundResultHistory;
  m_eventId = eventId;
  sendStored();
}

void WishWork::ApiRequestRoundMember(int eventId) {
  m_requestType = kApiRoundMember;
  m_eventId = eventId;
  sendStored();
}

// The body of the stored kind from the stored arguments; the road shows the indicator, counts
// the failures and leaves for the title at the limit.
void WishWork::sendStored() {
  Network::ApiRequestGenerator* bodies = generator();
  switch (m_requestType) {
    // The top page answers with text, so it is sent by a different call and its success arrives in
    // onTextAnswer and not in onAnswer.
    case kApiWishTop: sendForTextAnswer(m_requestType, bodies->createRequestDictionaryForDefault()); return;
    case kApiWishQuestGet: send(m_requestType, bodies->createRequestDictionaryForWishQuestGet(m_eventId)); return;
    case kApiWishQuestTreasureExecute:
      send(m_requestType,
           bodies->createRequestDictionaryForWishQuestTreasureExecute(m_eventId, m_treasureExecuteType));
      return;
    case kApiWishQuestExecute: {
      const bool sent = send(m_requestType, bodies->createRequestDictionaryForWishQuestExecute(m_eventId));
      // When send reports false the saved flag keeps its old value, so a request that did not go
      // out does not mark a quest step as open.
      if (!sent) return;
      CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
      defaults->setBoolForKey(kQuestExecuteDoneKey, false);
      // Written out at once, so the false value is still there if the app ends before the answer
      // arrives.
      defaults->flush();
      return;
    }
    case kApiWishQuestPvpExecute:
      send(m_requestType, bodies->createRequestDictionaryForWishQuestPvpExecute(m_eventId, m_targetUserId,
                                                                                m_pvpExecuteType, m_consumedItems));
      return;
    case kApiWishRouletteGet:
      send(m_requestType, bodies->createRequestDictionaryForWishRouletteGet(m_eventId));
      return;
    case kApiWishRouletteExecute:
      send(m_requestType, bodies->createRequestDictionaryForWishRouletteExecute(m_eventId, m_rouletteSelectedNumber));
      return;
    case kApiWishChallengeGet:
      send(m_requestType, bodies->createRequestDictionaryForWishChallengeGet(m_eventId));
      return;
    case kApiWishChallengeExecute:
      // The body list is built anew from m_challengeList on each send, so the stored list is
      // unchanged and ready for another try.
      send(m_requestType,
           bodies->createRequestDictionaryForWishChallengeExecution(m_eventId, challengeBody(m_challengeList)));
      return;
    case kApiWishBingoChallenge: send(m_requestType, bodies->createRequestDictionaryForDefault()); return;
    case kApiWishGuildHistory:
      send(m_requestType, bodies->createRequestDictionaryForWishGuildHistory(m_eventId, m_historyOffset));
      return;
    case kApiWishBingoSheetNext:
      send(m_requestType, bodies->createRequestDictionaryForWishBingoSheetNext(m_eventId));
      return;
    case kApiWishBingoInfoGet:
      send(m_requestType, bodies->createRequestDictionaryForWishBingoInfoGet(m_eventId));
      return;
    case kApiRoundResultHistory:
      send(m_requestType, bodies->createRequestDictionaryForRoundResuleHistory(m_eventId));
      return;
    case kApiRoundMember: send(m_requestType, bodies->createRequestDictionaryForRoundMember(m_eventId)); return;
    // An unknown kind is only logged: nothing is sent, so no answer and no callback follow from
    // this call.
    default: CCLog("Assert failed: 想定してないリクエストです。 requestType_ = %d", m_requestType); return;
  }
}

// Valid only while the stored request stands. After initRetryParam the kind and arguments are
// reset, so there is no longer an earlier request to repeat.
void WishWork::retryApi() { sendStored(); }

// Resets every stored argument together, so that a later request cannot pick up a value it did not
// set. The delegate is not part of the request and stays.
void WishWork::initRetryParam() {
  m_requestType = 0;
  m_eventId = 0;
  m_treasureExecuteType = 0;
  m_targetUserId = 0;
  m_pvpExecuteType = 0;
  m_challengeList.clear();
  m_historyOffset = 0;
  m_rouletteSelectedNumber = 0;
  m_consumedItems.clear();
}

// ---- failures ----

void WishWork::onConnectionFailed(int code) {
  // Both conditions are needed. An unreadable quest get is sent again, and so is a quest step that
  // failed with another code; only an unreadable answer to a state-changing request stops here.
  if (code == kUnreadableAnswer && changesState(m_requestType)) {
    CCLog("WishWork: the answer of request %d cannot be read; it is not sent again", m_requestType);
    giveUpNow();
    return;
  }
  retryApi();
}

// Returns true when the status has been dealt with, and the caller must then not dispatch the
// answer. False means that no rule here names the status. The stored request is not reset on
// either path.
bool WishWork::errorHandling(const ApiCommonResponse& common) {
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  const int status = common.status;
  if (status == kEventPeriodOver) {
    // The stored event id decides the target, so this must run before initRetryParam. A public
    // event leads to the wish top with the ended text, any other to my page with the out-of-period
    // text.
    if (isEventPublic(m_eventId)) {
      platform.changeSceneForError(kEventEndedText, kSceneWishTop, std::string());
    } else {
      platform.changeSceneForError(kOutOfPeriodText, kSceneMyPage, std::string());
    }
    return true;
  }
  if (status == kEventOverWithMessage) {
    // Same choice of scene as above, but the text shown is the server's own message and not a
    // fixed one.
    platform.changeSceneForError(common.errorMessage, isEventPublic(m_eventId) ? kSceneWishTop : kSceneMyPage,
                                 std::string());
    return true;
  }
  if (isDelegateError(status)) {
    // Counts as handled even without a delegate; the status is then dropped silently and the
    // answer is not dispatched.
    if (m_delegate) m_delegate->callbackWishError(status, common.errorMessage);
    return true;
  }
  return false;
}

// A status the event does not name passes as a success; the top page's JSON answer is a failure.
void WishWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  // An answer already taken over goes no further: no scene change, no delegate call and no failure
  // counted here.
  if (lastAnswerTakenOver()) return;
  if (errorHandling(common)) return;
  // Must come before dispatch, which has no case for the top page and would only log and clear the
  // stored request.
  if (m_requestType == kApiWishTop) {
    countFailedAnswer(common.status);
    return;
  }
  dispatch(answer);
}

// ---- answers ----

void WishWork::onTextAnswer(const std::string& text) {
  // Text is expected only for the top page; for any other kind it is ignored and the stored
  // request stays as it is.
  if (m_requestType != kApiWishTop) return;
  Data::GameDataManager::sharedManager()->setHtmlString(text);
  // The page is stored before this and the delegate told after it, so the callback can read the
  // HTML and start a new request whose arguments are not wiped.
  initRetryParam();
  if (m_delegate) m_delegate->callbackApiWishTop();
}

void WishWork::onAnswer(CCDictionary* answer) { dispatch(answer); }

// Stores first, then forgets the request and tells the owner, so that the owner may send the next
// request from its callback.
void WishWork::dispatch(CCDictionary* answer) {
  // Holds the delegate call until the stored request is cleared. Each lambda copies its decoded
  // record, because the local ends with its case, and looks at m_delegate only when it runs, so a
  // delegate removed in the meantime is not called.
  Tell tell;
  switch (m_requestType) {
    case kApiWishQuestGet: {
      ApiWishQuestGetParam quest;
      WorkParameter::getApiWishQuestGetParamFromCCDictionary(answer, &quest);
      updateWishBingo(quest.bingoInfo);
      tell = [this, quest] { if (m_delegate) m_delegate->callbackApiWishQuestGet(quest); };
      break;
    }
    // The treasure, quest step and battle answers have methods of their own, which do their
    // storing and return the call to make, so the order kept below holds for them too.
    case kApiWishQuestTreasureExecute: tell = ApiCallbackWishQuestTreasureExecute(answer); break;
    case kApiWishQuestExecute: tell = ApiCallbackWishQuestExecute(answer); break;
    case kApiWishQuestPvpExecute: tell = ApiCallbackWishQuestPvpExecute(answer); break;
    case kApiWishRouletteGet: {
      ApiWishRouletteGetParam roulette;
      WorkParameter::getApiWishRouletteGetParamFromCCDictionary(answer, &roulette);
      updateWishBingo(roulette.bingoInfo);
      tell = [this, roulette] { if (m_delegate) m_delegate->callbackApiWishRouletteGet(roulette); };
      break;
    }
    case kApiWishRouletteExecute: tell = answerRouletteExecute(answer); break;
    case kApiWishChallengeGet: {
      ApiWishChallengeGetParam challenge;
      WorkParameter::getApiWishChallengeGetParamFromCCDictionary(answer, &challenge);
      updateWishBingo(challenge.bingoInfo);
      tell = [this, challenge] { if (m_delegate) m_delegate->callbackApiWishChallengeGet(challenge); };
      break;
    }
    case kApiWishChallengeExecute: tell = answerChallengeExecute(answer); break;
    case kApiWishBingoChallenge:
      // Nothing is decoded from this answer; the delegate gets an empty record just to learn that
      // the request went through.
      tell = [this] { if (m_delegate) m_delegate->callbackApiWishBingoChallenge(ApiWishBingoChallengeParam {}); };
      break;
    case kApiWishGuildHistory: {
      ApiWishGuildHistoryParam history;
      WorkParameter::getApiWishGuildHistoryParamFromCCDictionary(answer, &history);
      // No updateWishBingo here or in the two round cases: these answers have no bingoInfo.
      tell = [this, history] { if (m_delegate) m_delegate->callbackApiWishGuildHistory(history); };
      break;
    }
    case kApiWishBingoSheetNext: {
      ApiWishBingoSheetNextParam next;
      WorkParameter::getApiWishBingoSheetNextParamFromCCDictionary(answer, &next);
      updateWishBingo(next.bingoInfo);
      tell = [this, next] { if (m_delegate) m_delegate->callbackApiWishBingoSheetNext(next); };
      break;
    }
    case kApiWishBingoInfoGet: {
      ApiWishBingoInfoGetParam info;
      WorkParameter::getApiWishBingoInfoGetParamFromCCDictionary(answer, &info);
      updateWishBingo(info.bingoInfo);
      tell = [this, info] { if (m_delegate) m_delegate->callbackApiWishBingoInfoGet(info); };
      break;
    }
    case kApiRoundResultHistory: {
      ApiRoundResultHistoryParam history;
      WorkParameter::getApiRoundResultHistoryParamFromCCDictionary(answer, &history);
      tell = [this, history] { if (m_delegate) m_delegate->callbackApiRoundResultHistory(history); };
      break;
    }
    case kApiRoundMember: {
      ApiRoundMemberParam members;
      WorkParameter::getApiRoundMemberParamFromCCDictionary(answer, &members);
      tell = [this, members] { if (m_delegate) m_delegate->callbackApiRoundMember(members); };
      break;
    }
    // Leaves tell empty. The kind is logged here because the reset below would turn it into 0.
    default: CCLog("Assert failed: 想定してないレスポンスです。 requestType_ = %d", m_requestType); break;
  }
  // Moving this below the callback would wipe the kind and arguments of a request that the owner
  // starts from inside it, and a retry of that request would then fail.
  initRetryParam();
  // Calling an empty std::function throws, so the test covers the unknown kind, which sets none.
  if (tell) tell();
}

// Each stock the answer names takes its count, a stock the player had none of included.
WishWork::Tell WishWork::answerRouletteExecute(CCDictionary* answer) {
  ApiWishRouletteExecuteParam roulette;
  WorkParameter::getApiWishRouletteExecuteParamFromCCDictionary(answer, &roulette);
  updateWishBingo(roulette.bingoInfo);
  // Copies the roulette state into the game data manager, so screens that read it there agree with
  // this answer before the callback runs.
  Data::GameDataManager::sharedManager()->setWishRoletteInfo(roulette.rouletteInfo.currentGage,
                                                             roulette.rouletteInfo.storedCount);
  for (const UserConsumeItem& entry : roulette.consumeItemList) {
    // Starts from the cached row and replaces only the count, so the row's other values are
    // written back as they were. The count is a new total: 5 in stock and 3 in the answer gives 3,
    // not 8.
    IUserConsumeItem row = UserRowStore::cachedConsumeItem(entry.itemId);
    row.count = entry.count;
    UserRowStore::storeConsumeItem(row);
  }
  return [this, roulette] { if (m_delegate) m_delegate->callbackApiWishRouletteExecute(roulette); };
}

// Only the stocks the player already has take the answer's counts.
WishWork::Tell WishWork::answerChallengeExecute(CCDictionary* answer) {
  ApiWishChallengeExecuteParam challenge;
  WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary(answer, &challenge);
  updateWishBingo(challenge.bingoInfo);
  Data::ItemDataWork items;
  // Read once before the loop, as the user is the same for all entries.
  const int userId = Data::MyUserData::getMyUserId();
  for (const UserConsumeItem& entry : challenge.consumeItemList) {
    IUserConsumeItem row;
    // A lookup that finds no row skips the entry, so no new row is made and row is not used
    // unfilled. With rows for items 1 and 2 and an answer naming 2 and 9, only item 2 changes.
    if (!items.getIUserConsumeItem(&row, userId, entry.itemId)) continue;
    row.count = entry.count;
    items.setIUserConsumeItem(row);
  }
  // The delegate still gets the full consumeItemList, including entries that were skipped above,
  // so it may name items that have no stored row.
  return [this, challenge] { if (m_delegate) m_delegate->callbackApiWishChallengeExecute(challenge); };
}

}  // namespace Work
