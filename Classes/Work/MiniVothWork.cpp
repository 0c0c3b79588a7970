// @file The mini-room work object's requests and how their answers are written into the cached mini-room tables.
#include "Classes/Work/MiniVothWork.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "data/user/MyUserData.h"
#include "data/work/CommonDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;
// An item's frame type decides how the deck item answer is sorted. There, a type other than
// kMainFrame is collected with the sub rows, while the cached rows are looked up with exactly
// these two values.
constexpr int kMainFrame = 1;
constexpr int kSubFrame = 2;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }
int myUserId() { return Data::MyUserData::getMyUserId(); }

// The handler is a static inside the function, so it is built on first use and does not depend on
// the initialisation order of other files. All work objects share it, and it stays empty until
// setCommunicationPushHandlers fills it.
std::function<void(int, const std::string&)>& registerPushHandler() {
  static std::function<void(int, const std::string&)> handler;
  return handler;
}

std::function<void(int)>& cancelPushHandler() {
  static std::function<void(int)> handler;
  return handler;
}

void registerPush(int characterId, const std::string& endText) {
  // Calling an empty std::function throws std::bad_function_call, so without a registered handler
  // this does nothing.
  if (registerPushHandler()) registerPushHandler()(characterId, endText);
}

void cancelPush(int characterId) {
  if (cancelPushHandler()) cancelPushHandler()(characterId);
}

// Reads the deck entries straight from the answer. A missing list, or a value that is not an
// array, gives an empty vector; an element that is not a dictionary is skipped and the rest are
// still read. The caller then simply has no rows to change.
std::vector<MinivothDeckRequestBean> readDeckRequests(CCDictionary* answer) {
  std::vector<MinivothDeckRequestBean> entries;
  CCArray* list = dynamic_cast<CCArray*>(answer->objectForKey("minivothDeckList"));
  if (!list) return entries;
  for (unsigned int i = 0; i < list->count(); ++i) {
    CCDictionary* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    if (!entry) continue;
    MinivothDeckRequestBean bean;
    WorkParameter::getMinivothDeckRequestBeanFromCCDictionary(entry, &bean);
    entries.push_back(bean);
  }
  return entries;
}

// Writes the board row of the character; a board the master lacks is logged and not written.
void recordBoard(int characterId, int boardNumber) {
  Data::MiniVothDataWork rooms;
  MMinivothCharacterBoard master;
  // The master row itself is not used further; the lookup only proves that this character has a
  // board with this number before a user row points at it.
  if (!rooms.getMMinivothCharacterBoard(characterId, boardNumber, &master)) {
    CCLog("Assert failed: getMMinivothCharacterBoard fail minivothCharacterId = %d, dstParam.nextBoardNumber = %d",
          characterId, boardNumber);
    return;
  }
  // The braces zero the whole row, so fields not set below hold 0 rather than leftover stack data.
  IUserMinivothCharacterBoard row {};
  row.userId = myUserId();
  row.minivothCharacterBoardNumber = boardNumber;
  row.minivothCharacterId = characterId;
  rooms.setIUserMinivothCharacterBoard(row);
}

// Removes the cached stone rows of one character, whichever board they were opened on. Both
// callers run it just before recordBoard, so the new board starts without opened stones.
void eraseStones(int characterId) {
  Data::MiniVothDataWork rooms;
  for (const IUserMinivothCharacterBoardStone& stone : rooms.getIUserMinivothCharacterBoardStoneListByCharacterId(characterId)) {
    rooms.eraseIUserMinivothCharacterBoardStone(stone);
  }
}

// Takes the balance after the sale, not the amount earned: with 500 cached and 620 passed, the row
// becomes 620. The row is read first so that its other balances survive, and a player without a
// money row gets none created here.
void storeSaleCoins(int afterMiniCoin) {
  Data::MiniVothDataWork rooms;
  IUserMinivothMoney money;
  if (!rooms.getIUserMinivothMoney(myUserId(), &money)) return;
  money.miniCoin = afterMiniCoin;
  rooms.setIUserMinivothMoney(money);
}

}  // namespace

