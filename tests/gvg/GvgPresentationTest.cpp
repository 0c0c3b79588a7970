// @file The combo scene (16004) and the resonance scene (16005) through fixture layouts on the manual clock: cut-ins and their numbers and sounds, digits, card images, and leaving once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleComboCutin.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleComboNum.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleCombo.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleResonance.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCardEvolution.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// A test stores a battle answer in the shared GvgManager, runs scene 16004 or 16005, and then
// looks at the scene's nodes, the recorded sound effects or the number of scene changes. Storing
// comes before running, because the scenes take their counts, names, cards and next scene from
// that manager. SetUp writes the layouts and a digit sheet in which a digit's place gives its
// value, so numbers can be read back from texture rectangles. The last test swaps in the
// development layouts. The constant here is the length of the three combo timelines, which the
// tests' waiting times are fitted to.
constexpr float kTimeline = 1.0f;

Work::GvgBattleComboStatus comboEntry(const std::string& name, int cardId) {
  Work::GvgBattleComboStatus entry;
  entry.un = name;
  entry.p.cardId = cardId;
  return entry;
}

class GvgPresentationTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    writeLayouts();
    writeSheet();
  }

  void writeLayouts() const {
    LayoutNode number(CCBPartsGvgBattleComboNum::kLayout);
    for (int row = 0; row < 2; ++row) {
      // The first figure in a node name is the row and the second the decimal place, with 0 for
      // the ones. The nodes run from ccbNum00_ to ccbNum13_.
      for (int index = 0; index < 4; ++index) {
        number.child(member("CCSprite", "ccbNum" + std::to_string(row) + std::to_string(index) + "_"));
      }
    }
    writeTimelineLayout(CCBPartsGvgBattleComboNum::kLayout, number, { { "Default Timeline", 0.1f } });
    LayoutNode cutin(CCBPartsGvgBattleComboCutin::kLayout);
    cutin.child(testsupport::documentSubFile("ccbPartsGvgBattleComboNum_", "CCBPartsGvgBattleComboNum.ccb"))
        .child(member("CCLabelTTF", "ccbLabelName_"));
    writeTimelineLayout(CCBPartsGvgBattleComboCutin::kLayout, cutin, { { "Default Timeline", 0.2f } });

    LayoutNode combo(CCBSceneGvgBattleCombo::kLayout);
    // The names count from 01 while getCutin counts from 0, so cut-in 04 is getCutin(3).
    for (int index = 1; index <= 4; ++index) {
      combo.child(testsupport::documentSubFile("ccbPartsGvgBattleComboCutin0" + std::to_string(index) + "_",
                                               "CCBPartsGvgBattleComboCutin.ccb"));
    }
    // The button and its sprite start at different heights, 40 and 30, which lets the tall screen
    // test tell a shared target height from an equal shift.
    combo.child(member("CCControlButton", "ccbBtnSkip_", 280, 40)).child(member("CCSprite", "ccbSpriteSkip_", 280, 30));
    // combo2 calls the second cut-in, combo3 the second and third, combo4 all three.
    writeTimelineLayout(CCBSceneGvgBattleCombo::kLayout, combo,
                        { { "combo2", kTimeline }, { "combo3", kTimeline }, { "combo4", kTimeline } },
                        { { 0, { 0.2f, "combo1start:" } }, { 1, { 0.2f, "combo1start:" } },
                          { 1, { 0.4f, "combo2start:" } }, { 2, { 0.2f, "combo1start:" } },
                          { 2, { 0.4f, "combo2start:" } }, { 2, { 0.6f, "combo3start:" } } });

    LayoutNode text("CCNode");
    // The text has a timeline of its own called "default", which the chaining test expects to find
    // running after "start" has ended.
    writeTimelineLayout("CCBResoText", text, { { "default", 0.3f } });
    LayoutNode resonance(CCBSceneGvgBattleResonance::kLayout);
    resonance.child(testsupport::documentSubFile("ccbNodeResoTxt_", "CCBResoText.ccb"));
    // One row of four digits, ccbNum10_ to ccbNum13_, again with the ones at index 0.
    for (int index = 0; index < 4; ++index) resonance.child(member("CCSprite", "ccbNum1" + std::to_string(index) + "_"));
    resonance.child(member("CCSprite", "ccbSpriteCardPlayer_"))
        .child(member("CCSprite", "ccbSpriteCardEnemy_"))
        .child(member("CCControlButton", "ccbBtnSkip_", 280, 40))
        .child(member("CCSprite", "ccbSpriteSkip_", 280, 30));
    writeTimelineLayout(CCBSceneGvgBattleResonance::kLayout, resonance, { { "start", 0.5f }, { "damage", 0.5f } });
  }
  void writeSheet() const {
    std::vector<testsupport::SheetFrame> frames;
    // Digits lie 20 apart and are 18 wide, so the left edge divided by 20 gives the digit back: 7
    // starts at 140, and 140 / 20 = 7. Changing this spacing means changing the divisions in the
    // tests too.
    for (int digit = 0; digit <= 9; ++digit) {
      testsupport::SheetFrame frame { std::to_string(digit), digit * 20, 0, 18, 24 };
      frame.name = "gvg_comboNum" + std::to_string(digit) + ".png";
      frames.push_back(frame);
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "gvg_comboNumber", frames));
  }
  // The count is stored apart from the list, so a test can make them disagree, as with four combos
  // and one entry. The target user decides which scene follows: 0 leads to 16005, while the 8 used
  // in the leaving test leads to 16008.
  static void storeCombo(int count, std::vector<Work::GvgBattleComboStatus> entries, int targetUserId = 5) {
    GvgManager* manager = GvgManager::sharedManager();
    Work::APIGvgBattleParam answer;
    answer.c = std::move(entries);
    answer.gs.tui = targetUserId;
    manager->setApiGvgBattleParam(answer);
    manager->setComboCount(count);
  }
  // The digits a number part shows, highest first ("" for a hidden part), checking both rows.
  static std::string shownNumber(CCBPartsGvgBattleComboNum* number) {
    if (!number || !number->isVisible()) return "";
    std::string digits;
    // Index 0 holds the ones, so walking down from 3 builds the text in reading order: 12 has 1 at
    // index 1 and 2 at index 0 and gives "12".
    for (int index = 3; index >= 0; --index) {
      CCSprite* glow = number->getDigit(true, index);
      CCSprite* plain = number->getDigit(false, index);
      // A place whose plain digit is hidden adds nothing, which is how unused leading places drop
      // out of the text.
      if (!glow || !plain || !plain->isVisible()) continue;
      EXPECT_TRUE(glow->isVisible());
      EXPECT_EQ(CC_GL_ONE, glow->getBlendFunc().dst) << "the glow row adds";
      // Both rows must cut the same digit from the sheet, or the glow would lie over a different
      // number.
      EXPECT_EQ(plain->getTextureRect().origin.x, glow->getTextureRect().origin.x);
      digits += std::to_string(static_cast<int>(plain->getTextureRect().origin.x) / 20);
    }
    return digits;
  }
  // Other effects played by the scene are filtered out by name. The order of playing is kept, as
  // the combo test compares the whole sequence.
  std::vector<std::string> cutinSounds() const {
    std::vector<std::string> sounds;
    for (const std::string& file : effects()) {
      if (file.find("se_gvg_0") != std::string::npos) sounds.push_back(file);
    }
    return sounds;
  }
};

