// @file The main-mission panel of the story view and its story parts on the development layouts: which part shows for the mission's state, the condition text, the progress, the all-clear message, the rewards popup and the button to where the condition can be met.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormalStory.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvance.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAllClear.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgress.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseCondition.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleased.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/school/MMissionConditionType.h"
#include "data/master/school/MMissionReward.h"
#include "data/user/IUserMainMission.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using Story = CCBPartsQuestRizerAreaInfoNormalStory;

// Records the two callbacks these tests look at as plain strings, such as "quest" or "chapter 5",
// so that a test can compare calls and their order in one step. The other three are ignored.
struct Page : CCBPartsQuestRizerAreaInfoDelegate {
  std::vector<std::string> calls;
  void onPressedAdvanceButton(unsigned) override {}
  void onPressedLockNaviButton(unsigned) override {}
  void questRizerAreaInfoTimeOut(unsigned) override {}
  void questStoryButtonClicked(bool toStory) override { calls.push_back(toStory ? "story" : "quest"); }
  void onPressedChangeChapter(unsigned id) override { calls.push_back("chapter " + std::to_string(id)); }
};

// The tables hold one main mission, 21 in chapter 5, among normal chapters on both sides of it. A
// test changes the held progress or the condition row, builds a new panel and looks at the part it
// chose.
class QuestAreaStoryTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    testsupport::createMasterTable<MMainMission>();
    testsupport::createMasterTable<MMainMissionCondition>();
    testsupport::createMasterTable<MMissionConditionType>();
    testsupport::createMasterTable<MMissionReward>();
    testsupport::createMasterTable<MQuestChapter>();
    testsupport::createMasterTable<IUserMainMission>();
    // Chapters 3, 5 and 9 are normal ones, 4 a main-mission story chapter.
    for (const auto& [id, type] : std::vector<std::pair<int, int>>{ { 3, 1 }, { 4, 4 }, { 5, 1 }, { 9, 1 } }) {
      MQuestChapter chapter;
      chapter.chapterId = id;
      chapter.chapterType = type;
      testsupport::insertRow(chapter);
    }
    MMainMission mission;
    mission.mainMissionId = 21;
    mission.questChapterId = 5;
    mission.beforeNovelId = 801;
    mission.afterNovelId = 802;
    std::snprintf(mission.missionName, sizeof mission.missionName, "%s", "第二章　影の図書館");
    testsupport::insertRow(mission);
    // The player has two missions, and only 21 has a master row. The panel must settle on the last
    // one, so taking the first would leave it with mission 20 and no title or chapter.
    for (int id : { 20, 21 }) {
      IUserMainMission row;
      row.mainMissionId = id;
      testsupport::insertRow(row);
    }
    MMissionConditionType type;
    // Type 8 is the link to the condition row. Its template has three placeholders while the row's
    // value holds two parts, so the last %s stays in the text that the tests expect.
    type.missionConditionType = 8;
    std::snprintf(type.conditionText, sizeof type.conditionText, "%s", "%sを%s回%s");
    testsupport::insertRow(type);
    condition(0, "");
    reload();
  }
  void TearDown() override {
    // The held data belongs to a shared singleton and would otherwise still be there for the next
    // test.
    Data::GameDataManager::sharedManager()->setMissionGameData(nullptr);
    PopupsTest::TearDown();
  }
  // Has to follow any change to the tables made after the managers were first used. Dropping both
  // instances makes the next read start from the current rows.
  static void reload() {
    Data::MDataManager::destroyInstance();
    Data::UserDataManager::destroyInstance();
  }
  // Recreating the table first means that a call replaces the condition instead of adding a second
  // row for mission 21. The reload at the end makes the change visible, but a panel must be built
  // afterwards to show it.
  static void condition(int playPageId, const char* pageMoveParam) {
    testsupport::createMasterTable<MMainMissionCondition>();
    MMainMissionCondition row;
    row.mainMissionId = 21;
    row.mainMissionConditionId = 1;
    row.missionConditionType = 8;
    row.playPageId = playPageId;
    std::snprintf(row.pageMoveParam, sizeof row.pageMoveParam, "%s", pageMoveParam);
    std::snprintf(row.value, sizeof row.value, "%s", "クエスト,3");
    testsupport::insertRow(row);
    reload();
  }
  // The held mission data: the first half accepted or not, and the first condition's progress.
  static void held(bool accepted, int current, int target, bool done) {
    Data::MissionGameData mission;
    mission.missionStatus = accepted ? Work::MissionRules::kStatusAccepted : Work::MissionRules::kStatusNotAccepted;
    Work::MissionProgress progress;
    progress.currentValue = current;
    progress.clearValue = target;
    // The clear flag is passed on its own and not worked out from the numbers, so a caller must
    // keep them in step: 8 of 8 goes with true, 3 of 8 with false.
    progress.clearFlg = done;
    mission.missionProgressList.push_back(progress);
    Data::GameDataManager::sharedManager()->setMissionGameData(&mission);
  }
  // Call held() and condition() first, because the story part is chosen while the chapter is set.
  // Each call adds another panel to the same scene and leaves earlier ones there. A failed
  // creation is reported with EXPECT and a null return, as ASSERT can't be used in a function that
  // returns a value.
  Story* panel(unsigned chapterId) {
    Story* made = Story::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    scene()->addChild(made);
    made->setDelegate(&m_page);
    made->setChapterId(chapterId, true);
    return made;
  }
  template <class Part>
  static Part* part(Story* story) {
    // Null means either that there is no part or that it is of another kind, so asking for a part
    // also tests the panel's choice. The story itself must not be null.
    return dynamic_cast<Part*>(story->getStoryPart());
  }
  static std::string text(CCLabelTTF* label) { return label->getString(); }
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    // Returns a copy, so a size or last entry taken before a click stays as it was when more
    // scenes are asked for.
    return std::vector<int>(ids.begin(), ids.end());
  }

  Page m_page;
};

