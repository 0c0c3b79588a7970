// @file The stand-in server's season replies, read as the game reads them: the season folder in
// front of the main one names the season tables in its game start and answers the season top,
// the season ranking and a rewarded like; the main folder holds the running season's master rows
// and answers a season battle by its battle type.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/Work/TalkRecords.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/pvpSeason/PvpSeasonTargetRows.h"
#include "Classes/ccb/parts/pvpSeason/ranking/PvpSeasonRankingRows.h"
#include "Classes/ccb/parts/pvpSeason/reward/PvpSeasonRewardRows.h"
#include "Classes/core/ZelvothTime.h"
#include "data/db/DBTypes.h"
#include "data/master/RowFiller.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpRankingReward.h"
#include "data/master/pvp/MSeasonPvpRatingReward.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "tests/devserver/StandInRepliesKit.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

// Reads the season replies through an ordered list of reply folders, with the season folder ahead
// of the main one, and can leave the season folder out to compare the two. Master rows are loaded
// into the game's row types and passed on to the row builders of the reward, ranking and target
// screens, so the tests check what those screens would show as well as the raw values. API answers
// go through the game's decoders into fresh structs. Ids and limits such as hideRank are taken
// from the season row where another table or answer depends on them.
const std::string kMain = GAME_DEV_SERVER_REPLIES;
// The season folder sits beside the main one and has the same name with a suffix. It must be
// defined after kMain, because constants in one file are initialised from top to bottom.
const std::string kSeason = kMain + "-season";
constexpr int kPlayerId = 1001;

// Gives the tests one place to choose the folders: replyOf can drop the season folder, while
// masterRows uses both.
class PvpSeasonStandInRepliesTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // The reply the stand-in gives with the season folder in front (or the main folder alone).
  static CCDictionary* replyOf(const char* path, const std::string& body = "{}", bool season = true) {
    // Order decides: the folder listed first is meant to win where both have an answer, so the
    // season folder must go in before the main one.
    std::vector<std::string> folders;
    if (season) folders.push_back(kSeason);
    folders.push_back(kMain);
    return standin::replyOf(folders, path, body);
  }

  static std::string textOf(CCObject* value) { return standin::textOf(value); }

  template <class Row>
  static std::vector<Row> masterRows() {
    return standin::masterRows<Row>({ kSeason, kMain });
  }

  // Collects a list of names as plain strings. A null reply, a missing key or a value that is no
  // array gives an empty result, so callers must check for emptiness themselves.
  static std::vector<std::string> names(CCDictionary* reply, const char* key) {
    std::vector<std::string> out;
    auto* list = reply ? dynamic_cast<CCArray*>(reply->objectForKey(key)) : nullptr;
    for (unsigned i = 0; list && i < list->count(); ++i) out.push_back(textOf(list->objectAtIndex(i)));
    return out;
  }

  static bool contains(const std::vector<std::string>& list, const std::string& name) {
    for (const std::string& item : list) {
      if (item == name) return true;
    }
    return false;
  }
};

TEST_F(PvpSeasonStandInRepliesTest, TheSeasonGameStartNamesTheSeasonTablesBesideEveryMainTable) {
  const std::vector<std::string> main = names(replyOf("/data/gamestart/get2/", "{}", false), "masterNameSet");
  const std::vector<std::string> season = names(replyOf("/data/gamestart/get2/"), "masterNameSet");
  // Without this check an empty main list would let the loop below pass without comparing
  // anything.
  ASSERT_FALSE(main.empty());
  // The season's list replaces the main one instead of adding to it, so it has to repeat every
  // main table. One left out would be missing from the game start whenever the season folder is in
  // front.
  for (const std::string& table : main) EXPECT_TRUE(contains(season, table)) << table;
  // Only the season folder names them, so the other roads see no season.
  for (const char* table : { "MSeasonPvp", "MSeasonPvpRank", "MSeasonPvpRankingReward", "MSeasonPvpRatingReward" }) {
    EXPECT_TRUE(contains(season, table)) << table;
    EXPECT_FALSE(contains(main, table)) << table;
  }
}

TEST_F(PvpSeasonStandInRepliesTest, TheSeasonRunsAtTheReplyTimeAndEveryRankHasItsNameAndComment) {
  const std::vector<MSeasonPvp> seasons = masterRows<MSeasonPvp>();
  ASSERT_EQ(1u, seasons.size());
  // A fixed moment stands for now. The season may start exactly then but must end later.
  const long now = ZelvothTime::getTimeFromAPIFormatJST("2026-12-30T12:00:00");
  EXPECT_LE(ZelvothTime::getTimeFromAPIFormatJST(seasons[0].startDatetime), now);
  EXPECT_GT(ZelvothTime::getTimeFromAPIFormatJST(seasons[0].endDatetime), now);
  // The ranking test further down takes this limit from the same row, so changing it affects which
  // ranks are shown there.
  EXPECT_EQ(100, seasons[0].hideRank);
  EXPECT_STREQ("開発シーズン", seasons[0].name);
  // The reward notice reads the end as UTC: nine hours before the text.
  EXPECT_EQ("1月31日 14:59", PvpSeasonRewardRows::noticeDate(seasons[0].endDatetime));

  const std::vector<MSeasonPvpRank> ranks = masterRows<MSeasonPvpRank>();
  ASSERT_EQ(5u, ranks.size());
  for (const MSeasonPvpRank& rank : ranks) {
    // The text fields are C strings, so a first character of zero means an empty text. The rank
    // number is printed to show which row failed.
    EXPECT_NE('\0', rank.name[0]) << rank.seasonPvpRank;
    EXPECT_NE('\0', rank.comment[0]) << rank.seasonPvpRank;
  }
}

