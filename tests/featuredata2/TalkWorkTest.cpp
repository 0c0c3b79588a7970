// @file The talk service over real databases: maintenance, the version reset, new-talk counts, released talks and the home's notice.
#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TalkWork.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "data/work/TalkDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCNode.h"
#include "platform/FeatureServices.h"
#include "tests/featuredata2/RowText.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

constexpr int kRoomA = 11;  // type 1, active
constexpr int kRoomB = 12;  // type 1, its end passed
constexpr int kRoomC = 21;  // type 2, active
// The one talk of newTalkFixture() that counts as new: in an active room, already sent and not yet
// read.
constexpr int kSentTalk = 2;

// An empty `read` leaves the talk unread, so a test marks a talk as read just by passing a second
// time. The same row type feeds both the server talks and, through deviceTalk(), the device talks.
IUserTalk talk(int room, int talkId, const char* send, const char* read = "") {
  IUserTalk row;
  row.userId = kMyUserId;
  row.talkRoomId = room;
  row.talkId = talkId;
  put(row.sendDatetime, send);
  put(row.readDatetime, read);
  return row;
}

void setConfig(const char* key, const char* value) {
  MConfig row;
  put(row.configKeyType, key);
  put(row.value, value);
  Data::CommonDataWork::setMConfig(row);
}

// The tests write rows through their own m_talks and then question the TalkWork and MyPageManager
// singletons, which find the same rows. Nothing here sets the clock: the fixture's dates need a
// current time from 2020-06-15T11:00:00 up to, but not including, 13:00:00.
class TalkWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    // The talk service reads master, server and device data, so the tables used here must exist
    // before a test stores its first row.
    createMasterTable<IUserTalk>();
    createMasterTable<MTalk>();
    createMasterTable<MTalkDetail>();
    createMasterTable<MTalkRoom>();
    createMasterTable<MConfig>();
    // The popup service is global, so the previous handler is kept for TearDown(). The replacement
    // captures `this` and must not outlive the fixture.
    m_savedPopup = FeatureServices::get().singleButtonPopup;
    FeatureServices::get().singleButtonPopup = [this](const std::string& button, const std::string& message,
                                                      const std::string&) -> CCNode* {
      // Recorded as "button|message", the third argument dropped, so that one string comparison
      // checks both texts and the vector's size counts the popups.
      m_notices.push_back(button + "|" + message);
      return CCNode::create();
    };
  }
  void TearDown() override {
    // The handler goes back first, while the fixture it captured still exists. Both singletons are
    // then dropped so that a list or state built in one test does not reach the next, and the
    // base's own teardown comes last.
    FeatureServices::get().singleButtonPopup = m_savedPopup;
    Work::TalkWork::destroyInstance();
    MyPageManager::destroyInstance();
    UserDataTest::TearDown();
  }
  static Work::TalkWork* talkWork() { return Work::TalkWork::sharedWork(); }
  void room(int id, int type, const char* start, const char* end) {
    MTalkRoom row;
    row.talkRoomId = id;
    row.talkRoomType = type;
    put(row.activeStartDatetime, start);
    put(row.activeEndDatetime, end);
    m_talks.setMTalkRoom(row);
  }
  // Stores the row as a device talk, in the OUserTalk table that the tests read back by SQL.
  void deviceTalk(const IUserTalk& row) { m_talks.setOUserTalk(row, true); }
  // A and C active, B ended; A holds an unread sent talk, an unread talk sent in the future and
  // a read talk; B an unread sent talk.
  void newTalkFixture(bool withASentTalk = true) {
    // Only the end date separates B from A: both are type 1, but B closed on 2020-06-01, two weeks
    // before the talks' day. C is open too, but of type 2 and without talks, so a count for type 2
    // starts at zero.
    room(kRoomA, 1, "2020-01-01T00:00:00", "2030-01-01T00:00:00");
    room(kRoomB, 1, "2019-01-01T00:00:00", "2020-06-01T00:00:00");
    room(kRoomC, 2, "2020-01-01T00:00:00", "2030-01-01T00:00:00");
    // The room's master talks are numbered from 1, as the positional lookups expect.
    for (int talkId = 1; talkId <= 3; ++talkId) {
      MTalk line;
      line.talkRoomId = kRoomA;
      line.talkId = talkId;
      // Only the sent talk is spoken by character 7. A record that comes back with 7 therefore
      // took its character from the master line of the right talk, not from a neighbour.
      line.characterId = talkId == kSentTalk ? 7 : 1;
      m_talks.setMTalk(line);
    }
    deviceTalk(talk(kRoomA, 1, "2020-06-15T09:00:00", "2020-06-15T09:05:00"));
    // Without this row nothing is new: talk 1 is read, talk 3 is sent later than now and B's talk
    // lies in a closed room.
    if (withASentTalk) deviceTalk(talk(kRoomA, kSentTalk, "2020-06-15T10:00:00"));
    deviceTalk(talk(kRoomA, 3, "2020-06-15T13:00:00"));
    deviceTalk(talk(kRoomB, 1, "2020-06-15T11:00:00"));
  }
  static CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }

  testsupport::ScopedFileSandbox m_files;
  Data::TalkDataWork m_talks;
  std::vector<std::string> m_notices;
  std::function<CCNode*(const std::string&, const std::string&, const std::string&)> m_savedPopup;
};

