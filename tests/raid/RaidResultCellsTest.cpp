// @file The raid result cells and the raid-point popup contents, read from the development
// layouts and driven by touches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellGetRewardButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPointDelegate.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtAchieve.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtGet.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// Fixture for the cells and popup contents that stand alone on a scene without their usual screen.
// Tests create a part with shown(), feed it through its setters and read its labels, or tap its
// buttons and look at the scene or popup that follows.
class RaidResultCellsTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    // Just the cell layouts are written here; a test that opens more than a cell writes the rest
    // itself.
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
  }

  // The scene a tap on the button asks for; the scene manager is made afresh after it and the
  // touch guard of the change taken away.
  int sceneAfterTap(CCNode* button) const {
    // The count from before the tap lets the end of the method tell a tap that asked for one scene
    // from a tap that asked for none or for several.
    const size_t before = askedScenes().size();
    testsupport::TouchSimulator().tap(button);
    // The list is copied before the scene manager that took the request is destroyed.
    const std::vector<int> asked = askedScenes();
    SceneManager::destroyInstance();
    SceneManager::createInstance()->create();
    // The guard is a child of the scene and not of the manager, so a fresh manager does not remove
    // it; left there, it would stand in the way of the next tap.
    scene()->removeChildByTag(SceneManager::kTagTouchGuard);
    // -1 equals none of the expected scene ids, so a tap without effect shows up as a failed
    // comparison.
    return asked.size() == before + 1 ? asked.back() : -1;
  }

  // Puts a part at (10, 100) and lets one frame pass. Tests that tap a fixed point rely on this
  // place, and a second part on the same scene has to be moved away from it.
  template <class Part>
  Part* shown(Part* part) {
    if (!part) return nullptr;
    part->setPosition(10, 100);
    scene()->addChild(part);
    testsupport::advanceFrames(1);
    return part;
  }

  // Builds one ranking entry whose guild name is left to the caller, because an empty name is a
  // case of its own: the row then shows 未所属.
  static Work::BattleJoinUserList entry(const char* guild) {
    Work::BattleJoinUserList made;
    made.userLevel = 25;
    std::strcpy(made.userName, "ミナ");
    made.partnerCardId = 1001;
    std::strcpy(made.guildName, guild);
    made.partnerLimitBreakCount = 2;
    std::strcpy(made.awardType, "MVP");
    made.totalDamage = 1200;
    return made;
  }

  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
  // This is the right edge just for a node anchored at its left side, which is how the chained
  // labels are laid out.
  static float right(CCNode* node) { return node->getPositionX() + node->getContentSize().width; }
};

TEST_F(RaidResultCellsTest, TheRankingRowShowsTheEntryAndTheRescueFormDiffersInTheDamageLineOnly) {
  CCBPartsRaidCellDamageRanking* row = shown(CCBPartsRaidCellDamageRanking::createFromCCB());
  ASSERT_NE(nullptr, row);
  row->setData(entry("星の庭"), 3);
  EXPECT_EQ("3位", text(row->getRankLabel()));
  EXPECT_EQ("MVP", text(row->getTitleLabel()));
  EXPECT_EQ("ミナ", text(row->getNameLabel()));
  EXPECT_EQ("LV.25", text(row->getLevelLabel()));
  EXPECT_EQ("ダメージ:1200", text(row->getDamageLabel()));
  EXPECT_EQ("サークル:星の庭", text(row->getGuildLabel()));

  // The row already shows the raid form and is filled again. The damage wording changes through
  // the rescue form, while the guild line changes because this entry has no guild.
  row->setReverseData(entry(""), 3);
  EXPECT_EQ("お助けパワー:1200", text(row->getDamageLabel()));
  EXPECT_EQ("サークル:未所属", text(row->getGuildLabel()));
  EXPECT_EQ("3位", text(row->getRankLabel()));
  EXPECT_EQ("LV.25", text(row->getLevelLabel()));
}