TEST_F(GvgPresentationTest, TheComboCountChoosesTheTimelineAndTheCutinsCountUpToIt) {
  struct Case {
    int count;
    const char* timeline;
    std::vector<std::string> numbers;  // shown by cut-ins 01 to 04
    std::vector<std::string> names;
    std::vector<std::string> sounds;  // the entry's, then the cut-ins'
  };
  // The list has the latest attacker first, while the cut-ins run from oldest to latest. With a
  // count of 2 the first cut-in takes entry 1, "c", and the second entry 0, "d".
  const std::vector<Work::GvgBattleComboStatus> four = { comboEntry("d", 4), comboEntry("c", 3), comboEntry("b", 2),
                                                         comboEntry("a", 1) };
  // The last cut-in used shows the count itself and those before it count down from there, so 12
  // over four cut-ins gives 9, 10, 11, 12. That last one also plays se_gvg_07, the earlier ones
  // se_gvg_06.
  const std::vector<Case> cases = {
    { 2, "combo2", { "1", "2", "", "" }, { "c", "d", "", "" }, { "se_gvg_06.mp3", "se_gvg_07.mp3" } },
    { 3, "combo3", { "1", "2", "3", "" }, { "b", "c", "d", "" },
      { "se_gvg_06.mp3", "se_gvg_06.mp3", "se_gvg_07.mp3" } },
    { 12, "combo4", { "9", "10", "11", "12" }, { "a", "b", "c", "d" },
      { "se_gvg_06.mp3", "se_gvg_06.mp3", "se_gvg_06.mp3", "se_gvg_07.mp3" } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    storeCombo(c.count, four);
    // Effects add up across the cases of this loop, so without this the second case would also
    // find the first one's sounds.
    clearEffects();
    run(16004);
    auto* scene = playing<CCBSceneGvgBattleCombo>();
    ASSERT_NE(nullptr, scene);
    // This is after the last callback at 0.6 and before the timeline's end at 1.0, so all cut-ins
    // have started and the scene has not yet left.
    advance(0.7f);
    // The cut-ins the timeline does not use are the layout's to hide.
    for (int index = 0; index < 4; ++index) {
      if (c.numbers[index].empty()) continue;
      CCBPartsGvgBattleComboCutin* cutin = scene->getCutin(index);
      ASSERT_NE(nullptr, cutin);
      EXPECT_EQ(c.numbers[index], shownNumber(cutin->getComboNum())) << "cut-in " << index + 1;
      EXPECT_EQ(c.names[index], cutin->getLabelName()->getString()) << index + 1;
    }
    EXPECT_EQ(c.sounds, cutinSounds());
  }
}

TEST_F(GvgPresentationTest, AShortComboListLeavesTheCutinsWithoutAnEntryHidden) {
  // With a count of 4 the cut-ins want entries 3, 2, 1 and 0. Just entry 0 exists, so the fourth
  // cut-in is the one that shows, and its number is still 4.
  storeCombo(4, { comboEntry("only", 9) });
  run(16004);
  auto* scene = playing<CCBSceneGvgBattleCombo>();
  ASSERT_NE(nullptr, scene);
  advance(0.7f);
  for (int index = 0; index < 3; ++index) EXPECT_FALSE(scene->getCutin(index)->isVisible()) << index + 1;
  EXPECT_TRUE(scene->getCutin(3)->isVisible());
  EXPECT_EQ(std::string("only"), scene->getCutin(3)->getLabelName()->getString());
  EXPECT_EQ("4", shownNumber(scene->getCutin(3)->getComboNum()));
}

TEST_F(GvgPresentationTest, SkipAndTheTimelineEndLeaveOnceForTheSceneTheOpponentChooses) {
  struct Case {
    int targetUserId;
    int next;
  };
  for (const Case& c : { Case { 0, 16005 }, Case { 8, 16008 } }) {
    SCOPED_TRACE(c.next);
    storeCombo(2, { comboEntry("b", 2), comboEntry("a", 1) }, c.targetUserId);
    run(16004);
    auto* scene = playing<CCBSceneGvgBattleCombo>();
    ASSERT_NE(nullptr, scene);
    // Stopping just short of the end leaves the timeline's own finish to fall inside the later
    // half second, as a third reason to leave.
    advance(kTimeline - 0.05f);
    // The change count runs on through the test, so the check compares it with its value before
    // leaving.
    const size_t before = changesTo(c.next);
    // The reported end and the skip arrive back to back with no frame between them. The scene has
    // to remember that it is leaving, or each would ask for a change.
    scene->completedAnimationSequenceNamed("combo2");
    scene->skipButtonClicked(nullptr, 0);
    EXPECT_TRUE(scene->isLeaving());
    advance(0.5f);
    EXPECT_EQ(before + 1, changesTo(c.next));
  }
}

TEST_F(GvgPresentationTest, OnATallScreenTheSkipButtonGoesDown) {
  for (const bool tall : { false, true }) {
    SCOPED_TRACE(tall);
    // The size is set before the scene is run, so the scene already meets it while placing its
    // buttons.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, tall ? 1136 : 960);
    storeCombo(2, { comboEntry("b", 2), comboEntry("a", 1) });
    run(16004);
    auto* scene = playing<CCBSceneGvgBattleCombo>();
    ASSERT_NE(nullptr, scene);
    EXPECT_FLOAT_EQ(tall ? 40.0f - 52.0f : 40.0f, scene->getSkipButton()->getPositionY());
    // On the tall screen the sprite lands on the button's height of -12. Moving it by 52 from its
    // own 30 would have given -22.
    EXPECT_FLOAT_EQ(tall ? 40.0f - 52.0f : 30.0f, scene->getSkipSprite()->getPositionY());
    EXPECT_TRUE(scene->getSkipButton()->isVisible());
    EXPECT_TRUE(scene->getSkipButton()->isEnabled());
  }
}

// ---- resonance ----

void storeResonance(int points, int playerCardId, int enemyCardId) {
  Work::APIGvgBattleParam answer;
  answer.gh.p.cardId = playerCardId;
  answer.gh.ch.ep.cardId = enemyCardId;
  answer.gh.ch.pt = points;
  GvgManager::sharedManager()->setApiGvgBattleParam(answer);
}

TEST_F(GvgPresentationTest, TheResonancePointsShowFromTheirHighestDigit) {
  struct Case {
    int points;
    std::vector<int> digits;  // ones first; -1 hidden
  };
  // Zero points show no digit at all, not a single 0. 56 fills the ones and tens and hides the two
  // places above them.
  for (const Case& c : { Case { 0, { -1, -1, -1, -1 } }, Case { 1234, { 4, 3, 2, 1 } }, Case { 56, { 6, 5, -1, -1 } } }) {
    SCOPED_TRACE(c.points);
    storeResonance(c.points, 0, 0);
    run(16005);
    auto* scene = playing<CCBSceneGvgBattleResonance>();
    ASSERT_NE(nullptr, scene);
    for (int index = 0; index < 4; ++index) {
      CCSprite* digit = scene->getDigit(index);
      ASSERT_NE(nullptr, digit);
      EXPECT_EQ(c.digits[index] >= 0, digit->isVisible()) << index;
      if (c.digits[index] < 0) continue;
      EXPECT_EQ(c.digits[index], static_cast<int>(digit->getTextureRect().origin.x) / 20) << index;
    }
    // Running the resonance scene is enough to set this mark in the manager; no skip or timeline
    // end is needed.
    EXPECT_TRUE(GvgManager::sharedManager()->isReturnedFromAttack());
  }
}

TEST_F(GvgPresentationTest, ACardWithAStageRowShowsItsImageAndOneWithoutKeepsTheLayouts) {
  // The image is 30 by 40, so a texture height of 40 identifies it. Card 78 gets no row, and its
  // sprite keeps the empty texture that the layout gave it.
  writeImage("card_77.png", 30, 40);
  insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "0" }, { "cardImagePath", "card_77.png" } });
  storeResonance(5, 77, 78);
  run(16005);
  auto* scene = playing<CCBSceneGvgBattleResonance>();
  ASSERT_NE(nullptr, scene);
  ASSERT_NE(nullptr, scene->getPlayerCard()->getTexture());
  EXPECT_EQ(40, static_cast<int>(scene->getPlayerCard()->getTexture()->getContentSize().height));
  EXPECT_EQ(nullptr, scene->getEnemyCard()->getTexture()) << "no row for card 78";
}