TEST_F(TalkWorkTest, TheMaintenanceFlagIsOffOnlyForItsThreeOffTextsOrWhenAbsent) {
  EXPECT_FALSE(Work::TalkWork::isTalkMaintenance()) << "absent";
  // The comparison is exact, not case-blind: "False" turns maintenance off, while "FALSE" matches
  // none of the three texts and leaves it on.
  const std::pair<const char*, bool> cases[] = { { "false", false }, { "False", false }, { "0", false },
                                                 { "FALSE", true },  { "1", true },      { "true", true } };
  for (const auto& [value, on] : cases) {
    restart();
    setConfig(Data::MConfigKey::TALK_MAINTENANCE_FLG, value);
    EXPECT_EQ(on, Work::TalkWork::isTalkMaintenance()) << value;
  }
}

TEST_F(TalkWorkTest, ANewerTalkVersionClearsTheDeviceTalksOnceWithANotice) {
  deviceTalk(talk(kRoomA, 1, "2020-06-15T09:00:00"));
  // A row in the second device table as well, since the reset has to empty both. The asserts make
  // sure there is something to clear; otherwise the empty results below would prove nothing.
  OUserTalkCache cached;
  cached.talkRoomId = kRoomA;
  cached.talkId = 1;
  put(cached.sendDatetime, "2020-06-15T09:00:00");
  ASSERT_TRUE(m_talks.setOUserTalkCache(cached, true));
  ASSERT_EQ(1u, otherRows("SELECT * FROM OUserTalkCache").size());
  // The device last saw version 2 and the master data says 3, so the check must reset.
  defaults()->setIntegerForKey(Work::TalkWork::kMaintenanceVersionKey, 2);
  setConfig(Data::MConfigKey::TALK_MAINTENANCE_VERSION, "3");

  talkWork()->checkVersionAndResetTalk();
  EXPECT_EQ((std::vector<std::string> { "閉じる|トークデータを更新しました。" }), m_notices);
  EXPECT_EQ(3, defaults()->getIntegerForKey(Work::TalkWork::kMaintenanceVersionKey));
  // The tables are read only after a restart, and the list through a new TalkDataWork, so the
  // result does not rest on what m_talks held before the reset.
  restart();
  EXPECT_TRUE(otherRows("SELECT * FROM OUserTalk").empty());
  EXPECT_TRUE(otherRows("SELECT * FROM OUserTalkCache").empty());
  EXPECT_TRUE(Data::TalkDataWork().getOUserTalkListAll().empty());

  // Stored at the version now: nothing more.
  setConfig(Data::MConfigKey::TALK_MAINTENANCE_VERSION, "3");
  // Version 3 now meets a stored 3. The new talk must survive, and m_notices, which still holds
  // the first notice, must stay at one entry.
  deviceTalk(talk(kRoomA, 1, "2020-06-15T09:00:00"));
  talkWork()->checkVersionAndResetTalk();
  EXPECT_EQ(1u, m_notices.size());
  EXPECT_EQ(1u, otherRows("SELECT * FROM OUserTalk").size());
}

