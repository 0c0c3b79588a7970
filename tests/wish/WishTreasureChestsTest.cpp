// @file The treasure chance's chests and start banner on fixture layouts and the stepped
// director: placing on the layout's places only, resuming stored openings, a press through the
// touch dispatcher and the opening it leads to, enabling that spares opened chests, card and item
// rewards, and the banner's lines, timeline ends and reward page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasure.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnimDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePosition.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePositionDelegate.h"
#include "Classes/ccb/parts/wish/WishTreasureQuep.h"
#include "Classes/ccb/parts/wish/WishTreasureTexts.h"
#include "Classes/core/Util.h"
#include "data/master/item/MConsumeItem.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Chest = CCBPartsWishTreasure;
using Chests = CCBPartsWishTreasurePosition;
using Banner = CCBPartsWishTreasureHuntAnim;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Runs the treasure chests and the start banner on small layouts written into the sandbox, with
// time moved on by hand. SetUp writes the layout files and the item row first, because the parts
// load them by name when a test creates them. A test then sets or resumes chests, taps or steps
// the director, and compares the timelines with the calls the delegate heard. The banner fixture
// builds on the chest fixture and adds its own layouts, whose timed callbacks drive the nested
// parts.
constexpr int kItemId = 3100;
constexpr const char* kItemPicture = "item_3100.png";

// Serves as delegate for both the chests and the banner and keeps one list of calls. Comparing the
// whole list checks the order and also shows that nothing extra was reported.
class Heard : public CCBPartsWishTreasurePositionDelegate, public CCBPartsWishTreasureHuntAnimDelegate {
 public:
  void pressedAnyTreasure(int index) override { calls.push_back("pressed " + std::to_string(index)); }
  void openedTreasure() override { calls.push_back("opened"); }
  void wishTreasureAnimationEnded(int kind) override { calls.push_back("ended " + std::to_string(kind)); }
  std::vector<std::string> calls;
};

// The place of chest i on the screen.
CCPoint placePoint(int index) { return CCPoint(static_cast<float>(40 + 50 * index), 300); }

// Offers a six-place and a three-place layout. The chest button is 40 wide and the places are 50
// apart, so a tap on one place cannot land on its neighbour.
class WishTreasureChestsTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    writePictures({ kItemPicture });
    writeTimelineLayout("CCBPartsThumb", popupstest::layouts::partsThumb(), {});
    // The button sits at the chest's own origin, so a tap on the place where the chest is put hits
    // it. Its handler is bound to the document root, which is the chest, and fires when the touch
    // ends inside.
    LayoutNode openButton("CCControlButton");
    openButton.member("ccbBtnOpen_", kCCBTargetTypeDocumentRoot)
        .position(0, 0)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedTreasure:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode chest(Chest::kLayout);
    chest.child(member("CCNode", "ccbNodeThumb_"))
        .child(openButton)
        .child(member("CCLabelBMFont", "ccbLabelCount_"));
    // The names must match those the chest asks for: the tests expect "in" on arrival, "open" for
    // a reward, "loop" for a stored opening and "out" on removal.
    writeTimelineLayout(Chest::kLayout, chest, { "Default Timeline", "in", "out", "open", "loop" });
    writeChests(6);
    writeChests(3);

    // Connects the item id with its picture file. A chest that receives this reward finds the
    // image through this row.
    MConsumeItem item {};
    item.itemId = kItemId;
    std::snprintf(item.imagePath, sizeof item.imagePath, "%s", kItemPicture);
    testsupport::insertRow(item);
  }
  // The chest layout with the first `places` places.
  void writeChests(int places) const {
    LayoutNode positions("CCNode");
    positions.member("ccbNodePositions_", kCCBTargetTypeDocumentRoot);
    for (int index = 0; index < places; ++index) {
      const CCPoint at = placePoint(index);
      // Place names count from 1 while chest indices count from 0, so index 2 is the node
      // "ccbNodePos3_" at (140, 300).
      positions.child(member("CCNode", "ccbNodePos" + std::to_string(index + 1) + "_", at.x, at.y));
    }
    LayoutNode root("CCBPartsWishTreasurePosition");
    root.contentSize(320, 544).child(positions);
    writeTimelineLayout("CCBPartsWishTreasurePosition" + std::to_string(places), root, {});
  }
  // The number of places selects the layout file, so a number without a written layout fails here.
  // The delegate is set before the part joins the scene, so no report can be missed.
  Chests* chests(int places) {
    Chests* part = Chests::createFromCCB(places);
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    part->setDelegate(&m_heard);
    scene()->addChild(part);
    return part;
  }
  // Builds a stored opening as the local data keeps it. The index is the chest's place, counted
  // from 0.
  static OUserWishTreasureOpen opening(int index, int rewardType, int rewardId, int count) {
    OUserWishTreasureOpen row {};
    row.event_id = kEventId;
    row.treasure_idx = index;
    row.reward_type = rewardType;
    row.reward_id = rewardId;
    row.count = count;
    return row;
  }
  static std::string countOf(Chest* chest) { return chest->getCountLabel()->getString(); }

  Heard m_heard;
};

