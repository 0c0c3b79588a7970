// @file The mini-room work object: the room, deck, communication, board and sale requests, and how their answers reach the cached mini-room tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/network/ApiRequestTypes.h"
#include "data/user/IUserMinivothInterior.h"

namespace Work {

// One request at a time; each stores its arguments so that a failed one goes out again with
// them. Six failures end at the title with the own text, the count back at 0. An answer that
// cannot be read is sent again only for the room get and visit, which change nothing on the
// server; the other kinds may already have run there and end with one logged line. Result
// codes the owner must show go to `callbackApiError`; any other code is processed as a
// success. Table writes happen before the delegate hears. GL thread only.
class MiniVothWork : public ApiRequestWork {
 public:
  static constexpr int kApiNone = 405;
  static constexpr int kApiRoomGet = 277;
  static constexpr int kApiRoomVisit = 278;
  static constexpr int kApiRoomEdit = 279;
  static constexpr int kApiDeckItemEdit = 284;
  static constexpr int kApiDeckCharaEdit = 285;
  static constexpr int kApiCommunicationExec = 286;
  static constexpr int kApiCommunicationClear = 287;
  static constexpr int kApiCommunicationCancel = 288;
  static constexpr int kApiBoardUpdate = 289;
  static constexpr int kApiItemSell = 290;
  static constexpr int kApiBoardCheck = 293;
  static constexpr int kApiInteriorSell = 294;
  static constexpr int kCommunicationCancelled = 3;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";

  MiniVothWork();
  ~MiniVothWork() override;

  // The road of the mini-room works: the own give-up text, the count back at 0 after it, and
  // the error dictionary of a transport failure logged under the work's name.
  static RoadOptions miniRoomRoad(const char* workName);

  // Not owned; may be null (error codes then stop silently).
  void setDelegate(MiniVothWorkDelegate* delegate) { m_delegate = delegate; }

  // ---- requests: each answers whether it went out ----
  bool ApiRequestRoomGet();
  bool ApiRequestRoomVisit(int targetUserId);
  bool ApiRequestRoomEdit(const std::vector<MinivothInterior>& interiors);
  bool ApiRequestDeckItemEdit(int deckNo, const std::vector<MinivothDeckItem>& items);
  bool ApiRequestDeckCharaEdit(const std::vector<MinivothDeckRequestBean>& requests);
  bool ApiRequestCommunicationExec(int characterId, int communicationId);
  bool ApiRequestCommunicationClear(const std::vector<int>& characterIds);
  bool ApiRequestCommunicationCancel(int characterId);
  bool ApiRequestBoardUpdate(int characterId, int boardNumber, const std::vector<int>& stoneNumbers);
  bool ApiRequestItemSell(const std::vector<std::string>& userItemIds);
  bool ApiRequestInteriorSell(const std::vector<std::string>& userInteriorIds);
  bool ApiRequestBoardCheck(int characterId, int boardNumber);

  int getRequestKind() const { return m_requestKind; }

  // ---- cached rows ----
  // The character's numbers (and its communication when the record carries one) into the
  // player's row; a new row starts with count 1.
  static void updateMiniVothCharacter(int userId, const MinivothCharacter& character);
  static void updateMiniVothCharacter(const std::vector<MinivothCharacter>& characters);
  // The board-point balance; nothing when the player has no money row.
  static void updateMiniVothMoney(int boardPoint);
  // The player's interiors that are not placed and whose master interior has the position type.
  static std::vector<IUserMinivothInterior> getWarehouseInteriorList(int positionType);
  // The school-map area that leads into the room; -1 when not configured.
  static int getMinivothRoomAreaId();

  // Whether the result code goes to the owner's error slot.
  static bool isOwnerErrorCode(int status);

  // Who registers and cancels a running communication's local notification (the mini-room
  // feature fills them when it registers; nobody until then).
  static void setCommunicationPushHandlers(std::function<void(int characterId, const std::string& endText)> registerPush,
                                           std::function<void(int characterId)> cancelPush);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;

 private:
  bool sendStored();
  void retryApi() { sendStored(); }
  void initRequestParam();

  void ApiCallbackRoomGet(CCDictionary* answer);
  void ApiCallbackRoomVisit(CCDictionary* answer);
  void ApiCallbackRoomEdit(CCDictionary* answer);
  void ApiCallbackDeckItemEdit(CCDictionary* answer);
  void ApiCallbackDeckCharaEdit(CCDictionary* answer);
  void ApiCallbackCommunicationExec(CCDictionary* answer);
  void ApiCallbackCommunicationClear(CCDictionary* answer);
  void ApiCallbackCommunicationCancel(CCDictionary* answer);
  void ApiCallbackBoardUpdate(CCDictionary* answer);
  void ApiCallbackItemSell(CCDictionary* answer);
  void ApiCallbackInteriorSell(CCDictionary* answer);
  void ApiCallbackBoardCheck(CCDictionary* answer);

  int m_requestKind { kApiNone };
  MiniVothWorkDelegate* m_delegate { nullptr };
  int m_targetUserId { 0 };
  int m_deckNo { 0 };
  std::vector<MinivothInterior> m_interiors;
  std::vector<MinivothDeckItem> m_deckItems;
  std::vector<MinivothDeckRequestBean> m_deckRequests;
  int m_characterId { 0 };
  int m_communicationId { 0 };
  std::vector<int> m_characterIds;
  int m_boardNumber { 0 };
  std::vector<int> m_stoneNumbers;
  std::vector<std::string> m_userItemIds;
  std::vector<std::string> m_userInteriorIds;
};

}  // namespace Work