TEST_F(PvpSeasonStandInRepliesTest, TheRewardCatalogueHasARankWithoutRewardsSortedRewardsAndAGroupedCrownRow) {
  // at(0) throws when there is no season row, which fails the test cleanly; plain indexing would
  // be undefined.
  const int season = masterRows<MSeasonPvp>().at(0).seasonPvpId;
  const std::vector<PvpSeasonRewardRows::SeasonPvpRewardInfo> rows =
      PvpSeasonRewardRows::seasonRows(masterRows<MSeasonPvpRank>(), masterRows<MSeasonPvpRankingReward>(), season);
  // Asserted because the loop below indexes two arrays of five by row number; a sixth row would
  // read past their ends.
  ASSERT_EQ(5u, rows.size());
  // From the highest rank down; rank 1 has no reward; rank 3 lists internal number 1 first.
  const int expectedRanks[] = { 5, 4, 3, 2, 1 };
  // Goes position by position with the ranks above: rank 5 has two rewards, rank 4 one, rank 3
  // two, rank 2 one and rank 1 none. Rank 1 must still get a row of its own.
  const size_t expectedCounts[] = { 2, 1, 2, 1, 0 };
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(expectedRanks[i], rows[i].rankId) << i;
    EXPECT_EQ(expectedCounts[i], rows[i].rewardList.size()) << i;
  }
  ASSERT_EQ(2u, rows[2].rewardList.size());
  // Row 2 is rank 3. Reward 4 comes before reward 1, which shows that the internal number sets the
  // order and not the reward id.
  EXPECT_EQ(4, rows[2].rewardList[0].rewardId);
  EXPECT_EQ(1, rows[2].rewardList[1].rewardId);

  // Crown rows come from the rating rewards alone and also run from high to low: 50, 30, 10.
  const std::vector<PvpSeasonRewardRows::SeasonPvpRewardInfo> crowns =
      PvpSeasonRewardRows::crownRows(masterRows<MSeasonPvpRatingReward>(), season);
  ASSERT_EQ(3u, crowns.size());
  EXPECT_EQ(50, crowns[0].rankId);
  EXPECT_EQ(30, crowns[1].rankId);
  EXPECT_EQ(10, crowns[2].rankId);
  // The two rewards for 10 share one row, so three rows hold more than three rewards.
  ASSERT_EQ(2u, crowns[2].rewardList.size());
  EXPECT_EQ(2, crowns[2].rewardList[0].rewardType);
}

TEST_F(PvpSeasonStandInRepliesTest, TheRankingAnswerShowsCupsTheOwnRowNoRankBeyondTheBorderAndSharedUsers) {
  Work::ApiPvpSeasonRankingParam lists;
  Work::WorkParameter::getAPIPvpSeasonRankingFromCCDictionary(replyOf("/pvp/season/ranking/get/"), &lists);
  ASSERT_EQ(4u, lists.seasonPvpTopRankingUserList.size());
  ASSERT_EQ(4u, lists.seasonPvpNearRankingUserList.size());
  ASSERT_EQ(2u, lists.seasonPvpGuildRankingUserList.size());
  // Ranks start at 1 and the list at 0, hence the minus one. Each of the first three places must
  // have a cup picture.
  for (int rank = 1; rank <= 3; ++rank) {
    EXPECT_FALSE(PvpSeasonRankingRows::cupImage(lists.seasonPvpTopRankingUserList[rank - 1].rankingUser.rank).empty());
  }
  EXPECT_EQ(0, PvpSeasonRankingRows::focusIndex(lists.seasonPvpTopRankingUserList, PvpSeasonRankingRows::kTabTop));
  // The near tab puts the focus on the player's own row, here index 1, whereas the top tab starts
  // at index 0. The two checks that follow confirm by user id and own flag that the index points
  // at the player.
  const int focus = PvpSeasonRankingRows::focusIndex(lists.seasonPvpNearRankingUserList, PvpSeasonRankingRows::kTabNear);
  EXPECT_EQ(1, focus);
  EXPECT_EQ(kPlayerId, lists.seasonPvpNearRankingUserList[static_cast<size_t>(focus)].rankingUser.userId);
  EXPECT_TRUE(lists.seasonPvpNearRankingUserList[static_cast<size_t>(focus)].rankingUser.ownFlg);
  const int hideRank = masterRows<MSeasonPvp>().at(0).hideRank;
  // A shown ranking of 0 stands for no rank. The last near row lies beyond the hideRank limit of
  // 100 and gets 0, while the row before it keeps its rank of 5.
  EXPECT_EQ(0, PvpSeasonRankingRows::shownRanking(lists.seasonPvpNearRankingUserList[3].rankingUser.rank, hideRank));
  EXPECT_EQ(5, PvpSeasonRankingRows::shownRanking(lists.seasonPvpNearRankingUserList[2].rankingUser.rank, hideRank));
  // The second student is in the top and circle lists: a like marks both rows.
  EXPECT_EQ(2, PvpSeasonRankingRows::markLiked(lists, 3002));
  // markLiked changes the lists passed to it, and its result counts the marked rows. Index 2 of
  // the top list is one of the two.
  EXPECT_TRUE(lists.seasonPvpTopRankingUserList[2].todayLikeFlg);
}

