// @file The raid boss fight's small parts: the damage number's pictures, the breakable pieces, the buff effect, the tap prompt and the attack flash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAttackBtn.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossCardAttackEffect.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossDamage.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBuff.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SpriteSheetFixture.h"

namespace raidtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Entry type - 1 is the timeline of buff type 1 to 6. SetUp writes the sequences from this list
// and the buff test compares against it, so its order must match playAnimation.
const char* const kBuffTimelines[] = { "Player_AtkUp",  "Player_AtkDown",    "Player_DefUp",
                                       "Player_DefDown", "Player_AtkDefUp", "Player_AtkDefDown" };

// Writes a minimal layout for each part, holding just the nodes or timelines the part uses, plus a
// sheet of digit frames. A test then loads one part into the scene and drives it through its
// public calls.
class RaidBossPartsTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    LayoutNode damage("CCBPartsRaidBossDamage");
    // Digits are numbered from 1, as in getDigit, and digit 1 holds the ones.
    for (int k = 1; k <= 7; ++k) damage.child(popupstest::layouts::sprite("ccbDamageDigit" + std::to_string(k)));
    writeLayout("CCBPartsRaidBossDamage", LayoutBuilder().root(damage));

    LayoutNode pieces("CCBPartsRaidBossAction");
    // Two rows, three stages and eight letters make 48 nodes, with names such as
    // ccbBossPartsBreak70A and ccbBossPartsFog30H.
    for (const char* row : { "Break", "Fog" }) {
      for (int stage : { 70, 50, 30 }) {
        for (char letter = 'A'; letter <= 'H'; ++letter) {
          pieces.child(popupstest::layouts::node(std::string("ccbBossParts") + row + std::to_string(stage) + letter));
        }
      }
    }
    writeLayout("CCBPartsRaidBossAction", LayoutBuilder().root(pieces));

    LayoutBuilder buff;
    // Half a second each; the buff test waits 0.7 s to be past the end.
    for (const char* name : kBuffTimelines) buff.sequence(name, 0.5f);
    writeLayout("CCBPartsRaidBuff", buff.root(LayoutNode("CCBPartsRaidBuff")));
    writeLayout("CCBPartsRaidBossAttackBtn", LayoutBuilder()
                                                 .sequence("in", 0.5f)
                                                 .sequence("loop", 1.0f)
                                                 .sequence("action", 0.5f)
                                                 .root(LayoutNode("CCBPartsRaidBossAttackBtn")));
    writeLayout("CCBPartsRaidBossCardAttackEffect", LayoutBuilder()
                                                        .sequence("normal", 0.5f)
                                                        .sequence("strong", 0.5f)
                                                        .sequence("skill", 0.5f)
                                                        .root(LayoutNode("CCBPartsRaidBossCardAttackEffect")));
    // Classes 03, 04 and 07 of the digits; class 05 is missing.
    std::vector<testsupport::SheetFrame> frames;
    int x = 0;
    for (int sizeClass : { 3, 4, 7 }) {
      for (char digit = '0'; digit <= '9'; ++digit, x += 2) {
        // Frames are 2 by 8 and lie side by side, wrapping to a new row at x = 250. The thirty
        // frames reach x = 58, so they stay in the first row. Names come from digitFrameName, so
        // the sheet follows the part's own naming.
        frames.push_back({ "", x % 250, x / 250 * 10, 2, 8, "{0,0}",
                           CCBPartsRaidBossDamage::digitFrameName(sizeClass, digit) + ".png" });
      }
    }
    // A fatal failure in SetUp keeps the test body from running, so a missing sheet is not
    // reported as wrong digits.
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "raid_boss_damage_number", frames));
  }

  // A layout that fails to load, or loads as another type, gives null and is not added to the
  // scene; the callers assert on it.
  template <class Part, class Loader>
  Part* load(const char* name) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(name, Loader::loader()));
    if (part) scene()->addChild(part);
    return part;
  }

  // Whether digit k shows the frame of (class, digit).
  static bool shows(CCBPartsRaidBossDamage* part, int k, int sizeClass, char digit) {
    const std::string name = CCBPartsRaidBossDamage::digitFrameName(sizeClass, digit) + ".png";
    // The cache gives null for an unknown frame name, which makes the helper answer false instead
    // of passing null on.
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    return frame && part->getDigit(k)->isVisible() && part->getDigit(k)->isFrameDisplayed(frame);
  }
  static int visibleDigits(CCBPartsRaidBossDamage* part) {
    int count = 0;
    for (int k = 1; k <= 7; ++k) count += part->getDigit(k)->isVisible() ? 1 : 0;
    return count;
  }
};

