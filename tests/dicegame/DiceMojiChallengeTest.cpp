// @file The branch and dice challenge banner over a fixture layout and digit sheets: difficulty
// from the layout's thresholds with its digits and stars, the condition titles, the branch
// banner's places, the timeline callback and out end, and the cancel and reward buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallenge.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebView.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using Challenge = CCBPartsDiceMojiChallenge;
using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Fills a printf format with one number: "event_sugoroku_bunkiChallenge%02d" with 7 gives the name
// ending in "07". The result is cut to 63 characters, which is ample for the names used here.
std::string frame(const char* format, int value) {
  char name[64];
  std::snprintf(name, sizeof name, format, value);
  return name;
}

// Adds ".png" and asks the shared cache for the frame, then whether the sprite displays it. A null
// sprite or a frame the cache doesn't know gives false, so a sheet that was never loaded fails the
// check instead of crashing it.
bool shows(CCSprite* sprite, const std::string& name) {
  CCSpriteFrame* shown = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((name + ".png").c_str());
  return sprite && shown && sprite->isFrameDisplayed(shown);
}

// All three callbacks go into one list, so tests check their order as well as their number. The
// flag is written out as "dice" or "branch" to show which banner a call belongs to.
struct Calls : CCBPartsDiceMojiChallengeDelegate {
  std::vector<std::string> calls;
  void showDiceChallengeCallback(bool dice) override { calls.push_back(dice ? "show dice" : "show branch"); }
  void hideDiceChallengeCallback(bool dice) override { calls.push_back(dice ? "hide dice" : "hide branch"); }
  void cancelDiceChallengeCallback() override { calls.push_back("cancel"); }
};