TEST_F(TalkWorkTest, WithoutAVersionKeyTheTalksAreKept) {
  deviceTalk(talk(kRoomA, 1, "2020-06-15T09:00:00"));
  talkWork()->checkVersionAndResetTalk();
  EXPECT_TRUE(m_notices.empty());
  // No version is written either: the default of 0 comes back.
  EXPECT_EQ(0, defaults()->getIntegerForKey(Work::TalkWork::kMaintenanceVersionKey, 0));
  restart();
  EXPECT_EQ(1u, otherRows("SELECT * FROM OUserTalk").size());
}

TEST_F(TalkWorkTest, NewTalksAreTheUnreadSentTalksOfActiveRoomsOfTheType) {
  newTalkFixture();
  OUserTalkCache record;
  int roomId = -1;
  // Of the four device talks only A's talk 2 passes every condition. Talk 1 is read, talk 3 is not
  // sent yet and B has ended, which gives 1.
  EXPECT_EQ(1, talkWork()->getNewTalkAllRoomOUserTalk(&record, &roomId, 1));
  EXPECT_EQ(kRoomA, roomId);
  EXPECT_EQ(kRoomA, record.talkRoomId);
  EXPECT_EQ(kSentTalk, record.talkId);
  EXPECT_EQ(7, record.characterId);
  EXPECT_STREQ("2020-06-15T10:00:00", record.sendDatetime);

  // Marker values in both outputs show that a count of 0 leaves the caller's record and room
  // number as they were, instead of clearing them.
  OUserTalkCache untouched;
  put(untouched.talkValue, "kept");
  int keptRoom = 99;
  EXPECT_EQ(0, talkWork()->getNewTalkAllRoomOUserTalk(&untouched, &keptRoom, 2));
  EXPECT_EQ(99, keptRoom);
  EXPECT_STREQ("kept", untouched.talkValue);
  EXPECT_EQ(0, untouched.talkId);

  OUserTalkCache first;
  OUserTalkCache second;
  int room = 0;
  // The three ways to count must agree for both types together. C++ does not fix which operand of
  // the + runs first, but the type 2 call finds nothing and leaves the record alone, so talk 2
  // stays in it in either order.
  const int sumAll = talkWork()->getNewTalkAllRoom(&first, 1) + talkWork()->getNewTalkAllRoom(&first, 2);
  EXPECT_EQ(1, sumAll);
  EXPECT_EQ(sumAll, talkWork()->getNewTalkAllRoomOUserTalk(&second, 1) + talkWork()->getNewTalkAllRoomOUserTalk(&second, 2));
  EXPECT_EQ(sumAll, talkWork()->getNewTalkAllRoomOUserTalk(&second, &room, 1) +
                        talkWork()->getNewTalkAllRoomOUserTalk(&second, &room, 2));
  EXPECT_EQ(kSentTalk, first.talkId);
  EXPECT_EQ(kSentTalk, second.talkId);
}

TEST_F(TalkWorkTest, TheNewestNewTalkIsTheLatestSentThenTheHigherTalk) {
  room(kRoomA, 1, "2020-01-01T00:00:00", "2030-01-01T00:00:00");
  room(kRoomB, 1, "2020-01-01T00:00:00", "2030-01-01T00:00:00");
  // Rooms A and B tie at 10:00, and the higher talk number decides: 4 over 2. B's 08:00 talk loses
  // on time but still counts, which makes 3. No master lines are stored, so the character is not
  // checked.
  deviceTalk(talk(kRoomA, 4, "2020-06-15T10:00:00"));
  deviceTalk(talk(kRoomB, 2, "2020-06-15T10:00:00"));
  deviceTalk(talk(kRoomB, 1, "2020-06-15T08:00:00"));
  OUserTalkCache record;
  int roomId = 0;
  EXPECT_EQ(3, talkWork()->getNewTalkAllRoomOUserTalk(&record, &roomId, 1));
  EXPECT_EQ(kRoomA, roomId) << "the same time: talk 4 beats talk 2";
  EXPECT_EQ(4, record.talkId);
}

