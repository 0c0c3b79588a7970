// @file The guild battle's double-up chance on fixture layouts: card faces by multiplier, the
// rate and result digits and their centring, one tap between the two cards through the real
// touch dispatcher, the result's sound and digits, and the next-chance hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChance.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChanceDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNextDelegate.h"
#include "Classes/ccb/parts/gvg/GvgDoubleUpFaces.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// Fixture sheets place each frame at an x derived from its number, so a sprite's texture rectangle
// reveals which frame the code chose. SetUp writes the sheets and the three layouts, chance()
// loads the part with a recorder as its delegate, and the tests set rates and numbers, tap cards
// and step time. Every fixture timeline lasts this many seconds, and the tests advance slightly
// further so that its end has surely been reached and reported.
constexpr float kTimeline = 0.3f;

// Frames of the card sheet stand at x = 10 × their number, digits at x = 20 × the digit.
int cardFrameOf(CCSprite* sprite) { return static_cast<int>(sprite->getTextureRect().origin.x) / 10; }
// Digits stand 20 apart and are 18 wide, so a frame at x = 140 reads as 7. The hint sheet uses the
// same spacing and can be read with this too.
int digitOf(CCSprite* sprite) { return static_cast<int>(sprite->getTextureRect().origin.x) / 20; }

// One object takes the callbacks of both parts and keeps them in order of arrival, so a test can
// check that a callback came exactly once and that no other came with it.
class Recorder : public CCBPartsGvgBattleDoubleUpChanceDelegate, public CCBPartsGvgBattleDoubleUpNextDelegate {
 public:
  void animationEndedDoubleUpChance() override { calls.push_back("ended"); }
  void doubleChanceOutSkipClicked() override { calls.push_back("skip"); }
  void endedDoubleNextAnimation() override { calls.push_back("nextEnded"); }
  std::vector<std::string> calls;
};

class GvgDoubleUpTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    // The sheets come first, so the frames are on disk before a test loads a part that needs them.
    writeSheets();
    LayoutNode card(CCBPartsGvgBattleDoubleUpCard::kLayout);
    card.child(member("CCControlButton", "ccbBtnCard_")
                   .contentSize(60, 80)
                   .propBlockCCControl("ccControl", "pressedCard:", kCCBTargetTypeDocumentRoot,
                                       CCControlEventTouchUpInside))
        .child(member("CCSprite", "ccbSpriteCardBG_"))
        .child(member("CCSprite", "ccbSpriteNumberBG_"))
        .child(member("CCSprite", "ccbSpriteCardNumber_"))
        .child(member("CCSprite", "ccbSpriteMax_"));
    // The names "idle" and "reverse" are those of the card's timelines; the fixture gives them a
    // length but no visible movement to depend on.
    writeTimelineLayout(CCBPartsGvgBattleDoubleUpCard::kLayout, card, { { "idle", kTimeline }, { "reverse", kTimeline } });

    LayoutNode chance(CCBPartsGvgBattleDoubleUpChance::kLayout);
    // The chance layout embeds the card layout twice, so the card file written above has to exist
    // when the chance part is loaded. The cards stand 160 apart, wider than the 60 of a card's
    // button, so a tap on one cannot land on the other. The x values of the digit sprites are the
    // base from which the tests' expected positions are counted.
    chance.child(testsupport::documentSubFile("ccbPartsGvgBattleDoubleUpCardLeft_", "CCBPartsGvgBattleDoubleUpCard.ccb")
                     .position(80, 200))
        .child(testsupport::documentSubFile("ccbPartsGvgBattleDoubleUpCardRight_", "CCBPartsGvgBattleDoubleUpCard.ccb")
                   .position(240, 200))
        .child(member("CCSprite", "ccbSpriteNumberUpRight1_", 100, 100))
        .child(member("CCSprite", "ccbSpriteNumberUpRight2_", 120, 100))
        .child(member("CCSprite", "ccbSpriteNumberRight1_", 200, 100))
        .child(member("CCSprite", "ccbSpriteNumberRight2_", 220, 100))
        .child(member("CCSprite", "ccbSpriteNumberRight3_", 240, 100))
        .child(member("CCSprite", "ccbSpriteDoubleUpNext1_", 100, 50))
        .child(member("CCSprite", "ccbSpriteDoubleUpNext2_", 120, 50))
        .child(member("CCSprite", "ccbSpriteQuestionMark_"))
        .child(member("CCControlButton", "ccbBtnTouchGuard_"))
        .child(member("CCControlButton", "ccbBtnDoubleChanceOutSkip_", 280, 20));
    // "result" is the timeline that runs after a card is chosen; its end is what the recorder sees
    // as "ended".
    writeTimelineLayout(CCBPartsGvgBattleDoubleUpChance::kLayout, chance,
                        { { "in", kTimeline }, { "result", kTimeline }, { "out", kTimeline } });

    LayoutNode next(CCBPartsGvgBattleDoubleUpNext::kLayout);
    next.child(member("CCSprite", "ccbSpriteNextNumber_"));
    writeTimelineLayout(CCBPartsGvgBattleDoubleUpNext::kLayout, next,
                        { { "showDouble", kTimeline }, { "outDouble", kTimeline } });
  }
  void writeSheets() const {
    std::vector<testsupport::SheetFrame> cards;
    for (int number = 1; number <= 14; ++number) {
      testsupport::SheetFrame frame { "", number * 10, 0, 8, 8 };
      // Numbers below 10 get a leading zero, giving card01 to card09 and then card10 to card14.
      frame.name = std::string("gvg_doubleUp_card") + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
      cards.push_back(frame);
    }
    // A failed ASSERT leaves only this function and SetUp goes on, but the failure is fatal for
    // the test, so gtest does not run its body.
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), GvgDoubleUpFaces::kCardSheet, cards));
    std::vector<testsupport::SheetFrame> digits;
    std::vector<testsupport::SheetFrame> hints;
    for (int digit = 0; digit <= 9; ++digit) {
      // The one rectangle serves both sheets and only the name changes, which keeps digits and
      // hints readable by the same helper.
      testsupport::SheetFrame frame { "", digit * 20, 0, 18, 24 };
      frame.name = GvgDoubleUpFaces::digitFrame(digit);
      digits.push_back(frame);
      frame.name = GvgDoubleUpFaces::hintFrame(digit);
      hints.push_back(frame);
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), GvgDoubleUpFaces::kDigitSheet, digits));
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), GvgDoubleUpFaces::kHintSheet, hints));
  }
  CCBPartsGvgBattleDoubleUpChance* chance() {
    auto* part = load<CCBPartsGvgBattleDoubleUpChance, CCBPartsGvgBattleDoubleUpChanceBuilderLoader>(
        CCBPartsGvgBattleDoubleUpChance::kLayout);
    // The part is given the address of the fixture's own recorder, so calls from several parts in
    // one test end up in the same list.
    if (part) part->setDelegate(&m_recorder);
    return part;
  }
  std::vector<std::string> doubleUpSounds() const {
    std::vector<std::string> sounds;
    for (const std::string& file : effects()) {
      // Other effects played by the taps are left out, so the tests compare only the sounds of
      // success and failure.
      if (file.find("se_gvg_double") != std::string::npos) sounds.push_back(file);
    }
    return sounds;
  }

  Recorder m_recorder;
};