// The default for a delegate that does not override this: it leaves the current scene for the
// title and shows the server's message. A delegate that wants to stay in the room has to override
// it.
void MiniVothWorkDelegate::callbackApiError(int /*code*/, std::string message) {
  Network::ClientPlatform::get().changeSceneForError(message, SceneConst::kSceneIdTitle, std::string());
}

ApiRequestWork::RoadOptions MiniVothWork::miniRoomRoad(const char* workName) {
  RoadOptions options;
  options.errorLogName = workName;
  options.giveUpText = kGiveUpText;
  options.resetCountOnGiveUp = true;
  return options;
}

// miniRoomRoad has to be static because it is called here while the base class is still being
// constructed.
MiniVothWork::MiniVothWork() : ApiRequestWork(miniRoomRoad("MiniVothWork")) {}

MiniVothWork::~MiniVothWork() { m_delegate = nullptr; }

void MiniVothWork::setCommunicationPushHandlers(std::function<void(int, const std::string&)> registerHandler,
                                                std::function<void(int)> cancelHandler) {
  // Both handlers are replaced together and for the whole process. Passing an empty function
  // switches that side off again.
  registerPushHandler() = std::move(registerHandler);
  cancelPushHandler() = std::move(cancelHandler);
}

// ---- requests ----

bool MiniVothWork::ApiRequestRoomGet() {
  // The kind is stored before sending because it does three jobs later: sendStored picks the
  // request by it, onAnswer the handler, and onConnectionFailed the rule for unreadable answers.
  // Starting another request while one is still running would therefore send the first answer to
  // the wrong handler.
  m_requestKind = kApiRoomGet;
  return sendStored();
}

bool MiniVothWork::ApiRequestRoomVisit(int targetUserId) {
  m_requestKind = kApiRoomVisit;
  m_targetUserId = targetUserId;
  return sendStored();
}

bool MiniVothWork::ApiRequestRoomEdit(const std::vector<MinivothInterior>& interiors) {
  m_requestKind = kApiRoomEdit;
  // The list is copied, so the caller may change or drop its own while the request runs; a retry
  // still sends the same contents.
  m_interiors = interiors;
  return sendStored();
}

bool MiniVothWork::ApiRequestDeckItemEdit(int deckNo, const std::vector<MinivothDeckItem>& items) {
  m_requestKind = kApiDeckItemEdit;
  m_deckNo = deckNo;
  m_deckItems = items;
  return sendStored();
}

bool MiniVothWork::ApiRequestDeckCharaEdit(const std::vector<MinivothDeckRequestBean>& requests) {
  m_requestKind = kApiDeckCharaEdit;
  m_deckRequests = requests;
  return sendStored();
}

bool MiniVothWork::ApiRequestCommunicationExec(int characterId, int communicationId) {
  m_requestKind = kApiCommunicationExec;
  m_characterId = characterId;
  m_communicationId = communicationId;
  return sendStored();
}

bool MiniVothWork::ApiRequestCommunicationClear(const std::vector<int>& characterIds) {
  m_requestKind = kApiCommunicationClear;
  m_characterIds = characterIds;
  return sendStored();
}

bool MiniVothWork::ApiRequestCommunicationCancel(int characterId) {
  m_requestKind = kApiCommunicationCancel;
  m_characterId = characterId;
  return sendStored();
}

bool MiniVothWork::ApiRequestBoardUpdate(int characterId, int boardNumber, const std::vector<int>& stoneNumbers) {
  m_requestKind = kApiBoardUpdate;
  m_characterId = characterId;
  m_boardNumber = boardNumber;
  m_stoneNumbers = stoneNumbers;
  return sendStored();
}

bool MiniVothWork::ApiRequestItemSell(const std::vector<std::string>& userItemIds) {
  m_requestKind = kApiItemSell;
  m_userItemIds = userItemIds;
  return sendStored();
}

