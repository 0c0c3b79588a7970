// @file The stand-in server's quest replies: the development chapter's areas and boss in the master replies, the resource answer naming the archive at the live address, each area's execute answer picked by its id, and the empty character list that lets the leaders' image step pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Classes/Work/QuestRecords.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

// Looks up the quest replies by path and request body and checks that they fit together as one
// short chapter. The master tables are read as raw dictionaries and compared as text, while the
// resource and execute answers go through the game's decoders. The ids link the steps: area 1 is
// the normal walk and leads on to area 2, whose boss id refers to the boss table. Lookups that
// find nothing give null, so the tests assert on a reply before decoding it.
class QuestStandInRepliesTest : public ::testing::Test {
 protected:
  // Replies and the rows taken from them are used only within one test; the pool is emptied after
  // it.
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // The reply the stand-in gives for the path and body (its body-field variants too), as the
  // game reads it; null when none.
  static CCDictionary* replyOf(const char* path, const std::string& body = "{}") {
    const devserver::ReplyFolders folders({ GAME_DEV_SERVER_REPLIES });
    const devserver::ReplyFolders::Lookup found = folders.lookUp(path, body);
    // Every outcome other than Found becomes null, so a null reply does not tell why the lookup
    // failed.
    if (found.outcome != devserver::ReplyFolders::Lookup::Outcome::Found) return nullptr;
    std::ifstream in(found.file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The converter gets a zero-terminated text that lives only until the end of this statement.
    return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
  }
  // The rows of one master table as the master reply holds them.
  static CCArray* rowsOf(const std::string& table) {
    // Asks for a single table by name in the body, in the same form as a request for several.
    CCDictionary* reply = replyOf("/data/master/get/", "{\"masterNameSet\":[\"" + table + "\"]}");
    // Each step passes null on: no reply, no map or no such table all end in a null result, which
    // text below accepts.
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
  // The columns are area id, chapter id, sequence number, area type and boss id. The normal area
  // has boss id 0; the second area names boss 1, the id expected in the boss table below.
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
  // Only the table's presence is required; it may have no rows.
  ASSERT_NE(nullptr, rowsOf("MQuestCardVariety"));
}

TEST_F(QuestStandInRepliesTest, TheCharacterListIsEmpty) {
  CCDictionary* reply = replyOf("/data/character/get/");
  ASSERT_NE(nullptr, reply);
  auto* list = dynamic_cast<CCArray*>(reply->objectForKey("characterResourceList"));
  // A missing list and an empty one are different things: the key has to be there, and the array
  // behind it has to hold nothing.
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(0u, list->count());
}

TEST_F(QuestStandInRepliesTest, TheResourceAnswerNamesTheArchiveAtTheLiveAddress) {
  CCDictionary* reply = replyOf("/quest/resource/get");
  ASSERT_NE(nullptr, reply);
  Work::AQuestResouceParam resource;
  Work::WorkParameter::getAQuestResouceParamFromCCDictionary(reply, &resource);
  EXPECT_EQ(1, resource.resourceVersion);
  const std::string path = resource.resourceFilePath;
  const std::string placeholder = "{{server}}/";
  // rfind with position 0 tries only the very start, so a result of 0 means the path begins with
  // the placeholder. This must hold before the prefix is cut off below.
  ASSERT_EQ(0u, path.rfind(placeholder, 0)) << path;
  // Removes the 11 characters of the placeholder and its slash, which leaves a path relative to
  // the reply folder.
  const std::string served = path.substr(placeholder.size());
  // The check takes a request path, so the leading slash is put back. The next line uses the
  // relative form to make sure the archive really exists on disk.
  ASSERT_TRUE(devserver::ReplyFolders::isServedPath("/" + served)) << served;
  EXPECT_TRUE(std::filesystem::is_regular_file(std::string(GAME_DEV_SERVER_REPLIES) + "/" + served)) << served;
  EXPECT_NE(nullptr, replyOf("/quest/start"));
}

TEST_F(QuestStandInRepliesTest, EachAreaIdPicksItsExecuteAnswer) {
  // Both requests share the path and the chapter; only questAreaId differs, so that field alone
  // must select the answer.
  CCDictionary* normal = replyOf("/quest/area/execute2", "{\"chapterId\":101,\"questAreaId\":1}");
  CCDictionary* boss = replyOf("/quest/area/execute2", "{\"chapterId\":101,\"questAreaId\":2}");
  ASSERT_NE(nullptr, normal);
  ASSERT_NE(nullptr, boss);
  // An id without a stored answer must not fall back to another area's result.
  EXPECT_EQ(nullptr, replyOf("/quest/area/execute2", "{\"questAreaId\":3}")) << "no area of that id";

  Work::AQuestExecuteParam walk;
  Work::WorkParameter::getAQuestExecuteParam(normal, &walk);
  EXPECT_EQ(1, walk.questAreaType);
  ASSERT_EQ(2u, walk.questResult.normalResult.setList.size());
  // The clear flag is read from the last set, as the area is finished only once both sets have
  // been walked.
  EXPECT_TRUE(walk.questResult.normalResult.setList.back().areaClearFlg) << "the second set clears the area";
  // The player's current area after the walk is 2, the same id that the boss request above sends.
  EXPECT_EQ(2, walk.questResult.userInfo.userQuest.currentQuestAreaId) << "on to the boss area";

  Work::AQuestExecuteParam fight;
  Work::WorkParameter::getAQuestExecuteParam(boss, &fight);
  EXPECT_EQ(2, fight.questAreaType);
  // Refers into fight without a copy, so fight has to stay alive for as long as result is used.
  const Work::BossResult& result = fight.questResult.bossResult;
  ASSERT_EQ(3u, result.turnList.size());
  // The count is stored separately from the list of turns, and the two must agree.
  EXPECT_EQ(3, result.turnCount);
  // The reply's turn type is converted by QuestWork before it is compared. The first two turns
  // must give different types, 1 and then 2.
  EXPECT_EQ(1, Work::QuestWork::getTurnType(result.turnList[0].turnType));
  EXPECT_EQ(2, Work::QuestWork::getTurnType(result.turnList[1].turnType));
  EXPECT_EQ(1, Work::QuestWork::getBattleResultType(result.turnList[2].battleResultType)) << "won in three turns";
  // The win in the last turn has to match the boss's hit points, which must be down to 0 in that
  // same turn.
  EXPECT_EQ(0, result.turnList[2].bossHp);
}

}  // namespace
