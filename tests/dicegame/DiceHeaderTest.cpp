// @file The dice board's header over a fixture layout: the gauge counting gains in frame by frame and carrying into the next level with "LevelUp", the largest level answering at once, a missing level row, the unspent points, the map name and the card icon only when present.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceHeader.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceHeaderDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/dicegame/RaiseRows.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::documentMember;
using testsupport::LayoutNode;

// Stands in for the board as the header's delegate. Button presses go into `calls` as text and
// finished gauge runs into `ends` as (level, total) pairs, in the order they arrive. The tests
// compare whole vectors, so a call that is missing, repeated or out of order fails.
class Recorder : public CCBPartsDiceHeaderDelegate {
 public:
  void diceHeaderMenuBtnClicked() override { calls.push_back("menu"); }
  void diceHeaderRaiseCardBtnClicked() override { calls.push_back("raise"); }
  void diceHeaderRaiseCardIconBtnClicked(int cardId, int limitbreakCount) override {
    calls.push_back("icon " + std::to_string(cardId) + " " + std::to_string(limitbreakCount));
  }
  void endRaiseExpGaugeUpdate(int level, int totalExp) override { ends.emplace_back(level, totalExp); }
  std::vector<std::string> calls;
  std::vector<std::pair<int, int>> ends;
};

// Gives an empty string for a null manager and when no sequence runs, because building a
// std::string from a null pointer is undefined. The comparison with the timeline name then simply
// fails.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Level 2 needs 100 from level 1, level 3 needs 150 from level 2; level 3 is the largest.
class DiceHeaderTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    // The table has to exist before the rows go in. A row holds the points needed to reach its
    // level from the one below, so level 1 needs 0 and reaching level 3 takes 100 + 150 = 250 in
    // total.
    testsupport::createMasterTable<MRaiseLevel>();
    dicetest::insertRaiseLevel(1, 0);
    dicetest::insertRaiseLevel(2, 100);
    dicetest::insertRaiseLevel(3, 150);
    // The layout's own icon is 30 by 30, a size that the icon test can tell apart from its 44 by
    // 44 replacement.
    writeImage("icon_layout.png", 30, 30);
    LayoutNode root(CCBPartsDiceHeader::kLayout);
    root.contentSize(320, 80)
        .child(documentMember("CCSprite", "ccbSpriteRaiseCardIcon_").propSpriteFrame("displayFrame", "", "icon_layout.png"))
        .child(documentMember("CCLabelTTF", "ccbLabelRaiseCardLevel_"))
        .child(documentMember("CCBPartsGauge", "ccbPartsGaugeDice_"))
        .child(documentMember("CCNode", "ccbNodeRestRaisePoint_")
                   .child(documentMember("CCLabelTTF", "ccbLabelRaiseCardRestPoint_")))
        .child(documentMember("CCNode", "ccbNodeMapName_").child(documentMember("CCLabelTTF", "ccbLabelMapName_")))
        .child(button("menuBtnClicked:", 1, 40))
        .child(button("raiseCardBtnClicked:", 2, 120))
        .child(button("raiseCardIconBtnClicked:", 3, 200));
    testsupport::LayoutBuilder builder;
    // The level-up timeline lasts half a second, so the test that carries into level 2 can still
    // find it running a few frames after it starts.
    builder.sequence(CCBPartsDiceHeader::kLevelUpTimeline, 0.5f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceHeader::kLayout) + ".ccbi");
  }

  // The target is the document root, so the selector is looked up on the header itself. Buttons
  // are 60 wide and placed 80 apart, which leaves 20 points between them and lets a tap reach one
  // button alone.
  static LayoutNode button(const char* selector, int tag, float x) {
    LayoutNode made("CCControlButton");
    made.position(x, 40).contentSize(60, 40).tag(tag).propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot,
                                                                        CCControlEventTouchUpInside);
    return made;
  }

  // Uses EXPECT and a null return because ASSERT cannot be used in a function that returns a
  // value. Callers therefore have to assert on the result before using it.
  CCBPartsDiceHeader* open(int level, int totalExp) {
    CCBPartsDiceHeader* header = CCBPartsDiceHeader::createFromCCB();
    EXPECT_NE(nullptr, header);
    if (!header) return nullptr;
    scene()->addChild(header);
    header->setDelegate(&m_recorder);
    // The maximum goes in before the level, so level 3 is already known as the largest when its
    // gauge is filled. No row exists for a level 4.
    header->setRaiseLevelMax(3);
    header->setRaiseCardLevelAndExp(level, totalExp);
    return header;
  }

  // Shared by all the headers a test opens, so the ends of two headers add up in one vector.
  Recorder m_recorder;
};