bool MiniVothWork::ApiRequestInteriorSell(const std::vector<std::string>& userInteriorIds) {
  m_requestKind = kApiInteriorSell;
  m_userInteriorIds = userInteriorIds;
  return sendStored();
}

bool MiniVothWork::ApiRequestBoardCheck(int characterId, int boardNumber) {
  m_requestKind = kApiBoardCheck;
  m_characterId = characterId;
  m_boardNumber = boardNumber;
  return sendStored();
}

bool MiniVothWork::sendStored() {
  // Builds the request afresh from the stored arguments and leaves them untouched, which is what
  // lets retryApi call it repeatedly with the same result. A new request kind needs a case here
  // and another in onAnswer.
  switch (m_requestKind) {
    case kApiRoomGet: return send(kApiRoomGet, generator()->createRequestDictionaryForVothRoomGet());
    case kApiRoomVisit:
      return send(kApiRoomVisit, generator()->createRequestDictionaryForVothRoomVisit(m_targetUserId));
    case kApiRoomEdit: {
      std::vector<Network::MinivothInteriorPlacement> placements;
      // Only these five fields are sent; anything else in the interior record stays on the client.
      for (const MinivothInterior& interior : m_interiors) {
        Network::MinivothInteriorPlacement placement;
        placement.interiorPositionType = interior.positionType;
        placement.positionX = interior.positionX;
        placement.positionY = interior.positionY;
        placement.userMinivothInteriorId = interior.userMinivothInteriorId;
        placement.reverseFlg = interior.reverseFlg;
        placements.push_back(placement);
      }
      return send(kApiRoomEdit, generator()->createRequestDictionaryForVothRoomEdit(placements));
    }
    case kApiDeckItemEdit: {
      std::vector<Network::MinivothDeckItem> items;
      for (const MinivothDeckItem& item : m_deckItems) {
        items.push_back({ item.minivothDeckFrameType, item.dispNo, item.userMinivothItemId });
      }
      return send(kApiDeckItemEdit, generator()->createRequestDictionaryForVothDeckItemEdit(m_deckNo, items));
    }
    case kApiDeckCharaEdit: {
      std::vector<Network::MinivothDeckCharacter> entries;
      for (const MinivothDeckRequestBean& bean : m_deckRequests) {
        entries.push_back({ bean.deckNo, bean.leaderFlg, bean.minivothCharacterId, bean.minivothDeckFrameType });
      }
      return send(kApiDeckCharaEdit, generator()->createRequestDictionaryForVothDeckCharacterEdit(entries));
    }
    case kApiCommunicationExec:
      return send(kApiCommunicationExec,
                  generator()->createRequestDictionaryForVothCommunicationExec(m_characterId, m_communicationId));
    case kApiCommunicationClear:
      return send(kApiCommunicationClear, generator()->createRequestDictionaryForVothCommunicationClear(m_characterIds));
    case kApiCommunicationCancel:
      return send(kApiCommunicationCancel, generator()->createRequestDictionaryForVothCommunicationCancel(m_characterId));
    case kApiBoardUpdate:
      return send(kApiBoardUpdate, generator()->createRequestDictionaryForVothBoardUpdate(m_characterId, m_boardNumber,
                                                                                         m_stoneNumbers));
    case kApiItemSell: return send(kApiItemSell, generator()->createRequestDictionaryForVothItemSell(m_userItemIds));
    case kApiInteriorSell:
      return send(kApiInteriorSell, generator()->createRequestDictionaryForVothInteriorSell(m_userInteriorIds));
    case kApiBoardCheck:
      return send(kApiBoardCheck, generator()->createRequestDictionaryForVothBoardCheck(m_characterId, m_boardNumber));
    // Reached with kApiNone, for instance when nothing has been requested yet: nothing is sent and
    // the caller gets false.
    default: return false;
  }
}

