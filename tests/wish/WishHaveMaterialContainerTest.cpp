// @file The owned-materials popup on fixture layouts: the challenge list with its gaps, the
// distinct materials in ascending order from the top, the tabs pressed through the dispatcher,
// and scrolling only for a list higher than the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeHaveCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell2.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHaveMaterialContainer.h"
#include "Classes/ccb/parts/wish/WishHaveMaterialRows.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScrollView.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishChallengeKit.h"

namespace wishtest {
namespace {

using popupstest::layouts::label;
using Container = CCBPartsWishHaveMaterialContainer;

// The content heights in the tests fall on both sides of this: 334 has to scroll, while 109 does
// not.
constexpr float kViewHeight = 300;
// The layout places the tab buttons with these constants and the taps aim at them too, so moving a
// tab here keeps both in step.
constexpr float kTabsY = 520;
constexpr float kMaterialTabX = 120;

// SetUp writes the layouts that the popup loads by name. A test then enters its challenges, groups
// and items before it calls show(), because setData() builds the first list right there and the
// checks follow without a frame between.
class WishHaveMaterialContainerTest : public WishChallengeTest {
 protected:
  void SetUp() override {
    WishChallengeTest::SetUp();
    testsupport::LayoutNode card(CCBPartsWishChallengeSelectCell2::kLayout);
    // The card is 106 high and the expected rows stand 110 apart, which leaves 4 between two
    // cards.
    card.contentSize(268, 106)
        .child(member("CCNode", "ccbNodeKadaiItem_"))
        .child(member("CCSprite", "ccbSpriteRarity_"))
        .child(member("CCSprite", "ccbSpriteStar_"))
        .child(label("ccbLabelName_"));
    // The slot number is part of the member name and counts from 1, so the names run from
    // ccbNodeNeedItem1_ to ccbNodeNeedItem3_. The same number must appear in the nested labels.
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string n = std::to_string(slot);
      card.child(member("CCNode", "ccbNodeNeedItem" + n + "_")
                     .child(label("ccbLabelHaveCount" + n + "_"))
                     .child(label("ccbLabelNeedCount" + n + "_"))
                     .child(member("CCNode", "ccbNodeNeedItemImage" + n + "_"))
                     .child(member("CCSprite", "ccbSpriteShortage" + n + "_")));
    }
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishChallengeSelectCell2::kLayout, card);
    testsupport::LayoutNode line(CCBPartsWishChallengeHaveCell::kLayout);
    line.contentSize(268, 48)
        .child(member("CCNode", "ccbNodeMaterialItem_"))
        .child(label("ccbLabelName_"))
        .child(label("ccbLabelCount_"));
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishChallengeHaveCell::kLayout, line);
    testsupport::LayoutNode tabs("CCBPartsTwoTabs");
    // Both buttons share one selector, so the tags 2100 and 2101 are what tells the tabs apart.
    tabs.child(button("ccbButtonTab01_", "tabButtonClicked:", 40, kTabsY).tag(2100))
        .child(button("ccbButtonTab02_", "tabButtonClicked:", kMaterialTabX, kTabsY).tag(2101));
    popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsTwoTabs", tabs);
    testsupport::LayoutNode view("CCScrollView");
    // The scroll view is bound to the document root under this member name, which is how the
    // container gets hold of it.
    view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
        .position(20, 100)
        .contentSize(270, kViewHeight)
        .propIntegerLabeled("direction", 1);
    testsupport::LayoutNode root(Container::kLayout);
    // The tabs come in as a sub-document by file name, so their own layout has to be written to
    // the same bundle.
    root.contentSize(320, 568).child(view).child(testsupport::documentSubFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb"));
    popupstest::writeLayoutTo(m_sandbox.bundle(), Container::kLayout, root);
  }
  Container* show() {
    Container* container = load<Container, CCBPartsWishHaveMaterialContainerBuilderLoader>(Container::kLayout);
    // The data is set just on a container that loaded. A null goes back to the test, which asserts
    // on it.
    if (container) container->setData(kEventId);
    return container;
  }
  static CCNode* content(Container* container) { return container->getScrollView()->getContainer(); }
  // The rows of the list from the top down, each as (y, what it shows).
  template <class Row, class Show>
  static std::vector<std::pair<float, std::string>> rowsFromTop(Container* container, Show show) {
    std::vector<std::pair<float, std::string>> rows;
    CCArray* children = content(container)->getChildren();
    // The child array can be null for a node that has had no children, hence the check in the loop
    // condition.
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* row = dynamic_cast<Row*>(children->objectAtIndex(i));
      // Children of another type are passed over, so the result holds one kind of cell even if the
      // content has other nodes.
      if (row) rows.emplace_back(row->getPositionY(), show(row));
    }
    // The y axis points up, so descending y is the order from the top down. Child order would tell
    // nothing about where a row is seen.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return rows;
  }
};

