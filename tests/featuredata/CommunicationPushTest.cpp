// @file Tests of the mini room's notification schedule on the device: one record per mini character, expiry at load, failing deletes.
#include <string>

#include "data/db/OtherDB.h"
#include "data/local/OtherDataManager.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::OtherDataManager;

// The character id is the key of a record; the push id and the end time are what it carries. The
// time is in seconds and is narrowed to the row's int.
OUserVothCommunicationPush push(int minivothCharacterId, int pushId, long endDatetime) {
  OUserVothCommunicationPush row;
  row.minivoth_character_id = minivothCharacterId;
  row.push_id = pushId;
  row.end_datetime = static_cast<int>(endDatetime);
  return row;
}

class CommunicationPushTest : public UserDataTest {
 protected:
  // Asks the manager again on each call, so the first call after restart() is the one that loads
  // the table and drops expired records.
  static Data::OUserVothCommunicationPushData* schedule() {
    return OtherDataManager::sharedManager()->getOUserVothCommunicationData();
  }
};

TEST_F(CommunicationPushTest, AFirstLoadCreatesAnEmptyTable) {
  EXPECT_TRUE(schedule()->isLoaded());
  EXPECT_TRUE(schedule()->getVothCommunicationPushListAll().empty());
  // Reads the database directly, apart from the manager's list, to show that the load really
  // created the table.
  EXPECT_TRUE(otherRows("SELECT * FROM user_voth_communication_push").empty());
  OUserVothCommunicationPush found;
  EXPECT_FALSE(schedule()->getVothCommunicationPush(1, &found));
  // Removing a character without a record counts as success, and the check below shows that it
  // raises no assertion either.
  EXPECT_TRUE(schedule()->removeVothCommunicationPush(1));  // nothing to remove: nothing changes
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
}

TEST_F(CommunicationPushTest, ASecondAddForACharacterReplacesTheFirstInMemoryAndInTheFile) {
  EXPECT_TRUE(schedule()->addVothCommunicationPush(push(30, 1, now() + 600)));
  EXPECT_TRUE(schedule()->addVothCommunicationPush(push(31, 2, now() + 600)));
  EXPECT_TRUE(schedule()->addVothCommunicationPush(push(30, 3, now() + 900)));
  ASSERT_EQ(2u, schedule()->getVothCommunicationPushListAll().size());
  OUserVothCommunicationPush found;
  ASSERT_TRUE(schedule()->getVothCommunicationPush(30, &found));
  EXPECT_EQ(3, found.push_id);  // the notification to cancel is the one scheduled last
  // Checks the file separately: a replacement made in memory alone would leave push 1 stored next
  // to push 3 and bring it back at the next load.
  const auto stored = otherRows("SELECT * FROM user_voth_communication_push WHERE minivoth_character_id = 30");
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ("3", stored[0].at("push_id"));

  EXPECT_TRUE(schedule()->removeVothCommunicationPush(30));
  EXPECT_FALSE(schedule()->getVothCommunicationPush(30, &found));
  EXPECT_EQ(1u, otherRows("SELECT * FROM user_voth_communication_push").size());
  // Forces the next access to read the file, where character 31 must have survived the removal of
  // 30 with its own push id.
  restart();
  ASSERT_TRUE(schedule()->getVothCommunicationPush(31, &found));
  EXPECT_EQ(2, found.push_id);
}

TEST_F(CommunicationPushTest, RecordsWhoseMomentHasComeAreDroppedAtTheNextLoad) {
  schedule()->addVothCommunicationPush(push(30, 1, now() + 60));
  schedule()->addVothCommunicationPush(push(31, 2, now() + 61));
  schedule()->addVothCommunicationPush(push(32, 3, now() + 3600));
  // A record is dropped when its end is at or before the present second: 60 is due and goes, 61
  // has one second left and stays.
  advanceSeconds(60);  // the first is due exactly now, the second a second later
  restart();
  OUserVothCommunicationPush found;
  EXPECT_FALSE(schedule()->getVothCommunicationPush(30, &found));
  EXPECT_TRUE(schedule()->getVothCommunicationPush(31, &found));
  EXPECT_TRUE(schedule()->getVothCommunicationPush(32, &found));
  EXPECT_EQ(2u, otherRows("SELECT * FROM user_voth_communication_push").size());

  // The clock is now 3660 seconds past the adds, beyond the ends at 61 and 3600, so both remaining
  // records go.
  advanceSeconds(3600);
  restart();
  EXPECT_TRUE(schedule()->getVothCommunicationPushListAll().empty());
  EXPECT_TRUE(otherRows("SELECT * FROM user_voth_communication_push").empty());
}

TEST_F(CommunicationPushTest, AFailingDeleteOfAnExpiredRecordEndsTheLoadAndDropsItFromMemory) {
  schedule()->addVothCommunicationPush(push(30, 1, now() + 10));
  schedule()->addVothCommunicationPush(push(31, 2, now() + 3600));
  // Makes deletes on this table fail while reads go on working. It is installed after both adds,
  // so it is there for the expiry pass.
  ASSERT_EQ(1, Data::OtherDB::execQueryString(
                   "CREATE TRIGGER keep_pushes BEFORE DELETE ON user_voth_communication_push "
                   "BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
  advanceSeconds(10);
  restart();
  // Cleared after the restart and before the first access, so an assertion counted below comes
  // from the load itself.
  engine::LogRecorder::getInstance()->clear();
  Data::OUserVothCommunicationPushData* loaded = schedule();  // returns: the pass runs once
  EXPECT_GT(engine::LogRecorder::getInstance()->assertions().size(), 0u);
  // The expired record leaves memory although its delete failed, so callers do not see a
  // notification that is already past.
  ASSERT_EQ(1u, loaded->getVothCommunicationPushListAll().size());
  EXPECT_EQ(31, loaded->getVothCommunicationPushListAll()[0].minivoth_character_id);
  EXPECT_EQ(2u, otherRows("SELECT * FROM user_voth_communication_push").size());  // the row stays in the file

  // Once deletes work again, the next load drops it from the file too.
  Data::OtherDB::execQueryString("DROP TRIGGER keep_pushes");
  // The leftover row of character 30 is read once more, found expired again and this time deleted,
  // which brings the file from two rows to one.
  restart();
  EXPECT_EQ(1u, schedule()->getVothCommunicationPushListAll().size());
  EXPECT_EQ(1u, otherRows("SELECT * FROM user_voth_communication_push").size());
}

}  // namespace
}  // namespace userdatatest