// Thresholds 5, 10, 15, 20, 25; the title at (100, 60), the ones digit at (20, 10); the cancel
// button at (60, 200), the reward button at (200, 200).
class DiceMojiChallengeTest : public testsupport::QuietSceneTest {
 protected:
  // Everything goes into the sandboxed bundle before a banner is opened: the digit and title
  // sheets, one star picture, the popup layouts and last the banner's own layout.
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    writeSheets();
    // Only the star for difficulty 2 gets a file of its own, and its width of 33 is how a test
    // recognises it.
    popupstest::writeImageTo(m_files.bundle(), "ui_sugoroku_event_difficulty_star_002.png", 33, 11);
    // The reward button opens a real popup, which needs its layouts on disk. The rfind call with
    // position 0 is a test for a name that begins with the prefix; the header popup doesn't begin
    // with it and is named separately.
    for (const auto& [name, layout] : devlayouts::all()) {
      if (name.rfind("CCBPartsPopup", 0) == 0 || name == "CCBPartsLargeHeaderPopup.ccbi")
        layout.writeTo(m_files.bundle(), name);
    }
    writeLayout();
  }

  // Builds three sheets holding the frames the banner asks for by name. The digits sit in columns
  // 10 apart, so digit 4 starts at x 40 in every row. The tests compare frames and not pixels, so
  // the areas only have to be distinct.
  void writeSheets() const {
    std::vector<testsupport::SheetFrame> material, material02, material03;
    for (int d = 0; d <= 9; ++d) {
      material.push_back({ "b" + std::to_string(d), d * 10, 0, 10, 12, "{0,0}",
                           frame("event_sugoroku_bunkiChallenge%02d", d) + ".png" });
      material.push_back({ "i" + std::to_string(d), d * 10, 20, 10, 12, "{0,0}", frame("ikusei_%d", d) + ".png" });
      // The row number serves as both key prefix and vertical place. Members of a braced list are
      // evaluated left to right, so the key reads the row before it is incremented: digit 4 gets
      // the keys "04", "14" and "24" at y 0, 20 and 40.
      int row = 0;
      for (const char* format : { "dicenumber_blue_%d", "dicenumber_silver_%d", "dicenumber_gold_%d" })
        material02.push_back({ std::to_string(row) + std::to_string(d), d * 10, row++ * 20, 10, 12, "{0,0}",
                               frame(format, d) + ".png" });
    }
    // The step is added before use, so the four titles lie at y 60, 80, 100 and 120, below the
    // digit rows at 0 and 20 of the same sheet.
    int y = 40;
    for (const char* name : { "event_sugoroku_bunkiChallenge", "event_sugoroku_koeyou", "event_sugoroku_dice_sentaku",
                              "event_sugoroku_bunki" })
      material.push_back({ name, 0, y += 20, 80, 16, "{0,0}", std::string(name) + ".png" });
    // This sheet has no digits, so its titles can start higher, at y 20, 40 and 60.
    y = 0;
    for (const char* name : { "event_sugoroku_dasou", "event_sugoroku_miman", "event_sugoroku_cyousen" })
      material03.push_back({ name, 0, y += 20, 80, 16, "{0,0}", std::string(name) + ".png" });
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material", material));
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material02", material02));
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material03", material03));
  }

  // Makes a button at y 200 that is bound to a member and sends its selector to the document root,
  // here the banner, when a touch ends inside it. A tap in a test therefore runs the same path as
  // a player's tap.
  static LayoutNode button(const char* member, const char* selector, float x) {
    LayoutNode made = documentMember("CCControlButton", member);
    made.position(x, 200).contentSize(60, 40).propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot,
                                                                 CCControlEventTouchUpInside);
    return made;
  }

  // Describes the banner's nodes, its thresholds and its timelines. The thresholds are custom
  // properties of the root, so getDifficulty works with the numbers given here and the expected
  // values in the tests follow from them.
  void writeLayout() const {
    LayoutNode root(Challenge::kLayout);
    root.contentSize(320, 240)
        .customInt("difficulty1_", 5)
        .customInt("difficulty2_", 10)
        .customInt("difficulty3_", 15)
        .customInt("difficulty4_", 20)
        .customInt("difficulty5_", 25);
    for (const char* sprite : { "ccbSpriteStartTitleText_", "ccbSpriteConditionTreasure_",
                                "ccbSpriteDiceChallengeText_", "ccbSpriteBranchChallengeText_", "ccbSpriteHint_" })
      root.child(documentMember("CCSprite", sprite));
    // The places of the title (100) and the ones digit (20) are the base for the offsets the tests
    // expect, so changing either means changing those numbers too.
    root.child(documentMember("CCSprite", "ccbSpriteConditionTitle_").position(100, 60))
        .child(documentMember("CCSprite", "ccbSpriteConditionNumber10_").position(10, 10))
        .child(documentMember("CCSprite", "ccbSpriteConditionNumber01_").position(20, 10))
        .child(documentMember("CCNode", "ccbNodeReward_").child(button("ccbBtnRewardConfirm_", "pressedReward:", 200)))
        .child(documentMember("CCNode", "ccbNodeStar_").child(documentMember("CCSprite", "ccbSpriteStar_")))
        .child(documentMember("CCNode", "ccbNodeCancel_").child(button("ccbBtnCancel_", "cancelBtnClicked:", 60)));
    LayoutBuilder builder;
    // The first argument of callback counts the sequences in the order they are added: 0 is
    // "challenge" and 2 is "challenge_loop". Moving a sequence would attach the callback to
    // another timeline. It fires at 0.2 seconds, halfway through either one.
    builder.sequence("challenge", 0.4f)
        .sequence("challenge_in", 0.2f)
        .sequence("challenge_loop", 0.4f)
        .sequence("challenge_out", 0.2f)
        .callback(0, 0.2f, "challengeInCallback:")
        .callback(2, 0.2f, "challengeInCallback:")
        .root(root);
    builder.writeTo(m_files.bundle(), std::string(Challenge::kLayout) + ".ccbi");
  }

  // Attaches the banner to the scene, where it gets updates and touches, and sets the fixture's
  // recorder as delegate. It may return null after a non-fatal failure, so each test asserts on
  // the result first.
  Challenge* open() {
    Challenge* part = Challenge::createFromCCB();
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    scene()->addChild(part);
    part->setDelegate(&m_calls);
    return part;
  }

  static std::string running(Challenge* part) {
    const char* name = part->getAnimationManager() ? part->getAnimationManager()->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }

  testsupport::ScopedFileSandbox m_files;
  Calls m_calls;
};