TEST_F(PvpSeasonStandInRepliesTest, TheSeasonTopLikeAndBattleAnswersCarryTheSeason) {
  Work::ApiPvpTopGetParam top;
  Work::WorkParameter::getAPIPvpTopGetParamFromCCDictionary(replyOf("/pvp/top/get/"), &top);
  // Battle type 5 is the season's number in the top, battle and matching answers alike.
  EXPECT_EQ(5, top.pvpBattleType);
  EXPECT_EQ(1, top.seasonPvpInfo.seasonPvpId);
  EXPECT_EQ(2, top.seasonPvpInfo.seasonPvpRank);

  Work::LikeSend like;
  Work::WorkParameter::getLikeSendFromCCDictionary(replyOf("/like/send/"), &like);
  EXPECT_TRUE(like.rewardGetFlg);
  EXPECT_EQ(10, like.getCount);
  // The stored numbers must agree with each other: 10 received and 110 afterwards means 100 before
  // the like.
  EXPECT_EQ(110, like.afterCount);

  // A season battle is answered by its battle type, in front or not; another type keeps the
  // main answer.
  Work::ApiPvpBattleExecuteParam battle;
  // The last argument leaves the season folder out, so the season battle answer has to come from
  // the main folder, picked by pvpBattleType 5 in the body.
  Work::WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(
      replyOf("/pvp/battle/execute2/", "{\"targetUserId\":2002,\"pvpBattleType\":5}", false), &battle);
  EXPECT_EQ(5, battle.pvpBattleType);
  EXPECT_EQ(1, battle.seasonPvpResult.userSeasonPvpRank.seasonPvpId);
  EXPECT_EQ(kPlayerId, battle.seasonPvpResult.userSeasonPvpRank.userId);
  EXPECT_EQ(2, battle.seasonPvpResult.seasonPvpRank);
  // This time the season folder is in front, and type 1 still gets the main answer.
  Work::ApiPvpBattleExecuteParam ranked;
  Work::WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(
      replyOf("/pvp/battle/execute2/", "{\"targetUserId\":2002,\"pvpBattleType\":1}"), &ranked);
  // The answer carries its own battle type 2 although the request sent 1. The stored reply is not
  // adapted to the request.
  EXPECT_EQ(2, ranked.pvpBattleType);
}

TEST_F(PvpSeasonStandInRepliesTest, TheSeasonMatchingListsSeasonOpponentsWithTheComputerOpponentFirstInTheList) {
  Work::ApiPvpTargetsMatchingParam matching;
  Work::WorkParameter::getAPIPvpTargetsMatchingParamFromCCDictionary(replyOf("/pvp/targets/matching2/"), &matching);
  EXPECT_EQ(5, matching.pvpBattleType);
  EXPECT_EQ(120, matching.ratingCount);
  EXPECT_EQ(42, matching.rank);
  ASSERT_EQ(3u, matching.matchingPvpTargetUserList.size());
  // The row builder takes the decoded opponents and sorts them itself, so the checks below read
  // sorted() and not the order of the answer.
  const PvpSeasonTargetRows rows(matching.matchingPvpTargetUserList);
  // Three opponents make six rows, so a row number cannot be used directly as an index into the
  // opponents.
  EXPECT_EQ(6, rows.rowCount());
  // The computer opponent leads the sorted list, and the opponent with rating 130 follows it.
  EXPECT_TRUE(rows.sorted()[0].npc);
  EXPECT_EQ(2001, rows.sorted()[0].userId);
  EXPECT_EQ(130, rows.sorted()[1].ratingCount);
  // Without the season folder the plain matching answer stays.
  Work::ApiPvpTargetsMatchingParam plain;
  Work::WorkParameter::getAPIPvpTargetsMatchingParamFromCCDictionary(replyOf("/pvp/targets/matching2/", "{}", false),
                                                                     &plain);
  EXPECT_EQ(1, plain.pvpBattleType);
}

}  // namespace
