// @file The guild-battle screen's small parts on fixture layouts and the manual clock: the fever
// gauge's count-downs, the badge, the point digits and count-ups, the attack buttons and the log
// window's lines, with the scene-free texts they stand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBadge.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtonsDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleLogWindow.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGauge.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGaugeDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgStatusNum.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MConfig.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/FrameStepper.h"

namespace gvgtest {
namespace {

using GvgBattleTexts::Line;
using GvgBattleTexts::Segment;
using pvpfieldtest::member;
using testsupport::LayoutNode;

// Drives each small part directly and reads back its running timeline, labels, images and delegate
// calls. The text tests need no scene; the others load parts from layouts written in SetUp, where
// the server time is also set to noon before a badge can count from it. The gauge and the buttons
// report to one recording delegate, so a test can compare the calls and their order. Count-downs
// move only as a test advances the clock, and state carries over between the steps of a test, so
// the order of those steps matters.
constexpr float kTimeline = 0.2f;

// The layout reader keeps the animation manager as the user object of a layout's root node. A null
// part, or a node without a manager, gives null.
CCBAnimationManager* managerOf(CCNode* part) { return part ? dynamic_cast<CCBAnimationManager*>(part->getUserObject()) : nullptr; }

// An empty result can mean no part, no manager or no running timeline, so the tests assert that
// the part exists before they take it as idle.
std::string running(CCNode* part) {
  CCBAnimationManager* manager = managerOf(part);
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

TEST(GvgBattleTextsTest, ClocksAndCountUpNamesFollowTheNumbers) {
  // 125 seconds are 2 * 60 + 5. The clock has two digits for minutes, so 5999 seconds is the last
  // value it can show; 6000 and negative values give an empty text.
  EXPECT_EQ("02:05", GvgBattleTexts::minutesSeconds(125));
  EXPECT_EQ("99:59", GvgBattleTexts::minutesSeconds(99 * 60 + 59));
  EXPECT_EQ("", GvgBattleTexts::minutesSeconds(100 * 60));
  EXPECT_EQ("", GvgBattleTexts::minutesSeconds(-1));
  // The seconds are dropped, not rounded: 3 h 5 min 59 s still reads 03:05. The limit here is 100
  // hours.
  EXPECT_EQ("03:05", GvgBattleTexts::hoursMinutes(3 * 3600 + 5 * 60 + 59));
  EXPECT_EQ("", GvgBattleTexts::hoursMinutes(100 * 3600));
  // The name carries one zero per digit, up to eight: 999 gives three, and 2000000000, with ten
  // digits, still gives eight. Zero and negative numbers have no count-up.
  const std::vector<std::pair<int, std::string>> cases { { 0, "" },
                                                         { -5, "" },
                                                         { 7, "CountUp_0" },
                                                         { 10, "CountUp_00" },
                                                         { 999, "CountUp_000" },
                                                         { 9999999, "CountUp_0000000" },
                                                         { 10000000, "CountUp_00000000" },
                                                         { 2000000000, "CountUp_00000000" } };
  for (const auto& c : cases) EXPECT_EQ(c.second, GvgBattleTexts::countUpTimeline(c.first)) << c.first;
}

TEST(GvgBattleTextsTest, EachEntryTypeGivesItsTwoLinesInTheirColours) {
  using namespace GvgBattleTexts;
  // These two are the names as an entry of the player's side shows them. Where the sides are
  // swapped, or the second name belongs to the own side, the cases spell the colours out.
  const Segment own { "A", kOwnNameColor };
  const Segment enemy { "B", kEnemyNameColor };
  auto plain = [](const char* text) { return Segment { text, kPlainColor }; };
  auto points = [](int n) { return Segment { std::to_string(n), kPointColor }; };
  // The numbers are a for the life change, b for the points and c for the special points included
  // in them.
  struct Case {
    int type;
    bool enemySide;
    int a, b, c;
    std::vector<Line> lines;
  };
  // Each case expects two lines, and a line with nothing to say stays empty: a join (2) fills only
  // the first, the unknown type 5 neither. A heal colours both names as own, and type 6 on the
  // enemy side swaps the two name colours. Losses drop their sign, so -120 reads 120, and the
  // bracketed part appears only when c is above zero, as with 3 and 1 here.
  const std::vector<Case> cases {
    { 0, false, 30, 0, 0,
      { { own, plain("の回復！") }, { { "B", kOwnNameColor }, plain("のLIFEが"), { "30", kHealColor }, plain("回復した！") } } },
    { 1, false, -120, 40, 0,
      { { own, plain("が"), enemy, plain("の") },
        { plain("LIFEを"), { "120", kDamageColor }, plain("減らした！"), points(40), plain("pt獲得!") } } },
    { 6, true, -5, 40, 3,
      { { { "A", kEnemyNameColor }, plain("が"), { "B", kOwnNameColor }, plain("の") },
        { plain("LIFEを"), { "5", kDamageColor }, plain("減らした！"), points(40), plain("pt獲得!"), plain("(特効分"),
          points(3), plain("pt含む）") } } },
    { 2, false, 0, 0, 0, { { own, plain("が参戦！") }, {} } },
    { 3, false, 0, 80, 1,
      { { own, plain("の"), { "レゾナンスチャンス", kResonanceColor } },
        { points(80), plain("pt獲得!"), plain("(特効分"), points(1), plain("pt含む）") } } },
    { 4, false, 0, 80, 0, { { own, plain("の"), { "レゾナンスチャンス", kResonanceColor } }, { points(80), plain("pt獲得!") } } },
    { 5, false, 0, 0, 0, { {}, {} } },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lines, historyLines(c.type, c.enemySide, "A", "B", c.a, c.b, c.c)) << c.type;
  }
}

// One object implements both delegate interfaces and writes to a single list, so the position in
// calls is the order of arrival.
class RecordingDelegate : public CCBPartsGvgFeverGaugeDelegate, public CCBPartsGvgBattleAttackButtonsDelegate {
 public:
  void endFeverTime() override { calls.push_back("endFeverTime"); }
  void endWaitTime() override { calls.push_back("endWaitTime"); }
  void atkBtnClicked() override { calls.push_back("atk"); }
  void fullAtkBtnClicked() override { calls.push_back("fullAtk"); }
  std::vector<std::string> calls;
};

class GvgBattlePartsTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    // The fixture adds no rows; a test that needs a setting stores it with setConfig.
    createTable(Data::MasterRowLayout<MConfig>::get());
    ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
    writeLayouts();
    // The look checks compare textures, so each image they name needs a file to load.
    for (const char* image : { "ui_gvgevent_gauge_fever.png", "ui_gvgevent_gauge_fever_over.png",
                               "ui_gvgevent_gauge_fever_inactive.png", "ui_gvgevent_gauge_fever_over_inactive.png",
                               "ui_gvgevent_text_fever_countdown.png", "ui_gvgevent_text_fever_attack.png",
                               "ui_gauge_normal.png" }) {
      writeImage(image);
    }
  }