TEST_F(DiceMojiChallengeTest, TheDiceBannerDrawsTheDigitsOfItsDifficultyFromTheLayoutsThresholds) {
  Challenge* part = open();
  ASSERT_NE(nullptr, part);
  struct Case {
    int value;
    int difficulty;
    std::string ones;
    std::string tens;  // empty: hidden
    float onesX;
  };
  // A threshold belongs to the level it opens: 15 is already difficulty 3, while 24 is still 4.
  // Below the first threshold the level is 1 as well, so 4 and 5 agree. Each level has its own
  // digit pictures. A single digit moves 25 to the left, from 20 to -5. For 137 the ones and tens,
  // 7 and 3, are drawn and the hundreds are dropped.
  const Case cases[] = {
    { 4, 1, "dicenumber_blue_4", "", -5 },
    { 5, 1, "dicenumber_blue_5", "", -5 },
    { 12, 2, "ikusei_2", "ikusei_1", 20 },
    { 15, 3, "event_sugoroku_bunkiChallenge05", "event_sugoroku_bunkiChallenge01", 20 },
    { 24, 4, "dicenumber_silver_4", "dicenumber_silver_2", 20 },
    { 25, 5, "dicenumber_gold_5", "dicenumber_gold_2", 20 },
    { 137, 5, "dicenumber_gold_7", "dicenumber_gold_3", 20 },
  };
  // One banner goes through all the cases, so the step from 5 to 12 also proves that the ones
  // digit returns to 20 and the hidden tens digit comes back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.difficulty, part->getDifficulty(c.value));
    part->showDiceChallenge(c.value, 0, Challenge::kConditionKoeyou);
    EXPECT_TRUE(shows(part->getSpriteConditionNumber01(), c.ones));
    EXPECT_FLOAT_EQ(c.onesX, part->getSpriteConditionNumber01()->getPositionX());
    EXPECT_EQ(!c.tens.empty(), part->getSpriteConditionNumber10()->isVisible());
    if (!c.tens.empty()) {
      EXPECT_TRUE(shows(part->getSpriteConditionNumber10(), c.tens));
    }
  }
  // A negative value falls into the lowest level too.
  EXPECT_EQ(1, part->getDifficulty(-3));

  // Shown again because the last case left the banner at difficulty 5, and the star checked below
  // belongs to level 2.
  part->showDiceChallenge(12, 0, Challenge::kConditionKoeyou);
  EXPECT_TRUE(part->isDiceChallenge());
  EXPECT_EQ("challenge", running(part));
  EXPECT_TRUE(part->getNodeStar()->isVisible());
  EXPECT_TRUE(part->getNodeReward()->isVisible());
  EXPECT_FLOAT_EQ(33, part->getSpriteStar()->getContentSize().width) << "the star picture of difficulty 2";
  EXPECT_TRUE(shows(part->getSpriteHint(), "event_sugoroku_cyousen"));
  EXPECT_TRUE(shows(part->getSpriteConditionTitle(), "event_sugoroku_koeyou"));
  // Only the second argument changes, from 0 to 1, and that alone makes the banner start in its
  // loop timeline.
  part->showDiceChallenge(12, 1, Challenge::kConditionKoeyou);
  EXPECT_EQ("challenge_loop", running(part)) << "a retry";
}

