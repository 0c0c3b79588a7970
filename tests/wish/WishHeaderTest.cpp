// @file The wish header on fixture layouts: sheet updates and changes, the featured cell and its
// arrows through the touch dispatcher, the task texts from the layout's formats, the fever
// count-down on the game clock, the ticker's hints and the buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishFeverTime.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoMass.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderMessageArea.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgress.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

// The sheet id also builds the task ids: addSheet gives cell 7 the condition 50 * 100 + 7 = 5007.
constexpr int kSheet = 50;
// The place in the list decides the task kind, counted from 1, since writeSheetProgressLayout
// pairs formats and layout properties by index. Kinds 3 and 4 take a name before the number, the
// other three just the number.
const std::vector<std::string> kFormats { "%d回勝利", "%d回戦う", "%sを%d個作る", "%sを%d個集める", "宝箱%d個" };

// Turns the delegate calls into one list of strings, so a single comparison checks which calls
// came, in what order and how often.
class Recorder : public CCBPartsWishHeaderDelegate {
 public:
  void pressedWishHeaderMenu() override { calls.push_back("menu"); }
  void pressedWishHeaderBingo() override { calls.push_back("bingo"); }
  // Keeps just the stored count, the second value of the info: { 10, 2 } becomes "roulette 2".
  void pressedWishHeaderRoulette(Work::RouletteInfo info) override {
    calls.push_back("roulette " + std::to_string(info.storedCount));
  }
  void pressedMessageAreaText() override { calls.push_back("message"); }
  void headerAnimationEnded(const char* name) override { calls.push_back(std::string("ended ") + name); }
  void feverEnded() override { calls.push_back("fever"); }
  std::vector<std::string> calls;
};

class WishHeaderTest : public WishPartsTest {
 protected:
  // The base class has to run first, because it creates the tables addSheet inserts into. A cell
  // is written as number, kind, value, target and free flag, so { 3, 3, 70, 2, false } asks for
  // two of challenge 70. Cell 7 names challenge 71, which gets no row here.
  void SetUp() override {
    WishPartsTest::SetUp();
    addChallenge(70, 2, 7, "魔法の杖", "wish_group_7.png");
    addConsumeItem(500, "月の花");
    // Master order lists cell 5 first.
    addSheet(kSheet, 1,
             { { 5, 5, 0, 3, false }, { 1, 1, 0, 5, false }, { 2, 2, 0, 4, false }, { 3, 3, 70, 2, false },
               { 4, 4, 500, 6, false }, { 6, 1, 0, 5, true }, { 7, 3, 71, 2, false }, { 8, 1, 0, 5, false },
               { 9, 2, 0, 5, false } });
  }
  // Writes the layout files before loading, as the loader reads them from the bundle. A failed
  // load comes back as null, so each test asserts the result before using it.
  CCBPartsWishHeader* header(const std::vector<std::string>& formats = kFormats) {
    writeHeaderLayout(formats);
    auto* part = load<CCBPartsWishHeader, CCBPartsWishHeaderBuilderLoader>(CCBPartsWishHeader::kLayout);
    if (part) part->setDelegate(&m_recorder);
    return part;
  }
  // Looks at the current copy of the sheet; the next copy has to be asked for through
  // getNextBingo().
  static std::string cellTimeline(CCBPartsWishHeader* part, int massNo) {
    return timelineOf(part->getCurrentBingo()->getMass(massNo));
  }
  static std::string condition(CCBPartsWishHeader* part) {
    return part->getSheetProgress()->getConditionLabel()->getString();
  }
  static std::string progress(CCBPartsWishHeader* part) {
    return part->getSheetProgress()->getProgressLabel()->getString();
  }

  // The part is handed this object's address, so the recorder lives in the fixture and not inside
  // header(), where it would be gone on return.
  Recorder m_recorder;
};

