// @file The stand-in server's raid replies for the lists and the top, read by the game's own
// decoders: the found boss and the new relief request still listed at the answer's time, the
// history with an empty MVP, one attack of the battle, and the top page as bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/raid/RaidAppearedBossRules.h"
#include "Classes/ccb/parts/raid/RaidHistoryRules.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCString.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

class RaidStandInRepliesTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  static std::string bytesOf(const char* path) {
    const devserver::ReplyFolders folders({ GAME_DEV_SERVER_REPLIES });
    const devserver::ReplyFolders::Lookup found = folders.lookUp(path, "{}");
    if (found.outcome != devserver::ReplyFolders::Lookup::Outcome::Found) return std::string();
    std::ifstream in(found.file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static CCDictionary* replyOf(const char* path) {
    const std::string bytes = bytesOf(path);
    return bytes.empty() ? nullptr : CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.c_str());
  }
  static long answerTime(CCDictionary* reply) {
    return ZelvothTime::getTimeFromAPIFormatJST(reply->valueForKey("responseDatetime")->getCString());
  }
};

TEST_F(RaidStandInRepliesTest, TheBossListHoldsAFoundBossAndANewReliefRequestStillListed) {
  CCDictionary* reply = replyOf("/raid/boss/list");
  ASSERT_NE(nullptr, reply);
  Work::APIRaidBossListParam list;
  Work::WorkParameter::getAPIRaidBossListParamFromCCDictionary(reply, &list);
  const RaidAppearedBossRules::BossLists shown =
      RaidAppearedBossRules::listsOf(list, answerTime(reply), [](int, int) { return 3000; });
  ASSERT_EQ(1u, shown.found.size());
  EXPECT_EQ(9001, shown.found[0].raidBattleId) << "the battle the quest walk found";
  ASSERT_EQ(1u, shown.relief.size());
  EXPECT_TRUE(shown.relief[0].newFlg);
}

TEST_F(RaidStandInRepliesTest, TheHistoryAndTheDetailDecodeWithAnEmptyMvpAndOneAttack) {
  CCDictionary* history = replyOf("/raid/history/list/get");
  ASSERT_NE(nullptr, history);
  Work::APIRaidHistoryListParam battles;
  Work::WorkParameter::getAPIRaidHistoryListParamFromCCDictionary(history, &battles);
  ASSERT_EQ(2u, battles.raidBattleHistoryList.size());
  EXPECT_EQ("MVP:なし", RaidHistoryRules::mvpText(battles.raidBattleHistoryList[1].mvpUserName));
  EXPECT_LT(0, ZelvothTime::getTimeFromAPIFormatJST(battles.raidBattleHistoryList[0].resultDateTime));

  CCDictionary* detail = replyOf("/raid/history/detail/get");
  ASSERT_NE(nullptr, detail);
  Work::APIRaidHistoryDetailParam attacks;
  Work::WorkParameter::getAPIRaidHistoryDetailParamFromCCDictionary(detail, &attacks);
  ASSERT_EQ(1u, attacks.raidBattleHistoryDetailList.size());
  EXPECT_EQ(3000, attacks.raidBattleHistoryDetailList[0].damage);
}

TEST_F(RaidStandInRepliesTest, TheTopIsAPageWithTheQuestAndBossListCommands) {
  const std::string page = bytesOf("/raid/top");
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(nullptr, CCJSONConverter::sharedConverter()->dictionaryFrom(page.c_str())) << "not a JSON answer";
  EXPECT_NE(std::string::npos, page.find("action:changeScene/14004"));
  EXPECT_NE(std::string::npos, page.find("action:changeScene/14006"));
}

// The stand-in's raid date texts, field name and text, of every dictionary in ANSWER.
void collectDates(CCObject* answer, std::vector<std::pair<std::string, std::string>>& dates) {
  if (auto* list = dynamic_cast<CCArray*>(answer)) {
    for (unsigned index = 0; index < list->count(); ++index) collectDates(list->objectAtIndex(index), dates);
    return;
  }
  auto* dictionary = dynamic_cast<CCDictionary*>(answer);
  if (!dictionary) return;
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(dictionary, element) {
    const std::string key = element->getStrKey();
    auto* text = dynamic_cast<CCString*>(element->getObject());
    const bool dated = key.size() > 4 && (key.compare(key.size() - 4, 4, "time") == 0 ||
                                          key.compare(key.size() - 4, 4, "Time") == 0);
    if (dated && text && text->length() > 0) dates.emplace_back(key, text->getCString());
    collectDates(element->getObject(), dates);
  }
}

TEST_F(RaidStandInRepliesTest, EveryRaidDateReadsOnTheGameClock) {
  // A text the clock cannot read (a slash date) gives some other instant, so it does not come
  // back unchanged in the API form.
  namespace fs = std::filesystem;
  const std::string main = GAME_DEV_SERVER_REPLIES;
  size_t checked = 0;
  for (const std::string& folder : { main + "/raid", main + "-rescue/raid" }) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      std::vector<std::pair<std::string, std::string>> dates;
      collectDates(CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str()), dates);
      for (const auto& [key, text] : dates) {
        SCOPED_TRACE(entry.path().string() + " " + key);
        EXPECT_EQ(text, ZelvothTime::getAPIFormat(ZelvothTime::getTimeFromAPIFormatJST(text.c_str())));
        ++checked;
      }
    }
  }
  EXPECT_LT(0u, checked) << "the replies hold dates";
}

}  // namespace