  void writeLayouts() const {
    LayoutNode gauge(CCBPartsGvgFeverGauge::kLayout);
    // The bar starts with the normal image, which is the one the gauge has to return to once a
    // fever ends without a wait.
    gauge.child(member("CCBPartsGaugeBarSprite", "ccbSpriteFeverGauge_", 10, 10)
                    .anchorPoint(0, 0.5f)
                    .propSpriteFrame("displayFrame", "", "ui_gauge_normal.png"))
        .child(member("CCSprite", "ccbSpriteFeverOverGauge_", 10, 10))
        .child(member("CCSprite", "ccbSpriteWaitTime_", 40, 20))
        .child(member("CCLabelBMFont", "ccbLabelBMFontFeverRestTime_"))
        .child(member("CCLabelBMFont", "ccbLabelBMFontWaitRestTime_"));
    writeTimelineLayout(CCBPartsGvgFeverGauge::kLayout, gauge,
                        { { "feverTime", kTimeline }, { "in", kTimeline }, { "attack_in", kTimeline },
                          { "attack_loop", kTimeline } });

    LayoutNode badge(CCBPartsGvgBadge::kLayout);
    badge.child(member("CCLabelTTF", "ccbLabelTime_"));
    writeTimelineLayout(CCBPartsGvgBadge::kLayout, badge,
                        { { "default_Blue", kTimeline }, { "default_Gold", kTimeline }, { "in_Blue", kTimeline },
                          { "out_Blue", kTimeline }, { "in_Gold", kTimeline }, { "out_Gold", kTimeline } });

    LayoutNode number(CCBPartsGvgStatusNum::kLayout);
    for (int index = 0; index < CCBPartsGvgStatusNum::kDigits; ++index) {
      number.child(member("CCSprite", "ccbSpriteNum" + std::to_string(index) + "_"));
    }
    std::vector<pvpfieldtest::Timeline> countUps;
    // Eight names, from one zero to eight, cover each name that countUpTimeline gives in the text
    // test.
    for (int zeros = 1; zeros <= 8; ++zeros) countUps.push_back({ "CountUp_" + std::string(zeros, '0'), kTimeline });
    writeTimelineLayout(CCBPartsGvgStatusNum::kLayout, number, countUps);

    LayoutNode buttons(CCBPartsGvgBattleAttackButtons::kLayout);
    buttons.child(member("CCNode", "ccbNodeHint_"));
    writeTimelineLayout(CCBPartsGvgBattleAttackButtons::kLayout, buttons,
                        { { "onAll", kTimeline }, { "onSingle", kTimeline }, { "off", kTimeline } });

    LayoutNode window(CCBPartsGvgBattleLogWindow::kLayout);
    // The side completes the member names, as in ccbLabelNamePlayer_ and ccbNodeLine2Enemy_.
    for (const char* side : { "Player_", "Enemy_" }) {
      window.child(member("CCLabelTTF", std::string("ccbLabelName") + side))
          .child(member("CCNode", std::string("ccbNodeLine1") + side))
          .child(member("CCNode", std::string("ccbNodeLine2") + side));
    }
    // The player's timelines start with a small letter and the enemy's with a capital; the names
    // must match exactly.
    writeTimelineLayout(CCBPartsGvgBattleLogWindow::kLayout, window,
                        { { "playerIn", kTimeline }, { "playerOut", kTimeline }, { "EnemyIn", kTimeline },
                          { "EnemyOut", kTimeline } });
  }