// Clears the arguments but leaves m_requestKind as it is. After this a retry would send empty
// arguments, so it may run only once the answer has arrived or the request is given up. Handlers
// that still need an argument copy it or use it up first.
void MiniVothWork::initRequestParam() {
  m_targetUserId = 0;
  m_deckNo = 0;
  m_interiors.clear();
  m_deckItems.clear();
  m_deckRequests.clear();
  m_characterId = 0;
  m_communicationId = 0;
  m_characterIds.clear();
  m_boardNumber = 0;
  m_stoneNumbers.clear();
  m_userItemIds.clear();
  m_userInteriorIds.clear();
}

// ---- failures ----

bool MiniVothWork::isOwnerErrorCode(int status) {
  // The ranges include both ends, and the gaps between them matter: 28112 and 28116 go to the
  // owner, while 28113 to 28115 do not and are processed like a success by onErrorAnswer.
  if (status == 10002) return true;
  if (status >= 28001 && status <= 28023) return true;
  if (status >= 28109 && status <= 28112) return true;
  if (status == 28116) return true;
  if (status >= 28126 && status <= 28132) return true;
  return status >= 28150 && status <= 28199;
}

void MiniVothWork::onConnectionFailed(int code) {
  // Reading a room can be repeated without harm. A sale or a board update may already have been
  // carried out when its answer turns out to be unreadable, and repeating it could apply it twice.
  const bool changesNothing = m_requestKind == kApiRoomGet || m_requestKind == kApiRoomVisit;
  // Example: code 200 during an item sale logs one line and stops, while code 200 during a room
  // get is sent again. Any other code is retried for all kinds.
  if (code == kUnreadableAnswer && !changesNothing) {
    CCLog("MiniVothWork: the answer of request %d cannot be read; it is not sent again", m_requestKind);
    return;
  }
  retryApi();
}

void MiniVothWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  // This check has to come first: for an answer that was taken over, neither the delegate's error
  // slot nor a handler that writes tables may run.
  if (lastAnswerTakenOver()) return;
  if (isOwnerErrorCode(common.status)) {
    if (m_delegate) m_delegate->callbackApiError(common.status, common.errorMessage);
    return;
  }
  // From here the ordinary handler runs, including its table writes and its success callback. The
  // handlers must therefore cope with an answer whose status is not 0 and which may lack the usual
  // fields.
  onAnswer(answer);
}

void MiniVothWork::onRetryError() { initRequestParam(); }

// ---- answers ----

void MiniVothWork::onAnswer(CCDictionary* answer) {
  // The kind is not reset after an answer, so getRequestKind keeps naming the latest request,
  // finished or not.
  switch (m_requestKind) {
    case kApiRoomGet: ApiCallbackRoomGet(answer); return;
    case kApiRoomVisit: ApiCallbackRoomVisit(answer); return;
    case kApiRoomEdit: ApiCallbackRoomEdit(answer); return;
    case kApiDeckItemEdit: ApiCallbackDeckItemEdit(answer); return;
    case kApiDeckCharaEdit: ApiCallbackDeckCharaEdit(answer); return;
    case kApiCommunicationExec: ApiCallbackCommunicationExec(answer); return;
    case kApiCommunicationClear: ApiCallbackCommunicationClear(answer); return;
    case kApiCommunicationCancel: ApiCallbackCommunicationCancel(answer); return;
    case kApiBoardUpdate: ApiCallbackBoardUpdate(answer); return;
    case kApiItemSell: ApiCallbackItemSell(answer); return;
    case kApiInteriorSell: ApiCallbackInteriorSell(answer); return;
    case kApiBoardCheck: ApiCallbackBoardCheck(answer); return;
    default: CCLog("Assert failed: MiniVothWork: unexpected answer of request %d", m_requestKind); return;
  }
}