TEST_F(GvgDoubleUpTest, EachMultiplierHasItsCardFaceAndAnUnknownOneTheFaceOfOne) {
  auto* part = chance();
  ASSERT_NE(nullptr, part);
  struct Case {
    int multiplier;
    std::vector<int> frames;  // background, number background, number
    bool max;
  };
  // Multipliers 1, 2 and 4 share both backgrounds and differ in the number alone; 8, 16 and 32
  // bring other backgrounds, and 32 is the only one to show the max mark. The last row, 64, is not
  // a known multiplier and must give the frames of 1.
  const std::vector<Case> cases { { 1, { 1, 3, 5 }, false },   { 2, { 1, 3, 6 }, false },
                                  { 4, { 1, 3, 4 }, false },   { 8, { 7, 9, 8 }, false },
                                  { 16, { 10, 12, 11 }, false }, { 32, { 13, 12, 14 }, true },
                                  { 64, { 1, 3, 5 }, false } };
  for (const Case& c : cases) {
    // One call sets both cards, so each side is checked against the same expectation.
    part->setResultRate(c.multiplier);
    for (bool right : { false, true }) {
      CCBPartsGvgBattleDoubleUpCard* card = part->getCard(right);
      ASSERT_NE(nullptr, card);
      EXPECT_EQ(c.frames, (std::vector<int> { cardFrameOf(card->getCardBackground()),
                                              cardFrameOf(card->getNumberBackground()), cardFrameOf(card->getNumber()) }))
          << c.multiplier;
      EXPECT_EQ(c.max, card->getMax()->isVisible()) << c.multiplier;
    }
  }
  // The single call with 64 reaches two cards, and each logs the assertion without stopping the
  // test.
  EXPECT_EQ(2u, logLinesContaining("Assert failed: cardValue=64,想定外の倍率です")) << "once per card";
}

