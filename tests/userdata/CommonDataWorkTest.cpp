// @file Tests of the common facade: messages, banners shown by period, restriction and the player's age, running campaigns.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/IUser.h"
#include "data/work/CommonDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::CommonDataWork;

// Checks how the common facade selects messages, banners, campaigns and corrections by key, by
// running period and by the player's registration age. The facade's functions are static, so tests
// share no facade object and work only through the tables, the clock and the app version flag. The
// builders give rows a period that ends on 2020-07-01 and, for banners, begins on 2020-06-01,
// around the fixture's noon of 15 June; a test then shifts one bound or one column to take a row
// out. Campaigns and the registration date need text columns of their own and go in through
// helpers of the fixture.
MBanner banner(int bannerId, int installationType, int priority, int targetLoginDateCount = 0, int transitSceneId = 0) {
  MBanner row;
  row.bannerId = bannerId;
  row.installationType = installationType;
  row.priority = priority;
  row.targetLoginDateCount = targetLoginDateCount;
  row.transitSceneId = transitSceneId;
  std::strcpy(row.startDatetime, "2020-06-01T00:00:00");
  std::strcpy(row.endDatetime, "2020-07-01T00:00:00");
  return row;
}

// Both image paths are filled because a campaign without a balloon image is passed over. The title
// repeats the start text until a test gives it another.
MCalculationApply campaign(int type, const char* start) {
  MCalculationApply row;
  row.changeTargetType = type;
  row.functionMenuType = 1;
  std::strcpy(row.menuImagePath, "menu.png");
  std::strcpy(row.balloonImagePath, "balloon.png");
  std::strcpy(row.startDatetime, start);
  std::strcpy(row.endDatetime, "2020-07-01T00:00:00");
  std::strcpy(row.title, start);
  return row;
}

std::vector<int> idsOf(const std::vector<MBanner>& banners) {
  std::vector<int> ids;
  for (const MBanner& b : banners) ids.push_back(b.bannerId);
  return ids;
}

class CommonDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MBanner>();
    createMasterTable<MMessage>();
    createMasterTable<MCalculationApply>();
    createMasterTable<MEffectCorrect>();
    createMasterTable<MEffectCorrectGroup>();
    createMasterTable<IUser>();
  }
  // The daily window columns are date-time texts whose time of day is the bound.
  void insertCampaign(const MCalculationApply& row, const char* dayStart = "00:00:00", const char* dayEnd = "23:59:59") {
    Data::STRMAP texts = Data::DeviceRowWriter::textsOf(Data::MasterRowLayout<MCalculationApply>::get(), &row,
                                                        Data::NumberText::Signed);
    texts["startTime"] = std::string("1970-01-01T") + dayStart;
    texts["endTime"] = std::string("1970-01-01T") + dayEnd;
    insertMaster("MCalculationApply", texts);
  }
  // Counts back whole days of 86400 seconds from the test clock, so the registration keeps the
  // current time of day: 6 days before noon on 15 June is noon on 9 June.
  void registeredDaysAgo(int days) {
    const std::string text = ZelvothTime::getAPIFormat(now() - days * 86400L);
    insertMaster("IUser", { { "registerDatetime", text } });
  }
};

TEST_F(CommonDataWorkTest, MessagesByKey) {
  MMessage message;
  std::strcpy(message.messageKeyType, "guild_shop_uno");
  std::strcpy(message.message, "ようこそ");
  insertRow(message);
  ASSERT_NE(nullptr, CommonDataWork::getMMessageValue("guild_shop_uno"));
  EXPECT_STREQ("ようこそ", CommonDataWork::getMMessageValue("guild_shop_uno"));
  EXPECT_EQ(nullptr, CommonDataWork::getMMessageValue("missing"));
  // A null key is a permitted argument and is answered like an unknown one.
  EXPECT_EQ(nullptr, CommonDataWork::getMMessageValue(nullptr));
  MMessage found;
  EXPECT_TRUE(CommonDataWork::getMMessage("guild_shop_uno", &found));
  EXPECT_FALSE(CommonDataWork::getMMessage("missing", &found));
}