TEST_F(DiceHeaderTest, AGainBelowEightCountsOnePointAFrame) {
  CCBPartsDiceHeader* header = open(1, 0);
  ASSERT_NE(nullptr, header);
  // The need shown at level 1 comes from the row of level 2, the points still to gather before the
  // next level.
  EXPECT_EQ(100, header->getExpGauge().need());
  // Forgets the sounds made while opening, so that the comparison below sees the gain's sound
  // alone.
  clearEffects();
  header->addRaiseCardExp(5);
  EXPECT_EQ(std::vector<std::string> { CCBPartsDiceHeader::kGainSound }, effects());
  testsupport::advanceFrames(1);
  EXPECT_EQ(1, header->getExpGauge().gauge());
  // Four frames have now counted 4 of the 5 points. The delegate must hear nothing until the fifth
  // frame completes the gain.
  testsupport::advanceFrames(3);
  EXPECT_TRUE(m_recorder.ends.empty());
  testsupport::advanceFrames(1);
  EXPECT_EQ(5, header->getExpGauge().gauge());
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 1, 5 } }), m_recorder.ends);
  testsupport::advanceFrames(3);
  EXPECT_EQ(1u, m_recorder.ends.size()) << "the end is told once";
}

TEST_F(DiceHeaderTest, ALargeGainCountsASeventhAFrameAndCarriesIntoTheNextLevel) {
  CCBPartsDiceHeader* header = open(1, 0);
  ASSERT_NE(nullptr, header);
  // Takes the new total, not the gain. Going from 0 to 120, the first 100 points fill level 1 and
  // the other 20 carry over.
  header->updateTotalCardExp(120);
  testsupport::advanceFrames(1);
  EXPECT_EQ(14, header->getExpGauge().gauge()) << "a seventh of the 100 that fit";
  // Eight frames in all: seven steps of 14 make 98, and the eighth closes the remaining 2 and
  // changes the level.
  testsupport::advanceFrames(7);
  EXPECT_EQ(2, header->getExpGauge().level());
  EXPECT_STREQ("2", header->getLabelRaiseCardLevel()->getString());
  EXPECT_EQ(CCBPartsDiceHeader::kLevelUpTimeline, running(header->getAnimationManager()));
  EXPECT_EQ(150, header->getExpGauge().need());
  // Reaching level 2 is not the end of the run, since the carried 20 points are still to be
  // counted.
  EXPECT_TRUE(m_recorder.ends.empty());
  // Twenty frames are enough for the 20 carried points even at the slowest pace of one point a
  // frame.
  testsupport::advanceFrames(20);
  EXPECT_EQ(20, header->getExpGauge().gauge());
  // The delegate gets the card's whole total of 120, while the gauge holds the 20 points gathered
  // within level 2.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 2, 120 } }), m_recorder.ends);
}

TEST_F(DiceHeaderTest, TheLargestLevelAndAnEqualTotalAnswerAtOnce) {
  // 260 lies beyond the 250 that the rows ask for level 3, yet the gauge stops at the level's need
  // of 150.
  CCBPartsDiceHeader* header = open(3, 260);
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(150, header->getExpGauge().gauge()) << "full with the level's own need";
  clearEffects();
  header->updateTotalCardExp(300);
  // The answer carries the old total of 260, not the 300 asked for: at the largest level the gain
  // is dropped, but the delegate is still told so that it need not wait.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, 260 } }), m_recorder.ends);
  EXPECT_TRUE(effects().empty());
  // Further frames show that no count was started behind the immediate answer, which would move
  // the gauge or report a second end.
  testsupport::advanceFrames(5);
  EXPECT_EQ(150, header->getExpGauge().gauge());
  EXPECT_EQ(1u, m_recorder.ends.size());

  CCBPartsDiceHeader* below = open(2, 130);
  ASSERT_NE(nullptr, below);
  // Of the total of 130, 100 went into reaching level 2, which leaves 30 in the gauge.
  EXPECT_EQ(30, below->getExpGauge().gauge());
  // An equal total leaves nothing to count, and the end is still reported, as the second entry in
  // the shared recorder.
  below->updateTotalCardExp(130);
  EXPECT_EQ((std::pair<int, int> { 2, 130 }), m_recorder.ends.back());
  EXPECT_EQ(2u, m_recorder.ends.size());
}

