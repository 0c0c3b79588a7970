// @file Tests of the item and gift table sets and facades: keys, expiry around the present time, condition slots, gift lists.
#include <cstring>
#include <string>
#include <vector>

#include "data/user/UserDataManager.h"
#include "data/work/GiftDataWork.h"
#include "data/work/ItemDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::ItemDataWork;

// Drives the ItemDataWork and GiftDataWork facades, which hand out copies of rows, together with
// the objects of UserDataManager that hold those rows. Item tests put rows into the tables with
// insertRow and overlay them through setters, so they see loaded and set rows in one list. The
// gift list test uses setters alone and shows that those lists exist only in memory. A facade
// keeps no rows of its own: clearing the manager also empties what an existing facade returns.
// Expiry depends on the fixture's clock, which stands at 2020-06-15 12:00:00 until advanceSeconds
// moves it.
IUserConsumeItem item(int userId, int itemId, int count) {
  IUserConsumeItem row;
  row.userId = userId;
  row.itemId = itemId;
  row.count = count;
  return row;
}

// Builds one stock of an item that runs out at a given second. The default parent 90 is the value
// the list queries below filter on, so a stock built without the last argument is found by them.
IUserConsumeItemExpire stock(int itemId, const char* expireDatetime, int count, int parentItemId = 90) {
  IUserConsumeItemExpire row;
  row.userId = kMyUserId;
  row.itemId = itemId;
  row.parentItemId = parentItemId;
  row.count = count;
  // strcpy checks no length: the text and its terminator have to fit the row's fixed array.
  std::strcpy(row.expireDatetime, expireDatetime);
  return row;
}

class ItemDataWorkTest : public UserDataTest {
 protected:
  // Runs the base set-up before creating any table. The tables start empty and each test inserts
  // the rows it needs.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserConsumeItem>();
    createMasterTable<IUserConsumeItemExpire>();
    createMasterTable<MConsumeItem>();
    createMasterTable<MConsumeItemEffect>();
    createMasterTable<MConsumeItemCondition>();
    createMasterTable<MConsumeItemBelovedEffect>();
  }
  ItemDataWork work;
};

TEST_F(ItemDataWorkTest, ItemsAreKeyedByItemAlone) {
  insertRow(item(kMyUserId, 5, 10));
  work.setIUserConsumeItem(item(kMyUserId, 6, 1));
  // Another user but the same item 6: the row replaces the one just set, which leaves two entries,
  // the stored item 5 and this one.
  work.setIUserConsumeItem(item(kMyUserId + 1, 6, 2));
  const std::vector<IUserConsumeItem> items = work.getIUserConsumeItemListAll();
  ASSERT_EQ(2u, items.size());
  EXPECT_EQ(kMyUserId + 1, items[1].userId);
  EXPECT_EQ(2, items[1].count);
  // The facade takes a row by reference, so the refusal of null is tested on the object below it.
  EXPECT_FALSE(Data::UserDataManager::sharedManager()->getUserItemData()->setIUserConsumeItem(nullptr));
}

TEST_F(ItemDataWorkTest, AddSetsTheCountStampedWithTheGameTime) {
  insertRow(item(kMyUserId, 5, 10));
  // The second argument is the new total, not an amount to add: 10 held and 3 passed gives 3, not
  // 13.
  EXPECT_TRUE(work.addIUserConsumeItem(5, 3, 0));
  IUserConsumeItem held;
  ASSERT_TRUE(work.getIUserConsumeItem(&held, kMyUserId, 5));
  EXPECT_EQ(3, held.count);
  EXPECT_STREQ("2020-06-15 12:00:00", held.insertDatetime);
  EXPECT_STREQ("2020-06-15 12:00:00", held.updateDatetime);
  // A null output is allowed and only asks whether the row exists.
  EXPECT_TRUE(work.getIUserConsumeItem(nullptr, kMyUserId, 5));
  // The user id does count in this lookup, although setting a row ignores it when it looks for the
  // entry to replace.
  EXPECT_FALSE(work.getIUserConsumeItem(nullptr, kMyUserId + 1, 5));
}

