// @file The guild-battle requests: sending, the busy guard, result codes, resends and the answers' side effects.
#include "Classes/Work/GvgWork.h"

#include <algorithm>
#include <iterator>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/RowFiller.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;

// The result codes the owning screen shows itself.
constexpr int kDelegateCodes[] = { 22307, 24104, 24106, 24108, 24114, 24115, 24116, 24117, 24118,
                                   30001, 30002, 30003, 30004 };
// Code 10005 leads to the home scene, while the two codes below it both lead to the event top
// scene; errorHandling picks the scene.
constexpr int kCodeMaintenanceHome = 10005;
constexpr int kCodeEventOver = 23703;
constexpr int kCodeBattleOver = 24101;

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }
Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// A linear search through the fixed list, so adding a code to kDelegateCodes is enough to have
// errorHandling pass it to the delegate instead of resending.
bool isDelegateCode(int code) {
  return std::find(std::begin(kDelegateCodes), std::end(kDelegateCodes), code) != std::end(kDelegateCodes);
}

// Kinds count from 1: kind 1 gives kFirstApiId itself and kind 3 gives kFirstApiId + 2. The order
// of the Kind values therefore has to match the order of the request ids.
int apiIdOf(int kind) { return GvgWork::kFirstApiId + kind - 1; }

// A range test on the enum, so it depends on the declared order: a kind placed between
// kHistoryList and kSupport becomes guarded without any change here.
bool guarded(int kind) { return kind >= GvgWork::kHistoryList && kind <= GvgWork::kSupport; }

}  // namespace

GvgWork::GvgWork() { initParameter(); }

GvgWork::~GvgWork() { m_delegate = nullptr; }

// Clears only the arguments remembered for a resend or for reading the answer. The kind, the busy
// flag and the retry count are left alone, since begin and the callbacks manage those.
void GvgWork::initParameter() {
  m_matchingId = 0;
  m_actionType = 0;
  m_historyDate.clear();
  m_baseInfo = false;
  m_guildType = GvgCommon::kGvgGuildTypeMine;
  m_supportUserId = 0;
}

// ---- requests ----

bool GvgWork::begin(Kind kind) {
  // A guarded kind is refused while the busy flag is set. The return comes before m_kind is
  // written, so the refused call does not disturb the kind that the pending answer will be read
  // by.
  if (guarded(kind)) {
    if (m_busy) return false;
    m_busy = true;
  }
  m_kind = kind;
  // The count rises before each resend, so the first send passes with 0 and failures 1 to
  // kMaxRetries still pass. The failure after that lands below, where the count and the busy flag
  // are cleared so that a later request can start afresh.
  if (m_retryCount <= kMaxRetries) return true;
  m_retryCount = 0;
  m_busy = false;
  platform().changeSceneForApiRetryError(kGiveUpText, SceneConst::kSceneIdTitle, apiIdOf(kind));
  return false;
}

