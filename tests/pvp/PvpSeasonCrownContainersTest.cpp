// @file The season crown popups' contents: the crown rewards reached, and the unlocked support
// slots with the crowns held.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownReleasedContainer.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownRewardGetContainer.h"
#include "Classes/core/RewardUtil.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/pvp/PvpTopPartsKit.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using testsupport::LayoutNode;

using PvpSeasonCrownContainersTest = PvpTopPartsTest;

// The part writes all rewards into one label, joined by line breaks, with no break after the last
// one.
TEST_F(PvpSeasonCrownContainersTest, TheRewardsReachedAreListedOnePerLine) {
  LayoutNode root(CCBPartsPvpSeasonCrownRewardGetContainer::kLayout);
  root.contentSize(270, 120).child(label("ccbLabelReward_"));
  writeLayout(CCBPartsPvpSeasonCrownRewardGetContainer::kLayout, root);
  auto* part = CCBPartsPvpSeasonCrownRewardGetContainer::createFromCCB();
  ASSERT_NE(nullptr, part);
  // The fields are the crowns needed, the two values that identify the reward item, and the
  // amount: 10 crowns give 300 of item 40, 2.
  Work::RatingPointReward first { 10, 40, 2, 300 };
  Work::RatingPointReward second { 20, 40, 2, 500 };
  part->setCrownReward({ first, second });
  // The item name is looked up with the same pair of values, so the expected text follows the item
  // data. An empty name would let a missing name pass unnoticed, hence the check.
  const std::string chips = RewardUtil::getRewardItem(40, 2, 0).name;
  ASSERT_FALSE(chips.empty());
  EXPECT_EQ("クラウン10達成：" + chips + "×300\nクラウン20達成：" + chips + "×500",
            std::string(part->getRewardLabel()->getString()));
  // An empty list must clear the text left by the earlier call.
  part->setCrownReward({});
  EXPECT_STREQ("", part->getRewardLabel()->getString());
}

TEST_F(PvpSeasonCrownContainersTest, TheUnlockedSlotsNameTheirDecksAndTheCrowns) {
  LayoutNode root(CCBPartsPvpSeasonCrownReleasedContainer::kLayout);
  root.contentSize(270, 120).child(label("ccbLabelDeckNo_")).child(label("ccbLabelCrown_"));
  writeLayout(CCBPartsPvpSeasonCrownReleasedContainer::kLayout, root);
  auto* part = CCBPartsPvpSeasonCrownReleasedContainer::createFromCCB();
  ASSERT_NE(nullptr, part);
  // Deck numbers are printed as given, starting from 1, and joined by a middle dot with none at
  // the end.
  part->setReleasedDeckNo({ 1, 3 });
  part->setCrownCount(42);
  EXPECT_STREQ("パーティ1・パーティ3", part->getDeckLabel()->getString());
  EXPECT_STREQ("42", part->getCrownLabel()->getString());
}

}  // namespace
}  // namespace pvptest
