// @file The school-map mission panel: its sections laid out from the bottom up for each popup
// type, the reward texts, the empty-list texts, and the popup factory that opens it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionConditionDelegate.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsPopupMissionContainer.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupFeature.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupMasterTestKit.h"

namespace panelstest {
namespace {

using popupstest::PopupMasterTest;
using testsupport::LayoutNode;

// These heights are written into the fixture layouts and summed again in the expected positions,
// so a change here moves both sides together.
constexpr float kNameHeight = 30;
constexpr float kLimitHeight = 25;
constexpr float kNotDataHeight = 40;
// SetUp gives the "_002" belt images this height; a section with cells adds it, plus 3 points,
// above them.
constexpr float kTitleHeight = 20;  // the section belt image
constexpr float kConditionCellHeight = 40;
// The reward and appearance cells size themselves: one short line keeps their least height.
constexpr float kRewardCellHeight = 60;
constexpr float kAppearanceCellHeight = 60;

// Binds a node to the layout's root by name; the panel and its cells find their children through
// these names.
LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// A placeholder text and a font size give the label a measurable height. The clear popup stacks
// the mission type label by that height, so it must not be zero.
LayoutNode label(const std::string& name) {
  LayoutNode node = member("CCLabelTTF", name);
  node.propText("string", "-").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return node;
}

// A container as wide as the panel. The sections made with a height of 10 are the ones the panel
// resizes around their cells; name, limit and empty-text sections keep the height given here.
LayoutNode section(const std::string& name, float height) {
  LayoutNode node = member("CCNode", name);
  node.contentSize(270, height);
  return node;
}

// All sections in one layout, as the panel shows or hides them by popup type. The root's height of
// 400 is a start value: the panel sets its own height from what it stacked, down to 0 for the list
// type.
LayoutNode panelLayout() {
  LayoutNode root("CCBPartsPopupMissionContainer");
  root.contentSize(270, 400)
      .child(section("ccbNodeMissionName", kNameHeight)
                 .child(member("CCSprite", "ccbSpriteMissionName"))
                 .child(label("ccbLabelMissionName")))
      .child(label("ccbLabelMissionType"))
      .child(member("CCSprite", "ccbSpriteMissionTypeBg"))
      .child(section("ccbNodeCondition", 10).child(member("CCSprite", "ccbSpriteCondition")).child(label("ccbLabelCondition")))
      .child(section("ccbNodeReward", 10)
                 .child(member("CCSprite", "ccbSpriteReward"))
                 .child(label("ccbLabelReward"))
                 .child(label("ccbLabelPresent")))
      .child(section("ccbNodeLimitTime", kLimitHeight).child(label("ccbLabelLimitTime")))
      .child(section("ccbNodeAppearance", 10)
                 .child(member("CCSprite", "ccbSpriteAppearance"))
                 .child(label("ccbLabelAppearance")))
      .child(section("ccbNodeNotData", kNotDataHeight)
                 .child(member("CCSprite", "ccbSpriteNotDataBg"))
                 .child(label("ccbLabelNotData")));
  // The three list rows differ by a suffix counted from 1, such as "ccbLabelList2".
  for (int row = 1; row <= 3; ++row) {
    const std::string n = std::to_string(row);
    root.child(section("ccbNodeList" + n, 50).child(member("CCSprite", "ccbSpriteListBg" + n)).child(label("ccbLabelList" + n)));
  }
  return root;
}

// A cell of fixed height with its labels. The panel stacks cells by this height, so the condition
// cells lie 40 + 3 points apart.
LayoutNode cellLayout(const std::string& className, float height, const std::vector<std::string>& labels) {
  LayoutNode root(className);
  root.contentSize(250, height);
  for (const std::string& name : labels) root.child(label(name));
  return root;
}

// A cell of text lines with their bullets on a nine-slice background.
LayoutNode linesCellLayout(const std::string& className, int lines) {
  LayoutNode root(className);
  LayoutNode background = member("CCScale9Sprite", "ccbSpriteBg");
  // The background starts at 40 points, less than the 60 the tests expect of a filled cell, so the
  // cell's own sizing shows in the sums.
  background.propSize("preferedSize", 250, 40, kCCBSizeTypeAbsolute);
  root.contentSize(250, 40).child(background);
  for (int n = 1; n <= lines; ++n) {
    // A width of 220 with a height of 0 lets the text wrap and take the height it needs, which the
    // cell can then measure.
    root.child(label("ccbLabel" + std::to_string(n)).propSize("dimensions", 220, 0, kCCBSizeTypeAbsolute))
        .child(label("ccbLabelPoint" + std::to_string(n)));
  }
  return root;
}

// With "%s" as the type text, the cell's label is expected to equal the description unchanged.
SchoolMapMissionConditionData condition(int id, const char* text, int progress, int progress2) {
  SchoolMapMissionConditionData made;
  made.conditionId = id;
  made.typeText = "%s";
  made.description = text;
  made.progress = progress;
  made.progress2 = progress2;
  return made;
}

// Builds a mission with one reward, one appearance and the requested number of conditions. That
// number may not exceed five, the size of the text array. A limitTime of -1 means no limit. The
// appearance is there for each type, so a test can tell whether the panel leaves it out.
SchoolMapMissionData mission(kSCHOOL_MAP_MISSION_TYPE type, int limitTime, int conditions) {
  SchoolMapMissionData made;
  made.missionId = 12;
  made.missionType = type;
  made.name = "図書館で調べもの";
  made.limitTime = limitTime;
  made.rewards.push_back({ 2, "ゴールド", 500 });
  const char* texts[] = { "本を読む", "呪文を唱える", "寮へ帰る", "四", "五" };
  // Ids count from 1 while the progress equals the index, so the third condition has id 3 and
  // progress 2.
  for (int i = 0; i < conditions; ++i) made.conditions.push_back(condition(i + 1, texts[i], i, 3));
  made.appearances.push_back({ 13, "屋上の約束" });
  return made;
}

// Empty because the test compares its address alone; the interface has nothing that must be
// overridden.
class ConditionLog : public CCBPartsCellSchoolMapMissionConditionDelegate {};

class MissionContainerTest : public PopupMasterTest {
 protected:
  // Writes the images and layouts the panel loads by name, then creates the master tables empty. A
  // lookup therefore finds no row until a test inserts one.
  void SetUp() override {
    PopupMasterTest::SetUp();
    // Two belts for each mission type: "_001" has the size of the name section, and "_002" fixes
    // the title height that the section sums rely on.
    for (const char* type : { "main", "chara", "event", "daily" }) {
      writeImage(std::string("ui_schoolmap_mission_belt_") + type + "_001.png", 270, 30);
      writeImage(std::string("ui_schoolmap_mission_belt_") + type + "_002.png", 250, static_cast<int>(kTitleHeight));
    }
    writeLayout("CCBPartsPopupMissionContainer", panelLayout());
    writeLayout("CCBPartsCellSchoolMapMissionCondition",
                cellLayout("CCBPartsCellSchoolMapMissionCondition", kConditionCellHeight,
                           { "ccbLabelCondition", "ccbLabelProgressMax" }));
    // The reward cell has five text lines and the appearance cell six; the labels and bullets are
    // numbered from 1.
    writeLayout("CCBPartsCellSchoolMapMissionReward", linesCellLayout("CCBPartsCellSchoolMapMissionReward", 5));
    writeLayout("CCBPartsCellSchoolMapMissionAppearance", linesCellLayout("CCBPartsCellSchoolMapMissionAppearance", 6));
    createTable(Data::MasterRowLayout<MConsumeItem>::get());
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
  }
  // Clears the school data through a temporary object: the rows are shared between instances, so
  // what one test stores would otherwise be seen by the next.
  void TearDown() override {
    Data::SchoolDataWork().clearUserData();
    PopupMasterTest::TearDown();
  }
  // Loads a fresh panel into the scene. A failed load is recorded without ending the test and
  // returns null, so callers assert before they use the panel.
  CCBPartsPopupMissionContainer* readPanel() {
    auto* panel = dynamic_cast<CCBPartsPopupMissionContainer*>(Util::loadCustomParts(
        "CCBPartsPopupMissionContainer", CCBPartsPopupMissionContainerBuilderLoader::loader()));
    EXPECT_NE(nullptr, panel);
    if (panel) scene()->addChild(panel);
    return panel;
  }
  // The section also holds its title sprite and label, so the cells are picked out by type. A node
  // without children may have no array, which the loop condition allows for.
  static std::vector<CCBPartsCellSchoolMapMissionCondition*> conditionCells(CCNode* section) {
    std::vector<CCBPartsCellSchoolMapMissionCondition*> cells;
    CCArray* children = section->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsCellSchoolMapMissionCondition*>(children->objectAtIndex(i))) {
        cells.push_back(cell);
      }
    }
    return cells;
  }
};

