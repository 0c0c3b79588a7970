// @file The intercept manager's school-map pre-calls: the day's novel once per game day, the map status, its error exit and the due appointment's mark.
#include <cstring>
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/master/school/MRookieDailyNovel.h"
#include "data/user/IUser.h"
#include "data/user/IUserAccessDateCount.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/intercept/InterceptTestKit.h"
#include "tests/support/MasterRows.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;
using testsupport::insertRow;

// Number behind the status request's path. The tests count sends on that path to tell whether a
// change got as far as asking the server.
constexpr int kStatus = 131;

// N is deduced from the array itself, so this takes real char arrays and not pointers. Copying at
// most N - 1 characters over a zeroed field leaves the last byte zero, so longer text is cut but
// still terminated.
template <size_t N>
void put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// Fixture for changes into the school map. Each test inserts the rows it needs into the tables
// made here, sets the clock, then changes scene and checks where it landed and what was sent.
class SchoolInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    testsupport::createMasterTable<MDailyNovel>();
    testsupport::createMasterTable<MRookieDailyNovel>();
    testsupport::createMasterTable<MNormalTimeZone>();
    testsupport::createMasterTable<MEventTimeZone>();
    testsupport::createMasterTable<MChat>();
    testsupport::createMasterTable<MConfig>();
    // Default answer with both lists empty, enough for the map to open. A test that needs another
    // outcome replaces it on the same path before changing scene.
    m_server.setReply(pathOf(kStatus), LoopbackReply::json(apitest::okReply("\"placeInfoList\":[],\"appointmentList\":[]")));
  }
  // The game data and the progress key live in shared objects that outlast a fixture. Without the
  // reset, a kept map id or progress 21 from one test would change the result of the next.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
    InterceptTest::TearDown();
  }
  static void setNowJst(const char* text) {
    ZelvothTime::sharedTime()->setNowTimeServer(ZelvothTime::getTimeFromAPIFormatJST(text));
  }
  static void dailyNovel(const char* targetDate, int novelId) {
    MDailyNovel row;
    put(row.targetDate, targetDate);
    row.novelId = novelId;
    insertRow(row);
  }
  // Zero stands for no novel record, so the novel ids used in these tests must not be zero.
  static unsigned novelHandedOver() {
    Data::NovelGameData novel;
    if (!Data::GameDataManager::sharedManager()->getNovelGameData(&novel)) return 0;
    return novel.novelId;
  }
  // Enters the map from home: 150 when the day's novel was handed to the story scene, 5000 when
  // the map opened after its status, -1 otherwise.
  int enterMap() {
    // Home must be running before the records are cleared. Whatever novel record is found after
    // the change was then put there by that change and not by an earlier entry.
    runBasicScene(1000);
    Data::GameDataManager::sharedManager()->clearNovelGameData();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    scenes()->changeScene(5000, false);
    if (novelHandedOver() != 0) {
      // For a novel, the history's last id is checked without waiting for the story scene to run.
      // A novel handed over with any other last id gives -1.
      const auto& ids = scenes()->getHistory().ids();
      return !ids.empty() && ids.back() == 150 ? 150 : -1;
    }
    return landsOn(5000) ? 5000 : -1;
  }
};

// The three entries share one clock line: noon on the 15th plays novel 15, 03:30 on the 16th still
// counts as the 15th and opens the map, and 04:30 is a new game day that plays novel 16.
TEST_F(SchoolInterceptTest, TheDaysNovelPlaysOncePerGameDayThenTheStatusIsAskedFor) {
  dailyNovel("2020-06-15T00:00:00", 15);
  dailyNovel("2020-06-16T00:00:00", 16);
  setNowJst("2020-06-15T12:00:00");
  EXPECT_EQ(150, enterMap());
  EXPECT_EQ(15u, novelHandedOver());
  // The novel takes the place of the map here, so no status request goes out on this entry.
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kStatus)));
  EXPECT_TRUE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(15));

  setNowJst("2020-06-16T03:30:00");  // still the same game day
  EXPECT_EQ(5000, enterMap());
  EXPECT_EQ(0u, novelHandedOver());
  // The count runs over the whole test. One send after two entries means that the second entry
  // made it.
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kStatus)));
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(pathOf(kStatus)), "mapId")) << "no map kept yet";

  setNowJst("2020-06-16T04:30:00");
  EXPECT_EQ(150, enterMap());
  EXPECT_EQ(16u, novelHandedOver());
}

TEST_F(SchoolInterceptTest, TheStatusAsksForTheKeptMapAndStepTwentyOneSkipsTheNovel) {
  dailyNovel("2020-06-15T00:00:00", 15);
  setNowJst("2020-06-15T12:00:00");
  // The row for the 15th matches the clock, so at progress 0 this entry would play novel 15, as in
  // the test above. Progress 21 alone makes the difference.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 21);
  Data::GameDataManager::sharedManager()->getOldSchoolMapData()->mapData.map.mapId = 3;
  EXPECT_EQ(5000, enterMap());
  EXPECT_EQ(0u, novelHandedOver());
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kStatus)));
  EXPECT_EQ(3.0, apitest::numberOf(bodyOf(pathOf(kStatus)), "mapId"));
}