TEST_F(DiceMojiChallengeTest, ConditionTitlesComeFromTheirSheetsAndAnUnknownTypeOnlyLogs) {
  Challenge* part = open();
  ASSERT_NE(nullptr, part);
  struct Case {
    Challenge::eConditionType type;
    const char* title;
    float scale;
  };
  // The order matters twice. The branch title comes first with a scale of 0.92, so the next case
  // proves that the scale is set back to 1. The last title, "event_sugoroku_miman", is the one
  // that must still show after the unknown type.
  for (const Case& c : { Case { Challenge::kConditionBranch, "event_sugoroku_bunkiChallenge", 0.92f },
                         Case { Challenge::kConditionDasou, "event_sugoroku_dasou", 1.0f },
                         Case { Challenge::kConditionKoeyou, "event_sugoroku_koeyou", 1.0f },
                         Case { Challenge::kConditionMiman, "event_sugoroku_miman", 1.0f } }) {
    SCOPED_TRACE(c.title);
    part->setConditionTitle(c.type);
    EXPECT_TRUE(shows(part->getSpriteConditionTitle(), c.title));
    EXPECT_FLOAT_EQ(c.scale, part->getSpriteConditionTitle()->getScaleX());
  }
  // The cast produces a value for which the banner has no title; the call must leave the sprite
  // alone and write one log line.
  part->setConditionTitle(static_cast<Challenge::eConditionType>(3));
  EXPECT_TRUE(shows(part->getSpriteConditionTitle(), "event_sugoroku_miman"));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: unexpced conditionType = 3"));
}

TEST_F(DiceMojiChallengeTest, TheBranchBannerShowsOnlyTheOnesDigitAndEitherBannerTellsItsKind) {
  Challenge* part = open();
  ASSERT_NE(nullptr, part);
  // The branch banner has its own set of visible parts, so each part of the dice banner is checked
  // to be hidden.
  part->showBranchChallenge(7, Challenge::kConditionBranch);
  EXPECT_FALSE(part->isDiceChallenge());
  EXPECT_EQ("challenge", running(part));
  EXPECT_FALSE(part->getNodeReward()->isVisible());
  EXPECT_FALSE(part->getNodeStar()->isVisible());
  EXPECT_FALSE(part->getSpriteConditionTreasure()->isVisible());
  EXPECT_FALSE(part->getSpriteDiceChallengeText()->isVisible());
  EXPECT_TRUE(part->getSpriteBranchChallengeText()->isVisible());
  EXPECT_TRUE(shows(part->getSpriteBranchChallengeText(), "event_sugoroku_bunki"));
  EXPECT_TRUE(shows(part->getSpriteHint(), "event_sugoroku_dice_sentaku"));
  EXPECT_FLOAT_EQ(70, part->getSpriteConditionTitle()->getPositionX()) << "30 left of the layout's place";
  EXPECT_TRUE(shows(part->getSpriteConditionNumber01(), "event_sugoroku_bunkiChallenge07"));
  // With a single digit the ones sprite moves 65 to the left of its layout place: 20 - 65 = -45.
  // The dice banner's shift for the same case is only 25.
  EXPECT_FLOAT_EQ(-45, part->getSpriteConditionNumber01()->getPositionX());
  EXPECT_FALSE(part->getSpriteConditionNumber10()->isVisible());
  // Showing it a second time would expose an offset added to the current place: the title would
  // then be at 40, not 70. With 13 the digit 3 stays at the layout's 20, and the tens digit
  // remains hidden even though the value has one.
  part->showBranchChallenge(13, Challenge::kConditionBranch);
  EXPECT_FLOAT_EQ(70, part->getSpriteConditionTitle()->getPositionX()) << "not moved twice";
  EXPECT_TRUE(shows(part->getSpriteConditionNumber01(), "event_sugoroku_bunkiChallenge03"));
  EXPECT_FLOAT_EQ(20, part->getSpriteConditionNumber01()->getPositionX());
  EXPECT_FALSE(part->getSpriteConditionNumber10()->isVisible());

  // 0.3 seconds pass the callback at 0.2 but not the end of the 0.4 second timeline. The two shows
  // above had no time between them, so only the second one gets as far as its callback.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(std::vector<std::string> { "show branch" }, m_calls.calls) << "the in callback";
  part->hideChallenge();
  EXPECT_EQ("challenge_out", running(part));
  // The out timeline lasts 0.2 seconds, so its end, which triggers the hide call, falls within
  // this step.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "show branch", "hide branch" }), m_calls.calls);

  m_calls.calls.clear();
  // The same banner now switches kind, so the title must return from 70 to 100 and the parts
  // hidden for the branch must reappear.
  part->showDiceChallenge(3, 0, Challenge::kConditionMiman);
  EXPECT_FLOAT_EQ(100, part->getSpriteConditionTitle()->getPositionX()) << "the dice banner at the layout's place";
  EXPECT_TRUE(part->getSpriteConditionTreasure()->isVisible());
  EXPECT_TRUE(part->getSpriteDiceChallengeText()->isVisible());
  EXPECT_FALSE(part->getSpriteBranchChallengeText()->isVisible());
  // Lets the in callback fire before the hide starts the out timeline; hiding at once would
  // replace the timeline before it reached 0.2 seconds.
  testsupport::advanceSeconds(0.3f);
  part->hideChallenge();
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "show dice", "hide dice" }), m_calls.calls);
}