// A section's height as the panel gives it: one cell under the section title.
constexpr float singleCellSection(float cellHeight) { return cellHeight + kTitleHeight + 3; }

TEST_F(MissionContainerTest, DetailTypesStackRewardsConditionsLimitAndNameFromTheBottom) {
  struct Case {
    eSCHOOL_MAP_MISSION_POPUP_TYPE popupType;
    int limitTime;
  };
  // One run with a limit and one without, through two popup types that share the same order of
  // sections.
  for (const Case& c : { Case { eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL, 1800 }, Case { eSCHOOL_MAP_MISSION_POPUP_TYPE_PROGRESS, -1 } }) {
    SCOPED_TRACE(c.popupType);
    CCBPartsPopupMissionContainer* panel = readPanel();
    ASSERT_NE(nullptr, panel);
    const SchoolMapMissionData data = mission(kSCHOOL_MAP_MISSION_TYPE_EVENT, c.limitTime, 3);
    // The type passed here disagrees with the one in the data on purpose of the label check below,
    // which must show the event text.
    panel->setData(&data, c.popupType, kSCHOOL_MAP_MISSION_TYPE_DAILY);

    // 60 for the cell, 20 for the title and 3 for the gap: 83.
    const float rewards = singleCellSection(kRewardCellHeight);
    EXPECT_TRUE(panel->getNodeReward()->isVisible());
    EXPECT_FLOAT_EQ(0, panel->getNodeReward()->getPositionY());
    EXPECT_FLOAT_EQ(rewards, panel->getNodeReward()->getContentSize().height);

    // Sections are 7 points apart, so the conditions begin at 83 + 7 = 90.
    const float conditionsY = rewards + 7;
    // Three cells of 40 + 3 points plus the title's 20 + 3 make 152.
    const float conditions = 3 * (kConditionCellHeight + 3) + kTitleHeight + 3;
    EXPECT_TRUE(panel->getNodeCondition()->isVisible());
    EXPECT_FLOAT_EQ(conditionsY, panel->getNodeCondition()->getPositionY());
    EXPECT_FLOAT_EQ(conditions, panel->getNodeCondition()->getContentSize().height);

    // The running y of the next section: 90 + 152 + 7 = 249.
    float cursor = conditionsY + conditions + 7;
    EXPECT_EQ(c.limitTime != -1, panel->getNodeLimitTime()->isVisible()) << "no limit section without a time limit";
    if (c.limitTime != -1) {
      EXPECT_FLOAT_EQ(cursor, panel->getNodeLimitTime()->getPositionY());
      // The limit is given in seconds and shown in minutes: 1800 / 60 = 30.
      EXPECT_STREQ("制限時間 30分", panel->getLabelLimitTime()->getString());
      // The cursor moves when the section is visible, from 249 to 281; without a limit the name
      // slides down into its place and leaves no hole.
      cursor += kLimitHeight + 7;
    }
    EXPECT_TRUE(panel->getNodeMissionName()->isVisible());
    EXPECT_FLOAT_EQ(cursor, panel->getNodeMissionName()->getPositionY());
    EXPECT_STREQ("図書館で調べもの", panel->getLabelMissionName()->getString());
    // Hidden in these popup types, although its text is still filled in, as the last check of the
    // loop shows.
    EXPECT_FALSE(panel->getLabelMissionType()->isVisible());
    EXPECT_FALSE(panel->getNodeAppearance()->isVisible());
    EXPECT_FALSE(panel->getNodeNotData()->isVisible());
    // With a limit 281 + 30 + 3 = 314, without one 249 + 30 + 3 = 282.
    EXPECT_FLOAT_EQ(cursor + kNameHeight + 3, panel->getContentSize().height) << "the panel sizes itself";
    EXPECT_STREQ("イベント", panel->getLabelMissionType()->getString()) << "the data's own type";
    // Takes this panel out of the scene before the next case loads its own.
    panel->removeFromParent();
  }
}

