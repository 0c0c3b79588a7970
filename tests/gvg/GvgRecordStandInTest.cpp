// @file The stand-in server's record list and match result answers read as the screens need them:
// four matches (two pages), a won match with a ranking whose last player has no level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "Classes/Work/GvgWork.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/gvg/GvgRecordPages.h"
#include "Classes/ccb/parts/gvg/GvgResultRules.h"
#include "tests/gvg/GvgTestKit.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

std::string standIn(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/gvg/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Keeper : public Work::GvgWorkDelegate {
 public:
  void callbackGvgHistoryList(Work::APIGvgHistoryListParam param) override { list = std::move(param); }
  void callbackGvgHistoryResult(Work::APIGvgHistoryResultParam param) override { result = std::move(param); }
  void callbackGvgError(int code, std::string /*message*/) override { error = code; }
  int error { 0 };
  Work::APIGvgHistoryListParam list;
  Work::APIGvgHistoryResultParam result;
};

class GvgRecordStandInTest : public GvgTest {};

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
  EXPECT_EQ("Lv. -", GvgResultRules::levelText(keeper.result.gvgPtRankingList[4].userLv));
  EXPECT_EQ(0, keeper.error);
  work.setDelegate(nullptr);
}

}  // namespace
}  // namespace gvgtest
