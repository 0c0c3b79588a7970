// @file The mini-room work object over loopback: request bodies, the failure count, result codes and the writes into the cached mini-room tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/user/IUserMiniVothData.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::MiniVothWork;

// Seeded rows and lookups use this id, and the second clear answer in
// CommunicationClearSaleAndNewCharacters spells it out as "userId":501, so both have to change
// together.
constexpr int kPlayer = 501;
// The tests find this text by counting log entries that contain it, and pumpUntilGivenUp stops on
// it, so it has to match the logged wording exactly.
constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";

// Callbacks land in events in call order, while errors go to their own list. A test can therefore
// show that an error reached only the error slot by finding events empty.
struct RoomAnswers : Work::MiniVothWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  // Starts at -1 so that a deck item callback that did not arrive cannot pass for one that
  // reported a real deck number.
  int deckNo { -1 };
  std::vector<Work::CommunicationResult> results;
  void callbackApiRoomGet() override { events.push_back("get"); }
  void callbackApiRoomVisit() override { events.push_back("visit"); }
  void callbackApiRoomEdit() override { events.push_back("edit"); }
  void callbackApiDeckItemEdit(int number) override {
    events.push_back("deckItem");
    deckNo = number;
  }
  void callbackApiDeckCharaEdit() override { events.push_back("deckChara"); }
  void callbackApiCommunicationExec() override { events.push_back("exec"); }
  void callbackApiCommunicationClear(std::vector<Work::CommunicationResult> list) override {
    events.push_back("clear");
    results = list;
  }
  void callbackApiCommunicationCancel() override { events.push_back("cancel"); }
  void callbackApiBoardUpdate(Work::ApiMinivothBoardUpdate) override { events.push_back("board"); }
  void callbackApiItemSell(Work::ApiMinivothItemSell) override { events.push_back("itemSell"); }
  void callbackApiInteriorSell(Work::ApiMinivothInteriorSell) override { events.push_back("interiorSell"); }
  void callbackApiBoardCheck() override { events.push_back("boardCheck"); }
  void callbackApiError(int code, std::string message) override { errors.emplace_back(code, message); }
};

// Value initialisation zeroes the fields the caller does not choose. The id has to fit the row's
// character array with its terminator, since strcpy copies without a length.
IUserMinivothDeckItem deckItemRow(int deckNo, int frame, int dispNo, const char* id) {
  IUserMinivothDeckItem row {};
  row.userId = kPlayer;
  row.deckNo = deckNo;
  row.minivothDeckFrameType = frame;
  row.dispNo = dispNo;
  std::strcpy(row.userMinivothItemId, id);
  return row;
}

// Communication 4 and an end time on 2 January are starting values that differ from what the exec
// answer brings (5 and 3 January), so a row left unwritten would show up in the test.
IUserMinivothCharacter characterRow(int id, int count) {
  IUserMinivothCharacter row {};
  row.userId = kPlayer;
  row.minivothCharacterId = id;
  row.count = count;
  row.minivothCommunicationId = 4;
  std::strcpy(row.communicationEndDatetime, "2020-01-02T00:00:00");
  return row;
}

// Reduces rows to their item ids in the order the query returned them, so that one comparison
// checks which slots remain, how many there are and their order.
std::vector<std::string> slotIds(const std::vector<IUserMinivothDeckItem>& rows) {
  std::vector<std::string> ids;
  for (const IUserMinivothDeckItem& row : rows) ids.emplace_back(row.userMinivothItemId);
  return ids;
}