TEST_F(MissionContainerTest, ConditionsAreListedFirstOnTopThreePointsApart) {
  CCBPartsPopupMissionContainer* panel = readPanel();
  ASSERT_NE(nullptr, panel);
  const SchoolMapMissionData data = mission(kSCHOOL_MAP_MISSION_TYPE_MAIN, -1, 3);
  panel->setData(&data, eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL, kSCHOOL_MAP_MISSION_TYPE_MAIN);
  // The same data once more: cells left from the first fill would make six instead of three.
  panel->setData(&data, eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL, kSCHOOL_MAP_MISSION_TYPE_MAIN);
  std::vector<CCBPartsCellSchoolMapMissionCondition*> cells = conditionCells(panel->getNodeCondition());
  ASSERT_EQ(3u, cells.size()) << "a second fill replaces the cells";
  for (CCBPartsCellSchoolMapMissionCondition* cell : cells) {
    // The tag carries the condition's index, so the check does not depend on the order of the
    // children.
    const int index = cell->getTag();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    // Positions count up from the bottom, so the first condition is highest: index 0 lies at 2 *
    // 43 = 86 and index 2 at 0.
    EXPECT_FLOAT_EQ((2 - index) * (kConditionCellHeight + 3), cell->getPositionY());
    EXPECT_EQ(data.conditions[index].description, cell->getLabelCondition()->getString());
    // The label shows the progress value itself with a full-width percent sign, not its share of
    // progress2: progress 2 of 3 reads "2％".
    EXPECT_EQ(std::to_string(index) + "％", cell->getLabelProgressMax()->getString());
  }
  ConditionLog log;
  // Set after the fill, the delegate must still reach the cells that already exist.
  panel->setMissionConditionDelegate(&log);
  for (CCBPartsCellSchoolMapMissionCondition* cell : cells) EXPECT_EQ(&log, cell->getDelegate());
}

