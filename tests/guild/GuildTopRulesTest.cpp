// @file The guild top's rules: the other-guild state, the ranking sorts and pages, the facility lists and the member-page collection.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"

namespace {

// Checks the rules on records built in memory, with no layouts, server or master database. Most of
// them are plain functions from a record or list to a state, a range or an ordered list.
// RankingCollector is the one that keeps state: the caller takes nextOffset, adds the page fetched
// there and repeats for as long as addPage answers true. The small builders fill only the fields a
// rule reads, and the id helpers reduce a result to its order.
struct StateCase {
  const char* name;
  bool master;
  bool applied;
  bool invited;
  int memberCount;
  int maxMemberCount;
  int autoApprove;
  int state;
};

// The master flag is left out because it describes the player, not the page; getStateTop takes it
// as a separate argument.
Work::ApiGuildTopParam topOf(const StateCase& c) {
  Work::ApiGuildTopParam top;
  top.isJoinApplication = c.applied;
  top.isInvited = c.invited;
  top.guild.memberCount = c.memberCount;
  top.guild.maxMemberCount = c.maxMemberCount;
  top.guild.autoApproveFlg = c.autoApprove;
  return top;
}

TEST(GuildTopRules, StateOfAnotherGuildsPage) {
  // The rows fix the order in which conditions win: master, then applied, then full, then
  // auto-approve, with the invitation choosing the variant. The third row is applied, invited,
  // full and auto-approve at once and must still come out as applied. Full means memberCount >=
  // maxMemberCount, so 11 of 10 counts as full and 9 of 10 does not.
  const StateCase cases[] = {
    { "master, guild open to him", true, false, true, 3, 10, 1, GuildManager::kStateTopMaster },
    { "master who applied", true, true, false, 10, 10, 0, GuildManager::kStateTopMaster },
    { "applied to a full guild", false, true, true, 10, 10, 1, GuildManager::kStateTopApplied },
    { "full and invited", false, false, true, 10, 10, 1, GuildManager::kStateTopInvitedFull },
    { "over full and invited", false, false, true, 11, 10, 0, GuildManager::kStateTopInvitedFull },
    { "full, not invited", false, false, false, 10, 10, 0, GuildManager::kStateTopFull },
    { "one place left, auto-approve, invited", false, false, true, 9, 10, 1, GuildManager::kStateTopInvitedJoin },
    { "auto-approve, not invited", false, false, false, 9, 10, 1, GuildManager::kStateTopJoin },
    { "approval needed, invited", false, false, true, 3, 10, 0, GuildManager::kStateTopInvitedApproval },
    { "approval needed, not invited", false, false, false, 3, 10, 0, GuildManager::kStateTopApproval },
  };
  for (const StateCase& c : cases) {
    EXPECT_EQ(GuildTopRules::getStateTop(c.master, topOf(c)), c.state) << c.name;
  }
}

TEST(GuildTopRules, PageCountsAndRanges) {
  // A page holds ten rows. An empty list still counts as one page, and the eleventh row opens the
  // second.
  const struct {
    size_t count;
    int pages;
  } counts[] = { { 0, 1 }, { 1, 1 }, { 10, 1 }, { 11, 2 }, { 20, 2 }, { 21, 3 } };
  for (const auto& c : counts) EXPECT_EQ(GuildTopRules::listPageCount(c.count), c.pages) << c.count;

  // Pages count from 1 and the range is half open: page 1 of 11 rows covers indexes 0 to 9, page 2
  // only index 10.
  EXPECT_EQ(GuildTopRules::pageRange(11, 1), std::make_pair(size_t { 0 }, size_t { 10 }));
  EXPECT_EQ(GuildTopRules::pageRange(11, 2), std::make_pair(size_t { 10 }, size_t { 11 }));
  // Page 0 is treated as page 1.
  EXPECT_EQ(GuildTopRules::pageRange(11, 0), std::make_pair(size_t { 0 }, size_t { 10 }));
  // A page past the end gives an empty range at the end of the list, so a loop from first to
  // second runs zero times and stays in bounds.
  EXPECT_EQ(GuildTopRules::pageRange(11, 3), std::make_pair(size_t { 11 }, size_t { 11 }));
}

Work::TGuildRankingData row(int userId, int offense, int defense, int fund) {
  Work::TGuildRankingData r;
  r.userId = userId;
  r.totalOffense = offense;
  r.totalDefense = defense;
  r.totalFund = fund;
  return r;
}

std::vector<int> idsOf(const std::vector<Work::TGuildRankingData>& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.userId);
  return ids;
}