  // Values are stored as text, so a wait of three seconds is passed as "3". The row starts zeroed,
  // and snprintf cuts text that is too long and still ends it with a null.
  static void setConfig(const char* key, const char* value) {
    MConfig row {};
    std::snprintf(row.configKeyType, sizeof(row.configKeyType), "%s", key);
    std::snprintf(row.value, sizeof(row.value), "%s", value);
    Data::CommonDataWork::setMConfig(row);
  }
  // False for a missing sprite, a hidden one or one with another texture, so one check covers both
  // visibility and image. The textures are compared as objects, not by their pixels.
  static bool shows(CCSprite* sprite, const char* image) {
    return sprite && sprite->isVisible() && sprite->getTexture() == Zorvik::CCB::Parts::foundTexture(image);
  }
  // The delegate is set before a test starts any count-down, so no report is missed. The part
  // joins the scene because a node's timers run only while it is on a running scene.
  CCBPartsGvgFeverGauge* gauge() {
    CCBPartsGvgFeverGauge* part = CCBPartsGvgFeverGauge::createFromCCB();
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    part->setDelegate(&m_delegate);
    scene()->addChild(part);
    return part;
  }

  // Each test gets its own fixture object, so the list of calls starts empty.
  RecordingDelegate m_delegate;
};

// Takes one gauge through normal, fever, wait and back to normal. Each stage relies on the one
// before it, above all on the full gauge value, which decides the look after the wait.
TEST_F(GvgBattlePartsTest, AFeverCountsDownThenTheWaitThenTheFullGaugeAsksForTheAttack) {
  // Without this setting there is no wait stage, as the next test shows.
  setConfig("GVG_FEVER_WAIT_SECONDS", "3");
  CCBPartsGvgFeverGauge* part = gauge();
  ASSERT_NE(nullptr, part);
  part->setFeverMaxValue(10);
  // The first number is the fever's length and the second the seconds left; with 0 left the mode
  // stays normal, whatever the length.
  part->setFeverMode(60, 0);
  EXPECT_EQ(CCBPartsGvgFeverGauge::eFeverModeNormal, part->getMode()) << "no fever left";

  // The label counts the 125 seconds left, while the bar's maximum is the full 150, so the bar
  // starts partly empty.
  part->setFeverMode(150, 125);
  EXPECT_EQ(CCBPartsGvgFeverGauge::eFeverModeFever, part->getMode());
  EXPECT_EQ("feverTime", running(part));
  EXPECT_STREQ("02:05", part->getFeverLabel()->getString());
  EXPECT_TRUE(shows(part->getGauge(), "ui_gvgevent_gauge_fever.png"));
  EXPECT_TRUE(shows(part->getOverGauge(), "ui_gvgevent_gauge_fever_over.png"));
  EXPECT_EQ(150, part->getGauge()->getValueMax()) << "the bar empties as the fever runs out";
  testsupport::advanceFrames(1);  // a timer starts counting on the frame after it is set
  advance(1.0f);
  EXPECT_STREQ("02:04", part->getFeverLabel()->getString());
  EXPECT_EQ(124, part->getGauge()->getValue());

  // The bar fills while the fever counts; reaching the maximum asks for the attack.
  part->setFeverValue(10, false);
  EXPECT_EQ("attack_in", running(part));
  // One of the 125 seconds has already been counted, so 124 remain; the frame after them leaves
  // room for the end to be reported.
  advance(124.0f);
  testsupport::advanceFrames(1);
  EXPECT_EQ((std::vector<std::string> { "endFeverTime" }), m_delegate.calls);
  EXPECT_EQ(CCBPartsGvgFeverGauge::eFeverModeWait, part->getMode());
  EXPECT_FALSE(part->getFeverLabel()->isVisible());
  // The bar measured seconds during the fever; now its maximum is again the 10 from
  // setFeverMaxValue.
  EXPECT_EQ(10, part->getGauge()->getValueMax());
  EXPECT_STREQ("00:03", part->getWaitLabel()->getString());
  EXPECT_TRUE(shows(part->getWaitSprite(), "ui_gvgevent_text_fever_countdown.png"));
  EXPECT_TRUE(shows(part->getGauge(), "ui_gvgevent_gauge_fever_inactive.png"));
  part->setFeverValue(10, true);
  // The full gauge set with false during the fever ran attack_in; set with true during the wait,
  // it runs attack_loop.
  EXPECT_EQ("attack_loop", running(part)) << "while waiting";

  advance(3.0f);
  testsupport::advanceFrames(2);
  EXPECT_EQ((std::vector<std::string> { "endFeverTime", "endWaitTime" }), m_delegate.calls);
  EXPECT_EQ(CCBPartsGvgFeverGauge::eFeverModeNormal, part->getMode());
  // The gauge was still full when the wait ended, so the sprite stays visible and changes from the
  // count-down image to the attack image.
  EXPECT_TRUE(shows(part->getWaitSprite(), "ui_gvgevent_text_fever_attack.png"));
  EXPECT_FLOAT_EQ(0.0f, part->getWaitSprite()->getPositionX());
  // Five more seconds would show a count-down that started again or reported its end twice.
  advance(5.0f);
  EXPECT_EQ(2u, m_delegate.calls.size()) << "each count-down ends once";
}

