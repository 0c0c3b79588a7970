// @file The clamped counter and the quest cells on the development layouts: the chapter row, the item row and the story log line.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestItem.h"
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestStoryLog.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCellDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsCellQuestStoryLogDeleagate.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/scene/quest/QuestFeature.h"
#include "Classes/core/RoundedNumber.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupPanels.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUser.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

// The colour of the cost and experience numbers while the beginner period changes them; outside it
// the cost must have another one.
const ccColor3B kBoosted { 240, 47, 84 };

// Takes the reports of both the area row and the story log line. Row presses are written with
// their chapter id, as in "lock 7", so one list shows which button reported, for which chapter and
// in what order.
struct Presses : CCBPartsQuestRizerAreaListCellDelegate, CCBPartsCellQuestStoryLogDeleagate {
  std::vector<std::string> calls;
  void onPressedAdvanceButton(int chapterId) override { calls.push_back("advance " + std::to_string(chapterId)); }
  void onPressedLockNaviButton(int chapterId) override { calls.push_back("lock " + std::to_string(chapterId)); }
  void storyLogPressedPlay(CCNode*) override { calls.push_back("play"); }
};

// Rows are built through row(), which is given a chapter() record changed for the case at hand.
// The beginner settings have to be in place before row() is called, since the labels are filled
// when the data is set.
class QuestCellsTest : public questtest::QuestPartsTest {
 protected:
  void TearDown() override {
    // The registered cells outlive a test, so the story log maker and the row contents are taken
    // out again before the base class cleans up.
    PopupPanels::add(PopupPanels::kQuestStoryLogCell, nullptr);
    CCBPartsListPopupTableView::resetRowContents();
    QuestPartsTest::TearDown();
  }
  static void beginner() {
    beginnerPlayer();
    config("BEGINNER_QUEST_USE_VITAL_DIVISOR", "2");
    config("BEGINNER_QUEST_EXP_MAGNIFICATIONS", "3");
  }
  CCBPartsQuestRizerAreaListCell* row(const Work::tagChaperInfo& info) {
    CCBPartsQuestRizerAreaListCell* cell = CCBPartsQuestRizerAreaListCell::createFromCCB();
    // EXPECT and an early return, because ASSERT cannot be used in a function that returns a
    // value; callers assert on the result.
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setDelegate(&m_presses);
    cell->setDataInfo(info);
    return cell;
  }
  // The base values behind the expectations: area 2 of 5, 10 of 40 taps, cost 9 and experience 30.
  // In the beginner period the last two become 9 / 2 = 4, rounded down, and 30 * 3 = 90.
  static Work::tagChaperInfo chapter() {
    Work::tagChaperInfo info;
    info.chapterId = 7;
    info.vitalCost = 9;
    info.experience = 30;
    info.areaCount = 5;
    info.currentAreaPosition = 2;
    info.areaTapTotal = 40;
    info.tapsDone = 10;
    return info;
  }
  static std::string text(CCBPartsQuestRizerAreaListCell* cell, const char* member) {
    return cell->label(member)->getString();
  }

  Presses m_presses;
};

TEST(RoundedNumberTest, SettersClampIntoTheRange) {
  RoundedNumber<int> number;
  EXPECT_EQ(0, number.set(5)) << "a fresh number has the range [0, 0]";
  number.setMinMaxValue(0, 999, 0);
  EXPECT_EQ(999, number.set(1500));
  EXPECT_EQ(0, number.set(-3));
  // The limits are applied in turn and kept as given, not swapped: 3 is raised to the minimum 5,
  // then lowered to the maximum 1, so the maximum wins.
  EXPECT_EQ(1, number.setMinMaxValue(5, 1, 3)) << "raised to 5, then lowered to 1";
  EXPECT_EQ(5, number.getMin());
  EXPECT_EQ(1, number.getMax());
  RoundedNumber<unsigned int> count;
  // The value 0 lies below the minimum and is stored as 2.
  count.setMinMaxValue(2u, 10u, 0u);
  EXPECT_EQ(2u, count.get());
  EXPECT_EQ(10u, count.set(40u));
}

