// @file The mission detail panel on its development layout: number, condition, rate and gauge, rewards, and the condition button.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/container/CCBPartsContainerMissionDetail.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/school/MMissionConditionType.h"
#include "data/master/school/MMissionReward.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/mypage/HomeTestKit.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/MypageDevLayouts.h"

namespace {

using Detail = CCBPartsContainerMissionDetail;
using P = devlayouts::MypagePoints;

// Checks the texts, gauge, reward list and buttons that the mission detail panel derives from a
// mission record and the master tables. The helpers insert a mission or condition row and then
// drop the master holders, so that the next panel reads the new row. panel() creates a detail,
// adds it to the scene and hands it the mission; the tests then read its labels and positions or
// call its scene change. Scene changes are judged by the hand-over data in GameDataManager and by
// the scene history.
void mainMission(int missionId, int seq) {
  MMainMission row;
  row.mainMissionId = missionId;
  row.missionSeq = seq;
  testsupport::insertRow(row);
  // The master holders read their tables once.
  Data::MDataManager::destroyInstance();
}

// The "%s" format copies the parameter as plain text, even if it held a percent sign, and cuts it
// to the column's size. The holders are dropped afterwards for the same reason as in mainMission.
void mainCondition(int missionId, int conditionId, int type, int playPageId, const char* param) {
  MMainMissionCondition row;
  row.mainMissionId = missionId;
  row.mainMissionConditionId = conditionId;
  row.missionConditionType = type;
  row.playPageId = playPageId;
  std::snprintf(row.pageMoveParam, sizeof(row.pageMoveParam), "%s", param);
  testsupport::insertRow(row);
  Data::MDataManager::destroyInstance();
}

class MissionDetailPanelTest : public hometest::HomeTest {
 protected:
  // The view is a plain number here and is cast to the panel's enum. Earlier panels stay in the
  // scene, so a test can compare two of them, as the gauge test does with half and cleared.
  Detail* panel(int view, const Work::Mission& mission) {
    Detail* made = Detail::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    scene()->addChild(made);
    made->setData(static_cast<Detail::eDetailType>(view), mission);
    return made;
  }
  static std::string textOf(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(MissionDetailPanelTest, TheMainMissionsNumberIsItsChapterAndPlace) {
  struct Case {
    int seq;
    const char* number;
  };
  // Every case gets a mission id of its own, so its row cannot collide with the one before. A
  // chapter holds ten missions: 23 is (23 - 1) / 10 + 1 = 3 and (23 - 1) % 10 + 1 = 3, while 30
  // still belongs to chapter 3 as its tenth, which a plain 30 / 10 and 30 % 10 would miss.
  int missionId = 1;
  for (const Case& c : { Case { 23, "3-3" }, Case { 30, "3-10" }, Case { 1, "1-1" } }) {
    SCOPED_TRACE(c.seq);
    mainMission(missionId, c.seq);
    Detail* detail = panel(0, mission(missionId, 1, 1, 0, 1));
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(c.number, textOf(detail->getLabelNo()));
    ++missionId;
  }
  // Without its master row the banner goes and the texts are empty.
  Detail* unknown = panel(0, mission(99, 1, 1, 0, 1));
  EXPECT_EQ("", textOf(unknown->getLabelNo()));
  EXPECT_FALSE(unknown->getBanner()->isVisible());
}

TEST_F(MissionDetailPanelTest, TheRateFillsTheGaugeAndACompleteMissionMovesItRight) {
  mainMission(1, 1);
  // 3 of 7 is 42.86 percent and is cut to 42, not rounded to 43. The gauge is drawn from the cut
  // percentage, so label and bar agree.
  Detail* half = panel(1, mission(1, 1, 1, 3, 7));
  EXPECT_EQ("42%", textOf(half->getLabelRate()));
  EXPECT_FLOAT_EQ(P::kGaugeWidth * 42 / 100, half->getGauge()->getTextureRect().size.width);
  EXPECT_TRUE(half->getConditionButton()->isEnabled());
  EXPECT_FLOAT_EQ(P::kGaugeX, half->getGauge()->getPositionX());

  // Status 2 at 7 of 7 switches the condition button off and shifts both gauge and rate by 5
  // points. The expected positions are built from the layout's own constants, so a moved layout
  // does not break the test.
  Detail* full = panel(1, mission(1, 1, 2, 7, 7));
  EXPECT_EQ("100%", textOf(full->getLabelRate()));
  EXPECT_FALSE(full->getConditionButton()->isEnabled());
  EXPECT_FLOAT_EQ(P::kGaugeX + 5, full->getGauge()->getPositionX());
  EXPECT_FLOAT_EQ(P::kRateX + 5, full->getLabelRate()->getPositionX());

  // Status 3 overrides the numbers: progress 0 of 7 would give 0%, yet the panel must read 100%
  // and show the present label.
  Detail* cleared = panel(2, mission(1, 1, 3, 0, 7));
  EXPECT_EQ("100%", textOf(cleared->getLabelRate())) << "a cleared mission reads full whatever its progress";
  EXPECT_TRUE(cleared->getLabelPresent()->isVisible());
  EXPECT_FALSE(half->getLabelPresent()->isVisible());
}

TEST_F(MissionDetailPanelTest, TheConditionTemplateTakesTheServersValue) {
  mainMission(1, 1);
  mainCondition(1, 1, 8, 0, "");
  MMissionConditionType type;
  type.missionConditionType = 8;
  // The template has two places, and the server's value "%s,3" is split at the comma into "%s" and
  // "3". The first piece looks like a place itself; it must stay as text, giving "%sを3回". Filling
  // in by searching again from the start would put the 3 into it and give "3を%s回".
  std::strcpy(type.conditionText, "%sを%s回");
  testsupport::insertRow(type);
  Work::Mission shown = mission(1, 1, 1, 1, 3);
  std::strcpy(shown.missionProgressList[0].viewValue, "%s,3");
  Detail* detail = panel(1, shown);
  EXPECT_EQ("%sを3回", textOf(detail->getLabelCondition()));
}

TEST_F(MissionDetailPanelTest, RewardTextsStandCentredInTheirBackground) {
  mainMission(1, 1);
  mainMission(2, 2);
  for (int item : { 1, 2, 3 }) {
    MConsumeItem row;
    row.itemId = item;
    std::snprintf(row.name, sizeof(row.name), "道具%d", item);
    testsupport::insertRow(row);
  }
  // The internal number runs on across both missions, so each reward row stays distinct.
  int internal = 0;
  // Mission 1 gets two rewards and mission 2 three, to cover an even and an odd number of lines.
  for (const auto& [missionId, item] : std::vector<std::pair<int, int>> { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 }, { 2, 3 } }) {
    MMissionReward reward;
    reward.missionType = 1;
    reward.missionId = missionId;
    reward.internalNumber = ++internal;
    reward.rewardType = 1;
    reward.rewardId = item;
    reward.count = 2;
    testsupport::insertRow(reward);
  }
  struct Case {
    int missionId;
    std::vector<float> ys;
  };
  // Lines stand 10 points apart around the middle at 28: two lines lie at 33 and 23, three at 38,
  // 28 and 18.
  for (const Case& c : { Case { 1, { 33, 23 } }, Case { 2, { 38, 28, 18 } } }) {
    SCOPED_TRACE(c.missionId);
    Detail* detail = panel(1, mission(c.missionId, 1, 1, 0, 1));
    // Collecting below the reward background leaves out the panel's other labels, so the number of
    // labels found equals the number of rewards.
    const auto labels = collect<CCLabelTTF>(detail->getRewardBg());
    ASSERT_EQ(c.ys.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_FLOAT_EQ(c.ys[i], labels[i]->getPositionY());
    EXPECT_EQ("・道具1x2", textOf(labels[0]));
  }
}

TEST_F(MissionDetailPanelTest, TheConditionButtonGoesToItsSceneOnceWithTheHandOverOfItsParameter) {
  // A value of -1 means that the case hands nothing over on that side. Page 4000 turns parameter
  // "2" into request kind 103 and an empty one into 102; page 10100 turns "2" into shop 3 and "5"
  // into shop 1.
  struct Case {
    int playPageId;
    const char* param;
    int gachaPage;
    int shop;
  };
  const Case cases[] = {
    { 4000, "2", 103, -1 }, { 4000, "", 102, -1 }, { 10100, "2", -1, 3 }, { 10100, "5", -1, 1 },
  };
  int missionId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playPageId << " with " << c.param);
    mainMission(missionId, missionId);
    mainCondition(missionId, 1, 1, c.playPageId, c.param);
    // The shop value is reset for each case. Without this, a value left by the previous case could
    // satisfy the check, and the gacha cases could not show that they leave the shop alone.
    Data::GameDataManager::sharedManager()->setShopGameDataWithId(-1);
    Detail* detail = panel(1, mission(missionId, 1, 1, 0, 4));
    detail->changeSceneFromCondition();
    // The shop cases skip this check, because the gacha data from the earlier cases is still
    // stored.
    if (c.gachaPage > 0) {
      Data::GachaGameDataStruct gacha;
      ASSERT_TRUE(Data::GameDataManager::sharedManager()->getGachaGameData(&gacha));
      EXPECT_EQ(c.gachaPage, gacha.requestKind);
    }
    EXPECT_EQ(c.shop, Data::GameDataManager::sharedManager()->getShopGameData());
    ++missionId;
  }
  // The history is measured before the press, since the cases above have already added entries.
  // Play page 0 must leave its length unchanged.
  const size_t changes = SceneManager::getInstance()->getHistory().ids().size();
  mainMission(20, 20);
  mainCondition(20, 1, 1, 0, "");
  Detail* nowhere = panel(1, mission(20, 1, 1, 0, 4));
  nowhere->changeSceneFromCondition();
  EXPECT_EQ(changes, SceneManager::getInstance()->getHistory().ids().size()) << "scene 0 is no place to go";