// From the bottom up: appearances, rewards, type label, name. Both missions carry an appearance,
// but the section is shown for the character mission alone, so the main mission's rewards start at
// 0.
TEST_F(MissionContainerTest, ClearTypeStacksAppearancesOfCharacterMissionsRewardsTypeAndName) {
  for (kSCHOOL_MAP_MISSION_TYPE type : { kSCHOOL_MAP_MISSION_TYPE_CHARA, kSCHOOL_MAP_MISSION_TYPE_MAIN }) {
    SCOPED_TRACE(type);
    CCBPartsPopupMissionContainer* panel = readPanel();
    ASSERT_NE(nullptr, panel);
    const SchoolMapMissionData data = mission(type, 600, 2);
    panel->setData(&data, eSCHOOL_MAP_MISSION_POPUP_TYPE_CLEAR, kSCHOOL_MAP_MISSION_TYPE_DAILY);
    float cursor = 0;
    const bool character = type == kSCHOOL_MAP_MISSION_TYPE_CHARA;
    EXPECT_EQ(character, panel->getNodeAppearance()->isVisible());
    if (character) {
      EXPECT_FLOAT_EQ(0, panel->getNodeAppearance()->getPositionY());
      // 60 + 20 + 3, then the gap of 7: the rewards of a character mission start at 90.
      cursor += singleCellSection(kAppearanceCellHeight) + 7;
    }
    EXPECT_FLOAT_EQ(cursor, panel->getNodeReward()->getPositionY());
    // The type label comes to 90 + 83 + 7 = 180 for a character mission and to 90 for a main one.
    cursor += singleCellSection(kRewardCellHeight) + 7;
    EXPECT_TRUE(panel->getLabelMissionType()->isVisible());
    EXPECT_FLOAT_EQ(cursor, panel->getLabelMissionType()->getPositionY());
    EXPECT_STREQ(character ? "キャラ" : "メイン", panel->getLabelMissionType()->getString());
    // The label's height depends on the font, so it is measured here instead of being a constant.
    cursor += panel->getLabelMissionType()->getContentSize().height + 7;
    EXPECT_FLOAT_EQ(cursor, panel->getNodeMissionName()->getPositionY());
    EXPECT_FALSE(panel->getNodeCondition()->isVisible());
    EXPECT_FALSE(panel->getNodeLimitTime()->isVisible()) << "the clear popup shows no limit";
    EXPECT_FLOAT_EQ(cursor + kNameHeight + 3, panel->getContentSize().height);
    panel->removeFromParent();
  }
}