// The work object writes the rows and the tests read them back through a separate data object,
// m_rooms, so the checks cover what reached the shared tables rather than what the work object
// remembers.
class MiniVothWorkTest : public apitest::ApiTest {
 protected:
  // The base set-up runs first, then the tables are created, because the answers handled later
  // read and write rows in them.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserMinivothDeck>();
    testsupport::createMasterTable<IUserMinivothDeckItem>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<IUserMinivothInterior>();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothMoney>();
    testsupport::createMasterTable<IUserMinivothCharacterBoard>();
    testsupport::createMasterTable<IUserMinivothCharacterBoardStone>();
    testsupport::createMasterTable<IUserMinivothCharacterVoice>();
    testsupport::createMasterTable<IUserMinivothGimmick>();
    testsupport::createMasterTable<MMinivothCharacterBoard>();
    m_work.setDelegate(&m_answers);
    // The handlers are set on the class, not on m_work, and they capture this fixture. Each call
    // becomes one string, such as "register 6 2020-01-03T10:00:00" or "cancel 6", so a single list
    // shows both kinds in order.
    MiniVothWork::setCommunicationPushHandlers(
        [this](int id, const std::string& end) { m_pushes.push_back("register " + std::to_string(id) + " " + end); },
        [this](int id) { m_pushes.push_back("cancel " + std::to_string(id)); });
  }
  // The handlers are dropped before the base tears down. They capture this and would otherwise
  // outlive the fixture and its m_pushes list.
  void TearDown() override {
    MiniVothWork::setCommunicationPushHandlers(nullptr, nullptr);
    apitest::ApiTest::TearDown();
  }

  // Counts add up over the steps of a test: a text logged once in the first half still counts as 1
  // in the second, and the expected numbers allow for that.
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  // Re-sends need several rounds, so this pumps until the give-up text is logged. The limit of 60
  // rounds makes a work object that does not give up fail the checks that follow instead of
  // hanging the run.
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && logged(kGiveUp) == 0; ++round) pump();
  }
  // The members are raw JSON pairs without outer braces, since okReply builds the surrounding
  // answer. The reply stays in place for that path until another one is set.
  void answer(int kind, const std::string& members) {
    m_server.setReply(pathOf(kind), LoopbackReply::json(okReply(members)));
  }

  Data::MiniVothDataWork m_rooms;
  // Declared before m_work, so it is destroyed after it: members go in reverse order, and the work
  // object holds a pointer to this delegate.
  RoomAnswers m_answers;
  std::vector<std::string> m_pushes;
  MiniVothWork m_work;
};

// Checks the body of a sale as a plain id list and that of a room edit as a list of objects, each
// read back from what the loopback server received.
TEST_F(MiniVothWorkTest, RequestsGoToTheirPathsWithTheirBodies) {
  answer(MiniVothWork::kApiItemSell, "\"addMiniCoin\":5,\"afterMiniCoin\":8");
  ASSERT_TRUE(m_work.ApiRequestItemSell({ "u-1", "u-2" }));
  pump();
  EXPECT_EQ("/minivoth/item/sell/", pathOf(MiniVothWork::kApiItemSell));
  CCArray* sold = dynamic_cast<CCArray*>(bodyOf(pathOf(MiniVothWork::kApiItemSell))->objectForKey(
      "sellUserMinivothItemIdList"));
  ASSERT_NE(nullptr, sold);
  EXPECT_EQ(2u, sold->count());

  // An answer can leave pending download data behind. Clearing it lets the next request go
  // straight out, and the later tests do the same between their requests.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  answer(MiniVothWork::kApiRoomEdit, "\"iuserMinivothInteriorList\":[]");
  // The fields get distinct values, so a mix-up shows. The position type is 2 while the
  // coordinates are 3 and 4.
  Work::MinivothInterior piece;
  piece.positionX = 3;
  piece.positionY = 4;
  piece.userMinivothInteriorId = "ui-1";
  piece.positionType = 2;
  piece.reverseFlg = true;
  ASSERT_TRUE(m_work.ApiRequestRoomEdit({ piece }));
  pump();
  CCArray* list = dynamic_cast<CCArray*>(bodyOf(pathOf(MiniVothWork::kApiRoomEdit))->objectForKey(
      "minivothInteriorList"));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1u, list->count());
  CCDictionary* placed = dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
  std::vector<std::string> keys = keysOf(placed);
  // The keys are sorted because the test cares which keys are sent, not in what order the
  // dictionary lists them. Comparing the whole list also catches an extra key.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ((std::vector<std::string> { "interiorPositionType", "positionX", "positionY", "reverseFlg",
                                        "userMinivothInteriorId" }),
            keys);
  // The struct's positionType travels as interiorPositionType, so the value is checked under the
  // name used on the wire.
  EXPECT_EQ(2.0, numberOf(placed, "interiorPositionType"));
  EXPECT_EQ((std::vector<std::string> { "itemSell", "edit" }), m_answers.events);
}

