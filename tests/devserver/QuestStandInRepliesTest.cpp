// @file The stand-in server's quest replies: the development chapter's areas and boss in the master replies, and the empty character list that lets the leaders' image step pass.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

class QuestStandInRepliesTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  static CCDictionary* replyOf(const char* path, const std::string& body = "{}") {
    const std::optional<std::string> file = devserver::ReplyFolders::replyFileOf(path, body);
    if (!file) return nullptr;
    std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/" + *file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
  }
  // The rows of one master table as the master reply holds them.
  static CCArray* rowsOf(const std::string& table) {
    CCDictionary* reply = replyOf("/data/master/get/", "{\"masterNameSet\":[\"" + table + "\"]}");
    auto* map = reply ? dynamic_cast<CCDictionary*>(reply->objectForKey("masterDataMap")) : nullptr;
    return map ? dynamic_cast<CCArray*>(map->objectForKey(table)) : nullptr;
  }
  static std::string text(CCArray* rows, unsigned index, const char* key) {
    auto* row = rows && index < rows->count() ? dynamic_cast<CCDictionary*>(rows->objectAtIndex(index)) : nullptr;
    CCObject* value = row ? row->objectForKey(key) : nullptr;
    if (auto* number = dynamic_cast<CCNumber*>(value)) return std::to_string(number->getIntValue());
    auto* string = dynamic_cast<CCString*>(value);
    return string ? string->getCString() : "<none>";
  }
};

TEST_F(QuestStandInRepliesTest, TheDevelopmentChapterHasANormalAreaThenABossArea) {
  CCArray* areas = rowsOf("MQuestArea");
  ASSERT_NE(nullptr, areas);
  ASSERT_EQ(2u, areas->count());
  const char* expected[][5] = { { "1", "101", "1", "1", "0" }, { "2", "101", "2", "2", "1" } };
  for (unsigned i = 0; i < 2; ++i) {
    EXPECT_EQ(expected[i][0], text(areas, i, "questAreaId")) << i;
    EXPECT_EQ(expected[i][1], text(areas, i, "chapterId")) << i;
    EXPECT_EQ(expected[i][2], text(areas, i, "seqNo")) << i;
    EXPECT_EQ(expected[i][3], text(areas, i, "questAreaType")) << i;
    EXPECT_EQ(expected[i][4], text(areas, i, "questBossId")) << i;
    EXPECT_EQ("Dev", text(areas, i, "backgroundImagePath")) << "the walk's development background";
  }
  CCArray* bosses = rowsOf("MQuestBoss");
  ASSERT_NE(nullptr, bosses);
  EXPECT_EQ("1", text(bosses, 0, "questBossId"));
  EXPECT_EQ("BossDev", text(bosses, 0, "imagePath")) << "the development figure CCBPartsQuestBossDev";
  EXPECT_EQ("EnemyZv", text(rowsOf("MQuestEnemy"), 0, "imagePath"));
  ASSERT_NE(nullptr, rowsOf("MQuestCardVariety"));
}

TEST_F(QuestStandInRepliesTest, TheCharacterListIsEmpty) {
  CCDictionary* reply = replyOf("/data/character/get/");
  ASSERT_NE(nullptr, reply);
  auto* list = dynamic_cast<CCArray*>(reply->objectForKey("characterResourceList"));
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(0u, list->count());
}

}  // namespace
