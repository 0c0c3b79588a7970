// @file The create-challenge selector on its fixture layouts: arrows and tabs through the touch
// dispatcher walk the cells and groups, slides on the stepped director swallow presses, and the
// counts chosen in one cell lower the limits of the cells that share a material.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTab.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectGroup.h"
#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishChallengeKit.h"

namespace wishtest {
namespace {

using Panel = CCBPartsWishChallengeSelect;
using Strip = CCBPartsWishChallengeSelectGroup;

// Writes the master rows for a list of groups, loads the panel and acts as its delegate, so
// presses of the create button are counted in m_creates. The groups are a member because the panel
// is given their address and has to find them valid for the whole test.
class WishChallengeSelectTest : public WishChallengeTest, public CCBPartsWishChallengeSelectDelegate {
 protected:
  // Groups 1 to `groups.size()`, each with the challenges listed (no materials unless given).
  Panel* show(const std::vector<std::vector<int>>& groups) {
    for (size_t index = 0; index < groups.size(); ++index) {
      const int groupId = static_cast<int>(index) + 1;
      group(groupId, "group_" + std::to_string(groupId) + ".png");
      for (int challengeId : groups[index]) {
        // A challenge the test has already written with its materials is skipped; a second row
        // with the same id and no materials would compete with it.
        if (!known(challengeId)) challenge(challengeId, groupId, {});
      }
    }
    // Builds the group data from the master rows, so it has to come after all groups, challenges
    // and item counts are written.
    m_groups = WishUtil::getTWishChallengeGroupDataList(kEventId);
    Panel* panel = load<Panel, CCBPartsWishChallengeSelectBuilderLoader>(Panel::kLayout);
    if (!panel) return nullptr;
    panel->setDelegate(this);
    panel->setData(kEventId, &m_groups);
    return panel;
  }
  bool known(int challengeId) const {
    for (int id : m_withMaterials) {
      if (id == challengeId) return true;
    }
    return false;
  }
  void pressCreateButton() override { ++m_creates; }
  // Goes through the touch dispatcher like a real tap, so a disabled button or a slide in progress
  // can swallow it. The default height is that of the arrows and the panel's own buttons.
  static void press(float x, float y = kPanelButtonY) { testsupport::TouchSimulator().tap(CCPoint(x, y)); }
  static void left() { press(kLeftArrowX); }
  static void right() { press(kRightArrowX); }
  // Which group is in view and which of its cells.
  static std::pair<int, int> where(Panel* panel) {
    return { panel->getCurrentGroup(), panel->getGroup(panel->getCurrentGroup())->getIndex() };
  }
  static std::vector<bool> selectedTabs(Panel* panel) {
    std::vector<bool> selected;
    for (int index = 0; index < panel->getGroupCount(); ++index) selected.push_back(panel->getTab(index)->isSelected());
    return selected;
  }