TEST_F(GvgBattlePartsTest, WithoutAWaitOrAFullGaugeTheFeverEndsInTheNormalLook) {
  CCBPartsGvgFeverGauge* part = gauge();
  ASSERT_NE(nullptr, part);
  part->setFeverMaxValue(10);
  part->setFeverValue(4, false);
  // 4 of 10 does not fill the gauge, so no attack timeline starts.
  EXPECT_EQ("", running(part)) << "below the maximum";
  part->setFeverMode(5, 1);
  // Only one second of the fever is left, and 1.1 s goes past it.
  advance(1.1f);
  // A wait that never ran is not reported either: endWaitTime is missing from the list, and the
  // mode goes straight to normal.
  EXPECT_EQ((std::vector<std::string> { "endFeverTime" }), m_delegate.calls) << "no wait configured";
  EXPECT_EQ(CCBPartsGvgFeverGauge::eFeverModeNormal, part->getMode());
  EXPECT_FALSE(part->getWaitSprite()->isVisible());
  EXPECT_TRUE(shows(part->getGauge(), "ui_gauge_normal.png")) << "back to the layout's bar";
}

TEST_F(GvgBattlePartsTest, TheBadgeCountsHoursBeforeAndMinutesDuringTheMatchAndHidesWithoutAPeriod) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setGvgEventRunning(true);
  // The match has not begun, so the time given is what the badge counts towards: from noon to
  // 15:05 is 03:05.
  data->setGvgBattleInfo(false, "2026-12-30T15:05:00");
  CCBPartsGvgBadge* before = CCBPartsGvgBadge::createFromCCB();
  ASSERT_NE(nullptr, before);
  scene()->addChild(before);
  EXPECT_TRUE(before->isCounting());
  EXPECT_STREQ("03:05", before->getTimeLabel()->getString());
  EXPECT_EQ("default_Blue", running(before));
  // This clock shows no seconds, so a whole minute has to pass before the label changes.
  advance(60.0f);
  EXPECT_STREQ("03:04", before->getTimeLabel()->getString());
  before->playInOutAnimation(false);
  EXPECT_EQ("out_Blue", running(before));

  // Noon to 12:31:30 would be 31:30, but the minute advanced above has also moved the server time,
  // which leaves 30:30.
  data->setGvgBattleInfo(true, "2026-12-30T12:31:30");
  CCBPartsGvgBadge* during = CCBPartsGvgBadge::createFromCCB();
  ASSERT_NE(nullptr, during);
  scene()->addChild(during);
  EXPECT_STREQ("30:30", during->getTimeLabel()->getString());
  EXPECT_EQ("default_Gold", running(during));
  const ccColor3B orange { 238, 162, 0 };
  EXPECT_EQ(orange, during->getTimeLabel()->getColor());
  // During the match the label shows seconds, so one second is enough to see it count.
  advance(1.0f);
  EXPECT_STREQ("30:29", during->getTimeLabel()->getString());

  // The battle info set above is still stored; turning the event off is enough to hide a new badge
  // and keep it from counting.
  data->setGvgEventRunning(false);
  CCBPartsGvgBadge* none = CCBPartsGvgBadge::createFromCCB();
  ASSERT_NE(nullptr, none);
  scene()->addChild(none);
  EXPECT_FALSE(none->isVisible());
  EXPECT_FALSE(none->isCounting());
}

