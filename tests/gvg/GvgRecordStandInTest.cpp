// @file The stand-in server's guild-battle answers read as the screens need them: the hub page with
// its four links, two areas with their entry counts and an entry, four matches (two pages), and a
// won match with a ranking whose last player has no level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "Classes/Work/GvgWork.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/gvg/GvgRecordPages.h"
#include "Classes/ccb/parts/gvg/GvgResultRules.h"
#include "Classes/core/GameDataManager.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/LoopbackReply.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

// These tests send requests through GvgWork with the development server's files as the loopback
// server's replies, then check the parsed answers. A test sets the text that standIn reads as the
// reply before it sends the request, calls answer, and looks at what the callbacks left in Keeper.
// A file that cannot be opened reads as empty text with no error here, so the checks on the
// contents are what reveal it. Paths start in the gvg folder, so the area files are reached
// through "../event".
std::string standIn(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/gvg/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Holds the latest answer of a kind; a check made before the callback has run sees the default
// values. error starts at 0 and is written by callbackGvgError alone, so 0 at the end of a test
// means no error code arrived.
class Keeper : public Work::GvgWorkDelegate {
 public:
  void callbackGvgEventTop() override { ++pages; }
  void callbackApiEventAreaList(Work::ApiEventAreaListParam param) override { areas = std::move(param); }
  void callbackApiEventAreaEntry(Work::ApiEventAreaEntryParam param) override { entry = param; }
  void callbackGvgHistoryList(Work::APIGvgHistoryListParam param) override { list = std::move(param); }
  void callbackGvgHistoryResult(Work::APIGvgHistoryResultParam param) override { result = std::move(param); }
  void callbackGvgError(int code, std::string /*message*/) override { error = code; }
  int error { 0 };
  int pages { 0 };
  Work::ApiEventAreaListParam areas;
  Work::ApiEventAreaEntryParam entry;
  Work::APIGvgHistoryListParam list;
  Work::APIGvgHistoryResultParam result;
};

class GvgRecordStandInTest : public GvgTest {};

TEST_F(GvgRecordStandInTest, TheHubPageLeadsToTheFourScreens) {
  Keeper keeper;
  GvgWork work;
  work.setDelegate(&keeper);
  const std::string page = standIn("top.json");
  m_server.setReply(pathOf(apiOf(GvgWork::kEventTop)), testsupport::LoopbackReply::html(page));
  work.ApiRequestGvgEventTop();
  answer(3);
  EXPECT_EQ(1, keeper.pages) << "a page, not an error answer";
  // callbackGvgEventTop carries no page, so the text is read back from the shared GameDataManager.
  // The file was read in binary, which lets the two be compared byte for byte.
  EXPECT_EQ(page, Data::GameDataManager::sharedManager()->getGvgEventTopText());
  // The searched texts include both quotes, so a longer scene id that merely begins with 16009
  // does not count as the link.
  for (const char* link : { "\"action:changeScene/16009\"", "\"action:changeScene/16007\"",
                            "\"action:changeScene/16003\"", "\"action:changeScene/16001\"" }) {
    EXPECT_NE(std::string::npos, page.find(link)) << link;
  }
  work.setDelegate(nullptr);
}

TEST_F(GvgRecordStandInTest, TheAreaListHasTwoAreasAndTheEntryItsPlace) {
  Keeper keeper;
  GvgWork work;
  work.setDelegate(&keeper);
  replyTo(apiOf(GvgWork::kEventAreaList), standIn("../event/area/list.json"));
  work.ApiRequestEventAreaList(701, 1);
  answer(3);
  const auto& areas = keeper.areas.eventAreaDetailList;
  // Ends the test on a wrong count, because areas[1] below would otherwise be read past the end.
  ASSERT_EQ(2u, areas.size());
  EXPECT_EQ(1, areas[0].areaId);
  EXPECT_EQ(12, areas[0].entryCount);
  EXPECT_EQ(2, areas[1].areaId);
  replyTo(apiOf(GvgWork::kEventAreaEntry), standIn("../event/area/entry.json"));
  work.ApiRequestEventAreaEntry(701, 1, 1);
  answer(3);
  // These ids come from entry.json; they equal the 701, 1, 1 of the request because the file holds
  // the same values.
  EXPECT_EQ(701, keeper.entry.eventId);
  EXPECT_EQ(1, keeper.entry.gradeId);
  EXPECT_EQ(1, keeper.entry.areaId);
  // One Keeper served both requests, so this covers the list as well as the entry.
  EXPECT_EQ(0, keeper.error);
  work.setDelegate(nullptr);
}

TEST_F(GvgRecordStandInTest, TheRecordListHasTwoPages) {
  Keeper keeper;
  GvgWork work;
  work.setDelegate(&keeper);
  replyTo(apiOf(GvgWork::kHistoryList), standIn("history/list/get.json"));
  work.ApiRequestHistoryList();
  answer(3);
  const auto& rows = keeper.list.gvgResultHistoryList;
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ(2, GvgRecordPages::pageCount(rows.size()));
  EXPECT_EQ(9001, rows[0].gvgMachingId);
  EXPECT_TRUE(rows[0].winFlg);
  EXPECT_FALSE(rows[1].winFlg);
  EXPECT_EQ("星の会", rows[0].enemyGuildName);
  EXPECT_EQ(0, keeper.error);
  work.setDelegate(nullptr);
}

TEST_F(GvgRecordStandInTest, TheResultIsAWinWithARanking) {
  Keeper keeper;
  GvgWork work;
  work.setDelegate(&keeper);
  replyTo(apiOf(GvgWork::kHistoryResult), standIn("history/result.json"));
  work.ApiRequestHistoryResult(9001);
  answer(3);
  const Work::GvgHistory& match = keeper.result.gvgHistory;
  EXPECT_TRUE(match.winFlg);
  EXPECT_EQ("g2", match.enemyGuildId);
  EXPECT_FALSE(GvgResultRules::showsPartner(match.enemyPartner)) << "no icon path: the thumbnail stays empty";
  ASSERT_EQ(5u, keeper.result.gvgPtRankingList.size());
  EXPECT_EQ(1001, keeper.result.gvgPtRankingList[0].userId);
  // Index 4 is the last of the five rows asserted above; level 0 is what levelText turns into the
  // dash.
  EXPECT_EQ("Lv. -", GvgResultRules::levelText(keeper.result.gvgPtRankingList[4].userLv));
  EXPECT_EQ(0, keeper.error);
  work.setDelegate(nullptr);
}

}  // namespace
}  // namespace gvgtest