// The value is split at its commas and fills the placeholders from the left. "クエスト,3" fills two of
// three and leaves the last %s standing; a template without placeholders ignores its parameters,
// and an empty value leaves the template untouched.
TEST_F(QuestAreaStoryTest, TheConditionTemplateTakesAsManyParametersAsThereAre) {
  EXPECT_EQ("クエストを3回%s", Story::conditionText("%sを%s回%s", "クエスト,3"));
  EXPECT_EQ("ガチャを回す", Story::conditionText("ガチャを回す", "1,2"));
  EXPECT_EQ("%sを%s回", Story::conditionText("%sを%s回", ""));
}

TEST_F(QuestAreaStoryTest, TheMissionsStateChoosesTheStoryPart) {
  held(false, 0, 8, false);
  Story* advance = panel(5);
  ASSERT_NE(nullptr, advance);
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_EQ(21, advance->getCurrentMissionId()) << "the last of the player's main missions";
  EXPECT_NE(nullptr, part<CCBPartsQuestRizerStoryAdvance>(advance));
  // The mission name is one string with a full-width space in it. The panel splits it there,
  // giving the chapter to label 0 and the title to label 1.
  EXPECT_EQ("第二章", text(advance->getLabelMissionTitle(0)));
  EXPECT_EQ("影の図書館", text(advance->getLabelMissionTitle(1)));
  EXPECT_TRUE(advance->getSpriteMissionTitle()->isVisible());
  EXPECT_TRUE(advance->getNodeStoryBadge()->isVisible()) << "a first half to read shows the badge";

  // The percentage is cut, not rounded: 3 of 8 is 37.5 and shows as 37. Zero progress on an
  // accepted mission must still show the waiting part, not the advance one.
  const std::pair<int, const char*> progress[] = { { 0, "0%達成" }, { 3, "37%達成" } };
  for (const auto& [current, shown] : progress) {
    held(true, current, 8, false);
    Story* waiting = panel(5);
    ASSERT_NE(nullptr, waiting);
    auto* condition = part<CCBPartsQuestRizerStoryReleaseCondition>(waiting);
    ASSERT_NE(nullptr, condition) << current;
    EXPECT_EQ(shown, text(condition->getLabelProgress()));
    EXPECT_EQ("クエストを3回%s", text(condition->getLabelMissionCondition()));
    EXPECT_EQ(Story::kSecondHalf, text(waiting->getLabelMissionType()));
  }

  // The same accepted mission moves on to the released part once its condition is 8 of 8 and
  // flagged clear. The condition text stays the same as while waiting.
  held(true, 8, 8, true);
  Story* released = panel(5);
  auto* done = part<CCBPartsQuestRizerStoryReleased>(released);
  ASSERT_NE(nullptr, done);
  EXPECT_EQ("クエストを3回%s", text(done->getLabelMissionCondition()));
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(QuestAreaStoryTest, ALaterChapterPointsToTheMissionsChapterAndAnEarlierOneIsAllClear) {
  writeImage("ui_quest_story_icon_normal_005.png", 48, 48);
  held(false, 0, 8, false);
  // Chapter 9 comes after the mission's chapter 5, so the panel can offer no story for it and
  // points back to 5 instead.
  Story* later = panel(9);
  auto* progress = part<CCBPartsQuestRizerStoryProgress>(later);
  ASSERT_NE(nullptr, progress);
  EXPECT_EQ(5u, progress->getChapterId());
  EXPECT_FALSE(later->getSpriteNovelType()->isVisible());
  // An anchor of 0.5 centres the title on its position.
  EXPECT_FLOAT_EQ(0.5f, later->getLabelMissionTitle(0)->getAnchorPoint().x);
  testsupport::TouchSimulator finger;
  // A real tap is used here, so the path from the button through the part and the panel to the
  // delegate is covered as a whole.
  finger.tap(progress->getBtnProgressIcon());
  EXPECT_EQ(std::vector<std::string>{ "chapter 5" }, m_page.calls);

  // Chapter 3 lies before the mission's chapter 5, so its story counts as finished although the
  // mission itself hasn't been accepted.
  Story* earlier = panel(3);
  auto* clear = part<CCBPartsQuestRizerStoryAllClear>(earlier);
  ASSERT_NE(nullptr, clear);
  // The chapter number is a position among the normal chapters, not an id: chapter 3 is the first
  // of 3, 5 and 9.
  EXPECT_EQ(1, clear->getChapterNo());
  EXPECT_NE(CCBPartsQuestRizerStoryAllClear::kComingSoonMessage, text(clear->getLabelAllClearMessage()));
  EXPECT_FALSE(earlier->getSpriteMissionTitle()->isVisible());
  clear->goStoryPageBtnClicked(nullptr, CCControlEventTouchUpInside);
  // The number left for the story selection counts from zero, so chapter number 1 becomes 0.
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getMoveStoryChapterNo());
  EXPECT_EQ(CCBPartsQuestRizerStoryAllClear::kSceneStorySelect, askedScenes().back());

  // With no progress, the mission's own chapter is all clear too; the last normal chapter is 9.
  Data::MissionGameData empty;
  Data::GameDataManager::sharedManager()->setMissionGameData(&empty);
  // Mission 22 becomes the player's last one and moves the current chapter to 9. Without it,
  // chapter 9 would still be a later chapter and show the progress part.
  MMainMission last;
  last.mainMissionId = 22;
  last.questChapterId = 9;
  testsupport::insertRow(last);
  IUserMainMission row;
  row.mainMissionId = 22;
  testsupport::insertRow(row);
  reload();
  auto* comingSoon = part<CCBPartsQuestRizerStoryAllClear>(panel(9));
  ASSERT_NE(nullptr, comingSoon);
  // Chapters 3, 5 and 9 make 9 the third. Story chapter 4 is left out of the count, otherwise this
  // would be 4.
  EXPECT_EQ(3, comingSoon->getChapterNo());
  EXPECT_EQ(CCBPartsQuestRizerStoryAllClear::kComingSoonMessage, text(comingSoon->getLabelAllClearMessage()));
}

