// @file Tests of the player's own records and their facade.
#include <cstring>
#include <string>

#include "data/user/UserDataManager.h"
#include "data/work/UserDataWork.h"
#include "platform/OSPluginManager.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::MyUserData;
using Data::UserDataManager;

// Checks how MyUserData caches the player's own records, directly and through UserDataWork. Single
// records such as money or status are read from the database once and then kept, while settings
// and access counts are lists searched by user id and type. Tests change the tables behind the
// cache and call clearUserData() where the next read has to go back to them. The user id stands
// apart: it is taken from the platform's stored text at each call.
class MyUserDataTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    // Each layout describes the table of one row type, so adding a record type to these tests
    // means adding its layout here.
    for (const Data::TableLayout* layout :
         { &Data::MasterRowLayout<IUser>::get(), &Data::MasterRowLayout<IUserStatus>::get(),
           &Data::MasterRowLayout<IUserMoney>::get(), &Data::MasterRowLayout<IUserSettings>::get(),
           &Data::MasterRowLayout<IUserAccessDateCount>::get() }) {
      createMasterTableFor(*layout);
    }
  }
  static MyUserData* me() { return UserDataManager::sharedManager()->getMyUserData(); }
};

TEST_F(MyUserDataTest, AnEmptySingleRowReadsAsZerosAndIsReadOnce) {
  // With no row in the table the getter still returns a record, filled with zeros, so callers get
  // no null for a missing row.
  const IUserMoney* money = me()->getMyUserMoney();
  ASSERT_NE(nullptr, money);
  EXPECT_EQ(0, money->coin);
  EXPECT_STREQ("", money->updateDatetime);
  insertMaster("IUserMoney", { { "coin", "500" } });
  // The record counts as loaded even though the table was empty, so the 500 inserted afterwards
  // stays invisible: the same pointer, still 0. Only the clear below makes the next read fetch it.
  EXPECT_EQ(money, me()->getMyUserMoney());
  EXPECT_EQ(0, me()->getMyUserMoney()->coin);

  UserDataManager::sharedManager()->clearUserData();
  EXPECT_EQ(500, me()->getMyUserMoney()->coin);
}

TEST_F(MyUserDataTest, SetReadsTheRowFirstThenReplacesItWhole) {
  insertMaster("IUserStatus", { { "level", "12" }, { "maxVital", "80" }, { "profileMessage", "hello" } });
  IUserStatus status;
  // Only level is filled in. The set copies the whole record, so the stored maxVital of 80 becomes
  // 0 and the message is lost; to change one field, a caller has to start from a copy of the
  // current record.
  status.level = 13;
  me()->setUserStatus(status);
  EXPECT_EQ(13, me()->getMyUserStatus()->level);
  EXPECT_EQ(0, me()->getMyUserStatus()->maxVital);
  EXPECT_STREQ("", me()->getMyUserStatus()->profileMessage);
}

TEST_F(MyUserDataTest, ProfileTextsKeepTheirWidths) {
  insertMaster("IUser", { { "insertDatetime", std::string(40, '1') }, { "registerDatetime", std::string(80, '2') },
                          { "name", "Ayame" } });
  const IUser* user = me()->getMyUser();
  // Longer texts are cut, not refused: 40 characters become 31 and 80 become 63, which leaves room
  // for the terminator in arrays of 32 and 64.
  EXPECT_EQ(std::string(31, '1'), user->insertDatetime);
  EXPECT_EQ(std::string(63, '2'), user->registerDatetime);
  EXPECT_STREQ("Ayame", user->name);
}

TEST_F(MyUserDataTest, SettingsAreKeyedByUserAndType) {
  insertMaster("IUserSettings", { { "userId", "1001" }, { "settingType", "3" }, { "settingValue", "a" } });
  Data::UserDataWork work;
  IUserSettings row;
  row.userId = 1001;
  row.settingType = 3;
  std::strcpy(row.settingValue, "b");
  work.setIUserSettings(row);
  std::strcpy(row.settingValue, "c");
  work.setIUserSettings(row);
  // A new type for the same user makes a second entry. The two sets before it replaced the stored
  // value a with b and then c, so two entries remain in total.
  row.settingType = 4;
  work.setIUserSettings(row);

  const auto all = work.getIUserSettingsListAll();
  ASSERT_EQ(2u, all.size());
  EXPECT_STREQ("c", all[0].settingValue);
  IUserSettings found;
  ASSERT_TRUE(work.getIUserSettings(1001, 3, &found));
  EXPECT_STREQ("c", found.settingValue);
  IUserSettings untouched;
  std::strcpy(untouched.settingValue, "keep");
  // The type matches but the user does not, so nothing is found and the output keeps its text.
  EXPECT_FALSE(work.getIUserSettings(1002, 3, &untouched));
  EXPECT_STREQ("keep", untouched.settingValue);
}

TEST_F(MyUserDataTest, AccessDateCountsWaitForTheirFirstUse) {
  insertMaster("IUserAccessDateCount", { { "userId", "1001" }, { "functionType", "2" }, { "dateCount", "6" } });
  me()->loadUserData();
  // Inserted after loadUserData() on purpose: it can be found below only because the general load
  // leaves the access counts unread until they are asked for.
  insertMaster("IUserAccessDateCount", { { "userId", "1001" }, { "functionType", "3" }, { "dateCount", "1" } });
  Data::UserDataWork work;
  IUserAccessDateCount count;
  ASSERT_TRUE(work.getIUserAccessDateCount(1001, 3, &count));
  EXPECT_EQ(1, count.dateCount);
  EXPECT_EQ(2u, work.getIUserAccessDateCountListAll().size());
}

TEST_F(MyUserDataTest, ClearDropsEveryRecordUntilTheNextRead) {
  insertMaster("IUser", { { "name", "first" } });
  insertMaster("IUserSettings", { { "userId", "1001" }, { "settingType", "1" } });
  // Fills the cache first; otherwise the later read of the changed name would be a first read and
  // would say nothing about the clear.
  EXPECT_STREQ("first", me()->getMyUser()->name);
  EXPECT_EQ(1u, me()->getIUserSettingsListAll().size());
  masterExec("UPDATE IUser SET name = 'second'");
  me()->clearUserData();
  EXPECT_TRUE(me()->getIUserNovelListAll().empty());
  EXPECT_STREQ("second", me()->getMyUser()->name);
}

TEST_F(MyUserDataTest, UserIdIsReadFromTheStoredTextEachTime) {
  EXPECT_EQ(kMyUserId, MyUserData::getMyUserId());
  // The conversion takes the leading digits and ignores the rest, so 77abc gives 77.
  OSPluginManager::setUserId("77abc");
  EXPECT_EQ(77, MyUserData::getMyUserId());
  OSPluginManager::setUserId("");
  EXPECT_EQ(0, MyUserData::getMyUserId());
  EXPECT_EQ(0, UserDataManager::getMyUserId());
}

}  // namespace
}  // namespace userdatatest
