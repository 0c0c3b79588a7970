// @file The item work object: the items of a category mask, lookups, and item use over loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/event/MEventItem.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/api/WorkAnswers.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

// Checks the item work against master and user tables filled in SetUp and against a loopback
// server. The collection, lookup and event tests read those rows through m_work. The use tests
// call setUsedItemId, then ApiRequest or ApiRequestItemUseNovel, then pump, and look at the sent
// body, the events in m_answers and the rows the answer wrote. The item has to be set before the
// request, as a use without one sends nothing.
constexpr int kItemUse = 143;
constexpr int kItemUseNovel = 144;
constexpr int kPlayer = 501;  // the fixture's registered player

MConsumeItem item(int itemId, int category) {
  MConsumeItem row;
  row.itemId = itemId;
  row.itemCategoryType = category;
  return row;
}

IUserConsumeItem held(int itemId, int count) {
  IUserConsumeItem row;
  row.userId = kPlayer;
  row.itemId = itemId;
  row.count = count;
  return row;
}

MEventItem eventItem(int eventId, int itemId, int type) {
  MEventItem row;
  row.eventId = eventId;
  row.itemId = itemId;
  row.eventItemType = type;
  return row;
}

// Keeps the order of the list, so comparing the ids also checks the order in which initialize
// collected the items.
std::vector<int> idsOf(const std::vector<MConsumeItem>& items) {
  std::vector<int> ids;
  for (const MConsumeItem& row : items) ids.push_back(row.itemId);
  return ids;
}

// Items 1 and 2 of category 1, 3 and 4 of category 2, 5 of category 5. The player holds 1, 3
// and 5; of item 4 a row with count 0 is left; item 2 was never held.
class ItemWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<MEventItem>();
    testsupport::createMasterTable<IUserStatus>();
    testsupport::createMasterTable<IUserMoney>();
    for (const MConsumeItem& row : { item(1, 1), item(2, 1), item(3, 2), item(4, 2), item(5, 5) }) {
      testsupport::insertRow(row);
    }
    for (const IUserConsumeItem& row : { held(1, 3), held(3, 1), held(4, 0), held(5, 2) }) testsupport::insertRow(row);
    for (const MEventItem& row : { eventItem(10, 1, 2), eventItem(10, 3, 1), eventItem(11, 5, 2) }) {
      testsupport::insertRow(row);
    }
  }
  size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  // Dereferences the current status and returns a copy, so a value taken inside a callback does
  // not change with later writes.
  static IUserStatus status() { return *Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus(); }

  apitest::WorkAnswers m_answers;
  Work::ItemWork m_work;
};

// Bit n of the mask selects category n: 6 is 2 + 4, so categories 1 and 2, and 102 is 2 + 4 + 32 +
// 64, so 1, 2, 5 and 6, the last of which has no items here. The flag narrows the item list alone;
// the user rows are the same for both flag values. Item 4 adds no user row, because its count is
// 0.
TEST_F(ItemWorkTest, TheMaskChoosesCategoriesAndTheFlagTheHeldItems) {
  struct Case {
    int mask;
    bool ownedOnly;
    std::vector<int> items;
    size_t userRows;
  };
  const Case cases[] = {
    { 2, false, { 1, 2 }, 1 },
    { 2, true, { 1 }, 1 },
    { 6, false, { 1, 2, 3, 4 }, 2 },
    { 6, true, { 1, 3 }, 2 },
    { 102, true, { 1, 3, 5 }, 3 },
    { 0, false, {}, 0 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " owned " << c.ownedOnly);
    m_work.initialize(c.mask, c.ownedOnly);
    EXPECT_EQ(c.items, idsOf(m_work.getMConsumeItemList()));
    EXPECT_EQ(c.userRows, m_work.getIUserConsumeItemList().size());
  }
}

