// @file The casino work object: the five casino requests, the chips and table rows their answers write, and the casino's master-data queries.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/CasinoRecords.h"
#include "Classes/Work/CasinoWork/CasinoBetCellInfo.h"
#include "Classes/Work/CasinoWork/CasinoWorkDelegate.h"
#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoGame.h"

namespace Work {

// Every request keeps its arguments so that a failure sends the same request again. A transport
// failure resends; result 10002 or 10005 reaches `callbackApiError` only; any other result code
// resends and reaches `callbackApiError` too. After more than five failures in a row the player
// goes to the title and nothing is sent. Only the top and the poker start show the loading
// indicator. GL thread only.
class CasinoWork : public ApiRequestWork {
 public:
  enum eRequestKind {
    kRequestNone = 0,
    kRequestTop = 1,
    kRequestPokerStart = 2,
    kRequestPokerResult = 3,
    kRequestDoubleUpStart = 4,
    kRequestDoubleUpEnd = 5,
  };
  static constexpr int kApiCasinoTop = 259;
  static constexpr int kApiCasinoPokerStart = 260;
  static constexpr int kApiCasinoPokerResult = 261;
  static constexpr int kApiCasinoDoubleUpStart = 262;
  static constexpr int kApiCasinoDoubleUpEnd = 263;
  static constexpr int kResultNoRetryA = 10002;
  static constexpr int kResultNoRetryB = 10005;
  static constexpr int kHighScoreMax = 99999999;
  static constexpr int kTotalChipMax = 999999999;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";

  CasinoWork();
  ~CasinoWork() override;

  // Not owned; may be null. The owner clears it before it goes.
  void setDelegate(CasinoWorkDelegate* delegate) { m_delegate = delegate; }

  // ---- requests: each answers whether it went out ----
  bool ApiRequestCasinoTop();
  bool ApiRequestPokerStart(int casinoGameTableId, int doubleupType);
  bool ApiRequestPokerResult(int casinoGameTableId, std::vector<Trump> cards);
  bool ApiRequestDoubleUpStart(int gameType, int casinoGameTableId, Trump baseCard);
  bool ApiRequestDoubleUpEnd(int gameType, int casinoGameTableId);

  eRequestKind getRequestKind() const { return m_requestKind; }

  // ---- master-data queries ----
  // The bet of the table; 1 (and an assertion) without its row.
  static int getBaseBet(int casinoGameId, int casinoGameTableId);
  // The games whose period holds now, in master order.
  static std::vector<MCasinoGame> getCasinoGameEnableList();
  // The tables of the game in master order with the player's high score; empty without the game.
  static std::vector<CasinoBetCellInfo> getCasinoTableList(int casinoGameId);
  // The dealer rows of the casino.
  static std::vector<MCasino> getMCasinoList(int casinoId);
  // The dealer lines of a display type, by internal number; `characterId` 0 takes every
  // character. The casino id narrows nothing.
  static std::vector<std::string> getCasinoSerif(int casinoId, ZelvothCommon::eCasinoDisplayType displayType,
                                                 int characterId);
  // The player's winnings over all tables, at most 999999999, grouped by thousands.
  static std::string getTotalChip();
  // The player's best win over all tables (0 without rows), grouped by thousands.
  static std::string getAllHighScore();
  // Stores the player's chip count.
  static void updateChipData(int chipCount);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  bool exeApiRequest();
  void retryApi();
  void ApiCallbackCasinoTop(CCDictionary* answer);
  void ApiCallbackPokerStart(CCDictionary* answer);
  void ApiCallbackPokerResult(CCDictionary* answer);
  void ApiCallbackDoubleUpStart(CCDictionary* answer);
  void ApiCallbackDoubleUpEnd(CCDictionary* answer);

  CasinoWorkDelegate* m_delegate { nullptr };
  eRequestKind m_requestKind { kRequestNone };
  // The last request's arguments.
  int m_casinoGameTableId { 0 };
  int m_doubleupType { 0 };
  int m_gameType { 0 };
  Trump m_baseCard;
  std::vector<Trump> m_resultCards;
};

}  // namespace Work