TEST_F(RaidResultCellsTest, TheButtonsTakeListPriorityAndLeadToTheRaidOrRescueScenes) {
  struct Case {
    bool reverse;
    int top;
    int bosses;
    int questSelect;
    int quest;
  };
  // Each rescue scene id is its raid counterpart plus 500, for example 14006 and 14506.
  const Case cases[] = { { false, 14000, 14006, 14004, 14005 }, { true, 14500, 14506, 14504, 14505 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reverse ? "rescue" : "raid");
    // The parts of the previous case would otherwise remain at the same places and could take the
    // taps.
    scene()->removeAllChildren();
    // The previous case ends with quest 12 selected. Without clearing it, the right button would
    // lead straight to the quest and the check for "no quest selected" would fail.
    Data::GameDataManager::sharedManager()->clearRaidQuestGameData();
    CCBPartsRaidCellEventTopButton* top = shown(CCBPartsRaidCellEventTopButton::createFromCCB());
    ASSERT_NE(nullptr, top);
    top->setReverse(c.reverse);
    // In cocos2d-x a lower number is asked first, so a button at -100 gets its touch ahead of
    // controls left at the default priority of 0.
    EXPECT_EQ(-100, top->getButton()->getTouchPriority());
    CCBPartsRaidCellResultTwoButtons* two = shown(CCBPartsRaidCellResultTwoButtons::createFromCCB());
    ASSERT_NE(nullptr, two);
    // shown() puts both cells at the same point; this one is moved up so that a tap reaches the
    // button it is meant for.
    two->setPosition(10, 200);
    two->setReverse(c.reverse);
    EXPECT_EQ(-100, two->getLeftButton()->getTouchPriority());
    EXPECT_EQ(-100, two->getRightButton()->getTouchPriority());

    EXPECT_EQ(c.top, sceneAfterTap(top->getButton()));
    EXPECT_EQ(c.bosses, sceneAfterTap(two->getLeftButton()));
    EXPECT_EQ(c.questSelect, sceneAfterTap(two->getRightButton())) << "no quest selected";
    Data::RaidQuestData quest;
    quest.raidQuestId = 12;
    // With a quest on record the same right button skips the quest list and goes to the quest
    // itself.
    Data::GameDataManager::sharedManager()->setRaidQuestGameData(&quest);
    EXPECT_EQ(c.quest, sceneAfterTap(two->getRightButton()));
  }
}

TEST_F(RaidResultCellsTest, TheTwoButtonsPassTheirSettersOn) {
  CCBPartsRaidCellResultTwoButtons* two = shown(CCBPartsRaidCellResultTwoButtons::createFromCCB());
  ASSERT_NE(nullptr, two);
  ASSERT_NE(nullptr, two->getRaidPoint());
  two->setRaidPoint(2);
  // Marks count from 0, so two points light marks 0 and 1, and mark 2 is the first dark one.
  EXPECT_TRUE(two->getRaidPoint()->getMark(1)->isVisible());
  EXPECT_FALSE(two->getRaidPoint()->getMark(2)->isVisible());
  two->setLeftButtonNecessaryPointLabel("1pt");
  two->setRightButtonNecessaryPointLabel("3pt");
  EXPECT_EQ("1pt", text(two->getLeftLabel()));
  EXPECT_EQ("3pt", text(two->getRightLabel()));
  two->setLeftButtonEnable(false);
  EXPECT_FALSE(two->getLeftButton()->isEnabled());
  EXPECT_TRUE(two->getRightButton()->isEnabled());
  two->setRightButtonVisible(false);
  // Hiding acts on the node around the right button and leaves the left side as it was.
  EXPECT_FALSE(two->getRightNode()->isVisible());
  EXPECT_TRUE(two->getLeftNode()->isVisible());
  two->setNewSpriteVisible(true);
  EXPECT_TRUE(two->getNewSprite()->isVisible());
}

TEST_F(RaidResultCellsTest, TheBeltAndTheTopButtonTitles) {
  CCBPartsRaidCellResultBelt* belt = shown(CCBPartsRaidCellResultBelt::createFromCCB());
  ASSERT_NE(nullptr, belt);
  belt->setText("ダメージランキング");
  EXPECT_EQ("ダメージランキング", text(belt->getLabel()));
  CCBPartsRaidCellEventTopButton* top = shown(CCBPartsRaidCellEventTopButton::createFromCCB());
  ASSERT_NE(nullptr, top);
  top->setButtonTitle("イベントTOPへ");
  EXPECT_EQ("イベントTOPへ", text(top->getLabel()));
  // The title was set just before with this label absent, so setButtonTitle has to cope with a
  // layout that holds no such label.
  EXPECT_EQ(nullptr, top->getBMLabel()) << "optional";
  top->setButtonEnable(false);
  EXPECT_FALSE(top->getButton()->isEnabled());
}

TEST_F(RaidResultCellsTest, ThePresentBoxButtonOpensThePresentBoxOnTheScene) {
  std::string failed;
  // SetUp wrote the cell layouts alone; the present box is opened by the tap, so the full set has
  // to be in the bundle before it.
  ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  CCBPartsRaidCellGetRewardButton* button = shown(CCBPartsRaidCellGetRewardButton::createFromCCB());
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(-100, button->getButton()->getTouchPriority());
  EXPECT_TRUE(popups().empty());
  testsupport::TouchSimulator().tap(button->getButton());
  ASSERT_EQ(1u, popups().size());
  EXPECT_NE(nullptr, dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(popups().front()));
}