TEST_F(ItemWorkTest, LookupsCopyTheRowOrLeaveTheSentinel) {
  // The lookups read every item, whatever was collected.
  m_work.initialize(2, true);
  MConsumeItem master;
  ASSERT_TRUE(m_work.getMConsumeItem(&master, 5));
  EXPECT_EQ(5, master.itemCategoryType);
  IUserConsumeItem user;
  ASSERT_TRUE(m_work.getIUserConsumeItem(&user, kPlayer, 5));
  EXPECT_EQ(2, user.count);

  // Filled with values that no table row has, so an output touched by a failed lookup would show.
  MConsumeItem masterSentinel = item(777, 9);
  EXPECT_FALSE(m_work.getMConsumeItem(&masterSentinel, 99));
  EXPECT_EQ(777, masterSentinel.itemId);
  IUserConsumeItem userSentinel = held(777, 9);
  EXPECT_FALSE(m_work.getIUserConsumeItem(&userSentinel, kPlayer, 2));
  // Item 1 is held by kPlayer, so this miss comes from the user id alone.
  EXPECT_FALSE(m_work.getIUserConsumeItem(&userSentinel, kPlayer + 1, 1));
  EXPECT_EQ(777, userSentinel.itemId);
  EXPECT_EQ(9, userSentinel.count);
}

// A match needs the event, the item and type 2 in one row. Item 5 is rare in event 11 and item 1
// in event 10, so asking for each under the other's event must fail, and item 99 has no row at
// all.
TEST_F(ItemWorkTest, OnlyTheEventsItemOfTypeTwoIsRare) {
  EXPECT_TRUE(m_work.isRareEventItem(10, 1));
  EXPECT_FALSE(m_work.isRareEventItem(10, 3)) << "type 1";
  EXPECT_FALSE(m_work.isRareEventItem(10, 5)) << "the rare item of another event";
  EXPECT_FALSE(m_work.isRareEventItem(11, 1));
  EXPECT_FALSE(m_work.isRareEventItem(10, 99));
}

TEST_F(ItemWorkTest, TheUseBodiesCarryTheItemAndCount) {
  m_server.setReply(pathOf(kItemUse), LoopbackReply::json(okReply()));
  m_server.setReply(pathOf(kItemUseNovel), LoopbackReply::json(okReply()));
  m_work.setUsedItemId(7, 2);
  m_work.ApiRequest(&m_answers);
  pump();
  CCDictionary* use = bodyOf(pathOf(kItemUse));
  EXPECT_EQ(7.0, numberOf(use, "itemId"));
  // The two requests name the count differently: useCount here, count in the novel request, which
  // also carries the event and novel ids.
  EXPECT_EQ(2.0, numberOf(use, "useCount"));
  EXPECT_EQ("501", apitest::textOf(use, "userId")) << "beside the common parameters";

  // The answer announced data versions the device lacks; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.setUsedItemId(7, 2);
  m_work.ApiRequestItemUseNovel(30, 40, &m_answers);
  pump();
  CCDictionary* novel = bodyOf(pathOf(kItemUseNovel));
  EXPECT_EQ(7.0, numberOf(novel, "itemId"));
  EXPECT_EQ(2.0, numberOf(novel, "count"));
  EXPECT_EQ(30.0, numberOf(novel, "eventId"));
  EXPECT_EQ(40.0, numberOf(novel, "novelId"));
  EXPECT_EQ((std::vector<std::string>{ "response", "response" }), m_answers.events);
}

// Item 1 starts with count 3, and using 2 leaves the 1 that the answer carries. The values are
// read inside onResponse, so the test fails if the delegate is told before the status and the item
// row are stored.
TEST_F(ItemWorkTest, TheCachedRowsAreWrittenBeforeTheAnswer) {
  m_server.setReply(pathOf(kItemUse), LoopbackReply::json(okReply(
      "\"resultValue\":35,\"userStatus\":{\"maxVital\":50,\"maxVitalRecoveryTime\":\"2024-05-01T13:00:00\"},"
      "\"userConsumeItemList\":[{\"userId\":501,\"itemId\":1,\"count\":1,\"useCount\":2}]")));
  // A -1 remains when the callback does not run or the lookup finds no row, which keeps those
  // cases apart from a count of 0.
  int maxVitalSeen = -1;
  int countSeen = -1;
  m_answers.onResponse = [&] {
    maxVitalSeen = status().maxVital;
    IUserConsumeItem row;
    if (m_work.getIUserConsumeItem(&row, kPlayer, 1)) countSeen = row.count;
  };
  m_work.setUsedItemId(1, 2);
  m_work.ApiRequest(&m_answers);
  pump();
  EXPECT_EQ(std::vector<std::string>{ "response" }, m_answers.events);
  EXPECT_EQ(50, maxVitalSeen);
  EXPECT_EQ(1, countSeen);
  EXPECT_STREQ("2024-05-01T13:00:00", status().maxVitalRecoveryTime);
  EXPECT_EQ(35, m_work.getUserItemUseParam().resultValue);
  // A fresh collection shows the new count.
  m_work.initialize(2, true);
  ASSERT_EQ(1u, m_work.getIUserConsumeItemList().size());
  EXPECT_EQ(1, m_work.getIUserConsumeItemList()[0].count);
}