TEST_F(TalkWorkTest, TheHomeAnnouncesNewTalksOnceWhenThereAreAny) {
  newTalkFixture();
  MyPageManager* home = MyPageManager::sharedManager();
  Work::NewArrivals gift;
  put(gift.arrivalsType, "GIFT_COUNT");
  // Setting the list is what appends the talk notice, behind the entries given.
  home->setNewArrivalsList({ gift });
  // The list handed back already holds NEW_TALK, so this second call would show a doubled notice.
  home->setNewArrivalsList(home->getNewArrivalsList());
  std::vector<std::string> keys;
  for (const Work::NewArrivals& entry : home->getNewArrivalsList()) keys.emplace_back(entry.arrivalsType);
  EXPECT_EQ((std::vector<std::string> { "GIFT_COUNT", "NEW_TALK" }), keys);
}

TEST_F(TalkWorkTest, WithoutANewTalkTheHomeAddsNoNotice) {
  // Rooms and other talks stay in place; only the sent talk is missing. The empty list thus comes
  // from the count of 0, not from empty tables.
  newTalkFixture(false);
  MyPageManager* home = MyPageManager::sharedManager();
  home->setNewArrivalsList({});
  EXPECT_TRUE(home->getNewArrivalsList().empty());
}

TEST_F(TalkWorkTest, TheNewsIconAnnouncesNewTalksAndNewCallsOnceEach) {
  newTalkFixture();
  MyPageManager* home = MyPageManager::sharedManager();
  // This call already adds NEW_TALK, so the next one must recognise the entry and not add another.
  home->setNewArrivalsList({});
  home->addNewTalkArrivals();
  std::vector<std::string> keys;
  for (const Work::NewArrivals& entry : home->getNewArrivalsList()) keys.emplace_back(entry.arrivalsType);
  EXPECT_EQ((std::vector<std::string> { "NEW_TALK" }), keys) << "room C of the calls holds no new talk yet";

  // A sent, unread talk in room C, the active room of type 2, is what brings the separate
  // NEW_TALK_VOICE notice. The second of the two calls below must change nothing.
  deviceTalk(talk(kRoomC, 1, "2020-06-15T10:00:00"));
  home->addNewTalkArrivals();
  home->addNewTalkArrivals();
  keys.clear();
  for (const Work::NewArrivals& entry : home->getNewArrivalsList()) keys.emplace_back(entry.arrivalsType);
  EXPECT_EQ((std::vector<std::string> { "NEW_TALK", "NEW_TALK_VOICE" }), keys);
}

TEST_F(TalkWorkTest, ReleasedTalksAreStoredAsServerTalksThenAsDeviceTalks) {
  // One call has to fill both stores: the server talks, read back through m_talks, and the
  // OUserTalk table, read by SQL after the restart.
  talkWork()->addUserTalk({ talk(kRoomA, 1, "2020-06-15T09:00:00"), talk(kRoomA, 2, "2020-06-15T10:00:00") });
  std::vector<int> server;
  for (const IUserTalk* row : m_talks.getIUserTalkListWithRoomId(kRoomA)) server.push_back(row->talkId);
  EXPECT_EQ((std::vector<int> { 1, 2 }), server);
  restart();
  const auto rows = otherRows("SELECT talkId, sendDatetime FROM OUserTalk ORDER BY talkId");
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("1", rows[0].at("talkId"));
  EXPECT_EQ("2020-06-15T10:00:00", rows[1].at("sendDatetime"));
}

}  // namespace
}  // namespace userdatatest