// A delta that carries the sum past the type's own range still lands on the clamp of the true sum.
TEST(RoundedNumberTest, AddClampsTheTrueSumAtBothEndsOfTheType) {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  struct Case {
    int min, max, value, delta, expected;
  };
  // In the first row the true sum is 999999999 + 2147483647 = 3147483646, more than a 32-bit int
  // can hold; a wrapped sum would be negative and land on the minimum 0 instead of 999999999. The
  // last row spans the whole type and must stay exact, as -5 keeps the sum within range.
  const Case cases[] = {
    { 0, 999999999, 999999999, kIntMax, 999999999 },
    { 0, 999999999, 999999998, 1, 999999999 },
    { 0, kIntMax, kIntMax - 1, 1, kIntMax },
    { 0, kIntMax, kIntMax, kIntMax, kIntMax },
    { -999999999, 0, -999999999, kIntMin, -999999999 },
    { kIntMin, 0, kIntMin, kIntMin, kIntMin },
    { kIntMin, 0, kIntMin + 1, -1, kIntMin },
    { 0, 999, 0, -1, 0 },
    { 0, 999, 5, kIntMin, 0 },
    { 0, 999, 998, kIntMax, 999 },
    { kIntMin, kIntMax, -5, kIntMax, kIntMax - 5 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " + " + std::to_string(c.delta));
    RoundedNumber<int> number;
    number.setMinMaxValue(c.min, c.max, c.value);
    EXPECT_EQ(c.expected, number.add(c.delta));
    EXPECT_EQ(c.expected, number.get());
  }
  constexpr unsigned int kUnsignedMax = std::numeric_limits<unsigned int>::max();
  struct UnsignedCase {
    unsigned int max, value, delta, expected;
  };
  // Unsigned sums wrap silently: 10 plus the largest value would give 9, and the largest less 1
  // plus 5 would give 3, both inside the range and so not caught by clamping afterwards.
  const UnsignedCase unsignedCases[] = {
    { 10u, 10u, kUnsignedMax, 10u },
    { kUnsignedMax, kUnsignedMax - 1, 1u, kUnsignedMax },
    { kUnsignedMax, kUnsignedMax - 1, 5u, kUnsignedMax },
    { 10u, 3u, 4u, 7u },
  };
  for (const UnsignedCase& c : unsignedCases) {
    SCOPED_TRACE(std::to_string(c.value) + " + " + std::to_string(c.delta) + "u");
    RoundedNumber<unsigned int> count;
    count.setMinMaxValue(0u, c.max, c.value);
    EXPECT_EQ(c.expected, count.add(c.delta));
  }
}

TEST_F(QuestCellsTest, TheMaximumBelowTheMinimumIsLogged) {
  RoundedNumber<int> number;
  // Counted before and after, since earlier log lines may hold the same text.
  const size_t before = logLinesContaining("最小値 ＞ 最大値");
  number.setMinMaxValue(5, 1, 3);
  EXPECT_EQ(before + 1, logLinesContaining("Assert failed: 最小値 ＞ 最大値"));
}

TEST_F(QuestCellsTest, TheRowShowsClampedNumbersAndTheBaseValuesOutsideTheBeginnerPeriod) {
  Work::tagChaperInfo info = chapter();
  info.clearCount = 1200;
  CCBPartsQuestRizerAreaListCell* cell = row(info);
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ("999", text(cell, "ccbClearCount"));
  EXPECT_EQ("2/5", text(cell, "ccbAreaNo"));
  EXPECT_EQ("9", text(cell, "ccbQuep"));
  EXPECT_EQ("30", text(cell, "ccbExp"));
  EXPECT_FALSE(kBoosted == cell->label("ccbQuep")->getColor());
  EXPECT_EQ(40, cell->getAdvance()->getValueMax());
  EXPECT_EQ(10, cell->getAdvance()->getValue());
}

TEST_F(QuestCellsTest, TheBeginnerPeriodDividesTheCostAndMultipliesTheExperience) {
  beginner();
  CCBPartsQuestRizerAreaListCell* cell = row(chapter());
  ASSERT_NE(nullptr, cell);
  // Each number has a second label whose name ends in Ht, and both must show the changed value and
  // colour.
  for (const char* member : { "ccbQuep", "ccbQuepHt" }) {
    EXPECT_EQ("4", text(cell, member)) << member;
    EXPECT_TRUE(kBoosted == cell->label(member)->getColor()) << member;
  }
  for (const char* member : { "ccbExp", "ccbExpHt" }) {
    EXPECT_EQ("90", text(cell, member)) << member;
    EXPECT_TRUE(kBoosted == cell->label(member)->getColor()) << member;
  }
}

TEST_F(QuestCellsTest, ALockedRowReportsItsLockedTapAndAnOpenRowItsAdvance) {
  Work::tagChaperInfo info = chapter();
  info.locked = true;
  CCBPartsQuestRizerAreaListCell* cell = row(info);
  ASSERT_NE(nullptr, cell);
  EXPECT_TRUE(cell->getBalloon()->isVisible());
  // The lock swaps the buttons: the advance button is off and the dummy button takes the tap, its
  // tag marking it as the locked row's.
  EXPECT_FALSE(cell->getAdvanceButton(0)->isEnabled());
  EXPECT_TRUE(cell->getDummyButton()->isEnabled());
  ASSERT_EQ(CCBPartsQuestRizerAreaListCell::kLockedRowTag, cell->getDummyButton()->getTag());
  testsupport::TouchSimulator finger;
  finger.tap(cell->getDummyButton());
  // Unlocking works on the same row without setting its data again, so the advance still reports
  // chapter 7.
  cell->setLock(false);
  finger.tap(cell->getAdvanceButton(0));
  EXPECT_EQ((std::vector<std::string>{ "lock 7", "advance 7" }), m_presses.calls);
  EXPECT_FALSE(cell->getBalloon()->isVisible());
}