// Compares two updates: one adds cell 3 to the same sheet, the other passes a sheet count of 2 and
// runs "switch". During the slide the two copies hold different records.
TEST_F(WishHeaderTest, TheSameSheetAnimatesOnlyWhatIsNewAndAnotherSheetSlidesIn) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  part->initHeader(bingo(kSheet, { 1, 2 }));
  // Cells given to initHeader are old news and make no sound, so the effects below come from the
  // update alone. Cells 1, 2 and 3 then fill a row, which gives the line.
  EXPECT_TRUE(effects().empty());
  part->updateHeader(bingo(kSheet, { 1, 2, 3 }));
  // Both copies show the new cell and the new line: two cell sounds, two line sounds.
  EXPECT_EQ((std::vector<std::string> { CCBPartsWishHeaderBingo::kCellSound, CCBPartsWishHeaderBingo::kLineSound,
                                        CCBPartsWishHeaderBingo::kCellSound, CCBPartsWishHeaderBingo::kLineSound }),
            effects());
  // The new cell ends in the cleared look once the feature is given again.
  EXPECT_TRUE(part->getCurrentBingo()->isClearMass(3));
  EXPECT_EQ("bingo_clear_loop", cellTimeline(part, 3));
  // Cell 5 stays featured: it is uncleared and comes first in the master list.
  EXPECT_EQ("bingo_focus_loop", cellTimeline(part, 5));

  clearEffects();
  part->pressedArrow(true);  // feature cell 4
  ASSERT_EQ(4, part->getFeaturedCell());
  part->updateHeader(bingo(kSheet, { 4 }, 2));
  EXPECT_EQ("switch", timelineOf(part->getCurrentBingo()));
  // The feature outlasts the change of record while the slide runs, although cell 4 is cleared in
  // the new one.
  EXPECT_EQ(4, part->getFeaturedCell());
  EXPECT_TRUE(part->getNextBingo()->isClearMass(4));
  EXPECT_TRUE(part->getCurrentBingo()->isClearMass(1));
  step(kTimelineSeconds + 0.1f);
  // The end of "switch" rebuilds the current copy from the new record.
  EXPECT_EQ("default", timelineOf(part->getCurrentBingo()));
  EXPECT_TRUE(part->getCurrentBingo()->isClearMass(4));
  EXPECT_FALSE(part->getCurrentBingo()->isClearMass(1));
  // One new cell and no finished line make a single sound.
  EXPECT_EQ((std::vector<std::string> { CCBPartsWishHeaderBingo::kCellSound }), effects());
}

// The first feature follows the master list, 5, 1, 2, 3 and so on, not the cell numbers; by number
// it would be cell 2 here.
TEST_F(WishHeaderTest, AClearedFeatureMovesToTheFirstUnclearedCellInListOrder) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  part->initHeader(bingo(kSheet, { 1 }));
  EXPECT_EQ(5, part->getFeaturedCell());
  EXPECT_EQ("bingo_focus_loop", cellTimeline(part, 5));
  EXPECT_EQ("bingo_clear_loop", cellTimeline(part, 1));
  EXPECT_EQ("default", cellTimeline(part, 2));
  EXPECT_EQ("宝箱3個", condition(part));

  // With no uncleared cell left, cell 5 is still the feature but wears the cleared look instead of
  // the focus.
  part->initHeader(bingo(kSheet, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
  EXPECT_EQ(5, part->getFeaturedCell());
  for (int massNo = 1; massNo <= 9; ++massNo) EXPECT_EQ("bingo_clear_loop", cellTimeline(part, massNo)) << massNo;
  // The search for another uncleared cell has to give up after a full round, in both directions,
  // and leave feature and text as they were.
  part->pressedArrow(true);
  part->pressedArrow(false);
  EXPECT_EQ(5, part->getFeaturedCell());
  EXPECT_EQ("宝箱3個", condition(part));
}

// The arrows go by cell number, unlike the first choice, which goes by list order. With 1 and 2
// cleared, four steps right from 5 pass 6, 7 and 8 and reach 9; the fifth wraps, skips 1 and 2 and
// lands on 3.
TEST_F(WishHeaderTest, TheArrowsWrapAndSkipClearedCellsThroughTheTouchDispatcher) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  part->initHeader(bingo(kSheet, { 1, 2 }));
  ASSERT_EQ(5, part->getFeaturedCell());
  testsupport::TouchSimulator finger;
  // The tapped points are the button positions from writeSheetProgressLayout: x 300 for right, x
  // 20 for left.
  for (int press = 0; press < 4; ++press) finger.tap(CCPoint(300, 500));
  EXPECT_EQ(9, part->getFeaturedCell());
  finger.tap(CCPoint(300, 500));
  EXPECT_EQ(3, part->getFeaturedCell());
  // An arrow starts "bingo_focus", while initHeader puts its featured cell straight into
  // "bingo_focus_loop".
  EXPECT_EQ("bingo_focus", cellTimeline(part, 3));
  EXPECT_EQ("default", cellTimeline(part, 9));
  finger.tap(CCPoint(20, 500));
  EXPECT_EQ(9, part->getFeaturedCell());
}