TEST_F(ItemDataWorkTest, ExpiringStocksAroundThePresentSecond) {
  work.setIUserConsumeItemExpire(stock(8, "2020-06-15T11:59:59", 1));  // expired
  work.setIUserConsumeItemExpire(stock(8, "2020-06-15T12:00:00", 2));  // expires this second: expired
  work.setIUserConsumeItemExpire(stock(8, "2020-06-15T12:00:01", 3));
  work.setIUserConsumeItemExpire(stock(8, "2020-06-16T00:00:00", 0));
  work.setIUserConsumeItemExpire(stock(8, "2020-06-15T12:00:01", 4));  // same key: replaces
  // The full list does not filter by time: the two expired stocks are in it, beside the replaced
  // one and the empty one.
  EXPECT_EQ(4u, work.getIUserConsumeItemExpireListAll().size());

  IUserConsumeItemExpire first;
  ASSERT_TRUE(work.getIUserConsumeItemExpire(&first, kMyUserId, 8));
  EXPECT_EQ(4, first.count);  // the first stock that is still valid
  std::vector<IUserConsumeItemExpire> valid = work.getIUserConsumeItemExpireList(0, 90);
  // Valid at 12:00:00 are the stock ending at 12:00:01 with count 4 and the one ending at midnight
  // with count 0. The OverZero variant then leaves out the second.
  ASSERT_EQ(2u, valid.size());
  EXPECT_EQ(1u, work.getIUserConsumeItemExpireListOverZero(0, 90).size());
  EXPECT_TRUE(work.getIUserConsumeItemExpireList(0, 91).empty());

  advanceSeconds(1);
  // At 12:00:01 the stock ending in that very second drops out, since an expiry time has to lie
  // after the present one.
  EXPECT_EQ(1u, work.getIUserConsumeItemExpireList(0, 90).size());
  ASSERT_TRUE(work.getIUserConsumeItemExpire(&first, kMyUserId, 8));
  // The single lookup does not skip a stock with count 0, so true does not mean that anything is
  // left to use.
  EXPECT_EQ(0, first.count);
  // 12:00:01 plus twelve hours is 00:00:01, one second past the last expiry.
  advanceSeconds(12 * 3600);
  IUserConsumeItemExpire untouched;
  // A marker value: finding 77 afterwards shows that a failed lookup leaves the output alone.
  untouched.count = 77;
  EXPECT_FALSE(work.getIUserConsumeItemExpire(&untouched, kMyUserId, 8));
  EXPECT_EQ(77, untouched.count);
  EXPECT_TRUE(work.getIUserConsumeItemExpireList(0, 90).empty());
}

TEST_F(ItemDataWorkTest, ConditionSlotsFollowTheConditionTypes) {
  // Type 4 goes in before type 2, so the slots cannot simply follow the row order. The slot is the
  // type minus one: type 2 lands in conditions[1] with 200 and type 4 in conditions[3] with 400,
  // while slots without a row read as zero.
  for (int type : { 4, 2 }) {
    MConsumeItemCondition condition;
    condition.itemId = 3;
    condition.itemConditionType = type;
    condition.conditionValue = type * 100;
    insertRow(condition);
  }
  Data::ItemConditionInfo info;
  ASSERT_TRUE(work.getMConsumeItemConditionInfo(&info, 3));
  EXPECT_EQ(0, info.conditions[0].itemConditionType);
  EXPECT_EQ(200, info.conditions[1].conditionValue);
  EXPECT_EQ(0, info.conditions[2].conditionValue);
  EXPECT_EQ(400, info.conditions[3].conditionValue);
  Data::ItemConditionInfo untouched;
  untouched.conditions[0].conditionValue = 5;
  EXPECT_FALSE(work.getMConsumeItemConditionInfo(&untouched, 4));
  EXPECT_EQ(5, untouched.conditions[0].conditionValue);
}