TEST_F(WishHaveMaterialContainerTest, TheChallengeListRunsThroughTheGroupsFromTheTopAndScrolls) {
  challenge(1, 1, { { 502, 1 } });
  challenge(2, 1, { { 501, 2 } });
  challenge(3, 2, { { 503, 1 } });
  group(1, "group_1.png");
  group(2, "group_2.png");
  Container* container = show();
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, container->getCurrentTab());
  const auto rows = rowsFromTop<CCBPartsWishChallengeSelectCell2>(container, [](CCBPartsWishChallengeSelectCell2* cell) {
    return std::string(cell->getNameLabel()->getString());
  });
  // The lowest row stands at 4 and each one above it 110 higher: 4, 114, 224. The first challenge
  // takes the highest place.
  const std::vector<std::pair<float, std::string>> expected = { { 224, "課題1" }, { 114, "課題2" }, { 4, "課題3" } };
  EXPECT_EQ(expected, rows);
  // One row needs 114 and each further one 110, so three give 114 + 2 * 110 = 334, more than the
  // view's 300.
  EXPECT_FLOAT_EQ(334, content(container)->getContentSize().height);
  EXPECT_TRUE(container->getScrollView()->isTouchEnabled());
  // The offset is 300 - 334 = -34, which lines up the content's top edge with the view's. An
  // offset of 0 would show the bottom of the list.
  EXPECT_FLOAT_EQ(kViewHeight - 334, container->getScrollView()->getContentOffset().y) << "the view starts at the top";
}

TEST_F(WishHaveMaterialContainerTest, TheMaterialTabListsEachMaterialOnceByAscendingIdWithoutScrolling) {
  // Material 501 is named by both challenges and 503 by one, so three entries have to shrink to
  // two rows.
  challenge(1, 1, { { 503, 1 }, { 501, 2 } });
  challenge(2, 1, { { 501, 5 } });
  group(1, "group_1.png");
  setItem(501, 7);
  setItem(503, 2);
  Container* container = show();
  ASSERT_NE(nullptr, container);
  testsupport::TouchSimulator().tap(CCPoint(kMaterialTabX, kTabsY));
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, container->getCurrentTab());
  const auto rows = rowsFromTop<CCBPartsWishChallengeHaveCell>(container, [](CCBPartsWishChallengeHaveCell* cell) {
    return std::string(cell->getNameLabel()->getString()) + " " + cell->getCountLabel()->getString();
  });
  // The numbers are the owned amounts 7 and 2 from setItem, not the amounts written into the
  // challenges. Rows of this list stand 50 apart.
  const std::vector<std::pair<float, std::string>> expected = { { 54, "素材501 7" }, { 4, "素材503 2" } };
  EXPECT_EQ(expected, rows);
  // 59 for the first row and 50 for the second make 109.
  EXPECT_FLOAT_EQ(109, content(container)->getContentSize().height);
  EXPECT_FALSE(container->getScrollView()->isTouchEnabled()) << "shorter than the view";

  testsupport::TouchSimulator().tap(CCPoint(40, kTabsY));
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, container->getCurrentTab());
  // Going back builds the challenge list anew: two challenges need 114 + 110 = 224.
  EXPECT_FLOAT_EQ(224, content(container)->getContentSize().height);
}

TEST(WishHaveMaterialRowsTest, AChallengeIdWithoutItsChallengeLeavesAOneRowGapAtTheTop) {
  Data::TWishChallengeGroupData first;
  // Id 99 matches none of the three challenges made below.
  first.challengeIdList = { 1, 99, 2 };
  Data::TWishChallengeGroupData second;
  second.challengeIdList = { 3 };
  std::vector<Data::TWishChallengeParameter> challenges(3);
  // Ids are index + 1, so an expected index of 2 stands for challenge 3.
  for (int index = 0; index < 3; ++index) challenges[index].challenge.challengeId = index + 1;
  const std::vector<Data::TWishChallengeGroupData> groups = { first, second };

  std::vector<std::pair<int, float>> placed;
  for (const auto& row : WishHaveMaterialRows::challengeRows(groups, challenges)) placed.emplace_back(row.index, row.y);
  // Rows are placed from the bottom up, starting with the last challenge at 4. The skipped id uses
  // up no step, so challenge 1 ends at 224 and the place at 334 stays empty.
  const std::vector<std::pair<int, float>> expected = { { 2, 4 }, { 1, 114 }, { 0, 224 } };
  EXPECT_EQ(expected, placed);
  // The height counts ids, not placed rows: 114 + 3 * 110 = 444.
  EXPECT_FLOAT_EQ(444, WishHaveMaterialRows::height(WishHaveMaterialRows::challengeIdCount(groups), 114, 110))
      << "four ids counted, the top step left empty";
  // Zero rows need their own case, since the formula alone would give 59 - 50 = 9.
  EXPECT_FLOAT_EQ(0, WishHaveMaterialRows::height(0, 59, 50));
}

TEST(WishHaveMaterialRowsTest, TheFirstChallengeNamingAMaterialDecidesItsCount) {
  std::vector<Data::TWishChallengeParameter> challenges(2);
  // An item and its owned count belong together by slot index, so each pair below is written to
  // the same slot of items and haveCounts.
  challenges[0].items[0].itemId = 501;
  challenges[0].haveCounts[0] = 4;
  challenges[1].items[1].itemId = 501;
  challenges[1].haveCounts[1] = 9;
  challenges[1].items[2].itemId = 503;
  challenges[1].haveCounts[2] = 1;
  const std::vector<Data::TWishChallengeSelectItem> items = WishHaveMaterialRows::materials(challenges);
  ASSERT_EQ(2u, items.size());
  // The descending order suits placement from the bottom up: the first item becomes the lowest
  // row, and the popup then reads in ascending order from the top.
  EXPECT_EQ(503, items[0].itemId) << "largest id first";
  EXPECT_EQ(501, items[1].itemId);
  // The second challenge's 9 is dropped because 501 was already taken from the first with 4.
  EXPECT_EQ(4, items[1].count);
}

}  // namespace
}  // namespace wishtest