void MiniVothWork::ApiCallbackRoomGet(CCDictionary* answer) {
  initRequestParam();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  // The shared record is loaded, changed in one part and stored back. Without the load, storing it
  // would wipe the visited room and whatever else the record holds.
  data->getMinivothGameData(&record);
  ApiResponseVothRoomGet room;
  WorkParameter::getApiResponseVothRoomGetFromCCDictionary(answer, &room);
  record.roomGet = room;
  const int userId = myUserId();
  Data::MiniVothDataWork rooms;
  for (const MinivothDeck& deck : room.minivothDeckList) {
    // The row is built from zero rather than read from the cache, so the answer replaces the
    // earlier row. Decks that the answer does not name keep their cached rows.
    IUserMinivothDeck row {};
    row.deckNo = deck.deckNo;
    row.userId = userId;
    row.minivothCharacterId = deck.minivothCharacter.minivothCharacterId;
    row.leaderFlg = deck.leaderFlg ? 1 : 0;
    row.minivothDeckFrameType = deck.minivothDeckFrameType;
    rooms.setIUserMinivothDeck(row);
    updateMiniVothCharacter(userId, deck.minivothCharacter);
  }
  // The answer groups the interiors by position; the table is flat, so each one becomes a row of
  // its own.
  for (const MinivothInteriorPosition& group : room.interiorPositionList) {
    for (const MinivothInterior& interior : group.interiorList) {
      IUserMinivothInterior row {};
      WorkParameter::copyUserMinivothInteriorParam(&row, &interior);
      // Set after the copy, so the row belongs to this player whatever the copy put there.
      row.userId = userId;
      rooms.setIUserMinivothInterior(row);
    }
  }
  // Stored before the delegate is called, so its callback can already read the new room from the
  // manager.
  data->setMinivothGameData(&record);
  if (m_delegate) m_delegate->callbackApiRoomGet();
}

void MiniVothWork::ApiCallbackRoomVisit(CCDictionary* answer) {
  initRequestParam();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  data->getMinivothGameData(&record);
  // Reset before reading so that fields absent from this answer cannot keep values of the room
  // visited before. Only the shared record changes here; no rows of the player's own tables are
  // written.
  record.roomVisit = ApiResponseVothRoomVisit {};
  WorkParameter::getApiResponseVothRoomVisitFromCCDictionary(answer, &record.roomVisit);
  data->setMinivothGameData(&record);
  if (m_delegate) m_delegate->callbackApiRoomVisit();
}

void MiniVothWork::ApiCallbackRoomEdit(CCDictionary* answer) {
  initRequestParam();
  ApiResponseVothRoomEdit edit;
  WorkParameter::getApiResponseVothRoomEditFromCCDictionary(answer, &edit);
  Data::MiniVothDataWork rooms;
  // The rows come from the answer, not from the interiors that were sent, so the cache follows
  // what the server accepted. Interiors that it does not list keep their rows.
  for (const IUserMinivothInterior& row : edit.iuserMinivothInteriorList) rooms.setIUserMinivothInterior(row);
  if (m_delegate) m_delegate->callbackApiRoomEdit();
}

void MiniVothWork::ApiCallbackDeckCharaEdit(CCDictionary* answer) {
  initRequestParam();
  const int userId = myUserId();
  Data::MiniVothDataWork rooms;
  for (const MinivothDeckRequestBean& entry : readDeckRequests(answer)) {
    // Character 0 stands for an emptied deck. Its row and its items go together, since items
    // without a deck row would stay behind in the cache.
    if (entry.minivothCharacterId == 0) {
      rooms.eraseIUserMinivothDeckAndItem(userId, entry.deckNo);
      continue;
    }
    IUserMinivothDeck row {};
    // An existing row is loaded first so that fields the entry does not carry survive. If there is
    // none, the row starts from zero and gets its two key values here.
    if (!rooms.getIUserMinivothDeck(userId, entry.deckNo, &row)) {
      row.deckNo = entry.deckNo;
      row.userId = userId;
    }
    row.minivothCharacterId = entry.minivothCharacterId;
    row.minivothDeckFrameType = entry.minivothDeckFrameType;
    row.leaderFlg = entry.leaderFlg ? 1 : 0;
    rooms.setIUserMinivothDeck(row);
  }
  if (m_delegate) m_delegate->callbackApiDeckCharaEdit();
}