// Banner 1 has a login day count of 0 and shows at any tested age. Banner 2 has 7 and shows on
// days 0 to 6 after registration; day 7 is already too late.
TEST_F(CommonDataWorkTest, BannerForNewPlayersIsShownOnTheirFirstDaysOnly) {
  insertRow(banner(1, 3, 0, 0));
  insertRow(banner(2, 3, 0, 7));
  struct Case {
    int daysAgo;
    bool newPlayerBannerShown;
  };
  for (const Case& c : { Case { 0, true }, Case { 6, true }, Case { 7, false }, Case { 30, false } }) {
    // Each case starts over and removes the previous player row, so that exactly one registration
    // date is in the table. The banner rows were inserted before the loop and are expected to
    // outlast the restart.
    restart();
    masterExec("DELETE FROM IUser");
    registeredDaysAgo(c.daysAgo);
    MBanner shown;
    EXPECT_TRUE(CommonDataWork::getMBannerEnable(1, &shown)) << c.daysAgo;
    EXPECT_EQ(c.newPlayerBannerShown, CommonDataWork::getMBannerEnable(2, &shown)) << c.daysAgo;
  }
}

// A lower priority number comes first: banners 2, 6 and 1 have 10, 15 and 30. Banner 3 would lead
// with 0 but belongs to another installation type.
TEST_F(CommonDataWorkTest, BannersOfAnInstallationShownNowByPriority) {
  registeredDaysAgo(1);
  insertRow(banner(1, 3, 30));
  insertRow(banner(2, 3, 10));
  insertRow(banner(3, 4, 0));
  MBanner expired = banner(4, 3, 5);
  std::strcpy(expired.endDatetime, "2020-06-15T12:00:00");  // the end second is outside
  insertRow(expired);
  MBanner later = banner(5, 3, 20);
  std::strcpy(later.startDatetime, "2020-06-15T12:00:01");
  insertRow(later);
  insertRow(banner(6, 3, 15, 0, 10300));
  EXPECT_EQ((std::vector<int> { 2, 6, 1 }), idsOf(CommonDataWork::getMBannerEnableList(3)));
  // Banner 5 starts at this second, so the start bound is inside the period while the end bound is
  // outside. Its priority of 20 puts it between 15 and 30.
  advanceSeconds(1);
  EXPECT_EQ((std::vector<int> { 2, 6, 5, 1 }), idsOf(CommonDataWork::getMBannerEnableList(3)));

  // With the flag set, the banner leading to scene 10300 disappears from the list and from the
  // lookup by id; the banners without a transit scene are unaffected.
  Data::GameDataManager::sharedManager()->setAppVersionFlag(true);
  EXPECT_EQ((std::vector<int> { 2, 5, 1 }), idsOf(CommonDataWork::getMBannerEnableList(3)));
  MBanner shown;
  EXPECT_FALSE(CommonDataWork::getMBannerEnable(6, &shown));
  EXPECT_TRUE(CommonDataWork::getMBannerEnable(2, &shown));
}

// Of the type 1 rows, only those starting on 10 and 5 June pass every check at noon on 15 June,
// and the earlier start wins. The rows starting on 1 and 2 June would beat both, so they show that
// the image and time-of-day checks come before the comparison.
TEST_F(CommonDataWorkTest, TheEarliestStartedRunningCampaignIsChosen) {
  insertCampaign(campaign(1, "2020-06-10T00:00:00"));
  insertCampaign(campaign(1, "2020-06-05T00:00:00"));
  insertCampaign(campaign(1, "2020-06-16T00:00:00"));  // not started
  insertCampaign(campaign(1, "2020-06-02T00:00:00"), "13:00:00", "14:00:00");  // not at this time of day
  insertCampaign(campaign(2, "2020-06-01T00:00:00"));
  MCalculationApply noImage = campaign(1, "2020-06-01T00:00:00");
  noImage.balloonImagePath[0] = '\0';
  insertCampaign(noImage);

  MCalculationApply chosen;
  std::strcpy(chosen.title, "old");
  ASSERT_TRUE(CommonDataWork::getMCalculationApply(Data::eCHANGE_TARGET_TYPE_ENHANCE, chosen));
  EXPECT_STREQ("2020-06-05T00:00:00", chosen.startDatetime);
  // No campaign has type 3. The target still holds the row found above, so the empty title
  // afterwards proves that a failed search clears it too.
  EXPECT_FALSE(CommonDataWork::getMCalculationApply(static_cast<Data::eCHANGE_TARGET_TYPE>(3), chosen));
  EXPECT_STREQ("", chosen.title);  // zeroed first
  // The overload without a type is not held to type 1, so a start of 1 June can win.
  EXPECT_STREQ("2020-06-01T00:00:00", CommonDataWork::getMCalculationApply().startDatetime);

  MCalculationApply byStart;
  // This overload looks up by type and exact start text and ignores the clock: the campaign of 16
  // June is found although it has not begun. Both parts must match, so type 2 with the same start
  // fails.
  EXPECT_TRUE(CommonDataWork::getMCalculationApply(1, "2020-06-16T00:00:00", &byStart));
  EXPECT_FALSE(CommonDataWork::getMCalculationApply(2, "2020-06-16T00:00:00", &byStart));
}

