// @file The create-challenge cell on its fixture layout: the count buttons held through the touch
// dispatcher, the limits the materials and the other choices set, the shortage marks and greys,
// and the group picture through the resource manager's name check.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/button/CCBPartsLongTapCountButton.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCellDelegate.h"
#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishChallengeKit.h"

namespace wishtest {
namespace {

using Cell = CCBPartsWishChallengeSelectCell;
using Slot = WishChallengeMaterialSlot;

// Loads one create-challenge cell from the fixture layout, drives it with simulated touches or
// direct calls, and reads back counts, labels, colours and visibility. Each test inserts its
// challenge rows and any stock first, because parameter() looks the challenge up and show() then
// hands that record to the cell. The fixture is also the cell's delegate, so button presses land
// in a list the tests can compare. Time moves only when a test advances the frames, which makes
// the hold timings repeatable.
class WishChallengeCellsTest : public WishChallengeTest, public CCBPartsWishChallengeSelectCellDelegate {
 protected:
  // The base runs first, as it writes the layouts and pictures; the group 1 row follows here
  // because every test shows a challenge of that group.
  void SetUp() override {
    WishChallengeTest::SetUp();
    group(1, "group_1.png");
  }
  // Returns null when the layout does not load, so callers assert on the result. The cell gets the
  // address of data, which for callers passing parameter(1) directly is a temporary that ends with
  // their statement.
  Cell* show(const Data::TWishChallengeParameter& data) {
    Cell* cell = load<Cell, CCBPartsWishChallengeSelectCellBuilderLoader>(Cell::kLayout);
    if (!cell) return nullptr;
    cell->setDelegate(this);
    cell->setData(&data, kEventId);
    return cell;
  }
  // Reads the count at the moment of the report, so an entry also shows that the cell had already
  // updated itself before telling its delegate.
  void pressCellButton(Cell* cell) override { m_reported.push_back(cell->getSelectCount()); }

  // Holds the button for `seconds`, then lets go.
  void hold(float x, float seconds) {
    // The finger stays in one place while the frames run. A hold of 0.1 s ends before the first
    // tick at 0.4 s and so acts as a plain tap, which still steps the count once.
    testsupport::TouchSimulator finger;
    finger.down(CCPoint(x, kCountButtonY));
    testsupport::advanceSeconds(seconds);
    finger.up(CCPoint(x, kCountButtonY));
  }