// The main frame holds one slot; the sub frame's cached rows past the answer's count go.
void MiniVothWork::ApiCallbackDeckItemEdit(CCDictionary* answer) {
  ApiResponseDeckItemEdit edit;
  WorkParameter::getApiResponseDeckItemEditFromCCDictionary(answer, &edit);
  const int userId = myUserId();
  // The deck number comes from the answer, so the rows are written for the deck the server
  // reports.
  const int deckNo = edit.minivothDeck.deckNo;
  Data::MiniVothDataWork rooms;
  std::vector<IUserMinivothDeckItem> mains;
  std::vector<IUserMinivothDeckItem> subs;
  for (const MinivothDeckItem& item : edit.minivothDeck.minivothDeckItemList) {
    IUserMinivothDeckItem row {};
    row.deckNo = deckNo;
    row.dispNo = item.dispNo;
    row.minivothDeckFrameType = item.minivothDeckFrameType;
    row.userId = userId;
    copyTextField(row.userMinivothItemId, sizeof(row.userMinivothItemId), item.userMinivothItemId.c_str());
    IUserMinivothItem owned;
    // The deck item entry sets no insert time of its own, so it is taken from the owned item. If
    // that item is not cached, the field stays zeroed.
    if (rooms.getIUserMinivothItem(row.userMinivothItemId, &owned)) {
      std::copy(std::begin(owned.insertDatetime), std::end(owned.insertDatetime), row.insertDatetime);
    }
    (item.minivothDeckFrameType == kMainFrame ? mains : subs).push_back(row);
  }
  // When the answer has a main item it is written to the slot. When it has none, the cached one is
  // erased, because otherwise an item taken out would still show as equipped.
  const std::vector<IUserMinivothDeckItem> cachedMains = rooms.getUserDeckItemList(userId, deckNo, kMainFrame);
  if (!mains.empty()) {
    for (const IUserMinivothDeckItem& row : mains) rooms.setIUserMinivothDeckItem(row);
  } else if (!cachedMains.empty()) {
    rooms.eraseIUserMinivothDeckItem(cachedMains.front());
  }
  // Read before the new rows are written; afterwards the list would contain them too and the
  // comparison of counts would be wrong.
  const std::vector<IUserMinivothDeckItem> cachedSubs = rooms.getUserDeckItemList(userId, deckNo, kSubFrame);
  for (const IUserMinivothDeckItem& row : subs) rooms.setIUserMinivothDeckItem(row);
  // With four cached sub rows and two in the answer, indexes 2 and 3 are erased; with as many or
  // more in the answer, none are. The rows are picked by list position, not by dispNo, so this
  // relies on the list coming in slot order.
  for (size_t i = subs.size(); i < cachedSubs.size(); ++i) rooms.eraseIUserMinivothDeckItem(cachedSubs[i]);
  if (m_delegate) m_delegate->callbackApiDeckItemEdit(m_deckNo);
  initRequestParam();
}

void MiniVothWork::ApiCallbackCommunicationExec(CCDictionary* answer) {
  // Copied before initRequestParam sets the member to 0; the lookup below would otherwise search
  // for character 0.
  const int characterId = m_characterId;
  initRequestParam();
  ApiResponseMinivothCharacterList characters;
  WorkParameter::getApiResponseMinivothCharacterListFromCCDictionary(answer, &characters);
  updateMiniVothCharacter(characters.minivothCharacterList);
  IUserMinivothCharacter row;
  // Read back after the update above, so the notification gets the end time of the communication
  // just started. Without a row for the character none is registered.
  if (Data::MiniVothDataWork().getIUserMinivothCharacter(myUserId(), characterId, &row)) {
    registerPush(characterId, row.communicationEndDatetime);
  }
  if (m_delegate) m_delegate->callbackApiCommunicationExec();
}

