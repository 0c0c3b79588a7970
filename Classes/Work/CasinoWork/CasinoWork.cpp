// @file The casino work's requests, what their answers write, and the casino's master-data queries.
#include "Classes/Work/CasinoWork/CasinoWork.h"

#include <algorithm>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/LibString.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiRequestTypes.h"
#include "data/master/casino/MCasinoSerif.h"
#include "data/master/casino/MCasinoTable.h"
#include "data/user/MyUserData.h"
#include "data/work/CasinoDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Sends the casino requests from a kind and arguments kept in the object, and turns their answers
// into stored chips and table rows. A public request method records its kind and arguments and
// calls `exeApiRequest`, which builds the body and sends it. `onAnswer` picks the handler by the
// same kind; the handler parses the answer, updates the stores and tells the delegate last. A
// transport failure runs `exeApiRequest` again, so the kept values must stay untouched until the
// answer is in. The static queries at the end read master and user rows and use none of this
// state.
Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// Settings the constructor hands to the base class. The failure count is cleared on giving up and
// on an accepted answer, so an error answer does not break a run of failures.
ApiRequestWork::RoadOptions casinoRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = CasinoWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  options.errorLogName = "CasinoWork";
  return options;
}

// The braces fill the network card by position. Both values are ints, so swapping them would still
// compile and would send wrong cards.
Network::CasinoCard requestCard(const Trump& card) { return Network::CasinoCard { card.suit, card.no }; }

// The player's rows only: an answer may carry other players' results.
void storeOwnTable(const IUserCasinoTable& row) {
  if (row.userId != Data::MyUserData::getMyUserId()) return;
  Data::CasinoDataWork().setIUserCasinoTable(row);
}

// Works on a copy of the rows, so the erasing does not touch the store. Both totals below build on
// it, which keeps other players' rows out of them.
std::vector<IUserCasinoTable> ownTables() {
  std::vector<IUserCasinoTable> rows = Data::CasinoDataWork().getIUserCasinoTableListAll();
  const int me = Data::MyUserData::getMyUserId();
  rows.erase(std::remove_if(rows.begin(), rows.end(), [me](const IUserCasinoTable& row) { return row.userId != me; }),
             rows.end());
  return rows;
}

// A grouped int needs at most 14 characters with its sign and three commas, so 32 bytes are ample.
// A null result becomes an empty text, because a string must not be built from null.
std::string grouped(int value) {
  char buffer[32] {};
  const char* text = LibString::GetDigetString(buffer, sizeof buffer, value);
  return text ? text : "";
}

}  // namespace

CasinoWork::CasinoWork() : ApiRequestWork(casinoRoad()) {}

// Only lets go of the pointer; the delegate belongs to its owner.
CasinoWork::~CasinoWork() { m_delegate = nullptr; }

// ---- requests ----

bool CasinoWork::ApiRequestCasinoTop() {
  m_requestKind = kRequestTop;
  return exeApiRequest();
}

bool CasinoWork::ApiRequestPokerStart(int casinoGameTableId, int doubleupType) {
  m_requestKind = kRequestPokerStart;
  // The arguments must be in the members before `exeApiRequest` runs, since it takes nothing else.
  // They stay replaced even when the request does not go out.
  m_casinoGameTableId = casinoGameTableId;
  m_doubleupType = doubleupType;
  return exeApiRequest();
}

bool CasinoWork::ApiRequestPokerResult(int casinoGameTableId, std::vector<Trump> cards) {
  m_requestKind = kRequestPokerResult;
  m_casinoGameTableId = casinoGameTableId;
  // The cards came by value, so moving them in leaves the caller's hand alone and keeps them here
  // for a resend.
  m_resultCards = std::move(cards);
  return exeApiRequest();
}

bool CasinoWork::ApiRequestDoubleUpStart(int gameType, int casinoGameTableId, Trump baseCard) {
  m_requestKind = kRequestDoubleUpStart;
  m_gameType = gameType;
  m_casinoGameTableId = casinoGameTableId;
  m_baseCard = baseCard;
  return exeApiRequest();
}

bool CasinoWork::ApiRequestDoubleUpEnd(int gameType, int casinoGameTableId) {
  m_requestKind = kRequestDoubleUpEnd;
  // `m_baseCard` keeps its value from an earlier start; the body of this kind does not read it.
  m_gameType = gameType;
  m_casinoGameTableId = casinoGameTableId;
  return exeApiRequest();
}