TEST_F(GvgPresentationTest, TheResonanceTimelinesChainTheTextAndLeaveOnce) {
  storeResonance(3, 0, 0);
  run(16005);
  auto* scene = playing<CCBSceneGvgBattleResonance>();
  ASSERT_NE(nullptr, scene);
  // The end of "start" is reported by hand, which should set the text's timeline going but not
  // leave the scene.
  scene->completedAnimationSequenceNamed("start");
  // A node loaded from a layout carries its animation manager as its user object, and the cast
  // gives null if it holds something else.
  CCBAnimationManager* text = dynamic_cast<CCBAnimationManager*>(scene->getResonanceText()->getUserObject());
  ASSERT_NE(nullptr, text);
  ASSERT_NE(nullptr, text->getRunningSequenceName());
  EXPECT_STREQ("default", text->getRunningSequenceName());
  EXPECT_EQ(0u, changesTo(16001));
  // The skip comes first and the end of "damage" second, so the later one must not add another
  // change.
  scene->skipButtonClicked(nullptr, 0);
  scene->completedAnimationSequenceNamed("damage");
  testsupport::advanceFrames(3);
  EXPECT_EQ(1u, changesTo(16001));
}

// The development layouts play both presentations to their ends on their own timelines.
TEST_F(GvgPresentationTest, TheDevelopmentLayoutsPlayThroughAndLeaveOnce) {
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  // The sheet is written after the development layouts, so the digits lie 20 apart as shownNumber
  // expects.
  writeSheet();
  // Five combos over four cut-ins show 2, 3, 4, 5, so the cut-in at index 2 reads "4". The target
  // user is 0, which leads on to the resonance scene.
  storeCombo(5, { comboEntry("e", 5), comboEntry("d", 4), comboEntry("c", 3), comboEntry("b", 2) }, 0);
  run(16004);
  auto* combo = playing<CCBSceneGvgBattleCombo>();
  ASSERT_NE(nullptr, combo);
  advance(1.0f);
  EXPECT_EQ("4", shownNumber(combo->getCutin(2)->getComboNum()));
  // The loop stops at the first change or after 300 frames, so a scene that stays put fails the
  // check below instead of hanging the test.
  for (int frame = 0; frame < 300 && changesTo(16005) == 0; ++frame) testsupport::advanceFrames(1);
  EXPECT_EQ(1u, changesTo(16005)) << "no opponent: the resonance scene";

  storeResonance(321, 0, 0);
  run(16005);
  auto* resonance = playing<CCBSceneGvgBattleResonance>();
  ASSERT_NE(nullptr, resonance);
  // 321 has three digits: index 2 holds the hundreds and shows, index 3 has nothing to show.
  EXPECT_TRUE(resonance->getDigit(2)->isVisible());
  EXPECT_FALSE(resonance->getDigit(3)->isVisible());
  for (int frame = 0; frame < 300 && changesTo(16001) == 0; ++frame) testsupport::advanceFrames(1);
  EXPECT_EQ(1u, changesTo(16001)) << "the end of damage";
}

}  // namespace
}  // namespace gvgtest