TEST_F(RaidBossPartsTest, DamageDigitsTakeThePictureOfTheNumbersSize) {
  auto* part = load<CCBPartsRaidBossDamage, CCBPartsRaidBossDamageBuilderLoader>("CCBPartsRaidBossDamage");
  ASSERT_NE(nullptr, part);
  struct Case {
    unsigned int value;
    int sizeClass;
    std::string digits;  // ones first
  };
  // Digits are listed from the ones upward, so 125 is "521". Zero still shows one digit, and
  // 12345678, too long for seven digits, is held at 9999999.
  const Case cases[] = {
    { 0, 3, "0" }, { 125, 3, "521" }, { 1000, 4, "0001" }, { 12345678, 7, "9999999" }, { 9999999, 7, "9999999" },
  };
  for (const Case& c : cases) {
    part->setDamage(c.value);
    // The count catches leading digits left visible by a longer number; the loop below checks just
    // the digits that belong to this one.
    EXPECT_EQ(visibleDigits(part), static_cast<int>(c.digits.size())) << c.value;
    for (size_t k = 0; k < c.digits.size(); ++k) {
      EXPECT_TRUE(shows(part, static_cast<int>(k) + 1, c.sizeClass, c.digits[k])) << c.value << " digit " << k + 1;
    }
  }
  EXPECT_EQ(CCBPartsRaidBossDamage::digitFrameName(3, '5'), "raid_boss_damagenumber_03digit_5");

  // Class 05 has no frames: each digit keeps the picture it had.
  part->setDamage(125);
  // Five digits become visible although none can change its picture. Digit 1 keeps the '5' and
  // digit 3 the '1' of 125, where 54321 would need '1' and '3'.
  part->setDamage(54321);
  EXPECT_EQ(visibleDigits(part), 5);
  EXPECT_TRUE(shows(part, 1, 3, '5'));
  EXPECT_TRUE(shows(part, 3, 3, '1'));
}

TEST_F(RaidBossPartsTest, BreakStageHidesItsPiecesAndShowsItsSmoke) {
  auto* part = load<CCBPartsRaidBossAction, CCBPartsRaidBossActionBuilderLoader>("CCBPartsRaidBossAction");
  ASSERT_NE(nullptr, part);
  for (int stage : { 70, 50, 30 }) {
    for (int i = 0; i < 8; ++i) {
      ASSERT_NE(nullptr, part->getBreakPiece(stage, i));
      // The smoke starts out visible in this bare layout, so it is hidden first; otherwise seeing
      // it after the call would prove nothing.
      part->getFogPiece(stage, i)->setVisible(false);
    }
  }
  // 60 is not a stage, so this call must change nothing. The next one hides the pieces of stage 70
  // and shows its smoke, and leaves stages 50 and 30 alone.
  part->setPartsVisible(60, false);
  part->setPartsVisible(70, false);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(part->getBreakPiece(70, i)->isVisible()) << i;
    EXPECT_TRUE(part->getFogPiece(70, i)->isVisible()) << i;
    EXPECT_TRUE(part->getBreakPiece(50, i)->isVisible()) << i;
    EXPECT_FALSE(part->getFogPiece(50, i)->isVisible()) << i;
    EXPECT_TRUE(part->getBreakPiece(30, i)->isVisible()) << i;
  }
}

TEST_F(RaidBossPartsTest, BuffRunsItsTimelineAndHidesAtItsEnd) {
  auto* part = load<CCBPartsRaidBuff, CCBPartsRaidBuffBuilderLoader>("CCBPartsRaidBuff");
  ASSERT_NE(nullptr, part);
  for (int type = 1; type <= 6; ++type) {
    // Hidden before each run, so playAnimation itself has to make the part visible again.
    part->setVisible(false);
    part->playAnimation(type);
    EXPECT_TRUE(part->isVisible()) << type;
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), kBuffTimelines[type - 1]);
    // The timeline lasts 0.5 s, so it has ended by now and the part must have hidden itself.
    testsupport::advanceSeconds(0.7f);
    EXPECT_FALSE(part->isVisible()) << type;
  }
  // Type 7 has no timeline; the part, hidden since the last run ended, must not appear.
  part->playAnimation(7);
  EXPECT_FALSE(part->isVisible());
}

TEST_F(RaidBossPartsTest, PromptAndFlashRunTheirTimelines) {
  auto* prompt = load<CCBPartsRaidBossAttackBtn, CCBPartsRaidBossAttackBtnBuilderLoader>("CCBPartsRaidBossAttackBtn");
  auto* flash = load<CCBPartsRaidBossCardAttackEffect, CCBPartsRaidBossCardAttackEffectBuilderLoader>(
      "CCBPartsRaidBossCardAttackEffect");
  ASSERT_NE(nullptr, prompt);
  ASSERT_NE(nullptr, flash);
  const char* const promptNames[] = { "in", "loop", "action" };
  const char* const flashNames[] = { "normal", "strong", "skill" };
  // No time passes between the calls: each one has to replace the sequence still running from the
  // one before.
  for (int kind = 0; kind < 3; ++kind) {
    prompt->playAnimation(kind);
    flash->playAnimation(kind);
    EXPECT_STREQ(prompt->getAnimationManager()->getRunningSequenceName(), promptNames[kind]);
    EXPECT_STREQ(flash->getAnimationManager()->getRunningSequenceName(), flashNames[kind]);
  }
  // 3 and -1 lie just outside the valid kinds 0 to 2. Both calls are ignored, so the last valid
  // sequences keep running.
  prompt->playAnimation(3);
  flash->playAnimation(-1);
  EXPECT_STREQ(prompt->getAnimationManager()->getRunningSequenceName(), "action");
  EXPECT_STREQ(flash->getAnimationManager()->getRunningSequenceName(), "skill");
  // The flash leaves no delegate on its animation manager, so nothing is called back through it
  // when a timeline ends.
  EXPECT_EQ(nullptr, flash->getAnimationManager()->getDelegate());
}

}  // namespace
}  // namespace raidtest