// Two separate reasons lead to a panel without a part: no held mission data, and a player without
// any main mission. The panel itself must still be created in both.
TEST_F(QuestAreaStoryTest, WithoutMissionDataOrMissionsThePanelShowsNoPart) {
  Data::GameDataManager::sharedManager()->setMissionGameData(nullptr);
  Story* none = panel(5);
  ASSERT_NE(nullptr, none);
  EXPECT_EQ(nullptr, none->getStoryPart());
  // The held data is put back first, so that the emptied user table is the only thing left to stop
  // the part from being made.
  held(false, 0, 8, false);
  testsupport::createMasterTable<IUserMainMission>();
  reload();
  // The count is taken just before the panel is built, so older lines don't matter and exactly one
  // new line is required.
  const size_t before = logLinesContaining("Assert failed: iUserMainMissionList is zero.");
  EXPECT_EQ(nullptr, panel(5)->getStoryPart());
  EXPECT_EQ(before + 1, logLinesContaining("Assert failed: iUserMainMissionList is zero."));
}

TEST_F(QuestAreaStoryTest, TheConditionButtonReadiesItsSceneAndGoesThere) {
  struct Case {
    int scene;
    const char* param;
    int gachaKind;
    int shopType;
    int episodeGuide;
  };
  // The parameter is read by scene. For 4000, "2" gives gacha kind 103 and anything else here 102;
  // for 10100, "2" gives shop type 3 and an empty one 1. For 1000, both 3000 and 3001 give guide
  // state 3000 while 5 leaves it at 0, and 7005 readies nothing.
  const Case cases[] = {
    { 4000, "2", 103, -1, -1 }, { 4000, "1", 102, -1, -1 },  { 4000, "", 102, -1, -1 },
    { 10100, "2", -1, 3, -1 },  { 10100, "", -1, 1, -1 },    { 1000, "3000", -1, -1, 3000 },
    { 1000, "3001", -1, -1, 3000 }, { 1000, "5", -1, -1, 0 }, { 7005, "", -1, -1, 0 },
  };
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scene) + " " + c.param);
    // Both values are reset for each row, so a value left by the row before can't make this one
    // pass. A shop type of -1 in the table therefore means that it was not touched.
    data->setEpisodeGuideState(0);
    data->setShopGameDataWithId(-1);
    EXPECT_EQ(c.scene, Work::MissionRules::prepareConditionScene(c.scene, c.param));
    // A kind of -1 skips the check instead of demanding that there is no gacha data, since the
    // data set by earlier rows is not cleared in this loop.
    if (c.gachaKind > 0) {
      Data::GachaGameDataStruct gacha;
      ASSERT_TRUE(data->getGachaGameData(&gacha));
      EXPECT_EQ(c.gachaKind, gacha.requestKind);
    }
    EXPECT_EQ(c.shopType, data->getShopGameData());
    // Here -1 means not checked, while 0 demands that the state is still the one set at the top of
    // the loop.
    if (c.episodeGuide >= 0) {
      EXPECT_EQ(c.episodeGuide, data->getEpisodeGuideState());
    }
  }
  EXPECT_EQ(0, Work::MissionRules::prepareConditionScene(0, "2"));
  EXPECT_EQ(-1, data->getShopGameData()) << "0 readies nothing";

  // The button reads the mission's condition and goes there.
  held(true, 1, 8, false);
  // The condition is replaced before the panel is built. The click then has to pass through the
  // same preparation as above: scene 10100 with "2" leaves shop type 3.
  condition(10100, "2");
  Story* story = panel(5);
  ASSERT_NE(nullptr, story);
  auto* waiting = part<CCBPartsQuestRizerStoryReleaseCondition>(story);
  ASSERT_NE(nullptr, waiting);
  waiting->changeSceneBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(10100, askedScenes().back());
  EXPECT_EQ(3, data->getShopGameData());
  condition(0, "2");
  // The earlier click has already left 10100 in the history, so only an unchanged length can show
  // that page 0 asked for no scene.
  const size_t asked = askedScenes().size();
  part<CCBPartsQuestRizerStoryReleaseCondition>(panel(5))->changeSceneBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(asked, askedScenes().size()) << "0 changes nothing";
}

