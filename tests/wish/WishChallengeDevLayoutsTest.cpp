// @file The create-challenge parts read from the development layouts: every member binds, the
// selector builds its strips and tabs, and the owned-materials popup fills its scroll view.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeHaveCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingReward.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectGroup.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHaveMaterialContainer.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/wish/WishChallengeKit.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace wishtest {
namespace {

// Loads the create-challenge parts from the development layouts instead of the small fixture ones,
// so a layout name that no longer matches a part's member shows up as a binding error in the log.
// The single test fills the selector and the materials popup with two challenges, then loads the
// remaining parts without data. The error count taken before the first load must be unchanged
// after the last.
class WishChallengeDevLayoutsTest : public WishChallengeTest {
 protected:
  void SetUp() override {
    WishChallengeTest::SetUp();
    // Must follow the base SetUp, which writes fixture layouts into the same bundle; written
    // earlier, layouts of the same name would be replaced by the fixture's.
    for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  }
  // Counts over the whole log, so only the difference between two readings means anything.
  static size_t bindingErrors() { return logLines("function:onAssignCCBMemberVariable"); }
};

TEST_F(WishChallengeDevLayoutsTest, EveryPartBindsItsMembersAndTheSelectorAndPopupFillUp) {
  challenge(1, 1, { { 501, 2 } });
  // A second group is needed for the selector to build more than one strip and tab.
  challenge(2, 2, { { 501, 1 }, { 502, 1 } });
  group(1, "group_1.png");
  group(2, "group_2.png");
  setItem(501, 4);
  const size_t errors = bindingErrors();

  auto* panel = load<CCBPartsWishChallengeSelect, CCBPartsWishChallengeSelectBuilderLoader>(
      CCBPartsWishChallengeSelect::kLayout);
  ASSERT_NE(nullptr, panel);
  // Kept in a local because the panel is given its address; it lives until the test ends.
  const std::vector<Data::TWishChallengeGroupData> groups = WishUtil::getTWishChallengeGroupDataList(kEventId);
  panel->setData(kEventId, &groups);
  ASSERT_EQ(2, panel->getGroupCount());
  ASSERT_NE(nullptr, panel->getTab(1));
  CCBPartsWishChallengeSelectCell* cell = panel->getGroup(0)->getCells()[0].get();
  ASSERT_NE(nullptr, cell->getUpButton());
  // The tag is how the cell's two count buttons are told apart, so a layout could bind both
  // members and still carry the wrong tag.
  EXPECT_EQ(CCBPartsWishChallengeSelectCell::kTagUp, cell->getUpButton()->getTag());
  EXPECT_NE(nullptr, panel->getCreateButton());

  auto* popup = load<CCBPartsWishHaveMaterialContainer, CCBPartsWishHaveMaterialContainerBuilderLoader>(
      CCBPartsWishHaveMaterialContainer::kLayout);
  ASSERT_NE(nullptr, popup);
  popup->setData(kEventId);
  ASSERT_NE(nullptr, popup->getTabs());
  EXPECT_EQ(2u, popup->getScrollView()->getContainer()->getChildrenCount());
  popup->tabClicked(CCBPartsTwoTabs::kTabSecond);
  // The count must still be 2 after the switch, which shows that the old entries were replaced and
  // not added to.
  EXPECT_EQ(2u, popup->getScrollView()->getContainer()->getChildrenCount());

  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_NE(nullptr, (load<CCBPartsWishChallengeResult, CCBPartsWishChallengeResultBuilderLoader>(
                         CCBPartsWishChallengeResult::kLayout)));
  EXPECT_NE(nullptr, (load<CCBPartsWishChallengeRankingReward, CCBPartsWishChallengeRankingRewardBuilderLoader>(
                         CCBPartsWishChallengeRankingReward::kLayout)));
  EXPECT_NE(nullptr, CCBPartsWishChallengePointCell::createFromCCB());
  EXPECT_NE(nullptr, CCBPartsWishChallengeHaveCell::createFromCCB());
  // A part can load and still miss a member, so the non-null checks above are not enough without
  // this comparison.
  EXPECT_EQ(errors, bindingErrors());
}

}  // namespace
}  // namespace wishtest