// Relies on begin having set m_kind, which decides the callback, the touch setting and the request
// id. The connection object is made on the first send and reused by later ones.
void GvgWork::send(const char* body) {
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  // The event top answers with a page rather than JSON, so it needs its own callback; ApiCallback
  // would treat the page as an unreadable answer.
  const Network::SEL_ApiConnectData answer = m_kind == kEventTop
                                                 ? Network::apiconnectdata_selector(&GvgWork::ApiCallbackGvgEventTop)
                                                 : Network::apiconnectdata_selector(&GvgWork::ApiCallback);
  m_connect->SetCallbackData(this, answer, Network::apiconnecterror_selector(&GvgWork::ApiCallbackError));
  const bool touchable = m_kind != kEventTop && m_kind != kEventAreaEntry;
  platform().showLoadingIndicator(true, touchable);
  m_connect->RequestNetwork(apiIdOf(m_kind), Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void GvgWork::ApiRequestHistoryList() {
  if (!begin(kHistoryList)) return;
  send(generator()->createRequestDictionaryForDefault());
}

void GvgWork::ApiRequestHistoryResult(unsigned int matchingId) {
  if (!begin(kHistoryResult)) return;
  // Stored only after begin has accepted the call, so a refused call cannot overwrite the argument
  // that a resend of the pending request needs. The other requests with remembered arguments keep
  // the same order.
  m_matchingId = matchingId;
  send(generator()->createRequestDictionaryForGvgMachingId(matchingId));
}

void GvgWork::ApiRequestBattleHistory(unsigned int matchingId) {
  if (!begin(kBattleHistory)) return;
  m_matchingId = matchingId;
  send(generator()->createRequestDictionaryForGvgMachingId(matchingId));
}

void GvgWork::ApiRequestBattle(GvgCommon::GvgHistoryActionType actionType) {
  if (!begin(kBattle)) return;
  // Needed twice later: resend passes it again, and answerBattle uses it to tell a life recovery
  // from a battle.
  m_actionType = actionType;
  send(generator()->createRequestDictionaryForGvgBattleType(actionType));
}

void GvgWork::ApiRequestBattleStatus(const char* historyDate, bool baseInfo) {
  if (!begin(kBattleStatus)) return;
  // A null date is stored as empty text. The request body is built from the stored copy, so the
  // caller's buffer need not outlive this call.
  m_historyDate = historyDate ? historyDate : "";
  m_baseInfo = baseInfo;
  send(generator()->createRequestDictionaryForGvgbattleStatus(m_historyDate.c_str(), baseInfo));
}

void GvgWork::ApiRequestOracle() {
  if (!begin(kOracle)) return;
  send(generator()->createRequestDictionaryForDefault());
}

void GvgWork::ApiRequestMemberList(GvgCommon::GvgGuildType guildType) {
  if (!begin(kMemberList)) return;
  m_guildType = guildType;
  send(generator()->createRequestDictionaryForGvgMemberList(guildType));
}

void GvgWork::ApiRequestSupport(unsigned int supportUserId) {
  if (!begin(kSupport)) return;
  m_supportUserId = supportUserId;
  send(generator()->createRequestDictionaryForGvgSupport(supportUserId));
}

void GvgWork::ApiRequestGvgEventTop() {
  if (!begin(kEventTop)) return;
  send(generator()->createRequestDictionaryForDefault());
}

void GvgWork::ApiRequestEventAreaEntry(int eventId, int gradeId, int areaId) {
  if (!begin(kEventAreaEntry)) return;
  send(generator()->createRequestDictionaryForEventEntryArea(eventId, gradeId, areaId));
}

void GvgWork::ApiRequestEventAreaList(int eventId, int gradeId) {
  if (!begin(kEventAreaList)) return;
  send(generator()->createRequestDictionaryForEventAreaDetail(eventId, gradeId));
}

// ---- resends ----

void GvgWork::retryApi() {
  // Must be raised before resend, because the request method goes through begin again and begin
  // compares this count with the limit.
  ++m_retryCount;
  CCLog("GvgWork: request %d is sent again; failure %d", apiIdOf(m_kind), m_retryCount);
  resend();
}

// Goes back through the public request methods, so each resend passes the busy guard and the retry
// limit like a first send. The busy flag must already be cleared, or begin would refuse a guarded
// kind.
void GvgWork::resend() {
  switch (m_kind) {
    case kHistoryList: ApiRequestHistoryList(); return;
    case kHistoryResult: ApiRequestHistoryResult(m_matchingId); return;
    case kBattleHistory: ApiRequestBattleHistory(m_matchingId); return;
    case kBattle: ApiRequestBattle(static_cast<GvgCommon::GvgHistoryActionType>(m_actionType)); return;
    case kBattleStatus: {
      // A copy, because ApiRequestBattleStatus assigns to m_historyDate and would otherwise be
      // handed a pointer into the very string it is changing.
      const std::string date = m_historyDate;
      ApiRequestBattleStatus(date.c_str(), false);
      return;
    }
    case kOracle: ApiRequestOracle(); return;
    case kMemberList: ApiRequestMemberList(GvgCommon::kGvgGuildTypeMine); return;
    case kSupport: ApiRequestSupport(m_supportUserId); return;
    case kEventTop: ApiRequestGvgEventTop(); return;
    default: return;  // area entry and area list are left to the screen
  }
}

// Kinds whose request only reads, so an answer lost on the way may be asked for again.
bool GvgWork::readsOnly(int kind) {
  return kind == kHistoryList || kind == kHistoryResult || kind == kBattleHistory || kind == kBattleStatus ||
         kind == kMemberList;
}

// ---- answers ----

void GvgWork::hideIndicator() { platform().hideLoadingIndicator(); }

void GvgWork::ApiCallbackError(int code, CCDictionary* message) {
  // Cleared before retryApi, since a guarded resend is refused while the flag is set.
  m_busy = false;
  hideIndicator();
  logErrorDictionary("GvgWork", code, message);
  retryApi();
}

void GvgWork::ApiCallback(std::string* text) {
  m_busy = false;
  hideIndicator();
  // A null text and a text that does not parse both end as a null answer and take the same road
  // below.
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!answer) {
    // A lost answer counts as a failure; only a request that changes nothing is asked again,
    // since the server may already have acted on the others.
    CCLog("GvgWork: answer of request %d is not a JSON object", apiIdOf(m_kind));
    if (readsOnly(m_kind)) {
      retryApi();
      return;
    }
    // The failure is counted though nothing is resent, and the count stays until an answer
    // succeeds or begin gives up. After one such failure the next request therefore starts at 1
    // and has one resend fewer.
    ++m_retryCount;
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  if (errorHandling(answer, common)) return;
  // Reached only when errorHandling found a success code, so failures add up across resends until
  // one answer is good.
  m_retryCount = 0;
  handleAnswer(answer);
  // Comes after handleAnswer because answerBattle reads m_actionType and answerBattleStatus reads
  // m_baseInfo.
  initParameter();
}

// Returns true when the answer has been dealt with and must not be read as data; false means
// success. The shared handling runs first, then the codes with a scene of their own, then those
// for the delegate, and what remains is sent again.
bool GvgWork::errorHandling(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // The status poll leaves the stored token alone.
  const bool storeToken = m_kind != kBattleStatus;
  if (Network::ApiUtil::apiCommonErrorHandling(&common, storeToken, false)) return true;
  const int code = common.status;
  if (code == Network::ApiUtil::kResultSuccess) return false;
  if (code == kCodeMaintenanceHome) {
    platform().changeSceneForError(common.errorMessage, kSceneIdHome, common.errorTitle);
    return true;
  }
  if (code == kCodeEventOver || code == kCodeBattleOver) {
    platform().changeSceneForError(common.errorMessage, kSceneIdGvgEventTop, common.errorTitle);
    return true;
  }
  if (isDelegateCode(code)) {
    // Without a delegate the code is still taken as handled, so nothing is shown and nothing is
    // resent.
    if (m_delegate) m_delegate->callbackGvgError(code, common.errorMessage);
    return true;
  }
  CCLog("GvgWork: request %d answered result code %d", apiIdOf(m_kind), code);
  // The result code alone decides here; unlike the unreadable answer in ApiCallback, readsOnly is
  // not asked.
  retryApi();
  return true;
}

// Each branch fills a parameter struct on the stack and passes it to the delegate if there is one.
// The three kinds that also change shared data have their own methods.
void GvgWork::handleAnswer(CCDictionary* answer) {
  switch (m_kind) {
    case kHistoryList: {
      APIGvgHistoryListParam param;
      WorkParameter::getGvgAPIHistoryListParamFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackGvgHistoryList(param);
      return;
    }
    case kHistoryResult: {
      APIGvgHistoryResultParam param;
      WorkParameter::getGvgAPIGvgHistoryResultFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackGvgHistoryResult(param);
      return;
    }
    case kBattleHistory: {
      APIGvgHistoryParam param;
      WorkParameter::getGvgAPIHistoryParamFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackGvgBattleHistory(param);
      return;
    }
    case kBattle: answerBattle(answer); return;
    case kBattleStatus: answerBattleStatus(answer); return;
    case kOracle: answerOracle(answer); return;
    case kMemberList: {
      APIGvgMemberParam param;
      WorkParameter::getGvgAPIGuildMemberParamFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackGvgMemberList(param);
      return;
    }
    case kSupport: {
      APIGvgSupportParam param;
      WorkParameter::getGvgAPISupportParamFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackGvgSupport(param);
      return;
    }
    case kEventAreaEntry: {
      ApiEventAreaEntryParam param;
      WorkParameter::getApiEventAreaEntryParamFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackApiEventAreaEntry(param);
      return;
    }
    case kEventAreaList: {
      ApiEventAreaListParam param;
      WorkParameter::getApiEventAreaListParamFromCCDictionary(answer, &param);
      if (m_delegate) m_delegate->callbackApiEventAreaList(param);
      return;
    }
    default: return;
  }
}

void GvgWork::answerBattleStatus(CCDictionary* answer) {
  APIGvgBattleStatus status;
  WorkParameter::getGvgAPIBattleStatusParamFromCCDictionary(answer, &status);
  GvgManager* manager = GvgManager::sharedManager();
  // Base status and member value are written only when the request asked for base info; a plain
  // poll leaves the stored values and updates just the history date.
  if (m_baseInfo) {
    manager->setGvgBattleBaseStatus(status.gb, status.egb);
    Data::GameDataManager::sharedManager()->setGvgMemberValue(status.gmi);
  }
  manager->setGvgBattleHistoryDate(status.bhd);
  if (m_delegate) m_delegate->callbackGvgBattleStatus(status);
}

// Shared data is updated first and the delegate is called last, so a screen reading the managers
// in its callback finds the new values. Without a delegate the data is stored all the same.
void GvgWork::answerBattle(CCDictionary* answer) {
  APIGvgBattleParam param;
  WorkParameter::getGvgAPIBattleParamFromCCDictionary(answer, &param);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpBp(param.bp);
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(param.bpd.c_str()));
  GvgManager* manager = GvgManager::sharedManager();
  manager->setGvgBattleHistoryDate(param.bhd);
  manager->setGvgGuildStatus(param.ugs, param.egs);
  const bool recoverLife = m_actionType == GvgCommon::kGvgHistoryActionRecoverLife;
  // A life recovery skips the replay data. For other actions the serif map has to be filled in
  // before setApiGvgBattleParam, as the manager is given param as it stands at that call.
  if (!recoverLife) {
    BattleExecuteParam replay;
    PvpWork::generateBattleExcuteParam(&replay, &param);
    param.superCooperationSerifMap = PvpUtil::getSuperCooperationSerifMap(&replay);
  }
  manager->setApiGvgBattleParam(param);
  if (!m_delegate) return;
  if (recoverLife) {
    m_delegate->callbackGvgBattleRecoverLife();
    return;
  }
  m_delegate->callbackGvgBattle();
}

void GvgWork::answerOracle(CCDictionary* answer) {
  APIGvgOracleParam param;
  WorkParameter::getGvgAPIOracleParamFromCCDictionary(answer, &param);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpBp(param.bp);
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(param.bpRecoveryDatetime.c_str()));
  Data::MyUserData* user = Data::UserDataManager::sharedManager()->getMyUserData();
  IUserStatus status {};
  // Starts from the cached status so that writing it back changes only the recovery time; with no
  // cached status the other fields stay zero-initialised.
  if (const IUserStatus* cached = user->getMyUserStatus()) status = *cached;
  Data::RowFiller::copyText(status.maxVitalRecoveryTime, sizeof status.maxVitalRecoveryTime,
                            param.questPointMaxRecoveryDate);
  user->setUserStatus(status);
  if (m_delegate) m_delegate->callbackGvgOracle(param);
}

// The event top is a page: a reply that reads as JSON is its error answer. The page's own road
// leaves the indicator to the screen that shows the page.
void GvgWork::ApiCallbackGvgEventTop(std::string* text) {
  const std::string page = text ? *text : std::string();
  CCDictionary* answer = CCJSONConverter::sharedConverter()->dictionaryFrom(page.c_str());
  if (!answer) {
    // The page text is stored before the delegate is told, so the screen can fetch it from the
    // data manager inside the callback, which carries no text itself.
    Data::GameDataManager::sharedManager()->setGvgEventTopText(page);
    if (m_delegate) m_delegate->callbackGvgEventTop();
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  const bool handled = Network::ApiUtil::apiCommonErrorHandling(&common, true, false);
  // Both indicators of the page road go and touches come back before a resend shows its own.
  hideIndicator();
  hideIndicator();
  platform().setTouchEnable(true);
  // Whatever the shared handling did not take is resent, with no look at the result code: a JSON
  // reply here is never treated as a success.
  if (!handled) retryApi();
}

}  // namespace Work