TEST_F(GvgBattlePartsTest, PointDigitsHideTheHigherPlacesAndCountUpsFollowTheDigitCount) {
  // Both digit sheets are written because the part is switched to the enemy's side halfway
  // through.
  writeDigitSheet("pvp_StatusPlayerNum");
  writeDigitSheet("pvp_StatusEnemyNum");
  auto* part = load<CCBPartsGvgStatusNum, CCBPartsGvgStatusNumBuilderLoader>(CCBPartsGvgStatusNum::kLayout);
  ASSERT_NE(nullptr, part);
  // Gives one x for each visible digit sprite, so the checks read how many places are shown, not
  // which figures they hold.
  auto shown = [part] {
    std::string digits;
    for (int index = CCBPartsGvgStatusNum::kDigits - 1; index >= 0; --index) {
      if (part->getDigit(index)->isVisible()) digits += "x";
    }
    return digits;
  };
  part->setAttackPoint(1234);
  EXPECT_EQ("xxxx", shown());
  part->setEnemy(true);
  part->setAttackPoint(0);
  // Zero still shows one digit, while a negative number shows none.
  EXPECT_EQ("x", shown());
  part->setAttackPoint(-1);
  EXPECT_EQ("", shown());

  part->setAddPoint(0);
  // Adding nothing starts no count-up; 7 then runs the one-digit timeline and 10000000, with eight
  // digits, the longest.
  EXPECT_EQ("", running(part));
  part->setAddPoint(7);
  EXPECT_EQ("CountUp_0", running(part));
  part->setAddPoint(10000000);
  EXPECT_EQ("CountUp_00000000", running(part));
}