// The limit is one request plus five re-sends. The first half runs past it with a visit, and the
// second shows that a success resets the count.
TEST_F(MiniVothWorkTest, SixTransportFailuresEndAtTheTitleAndARetriedVisitKeepsItsTarget) {
  // A set reply answers each send with 500, unlike a queued one, which is used once.
  m_server.setReply(pathOf(MiniVothWork::kApiRoomVisit), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.ApiRequestRoomVisit(77));
  pumpUntilGivenUp();
  // Two more rounds after giving up let a seventh send show itself, which would break the count of
  // 6 below.
  pump(2);
  ASSERT_EQ(6u, m_server.sendCount(pathOf(MiniVothWork::kApiRoomVisit)));
  // The index counts from 0, so 5 is the sixth and last body. It has to carry target 77 like the
  // first, because a re-send repeats the original target.
  EXPECT_EQ(77.0, numberOf(bodyOf(pathOf(MiniVothWork::kApiRoomVisit), 5), "targetUserId"));
  EXPECT_EQ(6u, logged("MiniVothWork: request failed (")) << "each failure logs its error dictionary first";
  EXPECT_EQ(1u, logged(kGiveUp));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(0, m_work.getRetryCount()) << "the count is back at 0 for a later request";

  // Five failures, a success, and five more never reach the title.
  m_server.clearReplies();
  // Both rounds are queued up front: five 503 answers and a success, twice. Each request uses up
  // six of them. If the count carried over, the first failure of the second request would already
  // be the sixth.
  for (int round = 0; round < 2; ++round) {
    for (int failure = 0; failure < 5; ++failure) {
      m_server.queueReply(pathOf(MiniVothWork::kApiRoomGet), LoopbackReply::error(503));
    }
    m_server.queueReply(pathOf(MiniVothWork::kApiRoomGet), LoopbackReply::json(okReply()));
  }
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestRoomGet();
  // Six sends are expected, five failures and the success, so seven rounds leave one to spare.
  pump(7);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestRoomGet();
  pump(7);
  EXPECT_EQ(12u, m_server.sendCount(pathOf(MiniVothWork::kApiRoomGet)));
  EXPECT_EQ((std::vector<std::string> { "get", "get" }), m_answers.events);
  // Still 1, from the visit above; the ten failures of the room requests added nothing.
  EXPECT_EQ(1u, logged(kGiveUp));
}

// Reading the room again changes nothing on the server, whereas a sale sent twice might sell
// twice. An unreadable answer therefore leads to a re-send for the first and an end for the
// second.
TEST_F(MiniVothWorkTest, AnUnreadableRoomGetIsSentAgainButAnUnreadableSaleIsNot) {
  // The replies are used in the order queued: the broken one meets the first send and the readable
  // one the re-send.
  m_server.queueReply(pathOf(MiniVothWork::kApiRoomGet), LoopbackReply::badJson());
  m_server.queueReply(pathOf(MiniVothWork::kApiRoomGet), LoopbackReply::json(okReply()));
  m_work.ApiRequestRoomGet();
  pump(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(MiniVothWork::kApiRoomGet)));
  EXPECT_EQ(std::vector<std::string> { "get" }, m_answers.events);

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // This broken reply is a standing one, so a re-send would get an answer too and would raise the
  // send count above 1 within the four rounds.
  m_server.setReply(pathOf(MiniVothWork::kApiItemSell), LoopbackReply::badJson());
  m_work.ApiRequestItemSell({ "u-1" });
  pump(4);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(MiniVothWork::kApiItemSell))) << "the server may have sold it already";
  EXPECT_EQ(1u, logged("cannot be read; it is not sent again"));
  EXPECT_EQ(0u, logged(kGiveUp));
}

// Walks one path through three codes: 28150 goes to the error callback with the server's message,
// 28113 is treated as a success, and 10002 arrives with no delegate set.
TEST_F(MiniVothWorkTest, OwnerCodesReachTheErrorSlotAndOthersAreSuccesses) {
  m_server.setReply(pathOf(MiniVothWork::kApiRoomGet),
                    LoopbackReply::json(codeReply(28150, "\"errorMessage\":\"準備中です\"")));
  m_work.ApiRequestRoomGet();
  pump(3);
  ASSERT_EQ(1u, m_answers.errors.size());
  EXPECT_EQ(28150, m_answers.errors[0].first);
  EXPECT_EQ("準備中です", m_answers.errors[0].second);
  EXPECT_TRUE(m_answers.events.empty());

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(MiniVothWork::kApiRoomGet), LoopbackReply::json(codeReply(28113)));
  m_work.ApiRequestRoomGet();
  pump(3);
  EXPECT_EQ(std::vector<std::string> { "get" }, m_answers.events);

  // Without a delegate the error has nowhere to go, so the list keeps the one entry from 28150 and
  // the answer has to be handled without a callback.
  m_work.setDelegate(nullptr);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(MiniVothWork::kApiRoomGet), LoopbackReply::json(codeReply(10002)));
  m_work.ApiRequestRoomGet();
  pump(3);
  EXPECT_EQ(1u, m_answers.errors.size());
  // Three requests and three sends: a result code, unlike a transport failure, does not lead to a
  // re-send.
  EXPECT_EQ(3u, m_server.sendCount(pathOf(MiniVothWork::kApiRoomGet)));
  // The codes sit at the edges of the accepted ranges. Neighbours such as 28023 and 28024, 28112
  // and 28113, or 28199 and 28200 fall on different sides, so a bound that is off by one fails
  // here.
  for (int code : { 10002, 28001, 28023, 28109, 28112, 28116, 28126, 28132, 28150, 28199 }) {
    EXPECT_TRUE(MiniVothWork::isOwnerErrorCode(code)) << code;
  }
  for (int code : { 0, 28024, 28113, 28115, 28125, 28133, 28200 }) {
    EXPECT_FALSE(MiniVothWork::isOwnerErrorCode(code)) << code;
  }
}