TEST_F(MissionContainerTest, EmptyTypeShowsTheMissionTypesTextAndTheListTypeNothing) {
  struct Case {
    kSCHOOL_MAP_MISSION_TYPE type;
    const char* text;
    const char* belt;
  };
  const Case cases[] = {
    { kSCHOOL_MAP_MISSION_TYPE_MAIN, "・メインミッションの続きは今後追加予定です", "メイン" },
    { kSCHOOL_MAP_MISSION_TYPE_CHARA, "・進行中のミッションはありません", "キャラ" },
    { kSCHOOL_MAP_MISSION_TYPE_EVENT, "・進行中のミッションはありません", "イベント" },
    { kSCHOOL_MAP_MISSION_TYPE_DAILY, "・本日の課題は全て終了しました", "デイリー" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CCBPartsPopupMissionContainer* panel = readPanel();
    ASSERT_NE(nullptr, panel);
    // Without a mission there is no type in the data, so the argument chooses both the text and
    // the belt.
    panel->setData(nullptr, eSCHOOL_MAP_MISSION_POPUP_TYPE_NOT_DATA, c.type);
    EXPECT_TRUE(panel->getNodeNotData()->isVisible());
    EXPECT_STREQ(c.text, panel->getLabelNotData()->getString());
    EXPECT_STREQ(c.belt, panel->getLabelMissionType()->getString());
    EXPECT_FALSE(panel->getNodeMissionName()->isVisible());
    EXPECT_FALSE(panel->getNodeReward()->isVisible());
    // The section's 40 points plus the closing 3 give 43.
    float height = kNotDataHeight + 3;
    // For the character type half of the text's height is taken off: a label 16 points high would
    // leave 43 - 8 = 35.
    if (c.type == kSCHOOL_MAP_MISSION_TYPE_CHARA) height -= panel->getLabelNotData()->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(height, panel->getContentSize().height);

    panel->updateListMissionBeltSprite(2, c.type);
    EXPECT_STREQ(c.belt, panel->getLabelList(2)->getString());
    // Filled again on the same panel, so the section shown by the previous fill has to be hidden
    // and the height has to fall to 0.
    panel->setData(nullptr, eSCHOOL_MAP_MISSION_POPUP_TYPE_LIST, c.type);
    EXPECT_FALSE(panel->getNodeNotData()->isVisible()) << "the list layout fills no section";
    EXPECT_FLOAT_EQ(0, panel->getContentSize().height);
    panel->removeFromParent();
  }
}

// A detail popup with a null mission falls back to the empty text of the passed type. The logged
// line names the popup type by its number, which is 0 for the detail type.
TEST_F(MissionContainerTest, DetailWithoutAMissionShowsTheEmptyTextWithALoggedLine) {
  CCBPartsPopupMissionContainer* panel = readPanel();
  ASSERT_NE(nullptr, panel);
  panel->setData(nullptr, eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL, kSCHOOL_MAP_MISSION_TYPE_DAILY);
  EXPECT_EQ(1u, logLinesContaining("popup type 0 without a mission"));
  EXPECT_STREQ("・本日の課題は全て終了しました", panel->getLabelNotData()->getString());
  EXPECT_FALSE(panel->getNodeMissionName()->isVisible());
}

TEST_F(MissionContainerTest, RewardKindsGiveNamesAndFixedTextsOrLogTheirLine) {
  insertRow("MConsumeItem", { { "itemId", "7" }, { "name", "魔法の鍵" } });
  insertRow("MCard", { { "cardId", "100" } });
  // Card 101 gets no evolution row, while card 200 has no card row at all; the two failures must
  // log different lines.
  insertRow("MCard", { { "cardId", "101" } });
  // The row for limit break 1 is inserted before the one for 0. The name must come from count 0,
  // so taking the first row found would fail the test.
  insertRow("MCardEvolution", { { "cardId", "100" }, { "limitBreakCount", "1" }, { "name", "上級魔女" } });
  insertRow("MCardEvolution", { { "cardId", "100" }, { "limitBreakCount", "0" }, { "name", "見習い魔女" } });
  struct Case {
    int rewardType;
    int rewardId;
    int kind;  // -1: none, with the logged line
    const char* text;
  };
  // Types 1 and 2 look up a name by id. Types 10 to 16 have fixed texts, need no id, and give a
  // kind of the type minus 8, so 13 becomes 5. The rest must fail, each with its own line.
  const Case cases[] = {
    { 1, 7, 0, "魔法の鍵" },
    { 2, 100, 1, "見習い魔女" },
    { 10, 0, 2, "ゴールド" },
    { 11, 0, 3, "コイン" },
    { 12, 0, 4, "引換券" },
    { 13, 0, 5, "ガチャポイント" },
    { 14, 0, 6, "キズナポイント" },
    { 15, 0, 7, "クエストポイント" },
    { 16, 0, 8, "バトルポイント" },
    { 3, 0, -1, "Assert failed: !!![rewardType = 3] Data Noting!!!" },
    { 1, 8, -1, "Assert failed: !!![itemId = 8] MConsumeItemData Noting!!!" },
    { 2, 200, -1, "Assert failed: !!![rewardData->rewardId = 200] cardData Noting!!!" },
    { 2, 101, -1, "Assert failed: !!![cardId = 101] MCardEvolution Noting!!!" },
  };
  for (const Case& c : cases) {
    // Packs type and id into one number for the failure message: type 2 with id 101 reads 2101.
    SCOPED_TRACE(c.rewardType * 1000 + c.rewardId);
    // Starts the log afresh, so the count of one line below belongs to this case.
    engine::LogRecorder::getInstance()->clear();
    SchoolMapMissionRewardData shown;
    const bool found = CCBPartsPopupMissionContainer::getSchoolMapMissionRewardData(
        Work::SchoolMapReward { c.rewardType, c.rewardId, 4 }, &shown);
    EXPECT_EQ(c.kind >= 0, found);
    // A failed lookup must leave the kind at -1 and the text empty, not half filled.
    EXPECT_EQ(c.kind, shown.kind);
    if (c.kind >= 0) {
      EXPECT_EQ(c.text, shown.text);
      EXPECT_EQ(4, shown.count);
    } else {
      EXPECT_EQ(1u, logLinesContaining(c.text));
      EXPECT_TRUE(shown.text.empty());
    }
  }
  // A null result pointer is answered with false.
  EXPECT_FALSE(CCBPartsPopupMissionContainer::getSchoolMapMissionRewardData(Work::SchoolMapReward {}, nullptr));
}

// Stores the rows of one character mission, has the panel build its record from them by id, and
// checks the joins: rewards by mission type and id, condition texts and progress by condition id,
// occurrence conditions with the names of their main missions.
TEST_F(MissionContainerTest, CharacterMissionRecordIsBuiltFromTheLocalData) {
  insertRow("MConsumeItem", { { "itemId", "7" }, { "name", "魔法の鍵" } });
  Data::SchoolDataWork school;
  MCharacterMission master;
  master.characterMissionId = 40;
  std::snprintf(master.missionName, sizeof(master.missionName), "%s", "中庭の噂");
  // Zero seconds stands for no limit here and must come out as -1, the value that hides the limit
  // section.
  master.limitSeconds = 0;
  school.setMCharacterMission(master);
  MMissionReward reward;
  reward.missionType = 2;
  reward.missionId = 40;
  reward.rewardType = 1;
  reward.rewardId = 7;
  reward.count = 3;
  school.setMMissionReward(reward);
  // The object is reused, so mission id 40, reward id 7 and count 3 stay as above. Only the
  // mission type separates this row from the wanted one.
  reward.missionType = 1;  // a main mission's reward: not this mission's
  reward.rewardType = 10;
  school.setMMissionReward(reward);
  MMissionConditionType type;
  type.missionConditionType = 5;
  std::snprintf(type.conditionText, sizeof(type.conditionText), "%s", "会話");
  school.setMMissionConditionType(type);
  // Both conditions share type 5, whose text they must get; their own values "条件1" and "条件2" serve
  // as descriptions.
  for (int id : { 1, 2 }) {
    MCharacterMissionClearCondition row;
    row.characterMissionId = 40;
    row.characterMissionClearConditionId = id;
    row.missionConditionType = 5;
    std::snprintf(row.value, sizeof(row.value), "条件%d", id);
    school.setMCharacterMissionClearCondition(row);
  }
  IUserCharacterMissionDetail detail;
  // Progress is stored per user, so the row must carry the current user's id to be found.
  detail.userId = Work::MyUserWork::getUserId();
  detail.characterMissionId = 40;
  detail.characterMissionClearConditionId = 2;
  detail.progress = 6;
  // The cleared flag is expected back as progress2, next to the progress of 6.
  detail.clearFlg = 1;
  school.setIUserCharacterMissionDetail(detail);
  // Occurrence conditions in id order: a known main mission, then one the master data lacks.
  for (int id : { 2, 1 }) {
    MCharacterMissionOccurrenceCondition occurrence;
    occurrence.characterMissionId = 40;
    occurrence.characterMissionOccurrenceConditionId = id;
    // Gives mission ids 91 and then 90, since the loop runs backwards; the record must list 90
    // first.
    occurrence.occurrenceConditionMissionId = 89 + id;
    school.setMCharacterMissionOccurrenceCondition(occurrence);
  }
  MMainMission mainMission;
  mainMission.mainMissionId = 90;
  std::snprintf(mainMission.missionName, sizeof(mainMission.missionName), "%s", "入学式");
  school.setMMainMission(mainMission);
  Work::Mission given;
  Work::MissionProgress progress;
  // Supplies a text for condition 1 alone. That text replaces the row's "条件1", while condition 2
  // falls back to its row.
  progress.missionConditionId = 1;
  std::snprintf(progress.viewValue, sizeof(progress.viewValue), "%s", "友達と話す");
  given.missionProgressList.push_back(progress);

  CCBPartsPopupMissionContainer* panel = readPanel();
  ASSERT_NE(nullptr, panel);
  // The main type passed here must not win: the record is that of a character mission.
  panel->setDataByMissionId(40, given, eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL, kSCHOOL_MAP_MISSION_TYPE_MAIN);
  const SchoolMapMissionData* data = panel->getData();
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(40, data->missionId);
  EXPECT_EQ(kSCHOOL_MAP_MISSION_TYPE_CHARA, data->missionType);
  EXPECT_EQ("中庭の噂", data->name);
  EXPECT_EQ(-1, data->limitTime);
  ASSERT_EQ(1u, data->rewards.size());
  EXPECT_EQ("魔法の鍵", data->rewards[0].text);
  EXPECT_EQ(3, data->rewards[0].count);
  ASSERT_EQ(2u, data->conditions.size());
  EXPECT_EQ("友達と話す", data->conditions[0].description) << "the given mission's text";
  EXPECT_EQ("条件2", data->conditions[1].description) << "the row's own text";
  EXPECT_EQ("会話", data->conditions[1].typeText);
  EXPECT_EQ(6, data->conditions[1].progress);
  EXPECT_EQ(1, data->conditions[1].progress2);
  EXPECT_FALSE(panel->getNodeLimitTime()->isVisible());
  ASSERT_EQ(2u, data->appearances.size());
  EXPECT_EQ(90, data->appearances[0].missionId);
  EXPECT_EQ("入学式", data->appearances[0].name);
  // A main mission without a master row stays in the list with an empty name instead of being
  // dropped.
  EXPECT_EQ(91, data->appearances[1].missionId);
  EXPECT_EQ("", data->appearances[1].name);

  // Id 41 has no row: the failure is logged once and the panel, filled a moment ago, changes over
  // to the empty text.
  panel->setDataByMissionId(41, given, eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL, kSCHOOL_MAP_MISSION_TYPE_CHARA);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: !!![missionId = 41] MCharacterMission Noting!!!"));
  EXPECT_TRUE(panel->getNodeNotData()->isVisible());
}

TEST_F(MissionContainerTest, PopupFactoriesOpenThePanelOfTheirKind) {
  // The popup feature is registered first, as the factory needs the mission panel to be known
  // before it can open it.
  PopupFeature::registerFeature();
  ASSERT_TRUE(PopupPanels::has(PopupPanels::kMissionContainer));
  CCBPartsPopupMaster* popup = PopupUtil::schoolmapMissionPopupEx(4, kSCHOOL_MAP_MISSION_TYPE_DAILY, nullptr);
  ASSERT_NE(nullptr, popup);
  // The popup owns the frame and the mission panel is its container, so the kind is checked by a
  // cast.
  auto* panel = dynamic_cast<CCBPartsPopupMissionContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, panel);
  // With 4 and no mission, the factory must give the panel for missing data, carrying the daily
  // text.
  EXPECT_EQ(eSCHOOL_MAP_MISSION_POPUP_TYPE_NOT_DATA, panel->getPopupType());
  EXPECT_STREQ("・本日の課題は全て終了しました", panel->getLabelNotData()->getString());
}

}  // namespace
}  // namespace panelstest