TEST_F(GvgBattlePartsTest, AttackButtonsRunTheirLooksAndReportThePresses) {
  auto* part = load<CCBPartsGvgBattleAttackButtons, CCBPartsGvgBattleAttackButtonsBuilderLoader>(
      CCBPartsGvgBattleAttackButtons::kLayout);
  ASSERT_NE(nullptr, part);
  part->setDelegate(&m_delegate);
  const std::vector<std::pair<int, std::string>> cases { { 0, "onAll" }, { 1, "onSingle" }, { 2, "off" } };
  for (const auto& c : cases) {
    part->playAnimation(c.first);
    EXPECT_EQ(c.second, running(part)) << c.first;
  }
  // The log may already hold such lines, so the check compares the count before and after the
  // call.
  const size_t before = logLinesContaining("Assert failed");
  part->playAnimation(3);
  EXPECT_EQ(before + 1, logLinesContaining("Assert failed"));
  // A number outside 0 to 2 logs one failed assertion and leaves the timeline that was running
  // alone.
  EXPECT_EQ("off", running(part));
  part->showHint(false);
  EXPECT_FALSE(part->getHint()->isVisible());
  // The button handlers are called directly, with no sender and the event of a finger lifted
  // inside the button; each press must give one report, in order.
  part->pressedAttack(nullptr, CCControlEventTouchUpInside);
  part->pressedFullAttack(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<std::string> { "atk", "fullAtk" }), m_delegate.calls);
}

TEST_F(GvgBattlePartsTest, TheLogWindowShowsAnEntryOnItsSideAndEmptiesItOnHide) {
  auto* part =
      load<CCBPartsGvgBattleLogWindow, CCBPartsGvgBattleLogWindowBuilderLoader>(CCBPartsGvgBattleLogWindow::kLayout);
  ASSERT_NE(nullptr, part);
  part->setHistoryLabel(1, true, "A", "B", -120, 40, 3);
  EXPECT_EQ("EnemyIn", running(part));
  EXPECT_STREQ("A", part->getNameLabel(true)->getString());
  CCNode* second = part->getLine(true, 1);
  // One label per segment: the text before the number, 120, the loss, 40, its unit, the opening
  // bracket text, 3 and the closing text make eight.
  ASSERT_EQ(8u, second->getChildrenCount());
  std::string text;
  float right = 0;
  float left = 0;
  CCArray* children = second->getChildren();
  for (unsigned int index = 0; index < children->count(); ++index) {
    auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(index));
    ASSERT_NE(nullptr, label);
    EXPECT_STREQ(CCBPartsGvgBattleLogWindow::kFont, label->getFontName());
    if (text.empty()) left = label->getPositionX();
    // Before the first label right is still 0, so that label is compared with its own position;
    // each later one must start where the label before it ended.
    EXPECT_FLOAT_EQ(right == 0 ? left : right, label->getPositionX()) << "side by side";
    right = label->getPositionX() + label->getContentSize().width;
    text += label->getString();
  }
  EXPECT_EQ("LIFEを120減らした！40pt獲得!(特効分3pt含む）", text);
  // The run is centred on the line node's origin: a run 200 wide would go from -100 to 100.
  EXPECT_FLOAT_EQ(-left, right) << "centred";
  EXPECT_EQ(0u, part->getLine(false, 0)->getChildrenCount());

  part->hideLogWindow();
  EXPECT_EQ("EnemyOut", running(part));
  // The labels go at once, while EnemyOut is still running. The line node itself stays, so the
  // pointer taken earlier can still be used.
  EXPECT_EQ(0u, second->getChildrenCount());
  part->setHistoryLabel(2, false, "C", "", 0, 0, 0);
  EXPECT_EQ("playerIn", running(part));
  // A join has two segments, the name and the text after it, and leaves the second line without
  // labels.
  EXPECT_EQ(2u, part->getLine(false, 0)->getChildrenCount());
  EXPECT_EQ(0u, part->getLine(false, 1)->getChildrenCount());
}

}  // namespace
}  // namespace gvgtest