TEST_F(DiceHeaderTest, AMissingNextLevelRowLogsItsAssertion) {
  // Counts the matching lines first, so that the check depends on the one line added here and not
  // on what the log already holds.
  const size_t before = logLinesContaining("次の育成カードレベルデータがありません。 raiseCardLevel_ = 5");
  CCBPartsDiceHeader* header = CCBPartsDiceHeader::createFromCCB();
  ASSERT_NE(nullptr, header);
  scene()->addChild(header);
  // The fixture's rows end at level 3, and without `open` no maximum is set, so the search for the
  // level after 5 finds no row. The label must still show the level.
  header->setRaiseCardLevelAndExp(5, 400);
  EXPECT_EQ(before + 1, logLinesContaining("次の育成カードレベルデータがありません。 raiseCardLevel_ = 5"));
  EXPECT_STREQ("5", header->getLabelRaiseCardLevel()->getString());
}

TEST_F(DiceHeaderTest, PointsMapNameAndTheCardIconOnlyWhenPresent) {
  CCBPartsDiceHeader* header = open(1, 0);
  ASSERT_NE(nullptr, header);
  header->setRestRaiseCardPoint(3);
  EXPECT_TRUE(header->getNodeRestRaisePoint()->isVisible());
  EXPECT_STREQ("3", header->getLabelRaiseCardRestPoint()->getString());
  header->setRestRaiseCardPoint(0);
  EXPECT_FALSE(header->getNodeRestRaisePoint()->isVisible());
  header->setMapName("東の森");
  EXPECT_STREQ("東の森", header->getLabelMapName()->getString());

  // The number in the file name is one above the limit break count: a count of 1 gives the ending
  // 2.
  EXPECT_EQ("ui_sugoroku_event_header_card_900_2.png", CCBPartsDiceHeader::iconImage(900, 1));
  // Keeps the texture pointer to compare identity: while the card's image is absent, the sprite
  // must go on using this very texture.
  CCTexture2D* layoutIcon = header->getSpriteRaiseCardIcon()->getTexture();
  header->setCardIdAndLimitbreakCount(900, 1);
  EXPECT_EQ(layoutIcon, header->getSpriteRaiseCardIcon()->getTexture());
  const std::string name = CCBPartsDiceHeader::iconImage(900, 1);
  writeImage(name, 44, 44);
  // The image is also put under the resource manager's default path. Overwriting is allowed so
  // that a copy left there by an earlier run does not make copy_file throw.
  std::filesystem::copy_file(m_files.bundlePath() + "/" + name,
                             Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name,
                             std::filesystem::copy_options::overwrite_existing);
  header->setCardIdAndLimitbreakCount(900, 1);
  // The width going from 30 to 44 proves that the sprite now shows the card's image.
  EXPECT_FLOAT_EQ(44.0f, header->getSpriteRaiseCardIcon()->getContentSize().width);
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(DiceHeaderTest, TheButtonsTellTheBoardAndTheIconPassesTheCardShown) {
  CCBPartsDiceHeader* header = open(1, 0);
  ASSERT_NE(nullptr, header);
  // The card is set before the taps because the icon button reports the stored id and count, here
  // 900 and 2.
  header->setCardIdAndLimitbreakCount(900, 2);
  testsupport::TouchSimulator finger;
  for (int tag : { 1, 2, 3 }) finger.tap(header->getChildByTag(tag));
  EXPECT_EQ((std::vector<std::string> { "menu", "raise", "icon 900 2" }), m_recorder.calls);
}

}  // namespace
