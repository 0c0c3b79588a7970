// @file The stand-in's rescue folder in front of the main one: the development raid event becomes
// the rescue kind and its boss answers carry the boss's attribute; what it does not hold falls
// through to the main folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

class RaidRescueRepliesTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // The reply of the folder stack "replies-rescue" before "replies", and the file that gave it.
  static CCDictionary* replyOf(const char* path, const std::string& body, std::string* file) {
    const std::string main = GAME_DEV_SERVER_REPLIES;
    const devserver::ReplyFolders folders({ main + "-rescue", main });
    const devserver::ReplyFolders::Lookup found = folders.lookUp(path, body);
    if (found.outcome != devserver::ReplyFolders::Lookup::Outcome::Found) return nullptr;
    if (file) *file = found.file;
    std::ifstream in(found.file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
  }
  static int number(CCDictionary* dictionary, const char* key) {
    auto* value = dictionary ? dynamic_cast<CCNumber*>(dictionary->objectForKey(key)) : nullptr;
    return value ? value->getIntValue() : -1;
  }
  static bool fromRescue(const std::string& file) { return file.find("/replies-rescue/") != std::string::npos; }
};

TEST_F(RaidRescueRepliesTest, TheDevelopmentEventIsARescueRaid) {
  std::string file;
  CCDictionary* reply = replyOf("/data/master/get/", "{\"masterNameSet\":[\"MRaidEvent\"]}", &file);
  ASSERT_NE(nullptr, reply);
  EXPECT_TRUE(fromRescue(file));
  auto* map = dynamic_cast<CCDictionary*>(reply->objectForKey("masterDataMap"));
  auto* rows = map ? dynamic_cast<CCArray*>(map->objectForKey("MRaidEvent")) : nullptr;
  ASSERT_NE(nullptr, rows);
  ASSERT_EQ(1u, rows->count());
  auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(0));
  EXPECT_EQ(501, number(row, "eventId"));
  EXPECT_EQ(2, number(row, "raidType"));
}

TEST_F(RaidRescueRepliesTest, TheBossAnswersCarryTheRescueBossAttribute) {
  struct Case {
    const char* path;
    const char* holder;  // the record holding the attribute, or null for the answer itself
  };
  const Case cases[] = {
    { "/raid/boss/list/", "battleJoin" },
    { "/raid/boss/advance/", nullptr },
    { "/raid/boss/execute/", nullptr },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string file;
    CCDictionary* reply = replyOf(c.path, "{}", &file);
    ASSERT_NE(nullptr, reply);
    EXPECT_TRUE(fromRescue(file));
    CCDictionary* holder = c.holder ? dynamic_cast<CCDictionary*>(reply->objectForKey(c.holder)) : reply;
    EXPECT_EQ(2, number(holder, "bossAttribute"));
    EXPECT_EQ(1, number(holder, "bossId"));
  }
  std::string file;
  ASSERT_NE(nullptr, replyOf("/raid/quest/list/", "{}", &file));
  EXPECT_FALSE(fromRescue(file)) << "the quests stay the main folder's";
}

}  // namespace