// Deck 2 starts with two main slots (frame type 1) and three sub slots (frame type 2); deck 3 is
// there to show that other decks are left alone.
TEST_F(MiniVothWorkTest, ADeckItemEditKeepsOneMainSlotAndCutsTheSubSlotsToTheAnswer) {
  for (const IUserMinivothDeckItem& row :
       { deckItemRow(2, 1, 1, "main-a"), deckItemRow(2, 1, 2, "main-b"), deckItemRow(2, 2, 1, "sub-a"),
         deckItemRow(2, 2, 2, "sub-b"), deckItemRow(2, 2, 3, "sub-c"), deckItemRow(3, 1, 1, "other") }) {
    testsupport::insertRow(row);
  }
  // The answer names deck 2 and a single sub slot. Slot 1 is overwritten with sub-new, and sub-b
  // and sub-c go because the answer does not list them.
  answer(MiniVothWork::kApiDeckItemEdit,
         "\"minivothDeck\":{\"deckNo\":2,\"minivothDeckItemList\":[{\"minivothDeckFrameType\":2,\"dispNo\":1,"
         "\"userMinivothItemId\":\"sub-new\",\"minivothItemId\":9}]}");
  // Sent for deck 4 although the answer speaks of deck 2, which tells the two numbers apart: the
  // rows follow the answer's deck and the callback gets the request's.
  m_work.ApiRequestDeckItemEdit(4, {});
  pump();
  // Of the two main slots the one with the higher display number stays, though the answer lists no
  // main slot at all.
  EXPECT_EQ(std::vector<std::string> { "main-b" }, slotIds(m_rooms.getUserDeckItemList(kPlayer, 2, 1)));
  EXPECT_EQ(std::vector<std::string> { "sub-new" }, slotIds(m_rooms.getUserDeckItemList(kPlayer, 2, 2)));
  EXPECT_EQ(std::vector<std::string> { "other" }, slotIds(m_rooms.getUserDeckItemList(kPlayer, 3, 1)));
  EXPECT_EQ(4, m_answers.deckNo) << "the deck number the request was sent for";
}

// Character 0 in the answer means an empty deck, so its row and its slots of both frame types are
// deleted. A deck number with no row yet is created instead.
TEST_F(MiniVothWorkTest, ADeckCharacterEditEmptiesAndCreatesDecks) {
  IUserMinivothDeck deck {};
  deck.userId = kPlayer;
  deck.deckNo = 1;
  deck.minivothCharacterId = 7;
  testsupport::insertRow(deck);
  testsupport::insertRow(deckItemRow(1, 1, 1, "main-a"));
  testsupport::insertRow(deckItemRow(1, 2, 1, "sub-a"));
  answer(MiniVothWork::kApiDeckCharaEdit,
         "\"minivothDeckList\":[{\"deckNo\":1,\"minivothCharacterId\":0,\"leaderFlg\":false,"
         "\"minivothDeckFrameType\":1}]");
  m_work.ApiRequestDeckCharaEdit({});
  pump();
  EXPECT_TRUE(m_rooms.getIUserMinivothDeckListAll().empty());
  EXPECT_TRUE(m_rooms.getIUserMinivothDeckListAll().empty()) << "the emptied table is not read back";
  // Without a frame type the query covers the whole deck, so this one check shows that both main-a
  // and sub-a are gone.
  EXPECT_TRUE(m_rooms.getUserDeckItemList(kPlayer, 1).empty());

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  answer(MiniVothWork::kApiDeckCharaEdit,
         "\"minivothDeckList\":[{\"deckNo\":5,\"minivothCharacterId\":8,\"leaderFlg\":true,"
         "\"minivothDeckFrameType\":2}]");
  m_work.ApiRequestDeckCharaEdit({});
  pump();
  IUserMinivothDeck created;
  ASSERT_TRUE(m_rooms.getIUserMinivothDeck(kPlayer, 5, &created));
  EXPECT_EQ(8, created.minivothCharacterId);
  // The answer's leaderFlg is a JSON boolean and the row stores it as a number, so true becomes 1.
  EXPECT_EQ(1, created.leaderFlg);
  EXPECT_EQ(2, created.minivothDeckFrameType);
  EXPECT_EQ((std::vector<std::string> { "deckChara", "deckChara" }), m_answers.events);
}