TEST_F(QuestAreaStoryTest, TheRewardButtonsOpenTheRewardListAndTheStoryAnswersPlayTheHalves) {
  // Only the rows with mission type 1 and mission 21 belong in the list, which are 500 and 2. The
  // 7 is for mission 20 and the 9 for type 4, so either one in the text would mean a missing
  // filter.
  for (const auto& [missionType, missionId, count] : std::vector<std::tuple<int, int, int>>{
           { 1, 21, 500 }, { 1, 20, 7 }, { 4, 21, 9 }, { 1, 21, 2 } }) {
    MMissionReward reward;
    reward.missionType = missionType;
    reward.missionId = missionId;
    reward.rewardType = missionId == 21 && count == 2 ? 11 : 10;
    reward.count = count;
    // Each row gets a different number. The expected text has 500 before 2, so the list does not
    // run in rising order of this field.
    reward.internalNumber = count;
    testsupport::insertRow(reward);
  }
  reload();
  held(true, 8, 8, true);
  Story* story = panel(5);
  auto* released = part<CCBPartsQuestRizerStoryReleased>(story);
  ASSERT_NE(nullptr, released);
  released->confirmRewardBtnClicked(nullptr, CCControlEventTouchUpInside);
  CCBPartsPopupMaster* popup = nullptr;
  CCArray* children = scene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    // There is no break, so with several popups in the scene the last one added is taken.
    if (auto* found = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) popup = found;
  }
  ASSERT_NE(nullptr, popup);
  auto* rewards = dynamic_cast<CCBPartsQuestRizerRewardContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, rewards);
  EXPECT_EQ(Story::kRewardNotice, text(rewards->getLabelNotice()));
  EXPECT_EQ("・ゴールド x 500\n・コイン x 2\n", text(rewards->getLabelRewardDetail()));

  // The two answers are called directly, without a request, so this covers only what follows a
  // successful call: accepting leads to story 801 and clearing to 802.
  story->callbackMissionAccept();
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(801u, novel.novelId);
  EXPECT_EQ(Story::kReturnScene, novel.fromSceneId);
  EXPECT_EQ(Story::kReturnScene, novel.nextSceneId);
  EXPECT_EQ(Story::kSceneStory, askedScenes().back());
  story->callbackMissionClear();
  // The same record is filled again, so the 802 below can only come from the clear answer and not
  // from the 801 read before.
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(802u, novel.novelId);

  // Earlier sounds are dropped, so that the exact comparison below sees only the one of this
  // click.
  clearEffects();
  story->questBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(std::vector<std::string>{ "quest" }, m_page.calls);
  EXPECT_EQ(std::vector<std::string>{ "se_1005.mp3" }, effects());
  ASSERT_NE(nullptr, story->getMissionWork()) << "made on entry";
}

}  // namespace