TEST_F(WishTreasureChestsTest, ALayoutWithThreePlacesGetsThreeChestsComingIn) {
  Chests* part = chests(3);
  ASSERT_NE(nullptr, part);
  // Asks for six chests where the layout has three places. The surplus is dropped: indices 0 to 2
  // get a chest and treasureAt gives null from 3 on.
  part->setTreasures(6);
  for (int index = 0; index < Chests::kPlaces; ++index) {
    Chest* chest = part->treasureAt(index);
    EXPECT_EQ(index < 3, chest != nullptr) << index;
    if (!chest) continue;
    EXPECT_EQ(index, chest->getIndex());
    EXPECT_EQ("in", timelineOf(chest));
    EXPECT_FALSE(chest->isOpened());
  }
}

TEST_F(WishTreasureChestsTest, ResumingShowsTheStoredOpeningsLoopingWithTheirRewardsAndTheOthersClosed) {
  Chests* part = chests(6);
  ASSERT_NE(nullptr, part);
  // Stores one item reward and one card reward, because a chest shows the two differently: an item
  // as a plain picture with its count, a card as a thumbnail part.
  part->resumeTreasures(6, { opening(0, 1, kItemId, 5), opening(3, WishTreasureTexts::kCardRewardType, 1200, 1) });
  for (int index = 0; index < Chests::kPlaces; ++index) {
    Chest* chest = part->treasureAt(index);
    ASSERT_NE(nullptr, chest) << index;
    // A stored opening goes straight to "loop" without playing "open" again and cannot be pressed.
    // The other chests come in as new ones.
    const bool stored = index == 0 || index == 3;
    EXPECT_EQ(stored, chest->isOpened()) << index;
    EXPECT_EQ(stored ? "loop" : "in", timelineOf(chest)) << index;
    EXPECT_EQ(!stored, chest->isEnabled()) << index;
  }
  Chest* item = part->treasureAt(0);
  EXPECT_EQ("x5", countOf(item));
  ASSERT_EQ(1u, item->getThumbNode()->getChildrenCount());
  EXPECT_TRUE(showsPicture(dynamic_cast<CCSprite*>(item->getThumbNode()->getChildren()->objectAtIndex(0)), kItemPicture));
  Chest* card = part->treasureAt(3);
  // The card was stored with a count of 1 and the label stays empty, unlike the item's "x5".
  EXPECT_EQ("", countOf(card));
  ASSERT_EQ(1u, card->getThumbNode()->getChildrenCount());
  auto* thumb = dynamic_cast<CCBPartsThumb*>(card->getThumbNode()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, thumb);
  EXPECT_EQ(1200u, thumb->getCardId());

  // The rewards come back in the order of the chests, index 0 before index 3.
  const std::vector<Work::Reward> opened = part->getOpenedRewardList();
  ASSERT_EQ(2u, opened.size());
  EXPECT_EQ(kItemId, opened[0].rewardId);
  EXPECT_EQ(1200, opened[1].rewardId);
}