TEST_F(WishHeaderTest, TaskTextsProgressCapsFreeCellsAndMissingRows) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  Work::BingoInfo info = bingo(kSheet, {});
  // Rows are kind, value and count. Cell 1 must not end up with the later count of 2, and cell 3
  // has to match value 70 as well as the kind, or the count for 71 could be added to give 2/2. The
  // counts 7 and 9 exceed their targets of 5 and 6 and are capped.
  info.wishGuildBingoProgressList = { { 1, 0, 7 }, { 1, 0, 2 }, { 3, 71, 1 }, { 3, 70, 1 }, { 4, 500, 9 } };
  part->initHeader(info);
  struct Case {
    int massNo;
    std::string condition;
    std::string progress;
  };
  // Cells 2 and 5 have no progress row and stand at 0. Cell 6 is of kind 1 like cell 1, yet its
  // free flag puts "FREE" in both labels.
  const std::vector<Case> cases {
      { 1, "5回勝利", "5/5" },        { 2, "4回戦う", "0/4" },          { 3, "魔法の杖を2個作る", "1/2" },
      { 4, "月の花を6個集める", "6/6" }, { 5, "宝箱3個", "0/3" },            { 6, "FREE", "FREE" },
  };
  for (const Case& c : cases) {
    while (part->getFeaturedCell() != c.massNo) part->pressedArrow(false);
    EXPECT_EQ(c.condition, condition(part)) << c.massNo;
    EXPECT_EQ(c.progress, progress(part)) << c.massNo;
  }
  // The way from cell 5 round to cell 1 has already passed cell 7 and logged this line, so the
  // check is on the increase and not on the total.
  const size_t before = logLines("Assert failed: MWishChallengeが無い wishChallengeId:71");
  while (part->getFeaturedCell() != 7) part->pressedArrow(false);
  EXPECT_EQ(before + 1, logLines("Assert failed: MWishChallengeが無い wishChallengeId:71"));
  // Without a challenge row the name is empty, while the number and the progress still come from
  // the cell and the row for 71.
  EXPECT_EQ("を2個作る", condition(part));
  EXPECT_EQ("1/2", progress(part));
}

// A format is filled in when its conversions fit the task kind, and otherwise shown as written.
// The four that don't fit have a %n, a second %d, no %s, and a %s where the number belongs. In
// printf, %n writes through a pointer argument, so filling that text with a plain number would be
// undefined behaviour.
TEST_F(WishHeaderTest, AFormatWithOtherConversionsIsShownUnfilled) {
  CCBPartsWishHeader* part = header({ "%n%d勝", "%d回と%d回", "%d個作る", "%s %s", "宝箱%d個" });
  ASSERT_NE(nullptr, part);
  EXPECT_EQ("%n%d勝", part->getSheetProgress()->getFormat(1));
  part->initHeader(bingo(kSheet, {}));
  struct Case {
    int massNo;
    std::string condition;
  };
  for (const Case& c : { Case { 1, "%n%d勝" }, Case { 2, "%d回と%d回" }, Case { 3, "%d個作る" }, Case { 4, "%s %s" },
                         Case { 5, "宝箱3個" } }) {
    while (part->getFeaturedCell() != c.massNo) part->pressedArrow(false);
    EXPECT_EQ(c.condition, condition(part)) << c.massNo;
  }
}

TEST_F(WishHeaderTest, TheFeverCountsDownOnTheGameClockAndEndsOnce) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  CCLabelTTF* label = part->getFeverTime()->getTimeLabel();
  EXPECT_FALSE(part->getFeverNode()->isVisible());
  // 125 minutes are more than 99:59 can show. Passing true also stores the end time under
  // kFeverShownKey; the next test passes false and finds the key empty.
  part->updateFever(ZelvothTime::getAPIFormat(now + 125 * 60), true);
  EXPECT_TRUE(part->getFeverNode()->isVisible());
  EXPECT_TRUE(part->getFeverBelt()->isVisible());
  EXPECT_TRUE(part->getFeverTime()->isVisible());
  EXPECT_EQ(ZelvothTime::getAPIFormat(now + 125 * 60),
            CCUserDefault::sharedUserDefault()->getStringForKey(CCBPartsWishHeader::kFeverShownKey));
  const std::string unchanged = std::string(label->getString());
  step(0.5f);
  // About 100 minutes are left after this, and the text must still equal the one from 125 minutes.
  // Two further seconds bring it down into 99:5x.
  m_clock->advance(25 * 60);
  step(0.3f);
  EXPECT_EQ(unchanged, std::string(label->getString()));
  m_clock->advance(2);
  step(0.3f);
  EXPECT_EQ(0u, std::string(label->getString()).rfind("99:5", 0)) << std::string(label->getString());

  // A new end time replaces the running one, here with 60 seconds to go.
  part->updateFever(ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + 60), false);
  step(1.1f);
  EXPECT_EQ("00:59", std::string(label->getString()));
  // 1.1 + 59.5 = 60.6 seconds, just past the end.
  step(59.5f);
  EXPECT_EQ("00:00", std::string(label->getString()));
  EXPECT_FALSE(part->getFeverNode()->isVisible());
  EXPECT_FALSE(part->getFeverBelt()->isVisible());
  EXPECT_FALSE(part->getFeverTime()->isVisible());
  // One more second gives a repeated end the chance to show up as a second "fever".
  step(1.0f);
  EXPECT_EQ((std::vector<std::string> { "fever" }), m_recorder.calls);
  part->getFeverTime()->playAnimation(CCBPartsWishFeverTime::kTimeOut);
  EXPECT_EQ("TimeOut", timelineOf(part->getFeverTime()));
  part->getFeverTime()->playAnimation(CCBPartsWishFeverTime::kLoop);
  EXPECT_EQ("loop", timelineOf(part->getFeverTime()));
}