TEST_F(GvgDoubleUpTest, RatesDropAMissingTensAndResultDigitsCentreOnTheirCount) {
  auto* part = chance();
  ASSERT_NE(nullptr, part);
  part->setChallengeRate(4);
  // Index 0 is the tens digit and index 1 the ones. For 4 the tens are hidden and the ones move 6
  // to the left, from the layout's 120 to 114.
  EXPECT_FALSE(part->getChallengeDigit(0)->isVisible());
  EXPECT_FLOAT_EQ(114.0f, part->getChallengeDigit(1)->getPositionX());
  EXPECT_EQ(4, digitOf(part->getChallengeDigit(1)));
  part->setNextRate(16);
  EXPECT_TRUE(part->getNextDigit(0)->isVisible());
  EXPECT_EQ(1, digitOf(part->getNextDigit(0)));
  EXPECT_EQ(6, digitOf(part->getNextDigit(1)));
  // With two digits the ones stay at the layout's 120.
  EXPECT_FLOAT_EQ(120.0f, part->getNextDigit(1)->getPositionX());

  struct Case {
    int number;
    std::vector<float> xs;  // hundreds, tens, ones
    std::vector<int> digits;
  };
  // The layout places the digits at 200, 220 and 240. For 7 nothing moves. For 42 the tens go to
  // 214 and the ones to 246, 6 outward each, which leaves them 32 apart. For 250 the outer digits
  // move 12 outward to 188 and 252 around the unmoved tens, again 32 apart. A -1 marks a place the
  // number does not use.
  for (const Case& c : { Case { 7, { 200, 220, 240 }, { -1, -1, 7 } }, Case { 42, { 200, 214, 246 }, { -1, 4, 2 } },
                         Case { 250, { 188, 220, 252 }, { 2, 5, 0 } } }) {
    part->setResultNumber(c.number);
    for (int index = 0; index < 3; ++index) {
      CCSprite* digit = part->getResultDigit(index);
      // Setting the number only prepares the digits; they stay hidden until a card has been
      // turned.
      EXPECT_FALSE(digit->isVisible()) << "until the result shows";
      EXPECT_FLOAT_EQ(c.xs[static_cast<size_t>(index)], digit->getPositionX()) << c.number << " " << index;
      // An unused place is checked for its position but not for its frame.
      if (c.digits[static_cast<size_t>(index)] >= 0) {
        EXPECT_EQ(c.digits[static_cast<size_t>(index)], digitOf(digit));
      }
    }
  }
}

TEST_F(GvgDoubleUpTest, OneTapTurnsOneCardAndTheResultKeepsOnlyTheNumbersDigits) {
  struct Case {
    int number;
    const char* sound;
    std::vector<bool> shown;
  };
  // At rate 2 the number 2 plays the failure sound while 3 already plays success, so the first two
  // cases sit on either side of the boundary. The third checks that all three digits appear for a
  // long number.
  for (const Case& c : { Case { 2, "se_gvg_double_fail.mp3", { false, false, true } },
                         Case { 3, "se_gvg_double_success.mp3", { false, false, true } },
                         Case { 250, "se_gvg_double_success.mp3", { true, true, true } } }) {
    // The recorder and the list of effects outlive a pass of the loop, so leftovers would break
    // the exact comparisons below.
    m_recorder.calls.clear();
    clearEffects();
    auto* part = chance();
    ASSERT_NE(nullptr, part);
    part->setResultRate(2);
    part->setResultNumber(c.number);
    testsupport::TouchSimulator finger;
    finger.tap(part->getCard(false)->getButton());
    // The other card is locked at once, before any time has passed, so a quick second tap cannot
    // choose again.
    EXPECT_FALSE(part->getCard(true)->getButton()->isEnabled());
    finger.tap(part->getCard(true)->getButton());
    EXPECT_EQ((std::vector<std::string> { c.sound }), doubleUpSounds()) << c.number << ": the second tap does nothing";
    // The time passed is 0.4 seconds against a timeline of 0.3, enough for the end to be reported
    // once.
    advance(kTimeline + 0.1f);
    EXPECT_EQ((std::vector<std::string> { "ended" }), m_recorder.calls) << c.number;
    EXPECT_FALSE(part->getQuestionMark()->isVisible());
    for (int index = 0; index < 3; ++index) {
      EXPECT_EQ(c.shown[static_cast<size_t>(index)], part->getResultDigit(index)->isVisible()) << c.number << " " << index;
    }
    // The next pass loads a new part at the same place, and the old one must not stay there to
    // take its taps.
    part->removeFromParent();
  }
}

TEST_F(GvgDoubleUpTest, TheHintShowsTheNextNumberAndReportsTheEndOfItsExit) {
  auto* next =
      load<CCBPartsGvgBattleDoubleUpNext, CCBPartsGvgBattleDoubleUpNextBuilderLoader>(CCBPartsGvgBattleDoubleUpNext::kLayout);
  ASSERT_NE(nullptr, next);
  next->setDelegate(&m_recorder);
  next->changeNextHintNumber(4);
  EXPECT_EQ(4, digitOf(next->getNumber()));
  next->playShowAnimation();
  advance(kTimeline + 0.1f);
  // The end of the show timeline is not reported; only the exit started by hide() leads to a
  // callback.
  EXPECT_TRUE(m_recorder.calls.empty());
  next->hide();
  advance(kTimeline + 0.1f);
  EXPECT_EQ((std::vector<std::string> { "nextEnded" }), m_recorder.calls);
}

}  // namespace
}  // namespace gvgtest