void MiniVothWork::ApiCallbackCommunicationClear(CCDictionary* answer) {
  const std::vector<int> characterIds = m_characterIds;
  initRequestParam();
  ApiResponseCommunicationClear clear;
  WorkParameter::getApiResponseCommunicationClearFromCCDictionary(answer, &clear);
  updateMiniVothCharacter(clear.minivothCharacterList);
  // The balance is taken from the first result only. The check is needed because front() on an
  // empty vector is undefined, and without results the balance stays as cached.
  if (!clear.communicationResultList.empty()) {
    updateMiniVothMoney(clear.communicationResultList.front().afterBoardPoint);
  }
  Data::MiniVothDataWork rooms;
  // Written after the character list, so for a character found in both, the complete row from the
  // result is the one that remains.
  for (const CommunicationResult& result : clear.communicationResultList) {
    rooms.setIUserMinivothCharacter(result.iuserMinivothCharacter);
  }
  // Goes by the characters that were requested, not by those in the answer, so a notification is
  // cancelled even if the answer leaves its character out.
  for (int characterId : characterIds) cancelPush(characterId);
  if (m_delegate) m_delegate->callbackApiCommunicationClear(clear.communicationResultList);
}

void MiniVothWork::ApiCallbackCommunicationCancel(CCDictionary* answer) {
  const int characterId = m_characterId;
  initRequestParam();
  ApiResponseMinivothCharacterList characters;
  WorkParameter::getApiResponseMinivothCharacterListFromCCDictionary(answer, &characters);
  updateMiniVothCharacter(characters.minivothCharacterList);
  Data::MiniVothDataWork rooms;
  IUserMinivothCharacter row;
  if (rooms.getIUserMinivothCharacter(myUserId(), characterId, &row)) {
    // Set by hand after the answer has been written, so the cached status is cancelled whatever
    // the character record carried.
    row.communicationStatusType = kCommunicationCancelled;
    rooms.setIUserMinivothCharacter(row);
  }
  cancelPush(characterId);
  if (m_delegate) m_delegate->callbackApiCommunicationCancel();
}

void MiniVothWork::ApiCallbackBoardUpdate(CCDictionary* answer) {
  const int characterId = m_characterId;
  const std::vector<int> stoneNumbers = m_stoneNumbers;
  // The arguments are cleared before the delegate is called, so a request that it starts from its
  // callback keeps its own arguments for a retry.
  initRequestParam();
  ApiMinivothBoardUpdate update;
  WorkParameter::getApiMinivothBoardUpdateFromCCDictionary(answer, &update);
  const int userId = myUserId();
  Data::MiniVothDataWork rooms;
  // Below 1 the character stays on its board and the stones just opened are added. Otherwise it
  // moves on. With stones 3 and 5 sent, a next number of 0 adds two rows; a next number of 4
  // erases all stones of the character and records board 4, and 3 and 5 are not stored.
  if (update.nextBoardNumber < 1) {
    for (int stoneNumber : stoneNumbers) {
      IUserMinivothCharacterBoardStone stone {};
      stone.userId = userId;
      stone.stoneNumber = stoneNumber;
      stone.minivothCharacterId = characterId;
      rooms.setIUserMinivothCharacterBoardStone(stone);
    }
  } else {
    // The stone rows written above name no board, so stones left over from the old board would
    // look opened on the new one.
    eraseStones(characterId);
    recordBoard(characterId, update.nextBoardNumber);
  }
  UserRowStore::writeMinivothMoney(update.minivothMoney);
  updateMiniVothCharacter(userId, update.minivothCharacter);
  for (const MinivothCharacterVoice& voice : update.minivothVoiceList) {
    IUserMinivothCharacterVoice row {};
    row.userId = userId;
    row.minivothCharacterVoiceId = voice.minivothCharacterVoiceId;
    rooms.setIUserMinivothCharacterVoice(row);
  }
  for (const MinivothCharacterGimmick& pair : update.minivothGimmickList) {
    IUserMinivothGimmick row {};
    row.userId = userId;
    row.minivothCharacterId = pair.minivothCharacterId;
    row.minivothGimmickId = pair.gimmickId;
    rooms.setIUserMinivothGimmick(row);
  }
  if (m_delegate) m_delegate->callbackApiBoardUpdate(update);
}