  mainMission(21, 21);
  mainCondition(21, 1, 1, 4000, "");
  Detail* once = panel(1, mission(21, 1, 1, 0, 4));
  once->changeSceneFromCondition();
  // The first press stored a request kind. Overwriting it with 0 makes a second hand-over visible:
  // if the panel acted again, 102 would be back.
  Data::GachaGameDataStruct reset;
  reset.requestKind = 0;
  Data::GameDataManager::sharedManager()->setGachaGameData(&reset);
  once->changeSceneFromCondition();
  Data::GachaGameDataStruct after;
  Data::GameDataManager::sharedManager()->getGachaGameData(&after);
  EXPECT_EQ(0, after.requestKind) << "a second press does nothing";
}

TEST_F(MissionDetailPanelTest, TheDailyMissionShowsItsPlaceAmongTheDaysMissions) {
  // Missions 41, 42 and 43 share weekday 2 with places 1 to 3, so mission 42 reads as the second
  // of three.
  for (int seq : { 1, 2, 3 }) {
    MDailyMission row;
    row.dailyMissionId = 40 + seq;
    row.targetDayOfWeek = 2;
    row.missionSeq = seq;
    testsupport::insertRow(row);
  }
  // Type 4 selects the daily tables; the name is a fixed text here, as no mission name was put
  // into the rows.
  Detail* detail = panel(0, mission(42, 4, 0, 0, 3));
  EXPECT_EQ("2/3", textOf(detail->getLabelNo()));
  EXPECT_EQ("デイリーミッション", textOf(detail->getLabelMissionName()));
  detail->setVisibleAgainButton();
  EXPECT_FALSE(detail->getAgainButton()->isVisible()) << "only main missions play their story again";
}

}  // namespace