// Three answers differ only in nextBoardNumber: 0 keeps the board and adds the requested stones, 3
// moves on to a board the master has, and 4 names one it lacks.
TEST_F(MiniVothWorkTest, ABoardUpdateAddsStonesOrRecordsTheNextBoard) {
  // Board 3 of character 7 is the only master row, so 3 can be resolved and 4 cannot.
  MMinivothCharacterBoard board {};
  board.minivothCharacterId = 7;
  board.minivothCharacterBoardNumber = 3;
  testsupport::insertRow(board);
  // Shared by the three answers. It ends in a comma so that the nextBoardNumber member can be
  // appended directly.
  const std::string money = "\"minivothMoney\":{\"miniCoin\":1,\"miniCharaMedal\":2,\"boardPoint\":3},"
                            "\"minivothCharacter\":{\"minivothCharacterId\":7,\"level\":2},"
                            "\"minivothVoiceList\":[{\"minivothCharacterVoiceId\":11}],"
                            "\"minivothGimmickList\":[{\"minivothCharacterId\":7,\"gimmickId\":12}],";
  answer(MiniVothWork::kApiBoardUpdate, money + "\"nextBoardNumber\":0");
  m_work.ApiRequestBoardUpdate(7, 2, { 1, 2 });
  pump();
  EXPECT_EQ(2u, m_rooms.getIUserMinivothCharacterBoardStoneListByCharacterId(7).size());
  IUserMinivothMoney wallet;
  ASSERT_TRUE(m_rooms.getIUserMinivothMoney(kPlayer, &wallet));
  EXPECT_EQ(3, wallet.boardPoint);
  IUserMinivothCharacterVoice voice;
  EXPECT_TRUE(m_rooms.getIUserMinivothCharacterVoice(kPlayer, 11, &voice));
  IUserMinivothGimmick gimmick;
  EXPECT_TRUE(m_rooms.getIUserMinivothGimmick(kPlayer, 7, 12, &gimmick));

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  answer(MiniVothWork::kApiBoardUpdate, money + "\"nextBoardNumber\":3");
  m_work.ApiRequestBoardUpdate(7, 2, { 3 });
  pump();
  // Reaching the next board clears the character's stones: the two from the first update are gone,
  // and stone 3 of this request is not stored either.
  EXPECT_TRUE(m_rooms.getIUserMinivothCharacterBoardStoneListByCharacterId(7).empty());
  IUserMinivothCharacterBoard reached;
  ASSERT_TRUE(m_rooms.getIUserMinivothCharacterBoard(kPlayer, 7, &reached));
  EXPECT_EQ(3, reached.minivothCharacterBoardNumber);

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  answer(MiniVothWork::kApiBoardUpdate, money + "\"nextBoardNumber\":4");
  m_work.ApiRequestBoardUpdate(7, 3, {});
  pump();
  EXPECT_EQ(1u, logged("Assert failed: getMMinivothCharacterBoard fail minivothCharacterId = 7, "
                       "dstParam.nextBoardNumber = 4"));
  ASSERT_TRUE(m_rooms.getIUserMinivothCharacterBoard(kPlayer, 7, &reached));
  EXPECT_EQ(3, reached.minivothCharacterBoardNumber) << "a board the master lacks is not written";
  // The third answer still reaches the delegate, although its board was not recorded.
  EXPECT_EQ(3u, m_answers.events.size());
}