// The answer's contents are not used: the board recorded is the one that was asked for, which is
// why both arguments are copied before they are cleared.
void MiniVothWork::ApiCallbackBoardCheck(CCDictionary* /*answer*/) {
  const int characterId = m_characterId;
  const int boardNumber = m_boardNumber;
  initRequestParam();
  eraseStones(characterId);
  recordBoard(characterId, boardNumber);
  if (m_delegate) m_delegate->callbackApiBoardCheck();
}

void MiniVothWork::ApiCallbackItemSell(CCDictionary* answer) {
  Data::MiniVothDataWork rooms;
  // Has to run before initRequestParam, which empties this list. An id without a cached row is
  // skipped, and the others are still erased.
  for (const std::string& id : m_userItemIds) {
    IUserMinivothItem row;
    if (rooms.getIUserMinivothItem(id.c_str(), &row)) rooms.eraseIUserMinivothItem(row);
  }
  initRequestParam();
  ApiMinivothItemSell sale;
  WorkParameter::getApiMinivothItemSellFromCCDictionary(answer, &sale);
  storeSaleCoins(sale.afterMiniCoin);
  if (m_delegate) m_delegate->callbackApiItemSell(sale);
}

void MiniVothWork::ApiCallbackInteriorSell(CCDictionary* answer) {
  Data::MiniVothDataWork rooms;
  // Works like the item sale: the sold rows are found through the stored ids, so the loop must
  // come before the arguments are cleared.
  for (const std::string& id : m_userInteriorIds) {
    IUserMinivothInterior row;
    if (rooms.getIUserMinivothInterior(id.c_str(), &row)) rooms.eraseIUserMinivothInterior(row);
  }
  initRequestParam();
  ApiMinivothInteriorSell sale;
  WorkParameter::getApiMinivothInteriorSellFromCCDictionary(answer, &sale);
  storeSaleCoins(sale.afterMiniCoin);
  if (m_delegate) m_delegate->callbackApiInteriorSell(sale);
}

// ---- cached rows ----

void MiniVothWork::updateMiniVothCharacter(int userId, const MinivothCharacter& character) {
  UserRowStore::writeMinivothCharacter(userId, character);
}

void MiniVothWork::updateMiniVothCharacter(const std::vector<MinivothCharacter>& characters) {
  const int userId = myUserId();
  for (const MinivothCharacter& character : characters) updateMiniVothCharacter(userId, character);
}

// Replaces the balance instead of adding to it, and reads the row first so that the mini coins in
// the same row are kept.
void MiniVothWork::updateMiniVothMoney(int boardPoint) {
  Data::MiniVothDataWork rooms;
  IUserMinivothMoney money;
  if (!rooms.getIUserMinivothMoney(myUserId(), &money)) return;
  money.boardPoint = boardPoint;
  rooms.setIUserMinivothMoney(money);
}

std::vector<IUserMinivothInterior> MiniVothWork::getWarehouseInteriorList(int positionType) {
  Data::MiniVothDataWork rooms;
  std::vector<IUserMinivothInterior> stored;
  for (const IUserMinivothInterior& row : rooms.getIUserMinivothInteriorList(myUserId())) {
    // Only a row with both coordinates set counts as placed: (3, 5) is skipped, while (0, 0) and
    // also (3, 0) go on to the type check.
    if (row.positionX != 0 && row.positionY != 0) continue;
    MMinivothInterior master;
    // The master is read only if its lookup succeeded, so an interior unknown to the master tables
    // is left out of the list.
    if (rooms.getMMinivothInterior(row.minivothInteriorId, &master) && master.interiorPositionType == positionType) {
      stored.push_back(row);
    }
  }
  return stored;
}

int MiniVothWork::getMinivothRoomAreaId() { return Data::CommonDataWork::getMConfigValueInt("SCHOOL_MAP_TO_ROOM_AREA_ID"); }

}  // namespace Work