// Follows one chest through its life: in, pressed, open, and out. Of the timeline ends on this
// way, only that of "open" reaches the delegate.
TEST_F(WishTreasureChestsTest, APressedChestOpensWithItsRewardAndReportsTheEndOfItsOpening) {
  Chests* part = chests(6);
  ASSERT_NE(nullptr, part);
  part->setTreasures(6);
  // Steps slightly past the length of a timeline, so that its end has surely been handled before
  // the check.
  step(kTimelineSeconds + 0.05f);
  EXPECT_TRUE(m_heard.calls.empty()) << "the end of \"in\" is silent";

  // Taps (140, 300), the place of index 2, so the touch takes the normal way through the
  // dispatcher to the chest's button.
  testsupport::TouchSimulator().tap(placePoint(2));
  EXPECT_EQ(std::vector<std::string>({ "pressed 2" }), m_heard.calls);
  EXPECT_EQ(2, part->getPressedIndex());
  // The pressed chest is disabled at once, before any reward is known, so a second tap cannot ask
  // for another opening.
  EXPECT_FALSE(part->treasureAt(2)->isEnabled());
  EXPECT_EQ(std::vector<std::string>({ Chest::kPressSound }), effects());

  Work::Reward reward;
  reward.rewardType = 1;
  reward.rewardId = kItemId;
  reward.count = 3;
  // Takes no index: the reward goes to the chest remembered from the press, so a press has to come
  // first.
  part->openTreasure(reward);
  EXPECT_EQ("open", timelineOf(part->treasureAt(2)));
  EXPECT_EQ("x3", countOf(part->treasureAt(2)));
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ(std::vector<std::string>({ "pressed 2", "opened" }), m_heard.calls);

  // Switches the chests off and on again, as happens around a request. Switching on must skip
  // chest 2, which is already open.
  part->setTreasuresEnabled(false);
  part->setTreasuresEnabled(true);
  for (int index = 0; index < Chests::kPlaces; ++index) {
    EXPECT_EQ(index != 2, part->treasureAt(index)->isEnabled()) << index;
  }
  // The opened chest leaves together with the closed ones, so "out" is expected on index 2 as
  // well.
  part->removeTreasures();
  for (int index = 0; index < Chests::kPlaces; ++index) EXPECT_EQ("out", timelineOf(part->treasureAt(index)));
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ(2u, m_heard.calls.size()) << "the end of \"out\" is silent";
}

// Adds a banner whose main timeline has callbacks that show two nested parts, one for the arriving
// chests and one for the start banner with its lines and reward button.
class WishTreasureBannerTest : public WishTreasureChestsTest {
 protected:
  void SetUp() override {
    WishTreasureChestsTest::SetUp();
    writeTimelineLayout("CCBPartsWishTreasureIn", LayoutNode("CCBPartsBasicAnim"), { "show" });
    LayoutNode lines("CCNode");
    // The banner finds lines and labels by tag, not by member name, so the tags here are the
    // constants of the class. The cost line starts hidden and the free line visible.
    lines.tag(Banner::kLinesTag)
        .child(LayoutNode("CCNode").tag(Banner::kFreeLineTag).child(LayoutNode("CCLabelTTF").tag(Banner::kLabelTag)))
        .child(LayoutNode("CCNode")
                   .tag(Banner::kCostLineTag)
                   .visible(false)
                   .child(LayoutNode("CCLabelTTF").tag(Banner::kLabelTag)));
    LayoutNode reward("CCControlButton");
    reward.tag(Banner::kRewardButtonTag).position(160, 100).propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
    LayoutNode banner("CCBPartsBasicAnim");
    banner.child(lines).child(reward);
    writeTimelineLayout("CCBPartsWishTreasureStart", banner, { "in", "out" });

    // Timelines are numbered in the order they are added, so 1 is "in" and 2 is "out". During "in"
    // the chests appear at 0.05 seconds and the start banner at 0.1. "open" has no callback.
    LayoutBuilder builder;
    for (const char* timeline : { "Default Timeline", "in", "out", "open" }) builder.sequence(timeline, kTimelineSeconds);
    builder.callback(1, 0.05f, "ccbCallbackTreasureIn:")
        .callback(1, 0.1f, "ccbCallbackTreasureStart:")
        .callback(2, 0.05f, "ccbCallbackTreasureEnd:");
    LayoutNode root(Banner::kLayout);
    // Both nested parts start hidden. When a test finds one visible, a callback must have shown
    // it.
    root.contentSize(320, 544)
        .child(testsupport::documentSubFile("ccbPartsAnimTreasureIn_", "CCBPartsWishTreasureIn.ccb").visible(false))
        .child(testsupport::documentSubFile("ccbPartsAnimTreasureStart_", "CCBPartsWishTreasureStart.ccb")
                   .visible(false));
    builder.root(root);
    builder.writeTo(m_sandbox.bundle(), std::string(Banner::kLayout) + ".ccbi");
  }
  Banner* banner() {
    Banner* part = load<Banner, CCBPartsWishTreasureHuntAnimBuilderLoader>(Banner::kLayout);
    if (part) part->setDelegate(&m_heard);
    return part;
  }
  // Null when the group or the line is missing, which text() accepts.
  static CCNode* line(Banner* part, int tag) {
    CCNode* lines = part->getStartBanner()->getChildByTag(Banner::kLinesTag);
    return lines ? lines->getChildByTag(tag) : nullptr;
  }
  // A missing label gives "(no label)", so it cannot be mistaken for a label whose text is still
  // empty.
  static std::string text(CCNode* line) {
    auto* label = line ? dynamic_cast<CCLabelTTF*>(line->getChildByTag(Banner::kLabelTag)) : nullptr;
    return label ? label->getString() : "(no label)";
  }
};