TEST_F(ItemDataWorkTest, MasterLookups) {
  MConsumeItem master;
  master.itemId = 3;
  std::strcpy(master.name, "potion");
  insertRow(master);
  // The two rows differ only in internalNo, which the single lookup needs to tell them apart; the
  // list goes by item id alone and returns both.
  for (int internalNo : { 1, 2 }) {
    MConsumeItemBelovedEffect effect;
    effect.itemId = 3;
    effect.internalNo = internalNo;
    insertRow(effect);
  }
  MConsumeItem found;
  ASSERT_TRUE(work.getMConsumeItem(&found, 3));
  EXPECT_STREQ("potion", found.name);
  EXPECT_FALSE(work.getMConsumeItem(nullptr, 4));
  EXPECT_TRUE(work.getMConsumeItemBelovedEffect(nullptr, 3, 0, 0, 2));
  EXPECT_EQ(2u, work.getMConsumeItemBelovedEffectList(3).size());
  EXPECT_TRUE(work.getMConsumeItemBelovedEffectList(4).empty());
}

class GiftDataWorkTest : public UserDataTest {};

TEST_F(GiftDataWorkTest, GiftListsHoldOnlyWhatWasSetAndNeverReadTheDatabase) {
  Data::GiftDataWork work;
  IUserGift gift;
  std::strcpy(gift.userGiftId, "g1");
  gift.count = 1;
  work.setIUserGift(gift);
  // The same userGiftId again: the second set replaces the entry, so g1 ends with count 2.
  gift.count = 2;
  work.setIUserGift(gift);
  std::strcpy(gift.userGiftId, "g2");
  work.setIUserGift(gift);
  TUserGiftOpened opened;
  std::strcpy(opened.userGiftId, "g1");
  opened.userId = 1;
  work.setTUserGiftOpened(opened);
  // The same gift opened by another user is a separate entry, so the user id belongs to this key.
  opened.userId = 2;
  work.setTUserGiftOpened(opened);

  ASSERT_EQ(2u, work.getIUserGiftListAll().size());
  EXPECT_EQ(2, work.getIUserGiftListAll()[0].count);
  EXPECT_EQ(2u, work.getTUserGiftOpenedListAll().size());
  IUserGift found;
  EXPECT_TRUE(work.getIUserGift(&found, "g2"));
  // Both a null id and a null output give false. This differs from the item lookup, where a null
  // output still answers whether the row exists.
  EXPECT_FALSE(work.getIUserGift(&found, nullptr));
  EXPECT_FALSE(work.getIUserGift(nullptr, "g2"));

  work.clearIUserGiftListAll();
  EXPECT_TRUE(work.getIUserGiftListAll().empty());
  // Clearing the gift list leaves the opened list as it was; only clearing the whole user data
  // empties that one.
  EXPECT_EQ(2u, work.getTUserGiftOpenedListAll().size());
  Data::UserDataManager::sharedManager()->clearUserData();
  EXPECT_TRUE(work.getTUserGiftOpenedListAll().empty());
  // There is no gift table in the database: nothing was queried.
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
}

TEST_F(GiftDataWorkTest, CompensationListHoldsOneRow) {
  Data::IUserGiftData* gifts = Data::UserDataManager::sharedManager()->getUserGiftData();
  TUserGiftCompensationReceived row;
  row.giftId = 1;
  gifts->setTUserGiftCompensationReceived(row);
  // A different giftId still takes the place of the first row, so the list holds 2 alone rather
  // than 1 and 2.
  row.giftId = 2;
  gifts->setTUserGiftCompensationReceived(row);
  const auto rows = gifts->getTUserGiftCompensationReceivedListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(2, rows[0]->giftId);
  // The two sets and the list read together must record exactly two of these assertions, so a
  // further call to this list in the test may change the count.
  EXPECT_EQ(2u, assertionsContaining("使い方確認するまで封印"));
}

TEST_F(GiftDataWorkTest, CompensationGiftMasterRows) {
  createMasterTable<MGiftCompensation>();
  MGiftCompensation row;
  row.userCompesationGiftId = 12;
  row.count = 3;
  insertRow(row);
  Data::GiftDataWork work;
  MGiftCompensation found;
  ASSERT_TRUE(work.getMGiftCompensation(&found, 12));
  EXPECT_EQ(3, found.count);
  EXPECT_FALSE(work.getMGiftCompensation(&found, 13));
  EXPECT_EQ(1u, work.getMGiftCompensationListAll().size());
}

}  // namespace
}  // namespace userdatatest