  // Counts in the order they were reported; an unchanged size shows that a press was ignored.
  std::vector<int> m_reported;
};

TEST_F(WishChallengeCellsTest, HoldingUpStepsByOneUntilTheEleventhTickThenByTenAndStopsAtTheMaximum) {
  challenge(1, 1, { { 501, 2 } });
  setItem(501, 50);  // 25 creations at most
  Cell* cell = show(parameter(1));
  ASSERT_NE(nullptr, cell);
  EXPECT_FALSE(cell->getDownButton()->isEnabled()) << "nothing chosen yet";

  // Ticks at 0.4 s and every 0.3 s after: the tenth at 3.1 s, the eleventh at 3.4 s, the twelfth at 3.7 s.
  hold(kUpX, 3.25f);
  // 3.25 s lies halfway between the tenth tick and the eleventh, so a little frame rounding cannot
  // add or lose a step.
  EXPECT_EQ(10, cell->getSelectCount());
  EXPECT_EQ("10", text(cell->getCountLabel()));
  EXPECT_EQ("30", text(cell->getSlot(0).getHaveLabel())) << "50 less 10 x 2";
  hold(kUpX, 3.55f);
  // Ten single steps lead from 10 to 20, then the eleventh tick at 3.4 s asks for 30 and is cut to
  // 25. The hold ends before the twelfth tick.
  EXPECT_EQ(25, cell->getSelectCount()) << "ten by one, then by ten past the limit of 25";
  EXPECT_FALSE(cell->getUpButton()->isEnabled());
  // The limit was reached in the middle of a hold, so this checks that no pressed size stays on
  // the button.
  EXPECT_FLOAT_EQ(1.0f, cell->getUpButton()->getScale());
  EXPECT_TRUE(cell->getDownButton()->isEnabled());
  EXPECT_TRUE(cell->getText2Sprite()->isVisible()) << "no further creation fits";
  EXPECT_FALSE(cell->getText1Sprite()->isVisible());
  EXPECT_TRUE(sameColor(Slot::kGrey, cell->getRaritySprite()->getColor()));
  // 25 creations use all 50 items, and the 0 left is below the need of 2.
  EXPECT_TRUE(cell->getSlot(0).getShortage()->isVisible());
  EXPECT_TRUE(sameColor(Slot::kStockShort, cell->getSlot(0).getHaveLabel()->getColor()));
  ASSERT_FALSE(m_reported.empty());
  EXPECT_EQ(25, m_reported.back());
  EXPECT_EQ("se_1000.mp3", effects().back());

  const size_t reports = m_reported.size();
  hold(kUpX, 0.1f);
  EXPECT_EQ(reports, m_reported.size()) << "the disabled up button reports nothing";
  hold(kDownX, 0.1f);
  // One step down gives back 2 items, just enough for one more creation, so the up button must
  // come alive again.
  EXPECT_EQ(24, cell->getSelectCount());
  EXPECT_TRUE(cell->getUpButton()->isEnabled());
}

TEST_F(WishChallengeCellsTest, AChallengeWithoutMaterialsGoesUpToTheLargestCount) {
  challenge(1, 1, {});
  Cell* cell = show(parameter(1));
  ASSERT_NE(nullptr, cell);
  // The request is clamped before it is compared, and the result tells whether the count changed:
  // 0 to the maximum is a change, while asking for the maximum again is not.
  EXPECT_TRUE(cell->setSelectCount(WishChallengeSelectRules::kMaxCount + 5));
  EXPECT_EQ(WishChallengeSelectRules::kMaxCount, cell->getSelectCount());
  EXPECT_FALSE(cell->setSelectCount(WishChallengeSelectRules::kMaxCount)) << "no change";
  // A negative request is clamped to 0, which still counts as a change because the count was at
  // the maximum.
  EXPECT_TRUE(cell->setSelectCount(-3));
  EXPECT_EQ(0, cell->getSelectCount());
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(cell->getSlot(slot).getNode()->isVisible()) << slot;
}

TEST_F(WishChallengeCellsTest, OtherChoicesLowerTheMaximumAndTheMarksFollowEachSlotUntilAReset) {
  challenge(1, 1, { { 501, 3 }, { 502, 1 } }, 120, 2);
  setItem(501, 10);
  setItem(502, 4);
  Data::TWishChallengeParameter data = parameter(1);
  // Entries follow the material slots. The scarcest slot sets the limit: (10 - 4) / 3 gives 2 for
  // item 501 and 4 / 1 gives 4 for item 502, so 2 wins. The change must come before show(), which
  // passes the record on.
  data.otherUseCounts = { 4, 0, 0 };  // another choice takes 4 of item 501: 6 left, two creations
  Cell* cell = show(data);
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ("課題1", text(cell->getNameLabel()));
  EXPECT_EQ("120", text(cell->getPointLabel()));
  EXPECT_EQ("x3", text(cell->getSlot(0).getNeedLabel()));
  EXPECT_EQ("6", text(cell->getSlot(0).getHaveLabel()));
  EXPECT_FALSE(cell->getSlot(2).getNode()->isVisible()) << "a free slot";
  EXPECT_TRUE(cell->setSelectCount(9));
  // A further refresh must leave the clamped count at 2.
  cell->updateValue();
  EXPECT_EQ(2, cell->getSelectCount());

  struct SlotLook {
    const char* stock;
    bool shortage;
  };
  // Item 501 has 6 - 2 x 3 = 0 left, below its need of 3, so its slot is marked; item 502 keeps 2
  // against a need of 1 and stays normal.
  const SlotLook full[] = { { "0", true }, { "2", false } };  // item 502: 4 - 2 leaves room for more
  for (int slot = 0; slot < 2; ++slot) {
    const Slot& shown = cell->getSlot(slot);
    EXPECT_EQ(full[slot].stock, text(shown.getHaveLabel())) << slot;
    EXPECT_EQ(full[slot].shortage, shown.getShortage()->isVisible()) << slot;
    EXPECT_TRUE(sameColor(full[slot].shortage ? Slot::kGrey : Slot::kWhite, shown.getPicture()->getColor())) << slot;
    EXPECT_TRUE(sameColor(full[slot].shortage ? Slot::kStockShort : Slot::kStockNormal,
                          shown.getHaveLabel()->getColor()))
        << slot;
  }
  EXPECT_TRUE(sameColor(Slot::kGrey, cell->getItemPicture()->getColor()));
  EXPECT_FALSE(cell->getUpButton()->isEnabled());

  cell->resetSelectCount();
  EXPECT_EQ(0, cell->getSelectCount());
  EXPECT_EQ("0", text(cell->getCountLabel()));
  // 10 rather than 6: the reset also drops the 4 items taken by the other choice, not just this
  // cell's own count.
  EXPECT_EQ("10", text(cell->getSlot(0).getHaveLabel())) << "the full stock once nothing else is chosen";
  EXPECT_FALSE(cell->getSlot(0).getShortage()->isVisible());
  EXPECT_FALSE(cell->getSlot(1).getShortage()->isVisible());
  EXPECT_TRUE(cell->getUpButton()->isEnabled());
  EXPECT_FALSE(cell->getDownButton()->isEnabled());
  EXPECT_TRUE(sameColor(Slot::kWhite, cell->getItemPicture()->getColor()));
}

TEST_F(WishChallengeCellsTest, AChallengeThatCannotBeMadeOnceShowsItsShortfall) {
  challenge(1, 1, { { 501, 5 } });
  setItem(501, 3);
  Cell* cell = show(parameter(1));
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ("3", text(cell->getSlot(0).getHaveLabel()));
  // 3 items against a need of 5 allow no creation at all. That case shows the first text, whereas
  // the second belongs to a cell whose chosen count has used up the limit.
  EXPECT_TRUE(cell->getGraySprite()->isVisible());
  EXPECT_TRUE(cell->getText1Sprite()->isVisible());
  EXPECT_FALSE(cell->getText2Sprite()->isVisible());
  EXPECT_FALSE(cell->getUpButton()->isEnabled());
}

TEST_F(WishChallengeCellsTest, TheShortageMarkPulsesForEver) {
  // No stock is set for item 501, so the slot is short from the start.
  challenge(1, 1, { { 501, 1 } });
  Cell* cell = show(parameter(1));
  ASSERT_NE(nullptr, cell);
  CCSprite* mark = cell->getSlot(0).getShortage();
  for (int round = 0; round < 3; ++round) {
    // One pulse takes two seconds, growing to 1.05 in the first and shrinking back in the second.
    // Sampling at both turning points for three rounds shows that it repeats rather than stopping
    // after one pulse.
    testsupport::advanceSeconds(1.0f);
    EXPECT_NEAR(1.05f, mark->getScale(), 1e-3) << round;
    testsupport::advanceSeconds(1.0f);
    EXPECT_NEAR(1.0f, mark->getScale(), 1e-3) << round;
  }
}

TEST_F(WishChallengeCellsTest, GroupPicturesGoThroughTheResourceNameCheck) {
  challenge(1, 1, {});
  challenge(2, 2, {});
  challenge(3, 3, {});
  // One path climbs out of its folder and the other is absolute; both must be turned down by the
  // name check.
  group(2, "../secret.png");
  group(3, "/etc/group.png");
  Cell* cell = show(parameter(1));
  ASSERT_NE(nullptr, cell);
  EXPECT_TRUE(showsPicture(cell->getItemPicture(), "group_1.png"));
  for (int refused : { 2, 3 }) {
    // The log keeps growing over the test, so each round compares with its own starting count and
    // expects exactly one new line.
    const size_t before = logLines("refused");
    const Data::TWishChallengeParameter data = parameter(refused);
    // The same cell is filled again, so the refused picture has to replace what was shown before
    // instead of leaving group_1.png in place.
    cell->setData(&data, kEventId);
    EXPECT_EQ(before + 1, logLines("refused")) << refused;
    EXPECT_TRUE(showsPicture(cell->getItemPicture(), Data::ResourceManager::kPlaceholderImage)) << refused;
  }
}

}  // namespace
}  // namespace wishtest
