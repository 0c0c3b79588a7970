// @file The wish quest scene's status machine and its fever gate.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/wish/WishFeverGate.h"
#include "Classes/ccb/parts/wish/WishQuestFlow.h"
#include "Classes/core/ZelvothTime.h"

namespace wishtest {
namespace {

using Flow = WishQuestFlow;
using Next = WishQuestFlow::Next;

// The event is checked before the previous scene: 15005 leads to the rival result with event 3,
// but with kNoEvent the flow still leaves for home. Status is compared too, since two of the
// entries keep kStatusReady.
TEST(WishQuestFlowTest, EntryLeavesWithoutAnEventAndShowsTheRivalResultAfterTheReplay) {
  const struct {
    int eventId;
    int previous;
    Flow::Entry entry;
    Flow::eWishQuestStatus status;
  } cases[] = {
    { Flow::kNoEvent, 15005, Flow::Entry::LeaveForHome, Flow::kStatusReady },
    { 3, 15005, Flow::Entry::ShowRivalResult, Flow::kStatusRivalResult },
    { 3, 15000, Flow::Entry::RequestQuest, Flow::kStatusReady },
  };
  for (const auto& c : cases) {
    Flow flow;
    EXPECT_EQ(c.entry, flow.enter(c.eventId, c.previous)) << c.eventId << " from " << c.previous;
    EXPECT_EQ(c.status, flow.status()) << c.eventId << " from " << c.previous;
  }
}

// Rival and treasure share the same step and status and differ only in the situation, which is why
// it is checked as well.
TEST(WishQuestFlowTest, TheWalkEndPlaysWhatTheStepFound) {
  const struct {
    int resultType;
    Next next;
    Flow::eWishQuestStatus status;
    WishCommon::eWishSituationType situation;
  } cases[] = {
    { WishCommon::kResultNothing, Next::Ready, Flow::kStatusWalking, WishCommon::kSituationNone },
    { WishCommon::kResultLevelUp, Next::LevelUp, Flow::kStatusLevelUp, WishCommon::kSituationNone },
    { WishCommon::kResultItemDrop, Next::OpenDoor, Flow::kStatusOpenDoor, WishCommon::kSituationNone },
    { WishCommon::kResultRival, Next::Message, Flow::kStatusMessage, WishCommon::kSituationRival },
    { WishCommon::kResultTreasure, Next::Message, Flow::kStatusMessage, WishCommon::kSituationTreasure },
  };
  for (const auto& c : cases) {
    // A fresh flow per case keeps one result's status out of the next. The tap on the door comes
    // first because walkEnded concludes the walk; with kResultNothing the status is still
    // kStatusWalking although the next step is Ready.
    Flow flow;
    flow.doorTapped();
    // Starts with a value that no case expects, so a walkEnded that left it untouched would fail
    // every row.
    WishCommon::eWishSituationType situation = WishCommon::kSituationItem;
    EXPECT_EQ(c.next, flow.walkEnded(c.resultType, &situation)) << c.resultType;
    EXPECT_EQ(c.status, flow.status()) << c.resultType;
    EXPECT_EQ(c.situation, situation) << c.resultType;
  }
}

TEST(WishQuestFlowTest, AMaterialBehindTheDoorIsAnnouncedBeforeItsPopup) {
  Flow plain;
  // The situation is optional: null is passed where only the flow's state matters.
  plain.walkEnded(WishCommon::kResultItemDrop, nullptr);
  EXPECT_EQ(Next::ItemPopup, plain.itemShown(false));
  // Without an announcement there is no message to tap away, so the tap is not taken.
  EXPECT_FALSE(plain.screenTapped());

  Flow material;
  material.walkEnded(WishCommon::kResultItemDrop, nullptr);
  EXPECT_EQ(Next::Message, material.itemShown(true));
  EXPECT_EQ(Flow::kStatusMessage, material.status());
  EXPECT_FALSE(material.acceptsHeader());
  // The tap is taken while the message is up and moves the status back to kStatusWalking; the
  // header stays closed until then.
  EXPECT_TRUE(material.screenTapped());
  EXPECT_EQ(Flow::kStatusWalking, material.status());

  // messageEnded is static and looks only at the situation, so it is the caller who must keep the
  // situation until the message ends.
  EXPECT_EQ(Next::ItemPopup, Flow::messageEnded(WishCommon::kSituationItem));
  EXPECT_EQ(Next::ShowRival, Flow::messageEnded(WishCommon::kSituationRival));
  EXPECT_EQ(Next::ShowTreasureHunt, Flow::messageEnded(WishCommon::kSituationTreasure));
  EXPECT_EQ(Next::Nothing, Flow::messageEnded(WishCommon::kSituationNone));
}

// The own clearing outranks the points. While ownLastBingoFlg is set, the points belong to
// previousBingo (40); once it is cleared, currentBingo (120) counts and the 40 no longer matters.
TEST(WishQuestFlowTest, ReturningToReadyPlaysTheOwnClearingThenTheRankingPointsOnce) {
  EXPECT_EQ(Flow::ReadyStep::Ready, Flow::readyStepFor(nullptr));
  EXPECT_EQ(nullptr, Flow::rankingPointsBingo(nullptr));

  Data::WishGameData record;
  record.ownLastBingoFlg = true;
  record.previousBingo.totalRankingPoint = 40;
  EXPECT_EQ(Flow::ReadyStep::ClearLastBingo, Flow::readyStepFor(&record));
  EXPECT_EQ(&record.previousBingo, Flow::rankingPointsBingo(&record));

  record.ownLastBingoFlg = false;
  record.currentBingo.totalRankingPoint = 120;
  EXPECT_EQ(Flow::ReadyStep::RankingPoints, Flow::readyStepFor(&record));
  Work::BingoInfo* shown = Flow::rankingPointsBingo(&record);
  // Comparing addresses proves that the pointer leads into the record itself. Only so can the zero
  // written through it reach the record and stop the points from showing twice.
  ASSERT_EQ(&record.currentBingo, shown);
  shown->totalRankingPoint = 0;  // what the popup does once shown
  EXPECT_EQ(Flow::ReadyStep::Ready, Flow::readyStepFor(&record));
}

TEST(WishQuestFlowTest, TheRouletteWithoutStockOpensTheHelp) {
  EXPECT_TRUE(Flow::rouletteOpensHelp(0));
  EXPECT_FALSE(Flow::rouletteOpensHelp(1));
}

// The rows are in order of precedence: no fever gives Off, an opening already shown in this scene
// gives Loop, and only then does the saved end count. At 12:00 a saved end of 12:30 means this
// fever was already seen, while 11:59 belongs to one that is over, so the opening plays.
TEST(WishFeverGateTest, TheOpeningPlaysOncePerFeverAndLaterVisitsLoop) {
  const long now = ZelvothTime::getTimeFromAPIFormatJST("2026-05-01T12:00:00");
  const struct {
    bool fever;
    bool shownInScene;
    const char* savedEnd;
    WishFeverGate::Show show;
  } cases[] = {
    { false, false, "", WishFeverGate::Show::Off },
    { true, true, "", WishFeverGate::Show::Loop },
    { true, false, "2026-05-01T12:30:00", WishFeverGate::Show::LoopAndHeader },
    { true, false, "2026-05-01T11:59:00", WishFeverGate::Show::Opening },
    { true, false, "", WishFeverGate::Show::Opening },
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.show, WishFeverGate::decide(c.fever, c.shownInScene, c.savedEnd, now)) << c.savedEnd << c.shownInScene;
}

}  // namespace
}  // namespace wishtest
