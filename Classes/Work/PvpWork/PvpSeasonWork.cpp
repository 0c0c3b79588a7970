// @file The season phase and dates, and the season requests with their answers.
#include "Classes/Work/PvpWork/PvpSeasonWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

constexpr const char* kDateFormat = "%02d月%02d日 %02d:%02d";

long timeOf(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

}  // namespace

PvpSeasonWork::PvpSeasonWork() : ApiRequestWork(PvpWork::pvpRoad()) {}

PvpSeasonWork::~PvpSeasonWork() { m_delegate = nullptr; }

// Rows are tried in list order and the first hit returns at once. Where windows of two seasons
// overlap, the earlier row wins whatever its phase: if row A is in its ended window while row B is
// running, the answer is A with kPhaseEnded.
std::pair<int, int> PvpSeasonWork::getPvpSeasonStatus() {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  for (const MSeasonPvp& season : Data::PvPDataWork().getMSeasonPvpListAll()) {
    const long start = timeOf(season.startDatetime);
    const long end = timeOf(season.endDatetime);
    if (ZelvothTime::betweenTime(now, start, end)) return { kPhaseRunning, season.seasonPvpId };
    if (ZelvothTime::betweenTime(now, timeOf(season.publicStartDatetime), start)) return { kPhasePublic, season.seasonPvpId };
    if (ZelvothTime::betweenTime(now, end, timeOf(season.publicEndDatetime))) return { kPhaseEnded, season.seasonPvpId };
  }
  return { kPhaseNone, 0 };
}

// `out` is written on both paths. It gets the next start also when the running season's row can't
// be loaded, and it is empty when no start lies ahead.
bool PvpSeasonWork::getOpenedPvpSeasonDate(std::string& out) {
  const std::pair<int, int> status = getPvpSeasonStatus();
  MSeasonPvp season;
  if (status.first == kPhaseRunning && Data::PvPDataWork().getMSeasonPvp(status.second, &season)) {
    out = ZelvothTime::getMinTimeFormatAddDay(timeOf(season.endDatetime), kDateFormat);
    return true;
  }
  out = getNextPvpSeasonDate();
  return false;
}

std::string PvpSeasonWork::getNextPvpSeasonDate() {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // Zero stands for "none found yet". With now at 100 and starts 90, 300 and 200, 90 is passed
  // over, 300 is taken and 200 then replaces it. A season that starts exactly now doesn't count as
  // next.
  long nearest = 0;
  for (const MSeasonPvp& season : Data::PvPDataWork().getMSeasonPvpListAll()) {
    const long start = timeOf(season.startDatetime);
    if (start > now && (nearest == 0 || start < nearest)) nearest = start;
  }
  return nearest == 0 ? std::string() : ZelvothTime::getMinTimeFormatAddDay(nearest, kDateFormat);
}

// ---- requests ----

bool PvpSeasonWork::ApiRequestPvpSeasonRanking() {
  // The kind must be set before sendRequest, which reads it to choose the request. Resending and
  // onAnswer rely on it as well.
  m_requestType = kApiRanking;
  return sendRequest();
}

bool PvpSeasonWork::ApiRequestPvpSeasonStatusGet() {
  m_requestType = kApiStatus;
  return sendRequest();
}

// The ranking goes without the loading indicator.
bool PvpSeasonWork::sendRequest() {
  const char* body = Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault();
  switch (m_requestType) {
    case kApiRanking: return sendWithoutIndicator(kApiRanking, body);
    case kApiStatus: return send(kApiStatus, body);
    default:
      CCLog("Assert failed: 想定してないリクエストです。 requestType_ = %d", m_requestType);
      return false;
  }
}

// m_requestType still holds the kind that failed, so the same request goes out again with a newly
// built body.
void PvpSeasonWork::onConnectionFailed(int /*code*/) { sendRequest(); }

// A season error goes to the delegate; any other error answer is sent again like a failure.
void PvpSeasonWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  if (lastAnswerTakenOver()) return;
  if (common.status >= kSeasonErrorFirst && common.status <= kSeasonErrorLast) {
    // Cleared before the callback, so a request the delegate starts from inside it keeps its own
    // kind.
    m_requestType = 0;
    if (m_delegate) m_delegate->callbackWishError(common.status, common.errorMessage);
    return;
  }
  // m_requestType stays set here, because a resend needs it to know what to send.
  countFailedAnswer(common.status);
}

void PvpSeasonWork::onAnswer(CCDictionary* answer) {
  const int type = m_requestType;
  // Taken and cleared before any callback runs. Clearing it afterwards would wipe the kind of a
  // request that the delegate starts in its callback.
  m_requestType = 0;
  if (type == kApiRanking) {
    ApiPvpSeasonRankingParam ranking;
    WorkParameter::getAPIPvpSeasonRankingFromCCDictionary(answer, &ranking);
    // The ranking isn't stored here, so without a delegate it is dropped.
    if (m_delegate) m_delegate->getPvpSeasonRankingApiCallback(ranking);
    return;
  }
  if (type == kApiStatus) {
    ApiPvpSeasonStatusGetParam status;
    WorkParameter::getApiPvpSeasonStatusGetParamFromCCDictionary(answer, &status);
    Data::PvPDataWork pvp;
    // Rank and decks are stored before the delegate hears of them, and also when there is none.
    // The callback can therefore already read the new values from the stored data.
    pvp.setIUserSeasonPvpRank(status.userSeasonPvpRank);
    for (const IUserSeasonPvpDeck& deck : status.userSeasonPvpDeckList) pvp.setIUserSeasonPvpDeck(deck);
    if (m_delegate) m_delegate->callbackApiPvpSeasonStatusGet(status);
    return;
  }
  CCLog("Assert failed: 想定してないレスポンスです。 requestType_ = %d", type);
}

}  // namespace Work