TEST_F(QuestCellsTest, CardSlotsShowTheCardTheQuestionMarkOrTheLock) {
  Work::tagChaperInfo info = chapter();
  info.cards[0] = { true, true, false, 101 };   // obtained
  info.cards[1] = { true, false, false, 102 };  // droppable
  info.cards[2] = { true, false, true, 103 };   // not yet droppable
  CCBPartsQuestRizerAreaListCell* cell = row(info);
  ASSERT_NE(nullptr, cell);
  struct Shown {
    bool card, question, lock;
  };
  // Slot 3 was not filled in, and an empty slot shows the lock, just like a card that cannot drop
  // yet.
  const Shown expected[] = { { true, false, false }, { false, true, false }, { false, false, true }, { false, false, true } };
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const CCBPartsQuestRizerAreaListCell::CardSlot status = cell->getCardStatus(slot);
    ASSERT_NE(nullptr, status.card);
    EXPECT_EQ(expected[slot].card, status.card->isVisible());
    EXPECT_EQ(expected[slot].question, status.question->isVisible());
    EXPECT_EQ(expected[slot].lock, status.lock->isVisible());
  }
  EXPECT_EQ(102, cell->getCardStatus(1).cardId);
  const size_t before = logLinesContaining("不正なカードインデックス");
  // Slots run from 0 to 3. Index 4 gives a status with card id 0 and writes one log line.
  EXPECT_EQ(0, cell->getCardStatus(4).cardId);
  EXPECT_EQ(before + 1, logLinesContaining("不正なカードインデックス"));
}

TEST_F(QuestCellsTest, ABossAreaFillsTheGauge) {
  Work::tagChaperInfo info = chapter();
  info.bossAreaNow = true;
  CCBPartsQuestRizerAreaListCell* cell = row(info);
  ASSERT_NE(nullptr, cell);
  // The taps of the record, 10 of 40, are set aside for a full gauge of 1 of 1.
  EXPECT_EQ(1, cell->getAdvance()->getValueMax());
  EXPECT_EQ(1, cell->getAdvance()->getValue());
}

TEST_F(QuestCellsTest, TheStoryLogLinesAndItemRowsComeThroughTheRegisteredCells) {
  // Must come before make(), which finds its maker by id among the cells registered here.
  QuestFeature::registerFeature();
  CCDictionary* data = CCDictionary::create();
  data->setObject(CCString::create("アリス"), "name");
  data->setObject(CCString::create("こんにちは"), "message");
  PopupPanelArgs args;
  args.data = data;
  args.value = 3;
  args.flag = true;
  args.storyLogDelegate = &m_presses;
  auto* line = dynamic_cast<Zorvik::CCB::Parts::Cell::CCBPartsCellQuestStoryLog*>(
      PopupPanels::make(PopupPanels::kQuestStoryLogCell, args));
  ASSERT_NE(nullptr, line);
  EXPECT_EQ("アリス", std::string(line->getName()->getString()));
  EXPECT_EQ("こんにちは", std::string(line->getMessage()->getString()));
  EXPECT_EQ(3, line->getIndex());
  line->pressedPlayButton(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(std::vector<std::string>{ "play" }, m_presses.calls);
  // With a line to reuse, make() fills and returns that same object in place of a new one.
  args.reuse = line;
  EXPECT_EQ(line, PopupPanels::make(PopupPanels::kQuestStoryLogCell, args)) << "a reused line is filled again";

  CCBPartsListPopupTableView* table = CCBPartsListPopupTableView::create();
  table->setContentSize(CCSize(270, 300));
  scene()->addChild(table);
  CCDictionary* item = CCDictionary::create();
  item->setObject(CCString::create("回復薬"), "name");
  item->setObject(CCString::create("3"), "count");
  item->setObject(CCString::create("全回復"), "detail");
  CCArray* entries = CCArray::create();
  entries->addObject(item);
  // The rows exist as soon as the data is set; no frame is stepped before they are looked for.
  table->setTableData(entries, CCBPartsListPopupTableView::kTableCellQuestItem);
  std::vector<Zorvik::CCB::Parts::Cell::CCBPartsCellQuestItem*> rows;
  // The rows sit somewhere below the table, so the whole tree is searched with a stack of nodes
  // still to visit.
  std::vector<CCNode*> pending { table };
  while (!pending.empty()) {
    CCNode* node = pending.back();
    pending.pop_back();
    if (auto* found = dynamic_cast<Zorvik::CCB::Parts::Cell::CCBPartsCellQuestItem*>(node)) rows.push_back(found);
    for (unsigned i = 0; node->getChildren() && i < node->getChildren()->count(); ++i) {
      pending.push_back(dynamic_cast<CCNode*>(node->getChildren()->objectAtIndex(i)));
    }
  }
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("回復薬", std::string(rows[0]->getItemName()->getString()));
  EXPECT_EQ("3", std::string(rows[0]->getPoint()->getString()));
}

}  // namespace