// The text stops at 00:00 at once instead of going negative, but hiding the node and calling the
// delegate wait for the tick.
TEST_F(WishHeaderTest, AFeverEndAlreadyPastEndsAtTheFirstTick) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  part->updateFever(ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() - 30), false);
  EXPECT_EQ("00:00", std::string(part->getFeverTime()->getTimeLabel()->getString()));
  step(0.5f);
  EXPECT_FALSE(part->getFeverNode()->isVisible());
  EXPECT_EQ((std::vector<std::string> { "fever" }), m_recorder.calls);
  EXPECT_EQ("", CCUserDefault::sharedUserDefault()->getStringForKey(CCBPartsWishHeader::kFeverShownKey));
}

TEST_F(WishHeaderTest, TheTickerTakesItsHintsInLayoutOrderAndGoesOnAfterEachScroll) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  // This replaces the message area file header() wrote, so the header has to be loaded before it;
  // its ticker keeps ヒント1 and ヒント2. A property counts as a hint when its name contains
  // "hintMessage" in that spelling: "a_hintMessage" does, "ccbPropHintMessage" with its capital H
  // does not.
  writeMessageAreaLayout({ { "hintMessage_b", "二" }, { "ccbPropHintMessage", "no" }, { "a_hintMessage", "一" } });
  auto* area = load<CCBPartsWishHeaderMessageArea, CCBPartsWishHeaderMessageAreaBuilderLoader>(
      CCBPartsWishHeaderMessageArea::kLayout);
  ASSERT_NE(nullptr, area);
  EXPECT_EQ((std::vector<std::string> { "二", "一" }), area->getLayoutHints());

  CCLabelTTF* label = part->getMessageArea()->getLabel();
  part->setMessageAreaLogList({ "太郎が扉を開けた", "花子が勝利した" });
  EXPECT_EQ("太郎が扉を開けた", std::string(label->getString()));
  EXPECT_EQ("In", timelineOf(part->getMessageArea()));
  step(kTimelineSeconds + 0.05f);  // the end of "In" changes nothing
  EXPECT_EQ("太郎が扉を開けた", std::string(label->getString()));
  auto* manager = dynamic_cast<CCBAnimationManager*>(part->getMessageArea()->getUserObject());
  ASSERT_NE(nullptr, manager);
  // The end of "Flow", not of "In", moves the ticker on to the next text.
  manager->runAnimationsForSequenceNamed("Flow");
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ("花子が勝利した", std::string(label->getString()));
  manager->runAnimationsForSequenceNamed("Flow");
  step(kTimelineSeconds + 0.05f);
  // Both log lines are used up by now, so a layout hint follows; either one is accepted.
  const std::string hint = std::string(label->getString());
  EXPECT_TRUE(hint == "ヒント1" || hint == "ヒント2") << hint;
}

TEST_F(WishHeaderTest, ButtonsAndTimelineEndsReachTheScene) {
  CCBPartsWishHeader* part = header();
  ASSERT_NE(nullptr, part);
  part->setRouletteInfo({ 10, 2 }, false);
  // The points come from the layouts. The roulette button belongs to the gauge's own file, which
  // sits at the header's origin, so its (160, 300) can be tapped unchanged.
  testsupport::TouchSimulator finger;
  finger.tap(CCPoint(40, 40));
  finger.tap(CCPoint(120, 40));
  finger.tap(CCPoint(200, 40));
  finger.tap(CCPoint(160, 300));
  part->playAnimation(CCBPartsWishHeader::kIn);
  step(kTimelineSeconds + 0.1f);
  EXPECT_EQ((std::vector<std::string> { "menu", "bingo", "message", "roulette 2", "ended In" }), m_recorder.calls);
  part->setNoticeIcon(false);
  EXPECT_FALSE(part->getNoticeIcon()->isVisible());
}

}  // namespace
}  // namespace wishtest
