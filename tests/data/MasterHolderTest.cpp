// @file The holder pattern and the master-data manager, on the common holder and the config readers.
#include <cstring>
#include <string>

#include "data/master/MDataManager.h"
#include "data/master/common/MCommonData.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "Classes/core/ZelvothTime.h"
#include "tests/data/MasterTestSupport.h"

namespace {

using Data::CommonDataWork;
using Data::MDataManager;

// Checks when master rows are fetched from the database, when an already loaded list is reused,
// and how the config lookups behave on top of that. Rows are inserted as texts into tables made
// from the row layouts, then read through the common holder that the shared manager hands out. A
// list with rows in it is reused, so rows inserted later stay unseen until it is cleared or loaded
// again. The fixture makes the MConfig table for every test; other tables are made by the tests
// that use them.
class MasterHolderTest : public datatest::MasterTableTest {
 protected:
  void SetUp() override {
    MasterTableTest::SetUp();
    createTableOf<MConfig>();
  }
  // Fills two columns only; the others stay NULL.
  void addConfig(const std::string& key, const std::string& value) {
    insert("MConfig", { { "configKeyType", key }, { "value", value } });
  }
  Data::MCommonData* common() { return MDataManager::sharedManager()->getMCommonData(); }
};

TEST_F(MasterHolderTest, AHolderLoadsOnceUntilTheManagerClears) {
  addConfig("A", "1");
  Data::MCommonData* holder = common();
  ASSERT_EQ(1u, holder->getMConfigListAll().size());

  // The list is not empty: no second query.
  addConfig("B", "2");
  EXPECT_EQ(1u, holder->getMConfigListAll().size());
  // The check loads only into an empty list. One row is already there, so the count stays 1
  // although the table now has 2.
  holder->loadCheckMConfig();
  EXPECT_EQ(1u, holder->getMConfigListAll().size());
  EXPECT_EQ(holder, common());

  // After a clear the next read goes to the database again.
  MDataManager::sharedManager()->clearMasterData();
  // The holder is asked for again, so the test does not rely on the pointer taken before the
  // clear.
  const auto rows = common()->getMConfigListAll();
  ASSERT_EQ(2u, rows.size());
  EXPECT_STREQ("A", rows[0]->configKeyType);
  EXPECT_STREQ("B", rows[1]->configKeyType);
}

TEST_F(MasterHolderTest, LoadAppendsAndLoadMasterDataStartsOver) {
  addConfig("A", "1");
  Data::MCommonData* holder = common();
  holder->loadMConfig();
  // Each load adds the table's single row once more, which gives 2. loadMasterData empties the
  // list first and so gets back to 1.
  holder->loadMConfig();
  EXPECT_EQ(2u, holder->getMConfigListAll().size());
  holder->loadMasterData();
  EXPECT_EQ(1u, holder->getMConfigListAll().size());
  holder->clearMConfig();
  // The clear leaves an empty list, so this read loads again and finds 1 row, not 0.
  EXPECT_EQ(1u, holder->getMConfigListAll().size());
}

TEST_F(MasterHolderTest, AnEmptyTableIsQueriedOnEveryRead) {
  createTableOf<MNgWord>();
  EXPECT_TRUE(common()->getMNgWordListAll().empty());
  insert("MNgWord", { { "ngWordId", "3" }, { "ngWord", "bad" } });
  // The first read found nothing and left the list empty, which is the same state as not loaded;
  // this read therefore queries again and sees the new row.
  ASSERT_EQ(1u, common()->getMNgWordListAll().size());
  EXPECT_EQ(3, common()->getMNgWordListAll()[0]->ngWordId);
  // A table that is missing altogether behaves as an empty one, with a logged error.
  EXPECT_TRUE(common()->getMBannerListAll().empty());
  EXPECT_TRUE(common()->getMBannerListAll().empty());
  // Two reads, two queries, two logged errors: a failed load is not remembered.
  EXPECT_EQ(2u, assertionsContaining("no such table: MBanner"));
}

TEST_F(MasterHolderTest, SetReplacesTheKeyRowOrAppends) {
  createTableOf<MBanner>();
  insert("MBanner", { { "bannerId", "1" }, { "priority", "5" } });
  MBanner banner;
  banner.bannerId = 1;
  banner.priority = 9;
  common()->setMBanner(banner);
  banner.bannerId = 2;
  // The key is now 2, which no row has, so the banner goes behind the first. Banner 1 appears
  // once, with priority 9 in place of the table's 5.
  common()->setMBanner(banner);
  auto banners = common()->getMBannerListAll();
  ASSERT_EQ(2u, banners.size());
  EXPECT_EQ(9, banners[0]->priority);
  EXPECT_EQ(2, banners[1]->bannerId);

  // A table without a key only appends.
  MConfig config;
  std::strcpy(config.configKeyType, "A");
  common()->setMConfig(config);
  common()->setMConfig(config);
  EXPECT_EQ(2u, common()->getMConfigListAll().size());
  // Nothing reaches the database.
  EXPECT_EQ(1u, Data::MasterDB::sharedDB()->getListFromQueryString("SELECT * FROM MBanner").size());
}

TEST_F(MasterHolderTest, LongTextsAreCutAndTheCalculationTimesAreGameTimes) {
  createTableOf<MCalculationApply>();
  // The description is longer than its field: of the 300 letters 255 are kept. The empty endTime
  // becomes 0.
  insert("MCalculationApply", { { "description", std::string(300, 'd') }, { "startTime", "2024-03-01T12:00:00" },
                                { "endTime", "" }, { "applyValueId", "4" } });
  const auto rows = common()->getMCalculationApplyListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(std::string(255, 'd'), rows[0]->description);
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2024-03-01T12:00:00"), rows[0]->startTime);
  EXPECT_EQ("2024-03-01T12:00:00", ZelvothTime::getAPIFormat(rows[0]->startTime));
  EXPECT_EQ(0, rows[0]->endTime);
  EXPECT_EQ(4, rows[0]->applyValueId);
}

TEST_F(MasterHolderTest, ConfigReadersFollowTheFirstRowOfAKey) {
  // A missing key gives a null text but -1 as a number, so callers of the text reader must check
  // for null.
  EXPECT_EQ(nullptr, CommonDataWork::getMConfigValue("MISSING"));
  EXPECT_EQ(-1, CommonDataWork::getMConfigValueInt("MISSING"));
  MConfig untouched;
  // A marker value: on a missing key the row passed in keeps its content, so only the return value
  // tells whether it was filled.
  untouched.clientUseFlg = 77;
  EXPECT_FALSE(CommonDataWork::getMConfig("MISSING", &untouched));
  EXPECT_EQ(77, untouched.clientUseFlg);

  // The empty table was queried each time; now rows arrive.
  addConfig(Data::MConfigKey::RAID_TURN_MAX_COUNT, "3");
  addConfig(Data::MConfigKey::TALK_MAINTENANCE_MESSAGE, "メンテナンス中");
  addConfig(Data::MConfigKey::RAID_TURN_MAX_COUNT, "8");
  // The key is built from the number and must equal the literal COUNTER_SKILL_INVOCATION_RATE_2
  // used below.
  addConfig(Data::MConfigKey::counterSkillInvocationRate(2), "35");
  addConfig("raid_turn_max_count", "1");

  // The key has the rows "3" and "8", and the one inserted first wins. The lower-case key is a
  // different key.
  EXPECT_EQ(3, CommonDataWork::getMConfigValueInt(Data::MConfigKey::RAID_TURN_MAX_COUNT));
  EXPECT_STREQ("メンテナンス中", CommonDataWork::getMConfigValue("TALK_MAINTENANCE_MESSAGE"));
  // The key exists but its text is not a number, which gives 0; -1 is kept for a missing key.
  EXPECT_EQ(0, CommonDataWork::getMConfigValueInt(Data::MConfigKey::TALK_MAINTENANCE_MESSAGE));
  EXPECT_EQ(35, CommonDataWork::getMConfigValueInt("COUNTER_SKILL_INVOCATION_RATE_2"));
  // Keys are compared exactly: the trailing space is not trimmed.
  EXPECT_EQ(-1, CommonDataWork::getMConfigValueInt("RAID_TURN_MAX_COUNT "));
  MConfig row;
  EXPECT_TRUE(CommonDataWork::getMConfig(Data::MConfigKey::RAID_TURN_MAX_COUNT, &row));
  EXPECT_STREQ("3", row.value);
}

TEST_F(MasterHolderTest, EveryConfigKeyIsReadable) {
  int number = 0;
  // Each key gets its own number, from 1 to 74. If two constants held the same text, the first row
  // would win and the later key would read the wrong number in the loop below.
  for (const char* key : Data::MConfigKey::kFixedKeys) addConfig(key, std::to_string(++number));
  addConfig(Data::MConfigKey::supportSkillInvocationRate(5), "500");
  EXPECT_EQ(74, number);
  number = 0;
  for (const char* key : Data::MConfigKey::kFixedKeys) EXPECT_EQ(++number, CommonDataWork::getMConfigValueInt(key)) << key;
  EXPECT_EQ(500, CommonDataWork::getMConfigValueInt("SUPPORT_SKILL_INVOCATION_RATE_5"));
}

TEST_F(MasterHolderTest, TheManagerLoadsEveryHolderAtOnce) {
  addConfig("A", "1");
  MDataManager::sharedManager()->loadMasterData();
  // Inserted after the load, so the list still holds only the first row.
  addConfig("B", "2");
  EXPECT_EQ(1u, common()->getMConfigListAll().size());
  MDataManager::sharedManager()->debugLoadAllMasterData();
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("master holder 27:"));
}

}  // namespace