// The steps build on each other: a sale with no wallet row, a clear that brings a new character,
// then a clear that carries a result for that same character.
TEST_F(MiniVothWorkTest, CommunicationClearSaleAndNewCharacters) {
  // Filled in but not stored yet. The sale below has to run while the money table is empty.
  IUserMinivothMoney wallet {};
  wallet.userId = kPlayer;
  wallet.boardPoint = 40;
  answer(MiniVothWork::kApiItemSell, "\"addMiniCoin\":5,\"afterMiniCoin\":8");
  m_work.ApiRequestItemSell({ "u-1" });
  pump();
  EXPECT_TRUE(m_rooms.getIUserMinivothMoneyListAll().empty()) << "no money row is made by a sale";

  m_rooms.setIUserMinivothMoney(wallet);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // With an empty result list there is no new board point value, so the wallet has to keep its 40.
  answer(MiniVothWork::kApiCommunicationClear,
         "\"communicationResultList\":[],\"minivothCharacterList\":[{\"minivothCharacterId\":9,\"level\":3}]");
  m_work.ApiRequestCommunicationClear({ 9 });
  pump();
  ASSERT_TRUE(m_rooms.getIUserMinivothMoney(kPlayer, &wallet));
  EXPECT_EQ(40, wallet.boardPoint);
  IUserMinivothCharacter fresh;
  ASSERT_TRUE(m_rooms.getIUserMinivothCharacter(kPlayer, 9, &fresh));
  // Character 9 had no row, so one is created with count 1 and the answer's level 3.
  EXPECT_EQ(1, fresh.count);
  EXPECT_EQ(3, fresh.level);
  EXPECT_EQ(std::vector<std::string> { "cancel 9" }, m_pushes);

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // This time the result carries a full user row and afterBoardPoint 55. The 55 replaces the 40 as
  // a total rather than being added, and the row's count of 2 replaces the 1.
  answer(MiniVothWork::kApiCommunicationClear,
         "\"communicationResultList\":[{\"minivothCharacterId\":9,\"afterBoardPoint\":55,"
         "\"iuserMinivothCharacter\":{\"userId\":501,\"minivothCharacterId\":9,\"level\":4,\"count\":2}}],"
         "\"minivothCharacterList\":[]");
  m_work.ApiRequestCommunicationClear({ 9 });
  pump();
  ASSERT_TRUE(m_rooms.getIUserMinivothMoney(kPlayer, &wallet));
  EXPECT_EQ(55, wallet.boardPoint);
  ASSERT_TRUE(m_rooms.getIUserMinivothCharacter(kPlayer, 9, &fresh));
  EXPECT_EQ(2, fresh.count);
  ASSERT_EQ(1u, m_answers.results.size());
}

// Follows one character from exec to cancel and checks that the stored row and the notification
// calls stay in step.
TEST_F(MiniVothWorkTest, CommunicationsRegisterAndCancelTheirNotifications) {
  m_rooms.setIUserMinivothCharacter(characterRow(6, 3));
  // The answer has no count, so the 3 seeded above has to survive while the communication id goes
  // from 4 to 5.
  answer(MiniVothWork::kApiCommunicationExec,
         "\"minivothCharacterList\":[{\"minivothCharacterId\":6,\"level\":2,\"minivothCommunication\":"
         "{\"minivothCharacterId\":6,\"minivothCommunicationId\":5,\"communicationStatusType\":1,"
         "\"communicationEndDatetime\":\"2020-01-03T10:00:00\"}}]");
  m_work.ApiRequestCommunicationExec(6, 5);
  pump();
  IUserMinivothCharacter row;
  ASSERT_TRUE(m_rooms.getIUserMinivothCharacter(kPlayer, 6, &row));
  EXPECT_EQ(3, row.count) << "the count is the row's own";
  EXPECT_EQ(5, row.minivothCommunicationId);

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // The character comes without a communication object. The status is then set to cancelled by the
  // work object itself, and the other communication fields stay as they were.
  answer(MiniVothWork::kApiCommunicationCancel, "\"minivothCharacterList\":[{\"minivothCharacterId\":6,\"level\":2}]");
  m_work.ApiRequestCommunicationCancel(6);
  pump();
  ASSERT_TRUE(m_rooms.getIUserMinivothCharacter(kPlayer, 6, &row));
  EXPECT_EQ(MiniVothWork::kCommunicationCancelled, row.communicationStatusType);
  EXPECT_EQ(5, row.minivothCommunicationId) << "a character without a communication keeps the row's";
  // The registered end time is the answer's 3 January, not the seeded 2 January.
  EXPECT_EQ((std::vector<std::string> { "register 6 2020-01-03T10:00:00", "cancel 6" }), m_pushes);
  EXPECT_EQ((std::vector<std::string> { "exec", "cancel" }), m_answers.events);
}

}  // namespace