TEST_F(DiceMojiChallengeTest, CancelTellsTheBoardAndTheRewardButtonOpensTheRewardPage) {
  Challenge* part = open();
  ASSERT_NE(nullptr, part);
  part->showDiceChallenge(12, 0, Challenge::kConditionKoeyou);
  // (60, 200) is where the layout puts the cancel button, so the tap reaches the delegate through
  // the button's selector.
  testsupport::TouchSimulator().tap(CCPoint(60, 200));
  EXPECT_EQ(std::vector<std::string> { "cancel" }, m_calls.calls);

  // One call turns off both buttons. The two taps that follow must neither add to the single
  // recorded call nor put a popup in the scene.
  part->enableButton(false);
  EXPECT_FALSE(part->getBtnRewardConfirm()->isEnabled());
  testsupport::TouchSimulator().tap(CCPoint(60, 200));
  testsupport::TouchSimulator().tap(CCPoint(200, 200));
  EXPECT_EQ(1u, m_calls.calls.size());
  EXPECT_EQ(nullptr, scene()->getChildByTag(Challenge::kRewardPopupTag));
  // The buttons have to be switched on again here, or the later tap on the reward button would do
  // nothing.
  part->enableButton(true);
  // This switches the visibility of the node around the cancel button and is separate from
  // enabling, so it is checked in both directions.
  part->showCancelButton(false);
  EXPECT_FALSE(part->getNodeCancel()->isVisible());
  part->showCancelButton(true);
  EXPECT_TRUE(part->getNodeCancel()->isVisible());

  testsupport::TouchSimulator().tap(CCPoint(200, 200));
  // The popup is found in the scene by its tag. The same lookup gave null while the buttons were
  // off, so it must come from this tap.
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(Challenge::kRewardPopupTag));
  ASSERT_NE(nullptr, popup);
  EXPECT_STREQ("ダイスチャレンジ報酬一覧", popup->getTitleLabel()->getString());
  ASSERT_NE(nullptr, popup->getWebView());
  const std::string url = popup->getWebView()->getPageUrl();
  const std::string tail = "dicegame/dicegame_map_reward.html";
  // Without this check a shorter address would make the unsigned subtraction below wrap around,
  // and substr would throw. Only the end of the address is compared, so the test doesn't depend on
  // the host.
  ASSERT_GE(url.size(), tail.size()) << url;
  EXPECT_EQ(tail, url.substr(url.size() - tail.size()));
  // Still the one cancel from the start: opening the reward page isn't reported to the delegate.
  EXPECT_EQ(1u, m_calls.calls.size());
}

}  // namespace
