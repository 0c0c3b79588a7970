// @file The quest list's row, the event menu's content and the released-story content, read from the development layouts and driven by touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenuDelegate.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuest.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuestDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidStoryReleaseContainer.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

// The fixture stands in as the delegate of both the row and the menu. Its callbacks append a word
// and a tag to m_heard, so one vector comparison checks which button spoke, for which tag and in
// what order.
class RaidQuestSelectPartsTest : public RaidPartsTest,
                                 public CCBPartsCellRaidQuestDelegate,
                                 public CCBPartsProduceEventContainerMenuDelegate {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    // The layouts have to lie in the bundle before a test calls createFromCCB; m_files belongs to
    // the base, so the base SetUp runs first.
    for (const auto& layout : devlayouts::raidLayouts()) {
      layout.second.writeTo(m_files.bundle(), layout.first);
    }
  }
  void pressedQuestButton(CCBPartsCellRaidQuest* cell) override { m_heard.push_back("quest " + std::to_string(cell->getTag())); }
  void pressedQuestCheckButton(CCBPartsCellRaidQuest* cell) override {
    m_heard.push_back("check " + std::to_string(cell->getTag()));
  }
  void pressedMenuButton(int tag) override { m_heard.push_back("menu " + std::to_string(tag)); }

  template <class Part>
  Part* shown(Part* part) {
    // A failed load is passed on as null, so the test's own ASSERT_NE reports it instead of the
    // helper crashing.
    if (!part) return nullptr;
    part->setPosition(10, 100);
    scene()->addChild(part);
    testsupport::advanceFrames(1);
    return part;
  }

  std::vector<std::string> m_heard;
};

TEST_F(RaidQuestSelectPartsTest, ARowShowsItsQuestAndReportsItsTwoButtonsToItsDelegateOnly) {
  CCBPartsCellRaidQuest* cell = shown(CCBPartsCellRaidQuest::createFromCCB());
  ASSERT_NE(nullptr, cell);
  // The tag is what the callbacks put behind the word, hence "quest 3" and "check 3" below.
  cell->setTag(3);
  cell->setLabel("はじまりの廊下", 12, 7, 4);
  EXPECT_STREQ("はじまりの廊下", cell->getTitleLabel()->getString());
  EXPECT_STREQ("12", cell->getQuestPointLabel()->getString());
  EXPECT_STREQ("7", cell->getExpLabel()->getString());
  EXPECT_STREQ("4", cell->getBossLabel()->getString());

  // One setter governs both the check button and its icon; the two must not drift apart.
  cell->setVisibleCheckButton(false);
  EXPECT_FALSE(cell->getCheckButton()->isVisible());
  EXPECT_FALSE(cell->getCheckIcon()->isVisible());
  // Without a delegate a press tells no one.
  testsupport::TouchSimulator().tap(cell->getQuestButton());
  EXPECT_TRUE(m_heard.empty());

  cell->setDelegate(this);
  testsupport::TouchSimulator().tap(cell->getQuestButton());
  cell->setVisibleCheckButton(true);
  // The next tap on the disabled quest button must add nothing, so the single "quest 3" in the
  // result comes from the tap made just after setDelegate.
  cell->setQuestButtonEnabled(false);
  EXPECT_TRUE(cell->getCheckIcon()->isVisible());
  testsupport::TouchSimulator().tap(cell->getQuestButton());
  testsupport::TouchSimulator().tap(cell->getCheckButton());
  EXPECT_EQ((std::vector<std::string> { "quest 3", "check 3" }), m_heard);
}

TEST_F(RaidQuestSelectPartsTest, TheRescueRowIsTheSameClassFromItsOwnLayout) {
  EXPECT_NE(nullptr, CCBPartsCellRaidQuest::createFromCCB(CCBPartsCellRaidQuest::kReverseLayoutName));
}

TEST_F(RaidQuestSelectPartsTest, TheMenuReportsTheTagOfEachOfItsFourButtons) {
  CCBPartsProduceEventContainerMenu* menu = shown(CCBPartsProduceEventContainerMenu::createFromCCB());
  ASSERT_NE(nullptr, menu);
  menu->setDelegate(this);
  // The slots are tapped out of order, so a menu that counted presses instead of reading the
  // pressed button's tag would fail.
  for (int slot : { 3, 0, 2, 1 }) {
    ASSERT_NE(nullptr, menu->getButton(slot));
    testsupport::TouchSimulator().tap(menu->getButton(slot));
  }
  EXPECT_EQ((std::vector<std::string> { "menu 3", "menu 0", "menu 2", "menu 1" }), m_heard);
  // Slots run from 0 to 3; one past the end gives null.
  EXPECT_EQ(nullptr, menu->getButton(4));
}

TEST_F(RaidQuestSelectPartsTest, TheReleasedStorySaysWhichGoalReleasedIt) {
  struct Case {
    int bosses;
    bool reverse;
    const char* text;
  };
  // With 0 bosses the text names no count and the reverse flag makes no difference. With 3 the
  // flag chooses between the two wordings.
  const Case cases[] = {
    { 0, false, "廊下クエスト達成！" },
    { 0, true, "廊下クエスト達成！" },
    { 3, false, "廊下クエスト討伐数3達成！" },
    { 3, true, "廊下クエストクリア数3達成！" },
  };
  CCBPartsRaidStoryReleaseContainer* content = shown(CCBPartsRaidStoryReleaseContainer::createFromCCB());
  ASSERT_NE(nullptr, content);
  // The same content takes all the cases in turn, so a new text must fully replace the one before.
  for (const Case& c : cases) {
    content->setReleaseText("廊下", c.bosses, c.reverse);
    EXPECT_EQ(c.text, content->getText());
  }
}

}  // namespace
}  // namespace raidtest