TEST_F(SchoolInterceptTest, ARookieGetsTheNovelOfTheNextAccessDayWhileRookieNovelsRemain) {
  MConfig release;
  put(release.configKeyType, "ROOKIE_DAVAVI_RELEASE_DATETIME");
  put(release.value, "2020-01-01T00:00:00");
  insertRow(release);
  testsupport::createMasterTable<IUser>();
  IUser user;
  put(user.registerDatetime, "2020-05-01T00:00:00");
  insertRow(user);
  for (int day : { 1, 2 }) {
    MRookieDailyNovel rookie;
    rookie.accessDayNo = day;
    rookie.novelId = 900 + day;
    insertRow(rookie);
  }
  dailyNovel("2020-06-15T00:00:00", 15);
  // The player and configuration rows read earlier (none) are read again.
  Data::MDataManager::destroyInstance();
  Data::UserDataManager::destroyInstance();
  setNowJst("2020-06-15T12:00:00");
  // Guards the table below: if the player did not count as a rookie, the first two cases would
  // fail for a reason unrelated to the day count.
  ASSERT_TRUE(Work::SchoolWork::checkIsNovelRookie());
  struct Case {
    int dateCount;
    int novel;
  };
  // The rookie row looked up is the one for dateCount + 1: count 0 finds day 1 and novel 901,
  // count 1 finds day 2 and novel 902. Count 2 would need day 3, which has no row, so the dated
  // novel 15 is picked.
  const Case cases[] = { { 0, 901 }, { 1, 902 }, { 2, 15 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateCount);
    IUserAccessDateCount counter;
    counter.userId = 501;
    counter.dateCount = c.dateCount;
    Data::UserDataManager::sharedManager()->getMyUserData()->setIUserAccessDateCount(counter);
    EXPECT_EQ(c.novel, SceneInterceptManager::pickDailyNovelId());
  }
}

// The error is shown in a popup first, and home is reached after its button is tapped.
TEST_F(SchoolInterceptTest, AStatusErrorLandsHomeWithTheServersText) {
  m_server.setReply(pathOf(kStatus), LoopbackReply::json(apitest::codeReply(20313, "\"errorMessage\":\"学園は閉まっています\"")));
  scenes()->changeScene(5000, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  // Reads as at least one line: the text may be logged more than once.
  EXPECT_LE(1u, logLinesContaining("学園は閉まっています"));
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(1000, runningSceneId());
  // Still one send after landing home, so the failed status was not asked for again.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kStatus)));
}

TEST_F(SchoolInterceptTest, ADueAppointmentWhoseStudentIsAbsentIsMarkedBeforeThePlaceOpens) {
  MChat chat;
  chat.chatId = 7;
  chat.characterId = 30;
  insertRow(chat);
  setNowJst("2020-06-15T12:00:00");
  struct Case {
    const char* end;
    int placeId;
    bool present;
    bool flagged;
  };
  // The clock stands at 12:00 and place 100 is selected. The first row meets all three conditions:
  // its end has passed, its place is the selected one and the student is away. Each later row
  // breaks exactly one of them.
  const Case cases[] = {
    { "2020-06-15T11:00:00", 100, false, true },
    { "2020-06-15T13:00:00", 100, false, false },  // not due yet
    { "2020-06-15T11:00:00", 101, false, false },  // another place
    { "2020-06-15T11:00:00", 100, true, false },   // the student is there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end + std::to_string(c.placeId) + (c.present ? " present" : ""));
    Data::SchoolMapGameData map;
    map.selectPlaceId = 100;
    Work::MapAppointment appointment;
    appointment.chatId = 7;
    appointment.endPlaceId = c.placeId;
    appointment.appointmentEndDatetime = c.end;
    map.appointmentList = { appointment };
    if (c.present) {
      Data::SchoolMapPlaceData place;
      place.place.placeId = 100;
      Data::SchoolMapCharacterData student;
      // Presence is expressed through the same chat row that the appointment names by chatId 7,
      // listed among the characters of place 100.
      student.chat = chat;
      place.characterList = { student };
      map.mapList.resize(1);
      map.mapList[0].areaList.resize(1);
      map.mapList[0].areaList[0].placeList = { place };
    }
    // Opening the map scene rewrites the record from the master maps (none here): set it after.
    runBasicScene(5000);
    Data::GameDataManager::sharedManager()->setSchoolMapGameData(&map);
    scenes()->changeScene(5002, false);
    ASSERT_TRUE(landsOn(5002));
    // The flag is read from the manager's record after the change, not from the local map, whose
    // own flag this test does not look at.
    EXPECT_EQ(c.flagged, Data::GameDataManager::sharedManager()->getSchoolMapGameData()->appointmentFlg);
  }
}

}  // namespace
}  // namespace intercepttest