TEST(GuildTopRules, RankingSortsByPowerOrByInvestment) {
  // Power is offense + defense: member 2 leads on the sum though member 1 attacks hardest.
  const std::vector<Work::TGuildRankingData> rows = { row(1, 900, 0, 50), row(2, 600, 400, 10), row(3, 100, 100, 700) };
  // The sums are 900, 1000 and 200, which gives 2, 1, 3; the funds of 50, 10 and 700 give 3, 1, 2.
  EXPECT_EQ(idsOf(GuildTopRules::sortRanking(rows, false)), (std::vector<int> { 2, 1, 3 }));
  EXPECT_EQ(idsOf(GuildTopRules::sortRanking(rows, true)), (std::vector<int> { 3, 1, 2 }));
  // Sums past the int range still compare right.
  const std::vector<Work::TGuildRankingData> big = { row(1, 5, 5, 0), row(2, 2000000000, 2000000000, 0) };
  // Member 2 adds up to 4,000,000,000, above the 32-bit limit of 2,147,483,647. A sum taken in int
  // would overflow, and he could land below member 1 with his 10.
  EXPECT_EQ(idsOf(GuildTopRules::sortRanking(big, false)), (std::vector<int> { 2, 1 }));
  // sortRanking returns a new list and leaves its input alone, so index 1 is still member 2 here.
  EXPECT_EQ(GuildTopRules::rankingValue(big[1], false), 4000000000LL);
}

MShopArticle article(int id) {
  MShopArticle a;
  a.shopArticleId = id;
  std::snprintf(a.title, sizeof(a.title), "article %d", id);
  return a;
}

std::vector<int> articleIds(const std::vector<MShopArticle>& articles) {
  std::vector<int> ids;
  for (const auto& a : articles) ids.push_back(a.shopArticleId);
  return ids;
}

TEST(GuildTopRules, FacilitiesKeepTheShopsOrder) {
  const std::vector<MShopArticle> onSale = { article(30), article(10), article(20) };
  // Id 99 is no article on sale; 10 is listed twice.
  const std::vector<int> facilityIds = { 20, 99, 10, 10 };
  // The shop's order 30, 10, 20 decides, not the order of the id list. The guild's own list keeps
  // the repeat, so 10 comes out twice, and 99 drops out.
  EXPECT_EQ(articleIds(GuildTopRules::ownFacilities(onSale, facilityIds)), (std::vector<int> { 10, 10, 20 }));
  // The listed variant shows each article once, however often its id occurs.
  EXPECT_EQ(articleIds(GuildTopRules::listedFacilities(onSale, facilityIds)), (std::vector<int> { 10, 20 }));
  EXPECT_TRUE(GuildTopRules::ownFacilities(onSale, {}).empty());
}

// A page carries two lists side by side, the guild member with the fund and the user detail with
// name, power and partner. memberCount is the size of the whole guild, not the number of rows on
// this page. The values follow from the user id, so a row can be traced to its page: member 25 has
// fund 2500 and offense 25.
Work::ApiGuildMemberGet memberPage(int firstId, int rows, int memberCount) {
  Work::ApiGuildMemberGet page;
  page.memberCount = memberCount;
  for (int i = 0; i < rows; ++i) {
    IGuildMember member;
    member.userId = firstId + i;
    member.totalFund = 100 * (firstId + i);
    page.guildMemberList.push_back(member);
    Work::UserDetail detail;
    detail.userId = firstId + i;
    std::snprintf(detail.name, sizeof(detail.name), "member%d", firstId + i);
    detail.level = 5;
    detail.totalOffense = firstId + i;
    detail.totalDefense = 1;
    // Counted from the start of the page, not from the user id: the fifth row of any page has card
    // 704.
    detail.partner.cardId = 700 + i;
    page.guildMemberUserDetailList.push_back(detail);
  }
  return page;
}

TEST(GuildTopRules, RankingCollectorAsksUntilEveryMemberIsIn) {
  GuildTopRules::RankingCollector collector;
  EXPECT_EQ(collector.nextOffset(), 0);
  // 20 of 25 members are in, so another page is wanted, and the next offset equals the number of
  // rows collected.
  EXPECT_TRUE(collector.addPage(memberPage(1, 20, 25)));
  EXPECT_EQ(collector.nextOffset(), 20);
  // 20 + 5 reaches memberCount, which ends the collection.
  EXPECT_FALSE(collector.addPage(memberPage(21, 5, 25)));
  ASSERT_EQ(collector.rows().size(), 25u);
  const Work::TGuildRankingData& last = collector.rows().back();
  EXPECT_EQ(last.userId, 25);
  EXPECT_STREQ(last.name, "member25");
  EXPECT_EQ(last.totalFund, 2500);
  EXPECT_EQ(last.totalOffense, 25);
  EXPECT_EQ(last.partner.cardId, 704);
  collector.clear();
  EXPECT_EQ(collector.nextOffset(), 0);
}

TEST(GuildTopRules, RankingCollectorStopsOnAnEmptyPage) {
  GuildTopRules::RankingCollector collector;
  EXPECT_TRUE(collector.addPage(memberPage(1, 20, 25)));
  // Only 20 of 25 are in, but a page without rows has to end the collection: the offset would stay
  // at 20 and the same request would repeat forever.
  EXPECT_FALSE(collector.addPage(memberPage(21, 0, 25)));
  EXPECT_EQ(collector.rows().size(), 20u);
}

}  // namespace
