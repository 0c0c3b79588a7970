// @file The first-mission guide step: taken from the main mission with the smallest id and stored in the user defaults.
#include <gtest/gtest.h>

#include "Classes/Work/TutorialWork.h"
#include "data/user/IUserMainMission.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

class TutorialLossTimeTest : public UserDataTest {
 protected:
  void addMission(int id, int status) {
    IUserMainMission mission;
    mission.mainMissionId = id;
    mission.userId = kMyUserId;
    mission.statusType = status;
    insertRow(mission);
  }
  static int stored() { return CCUserDefault::sharedUserDefault()->getIntegerForKey("tutorialLossTimeProgress", -1); }
};

TEST_F(TutorialLossTimeTest, NoMainMissionStoresZero) {
  createMasterTable<IUserMainMission>();
  CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 7);
  EXPECT_EQ(0, Work::TutorialWork::checkMissionDataLossTime());
  EXPECT_EQ(0, stored());
}

TEST_F(TutorialLossTimeTest, TheFirstMissionsStatusGivesTheStep) {
  const struct {
    int status;
    int step;
  } cases[] = { { 0, 0 }, { 1, 3 }, { 2, 100 }, { 3, 100 }, { 4, 0 }, { -1, 0 } };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.status);
    EXPECT_EQ(test.step, Work::TutorialWork::lossTimeStepFor(test.status));
  }
  createMasterTable<IUserMainMission>();
  addMission(9, 2);
  addMission(3, 1);  // the smallest id decides
  addMission(-5, 3);  // compared unsigned: the largest
  EXPECT_EQ(3, Work::TutorialWork::checkMissionDataLossTime());
  EXPECT_EQ(3, stored());
}

}  // namespace
}  // namespace userdatatest
