// @file The stand-in server's create-challenge replies, read by the game's decoders: the
// challenge-get answer and the execute answer make a creation of one challenge worth 300 points,
// and the wish road's game start and master replies give the player a challenge to create.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/WishWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/ccb/scene/wish/WishChallengeOutcome.h"
#include "Classes/network/MasterTableInsert.h"
#include "data/master/wish/MWishItemGroup.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "tests/support/MasterRows.h"
#include "tests/wish/WishTestSupport.h"

namespace {

// Reads the whole file in binary mode, so its bytes reach the converter without newline
// translation. An unopened file raises nothing here: the stream just stays empty, so the callers'
// null checks are what turn a bad reply into a test failure.
CCDictionary* replyOf(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_WISH_REPLIES) + "/" + file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
}

class WishChallengeStandInRepliesTest : public ::testing::Test {
 protected:
  // Objects left in the autorelease pool by the decoding are released between tests, so no test
  // inherits another's dictionaries. A pointer from replyOf must therefore not be kept past the
  // test that read it.
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }
};

// Both replies go through the game's own decoders into one WishGameData, as two halves of the same
// record, and the outcome helpers are then asked what that record means.
TEST_F(WishChallengeStandInRepliesTest, TheGetAndExecuteRepliesDecodeIntoOneCreation) {
  CCDictionary* get = replyOf("wish/challenge/get.json");
  CCDictionary* execute = replyOf("wish/challenge/execute.json");
  ASSERT_NE(nullptr, get);
  ASSERT_NE(nullptr, execute);
  Data::WishGameData wish;
  Work::WorkParameter::getApiWishChallengeGetParamFromCCDictionary(get, &wish.challengeGet);
  Work::WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary(execute, &wish.challengeExecute);
  EXPECT_EQ(3000, wish.challengeGet.nextReward.requiredPoint);
  EXPECT_FALSE(wish.challengeGet.nextReward.rankingReward.imgPath.empty());
  EXPECT_EQ(1, wish.challengeGet.bingoInfo.currentBingoSheetId);
  // Fatal on a wrong size, because the next line indexes element 0.
  ASSERT_EQ(1u, wish.challengeExecute.wishChallengeList.size());
  EXPECT_EQ(1, wish.challengeExecute.wishChallengeList[0].challengeId);
  // gainedPoints takes the whole record, while the completion check below needs the execute answer
  // alone. That is why both decoders fill the same wish object first.
  EXPECT_EQ(300, WishChallengeOutcome::gainedPoints(wish));
  EXPECT_FALSE(WishChallengeOutcome::hasCompletionReward(wish.challengeExecute));
}

// The road's game start and master replies stored as the game stores them.
class WishRoadRepliesTest : public wishtest::WishTest {
 protected:
  // The event whose challenge groups and parameters are looked up. The stored master rows must
  // hold challenges under this id, or the test stops at its check for an empty parameter list.
  static constexpr int kEventId = 601;

  // Stores the player's rows and collects the master table names from one game start reply. The
  // assertions are fatal, and GoogleTest skips the test body when SetUp fails fatally, so the test
  // may rely on everything checked here.
  void SetUp() override {
    WishTest::SetUp();
    // Made before the test body puts the reply's MWishItemGroup rows into it through storeMaster.
    testsupport::createMasterTable<MWishItemGroup>();
    CCDictionary* start = replyOf("data/gamestart/get2.json");
    ASSERT_NE(nullptr, start);
    auto* user = dynamic_cast<CCDictionary*>(start->objectForKey("user"));
    ASSERT_NE(nullptr, user);
    ASSERT_TRUE(storeUserRows(user, "IUserStatus"));
    ASSERT_TRUE(storeUserRows(user, "IUserConsumeItem"));
    auto* names = dynamic_cast<CCArray*>(start->objectForKey("masterNameSet"));
    ASSERT_NE(nullptr, names);
    // Entries that are not strings are skipped without an error. A table lost that way shows up
    // later, when listed() returns false for it.
    for (unsigned i = 0; i < names->count(); ++i) {
      auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i));
      if (name) m_masterNames.emplace_back(name->getCString());
    }
  }

  // The checks short-circuit from left to right: a missing key or a value that is not an array
  // gives null, and an empty array is also refused, so replaceRows runs just when there is
  // something to store. The user dictionary itself must not be null.
  static bool storeUserRows(CCDictionary* user, const char* table) {
    auto* rows = dynamic_cast<CCArray*>(user->objectForKey(table));
    return rows && rows->count() > 0 && Data::MasterTableInsert::replaceRows(table, rows);
  }

  // The rows of a master table the wish folder answers, stored; false when it has none.
  static bool storeMaster(const std::string& table) {
    // The table name serves twice, as the file name and as the key inside masterDataMap. For
    // "MWishItem" the file is data/master/get/MWishItem.json and the rows sit at
    // masterDataMap.MWishItem.
    CCDictionary* reply = replyOf("data/master/get/" + table + ".json");
    // Each step passes null on to the next, so a missing reply, map or table ends as false instead
    // of a crash.
    auto* map = reply ? dynamic_cast<CCDictionary*>(reply->objectForKey("masterDataMap")) : nullptr;
    auto* rows = map ? dynamic_cast<CCArray*>(map->objectForKey(table)) : nullptr;
    return rows && rows->count() > 0 && Data::MasterTableInsert::replaceRows(table, rows);
  }

  // Exact, case-sensitive comparison with the names SetUp gathered.
  bool listed(const std::string& table) const {
    return std::find(m_masterNames.begin(), m_masterNames.end(), table) != m_masterNames.end();
  }

  // Filled by SetUp in the reply's order. GoogleTest builds a new fixture object for each test, so
  // it starts empty without being cleared.
  std::vector<std::string> m_masterNames;
};