TEST_F(WishTreasureBannerTest, FreeOpeningsShowTheFreeLineAndNoneShowTheCostLine) {
  // The rate is set before the labels are filled, because the cost line prints it: 30 appears as
  // 30% in the text.
  setConfig(WishTreasureQuep::kRateKey, "30");
  Banner* part = banner();
  ASSERT_NE(nullptr, part);
  // With two openings left just the free line is filled. The cost line keeps its hidden state and
  // its empty text.
  part->setLabelInfo(2);
  EXPECT_TRUE(line(part, Banner::kFreeLineTag)->isVisible());
  EXPECT_EQ("2回はクエP消費0", text(line(part, Banner::kFreeLineTag)));
  EXPECT_FALSE(line(part, Banner::kCostLineTag)->isVisible()) << "the cost line stays as the layout has it";
  EXPECT_EQ("", text(line(part, Banner::kCostLineTag)));

  // At zero the lines change places: the free line is hidden and the cost line is shown and
  // filled.
  part->setLabelInfo(0);
  EXPECT_FALSE(line(part, Banner::kFreeLineTag)->isVisible());
  EXPECT_TRUE(line(part, Banner::kCostLineTag)->isVisible());
  EXPECT_EQ("クエP30%消費で1つ開けられるよ", text(line(part, Banner::kCostLineTag)));
}

// The kind being played is remembered when playAnimation starts it and cleared when it ends. A
// timeline started in another way therefore ends with kind 0.
TEST_F(WishTreasureBannerTest, TheDelegateHearsTheKindThatEndedThenZeroForOneItDidNotStart) {
  Banner* part = banner();
  ASSERT_NE(nullptr, part);
  part->playAnimation(Banner::kIn);
  // At 0.07 seconds the first callback has run (0.05) and the second has not (0.1). The next step
  // of 0.05 brings the time to 0.12 and passes the second.
  step(0.07f);
  EXPECT_TRUE(part->getChestsIn()->isVisible());
  EXPECT_EQ("show", timelineOf(part->getChestsIn()));
  step(0.05f);
  EXPECT_TRUE(part->getStartBanner()->isVisible());
  EXPECT_EQ("in", timelineOf(part->getStartBanner()));
  step(kTimelineSeconds);
  EXPECT_EQ(std::vector<std::string>({ "ended 1" }), m_heard.calls);
  EXPECT_EQ(Banner::kDefault, part->getPlaying());

  // The layout runs "out" by itself, as a chained timeline would.
  static_cast<CCBAnimationManager*>(part->getUserObject())->runAnimationsForSequenceNamed("out");
  // Passes the callback at 0.05 seconds, so the start banner leaves although playAnimation was not
  // called.
  step(0.07f);
  EXPECT_EQ("out", timelineOf(part->getStartBanner()));
  step(kTimelineSeconds);
  EXPECT_EQ(std::vector<std::string>({ "ended 1", "ended 0" }), m_heard.calls);
}

TEST_F(WishTreasureBannerTest, TheRewardButtonOfTheBannerOpensTheRewardPage) {
  Banner* part = banner();
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(Banner::kBannerTag, part->getStartBanner()->getTag());
  // Plays the nested banner directly, without the main timeline and its callbacks.
  part->getStartBanner()->playAnimation("in");
  // New children are appended, so the old count is also the index of the popup that the tap adds.
  const unsigned before = scene()->getChildrenCount();
  testsupport::TouchSimulator().tap(CCPoint(160, 100));
  ASSERT_EQ(before + 1, scene()->getChildrenCount());
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(before));
  ASSERT_NE(nullptr, popup);
  EXPECT_NE(nullptr, popup->getWebView());
  // The popup is taken off directly and not closed with a button, so its touch priority is given
  // back by hand. Left in place, it would affect later touches.
  popup->removeFromParent();
  Util::removeFrontPopupTouchPriority();
}

}  // namespace
}  // namespace wishtest