// Builds the body of the current kind from the kept arguments, so a resend is the same request.
bool CasinoWork::exeApiRequest() {
  switch (m_requestKind) {
    case kRequestTop: return send(kApiCasinoTop, generator()->createRequestDictionaryForDefault());
    case kRequestPokerStart:
      return send(kApiCasinoPokerStart,
                  generator()->createRequestDictionaryForCasinoPokerStart(m_casinoGameTableId, m_doubleupType));
    case kRequestPokerResult: {
      std::vector<Network::CasinoCard> cards;
      // The network cards are made anew for each send, in the order of the kept hand, so
      // `m_resultCards` stays complete for the next try.
      for (const Trump& card : m_resultCards) cards.push_back(requestCard(card));
      return sendWithoutIndicator(kApiCasinoPokerResult,
                                  generator()->createRequestDictionaryForCasinoPokerResult(m_casinoGameTableId, cards));
    }
    case kRequestDoubleUpStart:
      return sendWithoutIndicator(kApiCasinoDoubleUpStart, generator()->createRequestDictionaryForCasinoDoubleUpStart(
                                                               m_gameType, m_casinoGameTableId, requestCard(m_baseCard)));
    case kRequestDoubleUpEnd:
      return sendWithoutIndicator(kApiCasinoDoubleUpEnd,
                                  generator()->createRequestDictionaryForCasinoDoubleUpEnd(m_gameType, m_casinoGameTableId));
    // Reached when no request has been recorded yet, as with `kRequestNone`: it asserts, sends
    // nothing and answers false.
    default: engine::assertFailed("request未設定"); return false;
  }
}

// ---- failures ----

void CasinoWork::retryApi() { exeApiRequest(); }

// A transport failure (already counted, its error dictionary logged without credentials).
void CasinoWork::onConnectionFailed(int /*code*/) { retryApi(); }

void CasinoWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // An answer already taken over elsewhere is neither counted nor passed to the delegate.
  if (lastAnswerTakenOver()) return;
  // 10002 and 10005 skip the counting and go straight to the delegate. Another status, say 10001,
  // is counted first and the delegate hears of it as well.
  if (common.status != kResultNoRetryA && common.status != kResultNoRetryB) countFailedAnswer(common.status);
  if (m_delegate) m_delegate->callbackApiError(common.status, common.errorMessage);
}

// ---- answers ----

void CasinoWork::onAnswer(CCDictionary* answer) {
  // The kind comes from the last request, not from the answer, so an owner must wait for one
  // answer before it starts the next request.
  switch (m_requestKind) {
    case kRequestTop: ApiCallbackCasinoTop(answer); return;
    case kRequestPokerStart: ApiCallbackPokerStart(answer); return;
    case kRequestPokerResult: ApiCallbackPokerResult(answer); return;
    case kRequestDoubleUpStart: ApiCallbackDoubleUpStart(answer); return;
    case kRequestDoubleUpEnd: ApiCallbackDoubleUpEnd(answer); return;
    default: return;
  }
}

void CasinoWork::ApiCallbackCasinoTop(CCDictionary* answer) {
  ApiCasinoTopParam top;
  WorkParameter::getApiCasinoTopParamFromCCDictionary(answer, &top);
  updateChipData(top.chipCount);
  for (const CasinoHighScore& score : top.highScoreList) {
    // The lists may hold results of many players; `storeOwnTable` lets through those with the
    // player's own id.
    for (const IUserCasinoTable& row : score.iuserCasinoTableList) storeOwnTable(row);
  }
  Data::CasinoGameData casino;
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  // Reads the whole casino data first, so that writing it back changes `top` and keeps its other
  // fields.
  manager->getCasinoGameData(&casino);
  casino.top = top;
  manager->setCasinoGameData(&casino);
  // Comes last, so that a delegate reading the stores from its callback finds the new chips and
  // rows.
  if (m_delegate) m_delegate->callbackApiCasinoTop(top);
}

void CasinoWork::ApiCallbackPokerStart(CCDictionary* answer) {
  ApiCasinoPokerStartParam start;
  WorkParameter::getApiCasinoPokerStartParamFromCCDictionary(answer, &start);
  updateChipData(start.chipCount);
  storeOwnTable(start.iUserCasinoTable);
  if (m_delegate) m_delegate->callbackApiPokerStart(start);
}

void CasinoWork::ApiCallbackPokerResult(CCDictionary* answer) {
  ApiCasinoPokerResultParam result;
  WorkParameter::getApiCasinoPokerResultParamFromCCDictionary(answer, &result);
  // There is no chip update here because this answer has no balance; the next top, poker start or
  // double-up end brings it.
  storeOwnTable(result.iUserCasinoTable);
  if (m_delegate) m_delegate->callbackApiPokerResult(result);
}

void CasinoWork::ApiCallbackDoubleUpStart(CCDictionary* answer) {
  ApiCasinoDoubleUpStartParam start;
  WorkParameter::getApiCasinoDoubleUpStartParamFromCCDictionary(answer, &start);
  storeOwnTable(start.iUserCasinoTable);
  if (m_delegate) m_delegate->callbackApiDoubleUpStart(start);
}