// An answer's dice row updates a record already held and must not create one. With a record, the
// recovery time changes from 09:00 to 14:00 while currentMassId keeps its 7, since the answer has
// no such value. An answer without a dice row leaves 09:00 in place.
TEST_F(ItemWorkTest, TheDiceRowOfAnAnswerGoesIntoAHeldDiceRecordOnly) {
  const std::string withDice =
      "\"userConsumeItemList\":[],\"userDicegame\":{\"raiseLevel\":4,"
      "\"dicePointRecoveryDatetime\":\"2024-05-01T14:00:00\"}";
  struct Case { const char* name; bool held; std::string reply; const char* recovery; };
  const Case cases[] = {
    { "dice answer, record held", true, withDice, "2024-05-01T14:00:00" },
    { "dice answer, no record", false, withDice, nullptr },
    { "quest answer, record held", true, "\"userConsumeItemList\":[]", "2024-05-01T09:00:00" },
  };
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  for (const Case& c : cases) {
    // Drops the record of the case before, or the second case would start with one held.
    manager->clearDiceGameData();
    if (c.held) {
      Data::DiceGameData dice;
      dice.mapGet.userDicegame.dicePointRecoveryDatetime = "2024-05-01T09:00:00";
      dice.mapGet.userDicegameMass.currentMassId = 7;
      manager->setDiceGameData(&dice);
    }
    m_server.setReply(pathOf(kItemUse), LoopbackReply::json(okReply(c.reply)));
    m_work.setUsedItemId(1, 1);
    m_work.ApiRequest(&m_answers);
    pump();
    Data::DiceGameData after;
    ASSERT_EQ(manager->getDiceGameData(&after), c.held) << c.name;
    // Without a record there is nothing to compare, and c.recovery is null in that case.
    if (!c.held) continue;
    EXPECT_EQ(after.mapGet.userDicegame.dicePointRecoveryDatetime, c.recovery) << c.name;
    EXPECT_EQ(after.mapGet.userDicegameMass.currentMassId, 7) << c.name;
  }
  // The manager is shared, so the last case's record would otherwise stay in it after the loop.
  manager->clearDiceGameData();
}

TEST_F(ItemWorkTest, AServerErrorReachesTheDelegateWithItsMessage) {
  m_server.setReply(pathOf(kItemUse), LoopbackReply::json(codeReply(20001, "\"errorMessage\":\"使えません\"")));
  m_work.setUsedItemId(1, 1);
  m_work.ApiRequest(&m_answers);
  pump();
  EXPECT_EQ(std::vector<std::string>{ "error" }, m_answers.events);
  EXPECT_EQ("使えません", m_answers.errorMessage);
  EXPECT_EQ(0, status().maxVital) << "nothing is written";
}

// The first request and five resends make 6. Each of the first five failures reports failed and is
// followed by a new request; the sixth reports retry instead, and no further request goes out. One
// popup is logged for the whole run.
TEST_F(ItemWorkTest, SixFailuresInARowEndOnTheTitle) {
  m_server.setReply(pathOf(kItemUse), LoopbackReply::error(500));
  // The screen sends the request again after each failure, as its retry button would.
  m_answers.onFailed = [this] { m_work.ApiRequest(&m_answers); };
  m_work.setUsedItemId(1, 1);
  m_work.ApiRequest(&m_answers);
  pump(10);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kItemUse)));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged("SceneManager: error popup [] 通信エラーが発生しました。 ("));
  EXPECT_EQ((std::vector<std::string>{ "failed", "failed", "failed", "failed", "failed", "retry" }), m_answers.events);
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
}

// Because setUsedItemId is not called, the work logs the assert, reports failed to the delegate
// and sends no request. The assert does not end the process.
TEST_F(ItemWorkTest, AUseWithoutAnItemSendsNothing) {
  m_work.ApiRequest(&m_answers);
  pump();
  EXPECT_EQ(1u, logged("Assert failed: no set itemId"));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kItemUse)));
  EXPECT_EQ(std::vector<std::string>{ "failed" }, m_answers.events);
}

}  // namespace
