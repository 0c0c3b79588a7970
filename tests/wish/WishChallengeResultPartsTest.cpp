// @file The create-challenge result parts on fixture layouts: the material confirmation's lines
// and growth, the result panel's special line and medal slots, the medals picked from the event
// items, and the points detail rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeCheckContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingReward.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingRewardDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResultDelegate.h"
#include "Classes/core/RewardUtil.h"
#include "data/master/event/MEventItem.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishChallengeKit.h"

namespace wishtest {
namespace {

using popupstest::layouts::label;
using Check = CCBPartsWishChallengeCheckContainer;
using Result = CCBPartsWishChallengeResult;
using PointCell = CCBPartsWishChallengePointCell;
using PointContainer = CCBPartsWishChallengePointContainer;

// Both medal nodes get this same x in the fixture layout. It differs from the -30 and 30 expected
// for a pair, so the tests can tell a medal left where the layout has it from one the panel has
// moved.
constexpr float kMedalLayoutX = 100;
constexpr float kRowHeight = 40;

// The fixture is itself the delegate of both panels, so a test passes `this` to setDelegate and
// reads the reported tags back. Both callbacks append to the one m_pressed list, which keeps the
// order of the presses but not which panel sent them.
class WishChallengeResultPartsTest : public WishChallengeTest,
                                     public CCBPartsWishChallengeResultDelegate,
                                     public CCBPartsWishChallengeRankingRewardDelegate {
 protected:
  void pressedResult(int tag) override { m_pressed.push_back(tag); }
  void pressedRankingReward(int tag) override { m_pressed.push_back(tag); }
  // Shared by both delegate callbacks, so a test that uses the two panels in turn has to clear it
  // in between.
  std::vector<int> m_pressed;

  void SetUp() override {
    WishChallengeTest::SetUp();
    writePictures({ "medal_1.png", "medal_2.png", "medal_3.png" });
    // The table has to exist before eventItem inserts into it. It starts empty, so each test sees
    // just the event items it adds itself.
    testsupport::createMasterTable<MEventItem>();
    testsupport::LayoutNode result(Result::kLayout);
    result.contentSize(320, 400)
        .child(label("ccbLabelAllPoint_"))
        .child(label("ccbLabelSpecial_"))
        .child(label("ccbLabelGetPoint_"))
        .child(label("ccbLabelPointText_"))
        .child(label("ccbLabelSpecialTitle_"))
        .child(label("ccbLabelMedalGetText_"))
        .child(member("CCNode", "ccbNodeRoot_"));
    for (const char* n : { "1", "2" }) {
      testsupport::LayoutNode medal = member("CCNode", std::string("ccbNodeMedal") + n + "_", kMedalLayoutX, 50);
      medal.child(label(std::string("ccbLabelMedalCount") + n + "_"))
          .child(member("CCSprite", std::string("ccbSpriteMedal") + n + "_"));
      result.child(medal);
    }
    // The buttons stand 60 apart from x 40, in tag order: tag 101 is at (101 - 99) * 60 + 40 =
    // 160. Tag 99 is a stray one, wired to the same selector, which the panel must not report. The
    // button test taps these x values as plain numbers, so a change to the formula has to be made
    // there too.
    for (int tag : { 99, 100, 101, 102 }) {
      result.child(button("", "pressedButton:", static_cast<float>(tag - 99) * 60 + 40, 500, tag));
    }
    popupstest::writeLayoutTo(m_sandbox.bundle(), Result::kLayout, result);
    testsupport::LayoutNode reward(CCBPartsWishChallengeRankingReward::kLayout);
    reward.contentSize(320, 300)
        .child(member("CCNode", "ccbNodeNextReward_"))
        .child(member("CCNode", "ccbNodeNonNextReward_"))
        .child(member("CCNode", "ccbNodeNextItem1_"))
        .child(member("CCNode", "ccbNodeNextItem2_"))
        .child(member("CCNode", "ccbNodeNonNextItem_"));
    // The same spacing as on the result panel, counted from tag 9: tags 9, 10 and 11 stand at x
    // 40, 100 and 160. Here 9 is the stray tag.
    for (int tag : { 9, 10, 11 }) {
      reward.child(button("", "pressedButton:", static_cast<float>(tag - 9) * 60 + 40, 500, tag));
    }
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishChallengeRankingReward::kLayout, reward);
    testsupport::LayoutNode cell(PointCell::kLayout);
    // The cell is as high as the pitch the rows are expected to stack by, so a second row should
    // add exactly kRowHeight to the container. The text node starts at y 20, the value a row
    // without special points has to keep.
    cell.contentSize(254, kRowHeight)
        .child(member("CCNode", "ccbNodeImage_"))
        .child(member("CCNode", "ccbNodeText_", 0, 20))
        .child(member("CCSprite", "ccbSpriteLine_"))
        .child(member("CCSprite", "ccbSpriteStar_"))
        .child(label("ccbLabelName_"))
        .child(label("ccbLabelCount_"))
        .child(label("ccbLabelPoint_"))
        .child(label("ccbLabelSpecial_"));
    popupstest::writeLayoutTo(m_sandbox.bundle(), PointCell::kLayout, cell);
  }
  static void eventItem(int itemId, int type, const std::string& picture) {
    // The braces zero the row, so the columns not set below are 0 or empty rather than leftovers
    // from the stack.
    MEventItem row {};
    row.eventId = kEventId;
    row.itemId = itemId;
    row.eventItemType = type;
    // imgPath is a fixed array in the row. Passing its size makes snprintf cut a longer name and
    // still end it with a zero.
    std::snprintf(row.imgPath, sizeof row.imgPath, "%s", picture.c_str());
    testsupport::insertRow(row);
  }
  static Work::Reward reward(int type, int id, int count) {
    Work::Reward made;
    made.rewardType = type;
    made.rewardId = id;
    made.count = count;
    return made;
  }
  // Returns the texts in the order of getLines, which runs from the bottom line to the top one.
  // Expected lists therefore read upwards, the reverse of what the player sees.
  static std::vector<std::string> lineTexts(Check* check) {
    std::vector<std::string> texts;
    for (const auto& line : check->getLines()) texts.push_back(line->getString());
    return texts;
  }
};

TEST_F(WishChallengeResultPartsTest, TheConfirmationGrowsByALinePerFurtherMaterialAndListsTheFirstOnTop) {
  struct Case {
    const char* what;
    std::vector<Data::TWishChallengeSelectItem> items;
    float height;
    std::vector<std::string> bottomUp;
  };
  // One line needs a height of 60 and each further line adds 13, so three lines give 60 + 2 * 13 =
  // 86. In the last case 502 is listed twice: the entry with count 0 is dropped, the one with
  // count 1 stays. The entries left are 501, 503, 502, and as the first goes on top the bottom-up
  // list is 502, 503, 501.
  const Case cases[] = {
    { "one material", { { 501, 3 } }, 60, { "・素材501x3" } },
    { "count 0 left out", { { 501, 3 }, { 502, 0 } }, 60, { "・素材501x3" } },
    { "three materials", { { 501, 3 }, { 502, 0 }, { 503, 12 }, { 502, 1 } }, 86,
      { "・素材502x1", "・素材503x12", "・素材501x3" } },
  };
  for (const Case& c : cases) {
    Check* check = Check::create();
    check->setData(&c.items);
    EXPECT_FLOAT_EQ(270, check->getContentSize().width) << c.what;
    EXPECT_FLOAT_EQ(c.height, check->getContentSize().height) << c.what;
    // Whatever the container gains over its one-line height goes to the background and the title
    // alike. With three lines the growth is 26, so the background is 48 high and the title stands
    // at y 74, while the background's own position does not move.
    const float growth = c.height - 60;
    EXPECT_FLOAT_EQ(22 + growth, check->getBackground()->getContentSize().height) << c.what;
    EXPECT_FLOAT_EQ(264, check->getBackground()->getContentSize().width) << c.what;
    EXPECT_EQ(CCPoint(135, 8), check->getBackground()->getPosition()) << c.what;
    EXPECT_EQ("以下の素材を使用してクリエイトします。", std::string(check->getTitle()->getString())) << c.what;
    EXPECT_FLOAT_EQ(48 + growth, check->getTitle()->getPositionY()) << c.what;
    EXPECT_EQ(c.bottomUp, lineTexts(check)) << c.what;
    // Index 0 is the lowest line at y 20. With three lines they stand at 20, 33 and 46, and the
    // first material has the highest index.
    for (size_t k = 0; k < check->getLines().size(); ++k) {
      EXPECT_EQ(CCPoint(16, 20 + 13 * static_cast<float>(k)), check->getLines()[k]->getPosition()) << c.what << k;
    }
  }
}

TEST_F(WishChallengeResultPartsTest, MedalsComeFromTheEventItemsKindTwoFirstWithoutComparingTheRewardKind) {
  // Item 701 is of kind 1, while 702 and 703 are both of kind 2, so the cases can show the order
  // between the kinds as well as the choice within one.
  eventItem(701, 1, "medal_1.png");
  eventItem(702, 2, "medal_2.png");
  eventItem(703, 2, "medal_3.png");
  struct Case {
    const char* what;
    std::vector<Work::Reward> rewards;
    std::vector<std::pair<int, int>> medals;  // item id, count
  };
  // The order of the rewards does not decide the order of the medals: 701 is given first in the
  // first case, yet 702 of kind 2 leads. A kind yields one medal at most: with 703 and 702 both
  // rewarded, 702 wins because its master row comes first, and 703 is dropped with its count.
  // Reward kind 9 still matches, since the item id alone is looked up, and an unknown id gives an
  // empty list.
  const Case cases[] = {
    { "both kinds", { reward(1, 701, 4), reward(1, 702, 6) }, { { 702, 6 }, { 701, 4 } } },
    { "another reward kind", { reward(9, 701, 2) }, { { 701, 2 } } },
    { "first of kind 2 in master order", { reward(1, 703, 1), reward(1, 702, 3) }, { { 702, 3 } } },
    { "none matching", { reward(1, 999, 2) }, {} },
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> got;
    // Each medal is reduced to item id and count, so the whole list, its order and its length are
    // compared in one go.
    for (const auto& medal : RewardUtil::createRewardMedalList(c.rewards)) got.emplace_back(medal.item.itemId, medal.count);
    EXPECT_EQ(c.medals, got) << c.what;
  }
}

TEST_F(WishChallengeResultPartsTest, TheResultHidesWhatItHasNotAndPlacesOneOrTwoMedals) {
  eventItem(701, 1, "medal_1.png");
  eventItem(702, 2, "medal_2.png");
  struct Case {
    const char* what;
    int special;
    std::vector<Work::Reward> rewards;
    // The expected x of the shown medals by slot. Its length also says how many slots are shown,
    // so an empty list means that no medal and no medal caption may be visible.
    std::vector<float> medalX;
  };
  // A single medal keeps the x of the layout. Two medals are set evenly around 0 at -30 and 30,
  // whatever x the layout gave them.
  const Case cases[] = {
    { "nothing special, no medals", 0, {}, {} },
    { "one medal", 5, { reward(1, 701, 3) }, { kMedalLayoutX } },
    { "two medals", 5, { reward(1, 701, 3), reward(1, 702, 1) }, { -30, 30 } },
  };
  for (const Case& c : cases) {
    Result* result = load<Result, CCBPartsWishChallengeResultBuilderLoader>(Result::kLayout);
    ASSERT_NE(nullptr, result);
    result->setData(1200, 300, c.special, &c.rewards);
    EXPECT_EQ("1200", text(result->getAllPointLabel())) << c.what;
    EXPECT_EQ("300pt", text(result->getGetPointLabel())) << c.what;
    // The text behind the points follows the width of the number, so the expected x is taken from
    // the label as measured. A fixed number would tie the test to the font.
    EXPECT_FLOAT_EQ(result->getGetPointLabel()->getContentSize().width + 204, result->getPointText()->getPositionX())
        << c.what;
    EXPECT_EQ(c.special != 0, result->getSpecialLabel()->isVisible()) << c.what;
    EXPECT_EQ(c.special != 0, result->getSpecialTitle()->isVisible()) << c.what;
    EXPECT_EQ(!c.medalX.empty(), result->getMedalGetText()->isVisible()) << c.what;
    // Goes over every slot and not just the filled ones, because a slot without a medal has to be
    // hidden too. Positions are compared for shown slots only.
    for (int slot = 0; slot < Result::kMedalSlots; ++slot) {
      const bool shown = slot < static_cast<int>(c.medalX.size());
      EXPECT_EQ(shown, result->getMedalNode(slot)->isVisible()) << c.what << slot;
      if (!shown) continue;
      EXPECT_FLOAT_EQ(c.medalX[slot], result->getMedalNode(slot)->getPositionX()) << c.what << slot;
      CCSprite* sprite = result->getMedalSprite(slot);
      // Picture and count are centred as a pair, so the picture moves left by half of both widths,
      // plus an offset of 4. A picture 40 wide with a count 20 wide would stand at 4 - (20 + 10) =
      // -26.
      EXPECT_FLOAT_EQ(4 - (sprite->getContentSize().width / 2 + result->getMedalCount(slot)->getContentSize().width / 2),
                      sprite->getPositionX())
          << c.what << slot;
    }
    // The rewards list 701 before 702, but 702 is of kind 2 and takes slot 0. Its count of 1 must
    // come along, which leaves the 3 of item 701 for slot 1.
    if (c.medalX.size() == 2) {
      EXPECT_TRUE(showsPicture(result->getMedalSprite(0), "medal_2.png")) << "kind 2 first";
      EXPECT_EQ("x1", text(result->getMedalCount(0)));
      EXPECT_EQ("x3", text(result->getMedalCount(1)));
    }
    // Takes the panel out of the scene before the next case loads its own, so that panels do not
    // pile up.
    result->removeFromParent();
  }
}

TEST_F(WishChallengeResultPartsTest, TheResultAndRankingRewardReportTheirButtonsByTag) {
  Result* result = load<Result, CCBPartsWishChallengeResultBuilderLoader>(Result::kLayout);
  ASSERT_NE(nullptr, result);
  result->setDelegate(this);
  // Taps the four buttons from left to right, tags 99 to 102. The list compared next proves the
  // order and also that the first tap added nothing.
  for (float x : { 40, 100, 160, 220 }) testsupport::TouchSimulator().tap(CCPoint(x, 500));
  EXPECT_EQ((std::vector<int> { 100, 101, 102 }), m_pressed) << "tag 99 is not one of the panel's";
  // The ranking reward panel has buttons at the same points. If this panel stayed in the scene,
  // the taps below could land on it instead.
  result->removeFromParent();

  m_pressed.clear();
  auto* reward = load<CCBPartsWishChallengeRankingReward, CCBPartsWishChallengeRankingRewardBuilderLoader>(
      CCBPartsWishChallengeRankingReward::kLayout);
  ASSERT_NE(nullptr, reward);
  reward->setDelegate(this);
  // Just the first picture is given, so the first item node gains one child and the second stays
  // without any.
  reward->setData("medal_1.png", "");
  EXPECT_EQ(1u, reward->getNextItem1()->getChildrenCount());
  EXPECT_EQ(0u, reward->getNextItem2()->getChildrenCount()) << "no next reward";
  for (float x : { 40, 100, 160 }) testsupport::TouchSimulator().tap(CCPoint(x, 500));
  EXPECT_EQ((std::vector<int> { 10, 11 }), m_pressed);
}

TEST_F(WishChallengeResultPartsTest, PointRowsShowSpecialPointsWithSeparatorsAndStackUp) {
  // Challenge 1 belongs to group 1 and challenge 2 to group 2. A row names only its challenge, so
  // the picture expected further down has to be found through the challenge's group.
  challenge(1, 1, {}, 10, 3);
  challenge(2, 2, {}, 10, 1);
  group(1, "group_1.png");
  group(2, "group_2.png");
  // Each row holds the challenge id, the points, the special points, the count and the name. The
  // second has 0 special points, which is what hides its special line.
  const std::vector<PointContainer::PointData> rows = {
    { 1, 1234, 12345, 2, "課題1" },
    { 2, 50, 0, 1, "課題2" },
  };
  PointContainer* container = PointContainer::create();
  scene()->addChild(container);
  container->setData(kEventId, &rows);
  // The container is 82 high and its background 68 high with one row. The second row adds 40 to
  // each, giving 122 and 108.
  EXPECT_FLOAT_EQ(82 + kRowHeight, container->getContentSize().height);
  EXPECT_FLOAT_EQ(68 + kRowHeight, container->getBackground()->getContentSize().height);
  ASSERT_EQ(2u, container->getRows().size());

  PointCell* first = container->getRows()[0].get();
  EXPECT_EQ(CCPoint(8, 40), first->getPosition());
  EXPECT_FALSE(first->getLine()->isVisible()) << "no separator above the first row";
  EXPECT_EQ("(特効生徒効果 +12,345pt)", text(first->getSpecialLabel()));
  // The special line needs room, so the text node drops from its layout height of 20 to 9. The
  // second row shows that without special points it is left alone.
  EXPECT_FLOAT_EQ(9, first->getTextNode()->getPositionY());
  EXPECT_EQ("1,234pt", text(first->getPointLabel()));
  EXPECT_EQ("x2", text(first->getCountLabel()));
  EXPECT_EQ("課題1", text(first->getNameLabel()));
  ASSERT_EQ(1u, first->getImageNode()->getChildrenCount());
  EXPECT_TRUE(showsPicture(dynamic_cast<CCSprite*>(first->getImageNode()->getChildren()->objectAtIndex(0)),
                           "group_1.png"));

  PointCell* second = container->getRows()[1].get();
  // Rows stack upwards by the cell height: the first stands at y 40, the second at 80. Data order
  // thus runs from the bottom to the top.
  EXPECT_EQ(CCPoint(8, 40 + kRowHeight), second->getPosition());
  EXPECT_TRUE(second->getLine()->isVisible());
  EXPECT_FALSE(second->getSpecialLabel()->isVisible());
  EXPECT_FLOAT_EQ(20, second->getTextNode()->getPositionY()) << "stays where the layout has it";
}

}  // namespace
}  // namespace wishtest