// All three start on the same date, so the daily window decides while the rows are walked in
// order. The second replaces the first because 00:30 is not later than 01:00; the third, at 02:00,
// is later than 00:30 and does not replace it.
TEST_F(CommonDataWorkTest, ASameDayStartGoesToTheLaterRowUnlessItsDayStartIsLater) {
  MCalculationApply first = campaign(1, "2020-06-05T00:00:00");
  std::strcpy(first.title, "first");
  MCalculationApply second = first;
  std::strcpy(second.title, "second");
  MCalculationApply third = first;
  std::strcpy(third.title, "third");
  insertCampaign(first, "01:00:00");
  insertCampaign(second, "00:30:00");
  insertCampaign(third, "02:00:00");
  MCalculationApply chosen;
  ASSERT_TRUE(CommonDataWork::getMCalculationApply(Data::eCHANGE_TARGET_TYPE_ENHANCE, chosen));
  EXPECT_STREQ("second", chosen.title);
  // Noon plus 12 hours is midnight, before the earliest daily start of 00:30, so no row is running
  // although the date period still holds.
  advanceSeconds(12 * 3600);  // 00:00 the next day: only a window over midnight would hold
  EXPECT_FALSE(CommonDataWork::getMCalculationApply(Data::eCHANGE_TARGET_TYPE_ENHANCE, chosen));
}

TEST_F(CommonDataWorkTest, NoCampaignGivesAZeroRow) {
  EXPECT_EQ(0, CommonDataWork::getMCalculationApply().changeTargetType);
  EXPECT_STREQ("", CommonDataWork::getMCalculationApply().title);
}

// The result follows the order of the group rows, 30 then 10, not the order in which the
// corrections themselves were inserted. Member 99 has no correction row and is skipped without
// leaving a gap.
TEST_F(CommonDataWorkTest, CorrectionsOfAGroupInGroupOrder) {
  for (const auto& [group, correction] : std::vector<std::pair<int, int>> { { 1, 30 }, { 1, 10 }, { 2, 20 }, { 1, 99 } }) {
    MEffectCorrectGroup row;
    row.effectCorrectGroupId = group;
    row.effectCorrectId = correction;
    insertRow(row);
  }
  for (int id : { 10, 20, 30 }) {
    MEffectCorrect row;
    row.effectCorrectId = id;
    insertRow(row);
  }
  const auto corrections = CommonDataWork::getMEffectCorrectListFrom(1);
  ASSERT_EQ(2u, corrections.size());
  EXPECT_EQ(30, corrections[0].effectCorrectId);
  EXPECT_EQ(10, corrections[1].effectCorrectId);
  MEffectCorrectGroup member;
  EXPECT_TRUE(CommonDataWork::getMEffectCorrectGroup(2, 20, &member));
  // Correction 10 exists, but in group 1; the lookup needs group and correction to match in the
  // same row.
  EXPECT_FALSE(CommonDataWork::getMEffectCorrectGroup(2, 10, &member));
}

}  // namespace
}  // namespace userdatatest