void CasinoWork::ApiCallbackDoubleUpEnd(CCDictionary* answer) {
  ApiCasinoDoubleUpEndParam end;
  WorkParameter::getApiCasinoDoubleUpEndParamFromCCDictionary(answer, &end);
  // Sets the balance the server reports; the reward must not be added on top of it.
  updateChipData(end.chipCount);
  storeOwnTable(end.iUserCasinoTable);
  if (m_delegate) m_delegate->callbackApiDoubleUpEnd(end);
}

// ---- master-data queries ----

int CasinoWork::getBaseBet(int casinoGameId, int casinoGameTableId) {
  MCasinoTable table;
  if (!Data::CasinoDataWork().getMCasinoTable(static_cast<unsigned>(casinoGameId),
                                               static_cast<unsigned>(casinoGameTableId), &table)) {
    return engine::assertFailedReturn(1, "MCasinoTableが見つからない");
  }
  return table.betNum;
}

std::vector<MCasinoGame> CasinoWork::getCasinoGameEnableList() {
  std::vector<MCasinoGame> open;
  for (const MCasinoGame& game : Data::CasinoDataWork().getMCasinoGameListAll()) {
    // Start and end are texts in Japan time and become time values before they are compared with
    // the shared clock.
    const long start = ZelvothTime::getTimeFromAPIFormatJST(game.startDatetime);
    const long end = ZelvothTime::getTimeFromAPIFormatJST(game.endDatetime);
    if (ZelvothTime::sharedTime()->betweenTime(start, end)) open.push_back(game);
  }
  return open;
}

std::vector<CasinoBetCellInfo> CasinoWork::getCasinoTableList(int casinoGameId) {
  Data::CasinoDataWork casino;
  MCasinoGame game;
  // The game row is needed for the `gameType` of the cells, so without it no cells are built.
  if (!casino.getMCasinoGame(static_cast<unsigned>(casinoGameId), &game)) return {};
  const unsigned me = static_cast<unsigned>(Data::MyUserData::getMyUserId());
  std::vector<CasinoBetCellInfo> cells;
  for (const MCasinoTable& table : casino.getMCasinoTableListAll()) {
    if (table.casinoGameId != casinoGameId) continue;
    // A new cell for each table, so one without a row of the player shows a high score of 0 and
    // not that of the table before.
    CasinoBetCellInfo cell;
    cell.casinoGameTableId = table.casinoGameTableId;
    cell.gameType = game.gameType;
    cell.betNum = table.betNum;
    IUserCasinoTable row;
    if (casino.getIUserCasinoTable(me, static_cast<unsigned>(table.casinoGameTableId), &row)) {
      // Caps what the cell shows and leaves the stored row alone: 120000000 becomes 99999999.
      cell.highScore = std::min(row.highScore, kHighScoreMax);
    }
    cells.push_back(cell);
  }
  return cells;
}

std::vector<MCasino> CasinoWork::getMCasinoList(int casinoId) {
  std::vector<MCasino> rows = Data::CasinoDataWork().getMCasinoListAll();
  rows.erase(std::remove_if(rows.begin(), rows.end(), [casinoId](const MCasino& row) { return row.casinoId != casinoId; }),
             rows.end());
  return rows;
}

std::vector<std::string> CasinoWork::getCasinoSerif(int /*casinoId*/, ZelvothCommon::eCasinoDisplayType displayType,
                                                    int characterId) {
  std::vector<MCasinoSerif> rows = Data::CasinoDataWork().getMCasinoSerifListAll();
  // The stable sort keeps lines with equal internal numbers in master order, so the result is the
  // same on each call.
  std::stable_sort(rows.begin(), rows.end(), [](const MCasinoSerif& left, const MCasinoSerif& right) {
    return left.internalNumber < right.internalNumber;
  });
  std::vector<std::string> lines;
  for (const MCasinoSerif& row : rows) {
    if (row.casinoDispType != static_cast<int>(displayType)) continue;
    if (characterId != 0 && row.characterId != characterId) continue;
    // Makes a string of its own for each line, so the result outlives the local rows.
    lines.emplace_back(row.serif);
  }
  return lines;
}

std::string CasinoWork::getTotalChip() {
  // Summed in 64 bits: three tables of 900000000 make 2700000000, more than an int holds.
  long long total = 0;
  for (const IUserCasinoTable& row : ownTables()) total += row.totalEarn;
  // The cap must come before the cast. The sum of 2700000000 is first cut to 999999999, which fits
  // an int.
  return grouped(static_cast<int>(std::min<long long>(total, kTotalChipMax)));
}

std::string CasinoWork::getAllHighScore() {
  // Starting from 0 covers an empty list as well as rows without a win.
  int best = 0;
  for (const IUserCasinoTable& row : ownTables()) best = std::max(best, row.highScore);
  return grouped(best);
}

void CasinoWork::updateChipData(int chipCount) {
  // Starts from the cached money row, so that storing it back changes the chips and leaves the
  // other money fields as they were.
  IUserMoney money = UserRowStore::cachedMoney();
  money.chip = chipCount;
  UserRowStore::storeMoney(money);
}

}  // namespace Work