TEST_F(RaidResultCellsTest, TheRaidPointLinesAreChainedWithoutGapsAndCentred) {
  CCBPartsContainerRaidPtGet* content = shown(CCBPartsContainerRaidPtGet::createFromCCB());
  ASSERT_NE(nullptr, content);
  // The values are damage, points gained, points before and total. They agree here, -3 + 8 = 5,
  // but the labels are expected to repeat them as given, even the negative one.
  content->setRaidPtGet({ 1200, 8, -3, 5 });
  EXPECT_EQ("1200", text(content->getDamageLabel()));
  EXPECT_EQ("8", text(content->getPointLabel()));
  EXPECT_EQ("-3", text(content->getBeforeLabel())) << "shown as it is";
  EXPECT_EQ("5", text(content->getTotalLabel()));

  // The width of a label follows from its text, so the neighbours must be placed after the numbers
  // are set. A label starts exactly where the one before it ends.
  EXPECT_FLOAT_EQ(right(content->getDamagePrefixLabel()), content->getDamageLabel()->getPositionX());
  EXPECT_FLOAT_EQ(right(content->getPointPrefixLabel()), content->getPointLabel()->getPositionX());
  EXPECT_FLOAT_EQ(right(content->getPointLabel()), content->getPointConcatLabel()->getPositionX());
  EXPECT_FLOAT_EQ(right(content->getBeforeLabel()), content->getArrowLabel()->getPositionX());
  EXPECT_FLOAT_EQ(right(content->getArrowLabel()), content->getTotalLabel()->getPositionX());
  const float middle = content->getContentSize().width / 2;
  for (CCNode* line : { content->getDamageLine(), content->getPointLine(), content->getChangeLine() }) {
    EXPECT_FLOAT_EQ(middle, line->getPositionX());
    // Position and anchor belong together: at the middle with an anchor of 0 the line would begin
    // at the centre instead of being centred on it.
    EXPECT_FLOAT_EQ(0.5f, line->getAnchorPoint().x);
  }
  // The chained line is as wide as its labels together.
  EXPECT_FLOAT_EQ(content->getBeforeLabel()->getContentSize().width + content->getArrowLabel()->getContentSize().width +
                      content->getTotalLabel()->getContentSize().width,
                  content->getChangeLine()->getContentSize().width);
}

TEST_F(RaidResultCellsTest, TheAchievementContentHasFourTitlesAndAChainedPointLine) {
  CCBPartsContainerRaidPtAchieve* content = shown(CCBPartsContainerRaidPtAchieve::createFromCCB());
  ASSERT_NE(nullptr, content);
  // The two flags are independent: circle chooses 個人 or サークル, and reverse chooses 討伐 or お助け.
  const struct {
    bool circle;
    bool reverse;
    const char* title;
  } titles[] = { { false, false, "個人討伐貢献pt報酬" },
                 { true, false, "サークル討伐貢献pt報酬" },
                 { false, true, "個人お助け貢献pt報酬" },
                 { true, true, "サークルお助け貢献pt報酬" } };
  for (const auto& c : titles) {
    content->setTitleTextType(c.circle, c.reverse);
    EXPECT_EQ(c.title, text(content->getTitleLabel()));
  }
  content->setAchievePoint(3000);
  EXPECT_EQ("3000", text(content->getPointLabel()));
  // The text behind the number follows its new width, and the line as a whole is centred again.
  EXPECT_FLOAT_EQ(right(content->getPointLabel()), content->getConcatLabel()->getPositionX());
  EXPECT_FLOAT_EQ(content->getContentSize().width / 2, content->getLine()->getPositionX());
}

TEST_F(RaidResultCellsTest, RaidPointMarksShowAtMostFiveAndTheButtonTellsTheDelegate) {
  struct Heard : CCBPartsRaidCellRaidPointDelegate {
    int count { 0 };
    void buttonClicked(CCBPartsRaidCellRaidPoint* /*cell*/) override { ++count; }
  } heard;
  CCBPartsRaidCellRaidPoint* marks = shown(CCBPartsRaidCellRaidPoint::createFromCCB());
  ASSERT_NE(nullptr, marks);
  const struct {
    int points;
    int shown;
  } cases[] = { { 0, 0 }, { 3, 3 }, { 5, 5 }, { 7, 5 }, { -1, 0 } };
  for (const auto& c : cases) {
    marks->setRaidPoint(c.points);
    for (int i = 0; i < CCBPartsRaidCellRaidPoint::kMarkCount; ++i) {
      // Mark i is lit while i is below the expected count: 3 points light marks 0, 1 and 2.
      EXPECT_EQ(i < c.shown, marks->getMark(i)->isVisible()) << c.points << " mark " << i;
    }
  }
  marks->setDelegate(&heard);
  // The point lies 40 to the right of and 10 above the place shown() gave the part, so moving that
  // place would make the tap miss.
  testsupport::TouchSimulator().tap(CCPoint(50, 110));
  EXPECT_EQ(1, heard.count);
}

}  // namespace
}  // namespace raidtest