// Follows the road from stored rows to a creation: store the master tables, log in as the reply's
// player, build the parameters of the event's challenges, check their materials, then look for the
// execute reply's challenge among those that can be created.
TEST_F(WishRoadRepliesTest, TheStoredRowsLetThePlayerCreateTheChallengeTheExecuteReplyAnswers) {
  for (const char* table : { "MConsumeItem", "MWishItemGroup", "MWishItem", "MWishChallengeGroup", "MWishChallenge",
                             "MWishChallengeItem" }) {
    // Both checks are non-fatal, so one run reports all tables that are unlisted or without rows.
    // A table needs both: being named at the game start and having a reply to fetch.
    EXPECT_TRUE(listed(table)) << table << " is not fetched at the game start";
    EXPECT_TRUE(storeMaster(table)) << table;
  }
  // Read again because SetUp keeps no pointer to the reply. The unchecked casts on the next line
  // rest on SetUp, which already proved that "user" is a dictionary and that IUserStatus is an
  // array with at least one row.
  CCDictionary* start = replyOf("data/gamestart/get2.json");
  auto* status = dynamic_cast<CCArray*>(dynamic_cast<CCDictionary*>(start->objectForKey("user"))->objectForKey("IUserStatus"));
  auto* player = dynamic_cast<CCDictionary*>(status->objectAtIndex(0));
  ASSERT_NE(nullptr, player);
  auto* userId = dynamic_cast<CCNumber*>(player->objectForKey("userId"));
  ASSERT_NE(nullptr, userId);
  // The credentials must name the same player as the stored user rows, so the id is taken from the
  // reply and not written out here.
  setCredentials("uuid", "signature", std::to_string(userId->getIntValue()), "session", "");

  std::vector<Data::TWishChallengeParameter> parameters;
  // Flattens the groups into one list of parameters. A challenge id that cannot be resolved ends
  // the test and prints the id, since a parameter filled halfway would make the later checks
  // meaningless.
  for (const Data::TWishChallengeGroupData& group : WishUtil::getTWishChallengeGroupDataList(kEventId)) {
    for (int challengeId : group.challengeIdList) {
      Data::TWishChallengeParameter parameter;
      ASSERT_TRUE(WishUtil::getTWishChallengeParameter(kEventId, challengeId, &parameter)) << challengeId;
      parameters.push_back(parameter);
    }
  }
  ASSERT_FALSE(parameters.empty()) << "no challenge of the road's event";
  std::vector<Data::TWishChallengeParameter*> list;
  // The pointers are taken in a second pass, after the vector has stopped growing. Taking them
  // during the first loop would leave them dangling whenever push_back reallocates.
  for (Data::TWishChallengeParameter& parameter : parameters) list.push_back(&parameter);
  // The materials are the event's items, so the quest's footer lists them.
  for (const Data::TWishChallengeParameter& parameter : parameters) {
    for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) {
      // A need of zero marks an unused slot, whose item and held count carry no meaning for the
      // checks below.
      if (parameter.needCounts[slot] == 0) continue;
      EXPECT_NE(0, parameter.items[slot].itemId) << "a material without its item row";
      EXPECT_TRUE(Work::WishWork::isMaterial(parameter.items[slot].itemId)) << parameter.items[slot].itemId;
      // Holding exactly the needed amount is enough: need 5 and have 5 passes, have 4 fails.
      EXPECT_GE(parameter.haveCounts[slot], parameter.needCounts[slot]) << parameter.items[slot].itemId;
    }
  }
  Data::WishGameData wish;
  Work::WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary(replyOf("wish/challenge/execute.json"),
                                                                       &wish.challengeExecute);
  // Also guards the index 0 used in the last check.
  ASSERT_EQ(1u, wish.challengeExecute.wishChallengeList.size());
  const std::vector<int> creatable = WishUtil::getCreatePossibleChallengeIdList(list);
  // The reply's challenge id is 1, as the first test in the file asserts, so 1 has to be among the
  // creatable ids. Other ids may be there too, and their order does not matter.
  EXPECT_NE(creatable.end(), std::find(creatable.begin(), creatable.end(),
                                       wish.challengeExecute.wishChallengeList[0].challengeId));
}

}  // namespace