  std::vector<Data::TWishChallengeGroupData> m_groups;
  // Ids of challenges the test writes itself. It has to be filled before show, which reads it.
  std::vector<int> m_withMaterials;
  int m_creates { 0 };
};

TEST_F(WishChallengeSelectTest, WithOneGroupTheArrowsAtTheEndsOfTheStripDoNothing) {
  Panel* panel = show({ { 1, 2 } });
  ASSERT_NE(nullptr, panel);
  // The first cell is in view and there is no other group to turn to, so neither the panel nor the
  // strip may begin to move.
  left();
  EXPECT_FALSE(panel->isMoving());
  EXPECT_FALSE(panel->getGroup(0)->isMoving());
  EXPECT_EQ((std::pair<int, int>(0, 0)), where(panel));

  right();
  EXPECT_TRUE(panel->getGroup(0)->isMoving());
  // The small extra time makes sure that the last step goes past the end of the slide, so the
  // resting position is what gets compared.
  step(Strip::kSlideSeconds + 0.02f);
  EXPECT_EQ((std::pair<int, int>(0, 1)), where(panel));
  // Cell 1 is now in view, so cell 0 stands one pitch to the left of it.
  EXPECT_FLOAT_EQ(-WishChallengeSelectRules::kCellPitch, x(panel->getGroup(0)->getCells()[0].get()));
  right();
  EXPECT_FALSE(panel->getGroup(0)->isMoving()) << "the last cell of the only group";
  EXPECT_EQ((std::pair<int, int>(0, 1)), where(panel));
}

TEST_F(WishChallengeSelectTest, ArrowsWrapRoundTheGroupsAndIgnorePressesWhileSliding) {
  Panel* panel = show({ { 1, 2 }, { 3 }, { 4, 5 } });
  ASSERT_NE(nullptr, panel);
  EXPECT_TRUE(panel->getGroup(0)->isVisible());
  EXPECT_FALSE(panel->getGroup(2)->isVisible());

  left();  // from the first cell of group 0 to the last cell of the last group
  // Group and cell change with the press and not at the end of the slide, so this holds before any
  // time is stepped. Group 2 has two cells, hence index 1.
  EXPECT_EQ((std::pair<int, int>(2, 1)), where(panel));
  EXPECT_TRUE(panel->getGroup(2)->isVisible());
  // The new group waits on the left edge, as a left press brings it in from that side.
  EXPECT_FLOAT_EQ(-WishChallengeSelectRules::kStripOut, x(panel->getGroup(2)));
  EXPECT_EQ((std::vector<bool> { false, false, true }), selectedTabs(panel));
  step(0.3f);
  right();
  EXPECT_EQ((std::pair<int, int>(2, 1)), where(panel)) << "ignored during the 0.4 s slide";
  // 0.3 and 0.12 s together pass the 0.4 s of the slide. Had the press in between been taken,
  // group 0 would be coming in again.
  step(0.12f);
  EXPECT_FLOAT_EQ(0.0f, x(panel->getGroup(2)));
  EXPECT_FLOAT_EQ(WishChallengeSelectRules::kStripOut, x(panel->getGroup(0)));

  right();  // from the last cell of the last group to the first cell of group 0
  EXPECT_EQ((std::pair<int, int>(0, 0)), where(panel));
  EXPECT_FLOAT_EQ(WishChallengeSelectRules::kStripOut, x(panel->getGroup(0)));
  step(0.42f);
  EXPECT_FLOAT_EQ(0.0f, x(panel->getGroup(0)));
  // No cell follows the last one, so the strip needs no extra pitch to clear the view on the left.
  EXPECT_FLOAT_EQ(-WishChallengeSelectRules::kStripOut, x(panel->getGroup(2))) << "its last cell was in view";

  right();  // within the strip: 0.25 s
  // 0.2 s is still inside the 0.25 s slide, so the left press is dropped; the 0.07 s after it
  // finish the slide.
  step(0.2f);
  left();
  step(0.07f);
  EXPECT_EQ((std::pair<int, int>(0, 1)), where(panel)) << "the left press came during the slide";
  // Cell 1 is the last of group 0, so the same arrow now turns to the next group, which comes in
  // from the right.
  right();  // on to group 1
  EXPECT_EQ((std::pair<int, int>(1, 0)), where(panel));
  EXPECT_FLOAT_EQ(WishChallengeSelectRules::kStripOut, x(panel->getGroup(1)));
  step(0.42f);

  // tabX counts from the middle of the tab row, so the centre is added to get a touch point: the
  // third of three tabs is 60 to the right of it. A tab switches at once, and the checks below run
  // without stepping time.
  press(kTabCentreX + WishChallengeSelectRules::tabX(2, 3), kTabY);
  EXPECT_EQ((std::pair<int, int>(2, 0)), where(panel)) << "a tab opens its group's first cell";
  EXPECT_FLOAT_EQ(0.0f, x(panel->getGroup(2)));
  EXPECT_TRUE(panel->getGroup(2)->isVisible());
  EXPECT_FALSE(panel->getGroup(1)->isVisible());
  EXPECT_EQ((std::vector<bool> { false, false, true }), selectedTabs(panel));
  // The tab of the group in view cannot be pressed again.
  EXPECT_FALSE(panel->getTab(2)->getButton()->isEnabled());
}

TEST_F(WishChallengeSelectTest, TabsStandInACentredRow) {
  Panel* panel = show({ { 1 }, { 2 }, { 3 } });
  ASSERT_NE(nullptr, panel);
  const float expected[] = { -60, 0, 60 };
  for (int index = 0; index < 3; ++index) EXPECT_FLOAT_EQ(expected[index], x(panel->getTab(index))) << index;
  EXPECT_TRUE(showsPicture(dynamic_cast<CCSprite*>(panel->getTab(1)->getImageNode()->getChildren()->objectAtIndex(0)),
                           "group_2.png"));
}

TEST_F(WishChallengeSelectTest, CountsInOneChallengeLowerTheOthersThatShareAMaterial) {
  challenge(1, 1, { { 501, 2 } });
  challenge(2, 1, { { 502, 1 }, { 501, 3 } });
  // Has to be set before show, or the two challenges would be written again without their
  // materials.
  m_withMaterials = { 1, 2 };
  setItem(501, 10);
  setItem(502, 9);
  Panel* panel = show({ { 1, 2 } });
  ASSERT_NE(nullptr, panel);
  // With nothing chosen the text stands in place of the buttons. Choosing something swaps the two,
  // as checked after the presses below.
  EXPECT_FALSE(panel->getButtonNode()->isVisible());
  EXPECT_TRUE(panel->getTextSprite()->isVisible());
  EXPECT_FALSE(panel->getCreateButton()->isEnabled());
  EXPECT_FALSE(panel->getResetButton()->isEnabled());
  CCBPartsWishChallengeSelectCell* second = panel->getGroup(0)->getCells()[1].get();
  // Stock allows 9 / 1 by item 502 and 10 / 3 by item 501, so 501 limits it to 3.
  EXPECT_EQ(3, WishChallengeSelectRules::maxCount(second->getParameter()));

  press(kUpX, kCountButtonY);
  press(kUpX, kCountButtonY);  // two of challenge 1 take 4 of item 501
  // The second cell was never touched: a count chosen in the first one reaches its limit through
  // the shared item 501.
  EXPECT_EQ(2, WishChallengeSelectRules::maxCount(second->getParameter())) << "6 left, by 3";
  EXPECT_TRUE(panel->getCreateButton()->isEnabled());
  EXPECT_TRUE(panel->getResetButton()->isEnabled());
  EXPECT_TRUE(panel->getButtonNode()->isVisible());
  EXPECT_FALSE(panel->getTextSprite()->isVisible());
  const std::vector<Data::TWishChallengeSelectItem> used = panel->getSelectItemList();
  ASSERT_EQ(2u, used.size());
  EXPECT_EQ(501, used[0].itemId);
  EXPECT_EQ(4, used[0].count);
  EXPECT_EQ(502, used[1].itemId);
  EXPECT_EQ(0, used[1].count) << "entries with nothing chosen stay";

  press(kCreateX);
  EXPECT_EQ(1, m_creates);
  // Reset clears the counts and also what the cells hold against each other, so the second
  // challenge gets its limit of 3 back and both buttons go off again.
  press(kResetX);
  EXPECT_EQ(0, panel->getGroup(0)->getCells()[0]->getSelectCount());
  EXPECT_EQ(3, WishChallengeSelectRules::maxCount(second->getParameter()));
  EXPECT_FALSE(panel->getCreateButton()->isEnabled());
  EXPECT_FALSE(panel->getResetButton()->isEnabled());
  press(kCreateX);
  EXPECT_EQ(1, m_creates) << "a disabled create button";
}

}  // namespace
}  // namespace wishtest
