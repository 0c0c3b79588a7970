// @file The treasure chance on fixture layouts, the stepped director and the loopback server:
// the quest-point test over the configured rate and the player's points, free and paid openings
// with request 298, the footer after the last free opening, a resumed chance, the end through
// the no-item popup and the end question, and the stored openings.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/ItemWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasure.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHunt.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePosition.h"
#include "Classes/ccb/parts/wish/WishTreasureQuep.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/UserRowStore.h"
#include "data/local/OUserWishData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/common/MConfigKey.h"
#include "data/user/IUserStatus.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Hunt = CCBPartsWishTreasureHunt;
using Banner = CCBPartsWishTreasureHuntAnim;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Plays the treasure chance from the banner to the end, with taps and popup buttons as input and
// the loopback server giving the answers. A test sets the rate, the points and the items first,
// creates the hunt through hunt(), and sets a reply before the tap or button that sends the
// request. Two clocks are moved separately: pump() lets requests and answers through, and step()
// runs timelines and popups. Several checks sit between the two to show that the hunt waits for an
// animation. Stored openings outlive a hunt, so SetUp deletes them.
constexpr int kChests = 3;
// With a rate of 30 the share is 16.5, not a whole number, which lets the tests tell truncating
// from rounding up.
constexpr int kMaxQuep = 55;
constexpr int kRecoverSeconds = 1000;
// Goes into the reply as raw JSON. The stored opening is later compared with these same numbers.
constexpr const char* kItemReward = "[{\"rewardType\":1,\"rewardId\":31,\"count\":4}]";

// Chests stand 60 apart with buttons 40 wide: index 1 is at (100, 300) and reaches from 80 to 120,
// clear of its neighbours.
CCPoint chestPoint(int index) { return CCPoint(static_cast<float>(40 + 60 * index), 300); }

// Needs a hunt whose chests are already placed. The tap goes through the dispatcher, so a disabled
// chest does not react.
void tapChest(CCBPartsWishTreasureHunt* part, int index) {
  testsupport::TouchSimulator().tap(part->getChests()->treasureAt(index));
}

// Counts the calls, so a test can show that the end is reported once and not too early, and keeps
// one number from each of the two infos.
class Ended : public CCBPartsWishTreasureHuntDelegate {
 public:
  void endTreasureHunt(Work::RouletteInfo roulette, Work::BingoInfo bingo) override {
    ++count;
    stored = roulette.storedCount;
    sheets = bingo.bingoSheetCount;
  }
  int count { 0 };
  int stored { 0 };
  int sheets { 0 };
};

// Writes the layouts of the whole hunt and offers helpers for points, replies and popups.
class WishTreasureHuntTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    // questPoints() calculates with the same interval. If the two differed, the points read back
    // would not be those asked for.
    setConfig(Data::MConfigKey::QUEST_POINT_RECOVER_SECONDS, std::to_string(kRecoverSeconds).c_str());
    // The openings are kept by a shared manager under the event id. Leftovers of an earlier test
    // would appear as opened chests in a resumed hunt.
    Data::OtherDataManager::sharedManager()->getOUserWishData()->deleteAllTresureOpenData();
    writeLayouts();
  }
  // Just the three-place chest layout is written, so a hunt created here must have its treasure
  // count set to kChests.
  void writeLayouts() const {
    LayoutNode openButton("CCControlButton");
    openButton.member("ccbBtnOpen_", kCCBTargetTypeDocumentRoot)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedTreasure:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode chest(CCBPartsWishTreasure::kLayout);
    chest.child(member("CCNode", "ccbNodeThumb_")).child(openButton).child(member("CCLabelBMFont", "ccbLabelCount_"));
    writeTimelineLayout(CCBPartsWishTreasure::kLayout, chest, { "Default Timeline", "in", "out", "open", "loop" });
    LayoutNode positions("CCNode");
    positions.member("ccbNodePositions_", kCCBTargetTypeDocumentRoot);
    for (int index = 0; index < kChests; ++index) {
      positions.child(member("CCNode", "ccbNodePos" + std::to_string(index + 1) + "_", chestPoint(index).x,
                             chestPoint(index).y));
    }
    writeTimelineLayout("CCBPartsWishTreasurePosition" + std::to_string(kChests),
                        LayoutNode("CCBPartsWishTreasurePosition").child(positions), {});

    writeTimelineLayout("CCBPartsWishTreasureIn", LayoutNode("CCBPartsBasicAnim"), { "show" });
    LayoutNode lines("CCNode");
    lines.tag(Banner::kLinesTag)
        .child(LayoutNode("CCNode").tag(Banner::kFreeLineTag).child(LayoutNode("CCLabelTTF").tag(Banner::kLabelTag)))
        .child(LayoutNode("CCNode").tag(Banner::kCostLineTag).child(LayoutNode("CCLabelTTF").tag(Banner::kLabelTag)));
    writeTimelineLayout("CCBPartsWishTreasureStart", LayoutNode("CCBPartsBasicAnim").child(lines), { "in", "out" });
    // The nested parts are not hidden here and the timelines carry no callbacks, because these
    // tests care about when the banner ends and not about how its parts appear.
    LayoutNode banner(Banner::kLayout);
    banner.child(testsupport::documentSubFile("ccbPartsAnimTreasureIn_", "CCBPartsWishTreasureIn.ccb"))
        .child(testsupport::documentSubFile("ccbPartsAnimTreasureStart_", "CCBPartsWishTreasureStart.ccb"));
    writeTimelineLayout(Banner::kLayout, banner, { "Default Timeline", "in", "out", "open" });

    LayoutNode gauge("CCBPartsGaugeBarSprite");
    gauge.member("ccbSpriteQuepGauge_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0.5f);
    // The buttons are at x 60 and 260. The test of the end question taps the second one by its
    // position, so moving it means changing that tap too.
    LayoutNode footer(CCBPartsWishTreasureHuntFooter::kLayout);
    footer.child(gauge)
        .child(button("ccbButtonChallenge_", "pressedChallenge:", 60, 40))
        .child(button("ccbButtonQuest_", "pressedQuest:", 260, 40));
    writeTimelineLayout(CCBPartsWishTreasureHuntFooter::kLayout, footer, { "Default Timeline", "in", "out" });

    LayoutNode hunt(Hunt::kLayout);
    hunt.contentSize(320, 544)
        .child(member("CCNode", "ccbNodeAnim_"))
        .child(member("CCNode", "ccbNodeTreasureBase_"))
        .child(testsupport::documentSubFile("ccbPartsTreasureFooter_", "CCBPartsWishTreasureHuntFooter.ccb"));
    writeTimelineLayout(Hunt::kLayout, hunt, {});
  }
  // The quest-point item panel with its three slots.
  void writeItemPanel() const {
    LayoutNode root("CCBPartsContainerQuestSelectItem");
    root.contentSize(270, 200)
        .child(member("CCSprite", "ccbSpriteItemSelect"))
        .child(member("CCSprite", "ccbSpriteQuestPGauge"))
        .child(member("CCSprite", "ccbSpriteExpGauge"));
    for (int slot = 0; slot < 3; ++slot) {
      const std::string n = std::to_string(slot + 1);
      // Gives x 50, 135 and 220 for the three slots. Names count from 1, while the slot number
      // handed to the button counts from 0.
      const float x = 50.0f + 85.0f * static_cast<float>(slot);
      root.child(member("CCNode", "ccbNodeCell" + n, x, 100))
          .child(member("CCNode", "ccbNodeItem" + n + "Icon"))
          .child(member("CCLabelTTF", "ccbLabelItem" + n + "Count"))
          .child(member("CCLabelTTF", "ccbLabelItem" + n + "Name"))
          .child(member("CCNode", "ccbSelectCountNode" + n).visible(false))
          .child(member("CCLabelTTF", "ccbSelectCountLabel" + n))
          .child(button("ccbControlButton" + n, "pressIcon:", x, 100, slot));
    }
    writeTimelineLayout("CCBPartsContainerQuestSelectItem", root, {});
  }
  // The player's quest points now, of kMaxQuep.
  static void questPoints(int points) {
    IUserStatus status {};
    status.maxVital = kMaxQuep;
    const long untilFull = static_cast<long>(kMaxQuep - points) * kRecoverSeconds + kRecoverSeconds / 2 -
                           Work::MyUserWork::kQuestPointMarginSeconds;
    std::snprintf(status.maxVitalRecoveryTime, sizeof status.maxVitalRecoveryTime, "%s", at(untilFull).c_str());
    Work::UserRowStore::storeStatus(status);
  }
  // The hunt added to the scene, its banner's "in" run to its end and the chests placed.
  Hunt* hunt(int freeOpenings, bool resumed = false) {
    auto* part = dynamic_cast<Hunt*>(Util::loadCustomParts(Hunt::kLayout, CCBPartsWishTreasureHuntBuilderLoader::loader()));
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    part->setDelegate(&m_ended);
    part->setTag(Hunt::kSceneTag);
    part->setTreasureCount(kChests);
    scene()->addChild(part);
    // Both ways take the free openings left. Resuming also brings back the stored openings of the
    // event.
    if (resumed) {
      part->resumeTreasureHunt(freeOpenings);
    } else {
      part->setRemainFreeDraw(freeOpenings);
    }
    // The chests do not exist until the banner's "in" has ended, so getChests() must not be used
    // before this step.
    step(kTimelineSeconds + 0.05f);
    EXPECT_NE(nullptr, part->getChests());
    return part;
  }
  // Has to be called before the action that sends the request. The members are put inside a normal
  // success reply.
  void answer(const std::string& members) {
    m_server.setReply(pathOf(Work::WishWork::kApiWishQuestTreasureExecute), LoopbackReply::json(apitest::okReply(members)));
  }
  // Returns members without outer braces, to be placed in a larger object. `rewards` must already
  // be a JSON array. The sheet count 4 and the stored count 2 are what the delegate should receive
  // at the end.
  static std::string draw(int status, int freeLeft, const char* rewards) {
    return "\"wishQuestStatusType\":" + std::to_string(status) + ",\"remainingFreeDrawCount\":" +
           std::to_string(freeLeft) + ",\"rewardList\":" + rewards +
           ",\"bingoInfo\":{\"bingoSheetCount\":4},\"rouletteInfo\":{\"storedCount\":2}";
  }
  // The execute types sent so far.
  std::vector<int> executeTypes() const {
    std::vector<int> types;
    const std::string path = pathOf(Work::WishWork::kApiWishQuestTreasureExecute);
    for (size_t index = 0; index < m_server.requestCount(); ++index) {
      if (CCDictionary* body = bodyOf(path, index)) {
        types.push_back(static_cast<int>(apitest::numberOf(body, "wishTreasureExecuteType")));
      }
    }
    return types;
  }
  // Null both when no child has the tag and when the child is not a popup, so it also serves to
  // check that no popup is open.
  CCBPartsPopupMaster* popupTagged(int tag) const {
    return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag));
  }
  static std::string footerTimeline(Hunt* part) { return timelineOf(part->getFooter()); }

  Ended m_ended;
};

// 30% of 55 is 16.5 and is cut to 16, so 16 points are enough and 15 are not. Rounding up to 17
// would fail the second case.
TEST_F(WishTreasureHuntTest, TheQuepTestUsesTheTruncatedShareOfTheMaximum) {
  setConfig(WishTreasureQuep::kRateKey, "30");
  struct Case {
    int points;
    bool enough;
  };
  for (const Case& c : { Case { 55, true }, Case { 16, true }, Case { 15, false }, Case { 0, false } }) {
    questPoints(c.points);
    // Checks the helper itself first: a wrong recovery time would otherwise look like a fault in
    // the rate test.
    EXPECT_EQ(c.points, Work::MyUserWork().getNowQuestPoint());
    EXPECT_EQ(c.enough, Hunt::enoughQuepForTreasureOpen()) << c.points;
  }
}

// 0% of 55 is 0, and 0 points meet it, so the comparison must include equality.
TEST_F(WishTreasureHuntTest, ARateOfZeroOpensAtZeroQuep) {
  setConfig(WishTreasureQuep::kRateKey, "0");
  questPoints(0);
  EXPECT_TRUE(Hunt::enoughQuepForTreasureOpen());
}

// Uses the two sides of the limit in one hunt: 16 points send a request, 15 open the popup.
TEST_F(WishTreasureHuntTest, APaidOpeningAsksTheServerWithEnoughQuepAndOpensThePopupWithout) {
  setConfig(WishTreasureQuep::kRateKey, "30");
  questPoints(16);
  Hunt* part = hunt(0);
  ASSERT_NE(nullptr, part);
  answer(draw(0, 0, kItemReward));
  tapChest(part, 1);
  pump(2);
  // A paid opening uses execute type 1, the same as a free one.
  EXPECT_EQ(std::vector<int>({ 1 }), executeTypes());
  EXPECT_EQ(nullptr, popupTagged(Hunt::kNoItemPopupTag));
  // Lets the opening end. Until then the other chests are disabled and the next tap would do
  // nothing.
  step(kTimelineSeconds + 0.05f);

  // The reply does not lower the points here, so they are set again to fall just under the limit.
  questPoints(15);
  tapChest(part, 2);
  pump(2);
  EXPECT_EQ(std::vector<int>({ 1 }), executeTypes()) << "no request without the points";
  // The player owns no recovery item in this test, so the popup without items appears.
  CCBPartsPopupMaster* popup = popupTagged(Hunt::kNoItemPopupTag);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(Hunt::kNoQuepTitle, std::string(popup->getTitleLabel()->getString()));
}

// The answer says that no free opening is left while the chest is still opening. The footer must
// not come in over that animation.
TEST_F(WishTreasureHuntTest, AfterTheLastFreeOpeningTheFooterWaitsForTheChestToOpen) {
  Hunt* part = hunt(1);
  ASSERT_NE(nullptr, part);
  EXPECT_NE("in", footerTimeline(part));
  answer(draw(0, 0, kItemReward));
  tapChest(part, 0);
  // Brings the answer in and leaves the timelines where they are, so the chest is caught during
  // "open".
  pump(2);
  EXPECT_EQ(std::vector<int>({ 1 }), executeTypes());
  CCBPartsWishTreasure* chest = part->getChests()->treasureAt(0);
  EXPECT_EQ("open", timelineOf(chest));
  EXPECT_NE("in", footerTimeline(part));
  EXPECT_FALSE(part->isFooterShown());
  EXPECT_FALSE(part->getChests()->treasureAt(1)->isEnabled()) << "chests wait for the opening";
  // The end of "open" brings in the footer and frees the closed chests. The opened chest stays
  // disabled.
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ("in", footerTimeline(part));
  EXPECT_TRUE(part->isFooterShown());
  EXPECT_TRUE(part->getChests()->treasureAt(1)->isEnabled());
  EXPECT_FALSE(chest->isEnabled());

  // The opening is also saved under the event id with its place and reward, which is what a
  // resumed hunt reads.
  const std::vector<OUserWishTreasureOpen> stored =
      Data::OtherDataManager::sharedManager()->getOUserWishData()->getOUserWishTreasureList(kEventId);
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ(0, stored[0].treasure_idx);
  EXPECT_EQ(31, stored[0].reward_id);
  EXPECT_EQ(1, stored[0].reward_type);
  EXPECT_EQ(4, stored[0].count);
}

// Resuming alone does not bring the footer: with two free openings it stays away, with none it is
// shown.
TEST_F(WishTreasureHuntTest, AResumedChanceWithFreeOpeningsAndNoStoredOpeningShowsNoFooter) {
  Hunt* part = hunt(2, true);
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(part->isResumed());
  EXPECT_NE("in", footerTimeline(part));
  EXPECT_FALSE(part->isFooterShown());
  for (int index = 0; index < kChests; ++index) EXPECT_EQ("in", timelineOf(part->getChests()->treasureAt(index)));

  // A second hunt in the same scene with the same tag, so it is checked through its own pointer
  // and not looked up by tag.
  Hunt* paid = hunt(0, true);
  ASSERT_NE(nullptr, paid);
  EXPECT_TRUE(paid->isFooterShown());
}

// Checks the order of an ending: request, answer, "out" on banner, footer and chests, and the
// delegate last.
TEST_F(WishTreasureHuntTest, EndingFromTheNoItemPopupSendsTypeThreeAndAFinalAnswerEndsTheHunt) {
  setConfig(WishTreasureQuep::kRateKey, "30");
  questPoints(0);
  Hunt* part = hunt(0);
  ASSERT_NE(nullptr, part);
  tapChest(part, 0);
  CCBPartsPopupMaster* popup = popupTagged(Hunt::kNoItemPopupTag);
  ASSERT_NE(nullptr, popup);
  // Status 1 with no rewards is the final answer. Status 0 in the other tests lets the hunt go on.
  answer(draw(1, 0, "[]"));
  popup->pressedNegativeButton();
  // The popup closes first and the request follows, so the director is stepped before the server
  // is pumped.
  step(0.5f);
  pump(2);
  EXPECT_EQ(std::vector<int>({ 3 }), executeTypes());
  EXPECT_EQ("out", timelineOf(part->getBanner()));
  EXPECT_EQ("out", footerTimeline(part));
  EXPECT_EQ("out", timelineOf(part->getChests()->treasureAt(0)));
  // The delegate is not told while "out" is still running. An early call would let the owner
  // remove the hunt in the middle of its animation.
  EXPECT_EQ(0, m_ended.count);
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ(1, m_ended.count);
  EXPECT_EQ(2, m_ended.stored);
  EXPECT_EQ(4, m_ended.sheets);
}

// Without points but with an item in stock, a tap offers the item. Using it restores points and
// does not open the chest.
TEST_F(WishTreasureHuntTest, WithQuestItemsThePopupUsesTheChosenItemAndReopensTheChests) {
  setConfig(WishTreasureQuep::kRateKey, "30");
  questPoints(0);
  // Two things are needed: the stock of item 1 and its master row. They are set before the tap
  // because the popup is chosen at that moment.
  setItem(1, 2);
  addConsumeItem(1, "QP回復薬(小)");
  writeItemPanel();
  Hunt* part = hunt(0);
  ASSERT_NE(nullptr, part);
  tapChest(part, 0);
  EXPECT_EQ(nullptr, popupTagged(Hunt::kNoItemPopupTag));
  CCBPartsPopupMaster* popup = popupTagged(Hunt::kItemPopupTag);
  ASSERT_NE(nullptr, popup);
  auto* panel = dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer());
  ASSERT_NE(nullptr, panel);

  // Slot 0 holds the sole item, so pressing it selects item id 1.
  panel->pressIcon(panel->getSlotButton(0), CCControlEventTouchUpInside);
  EXPECT_EQ(1, panel->getSelectItemId());
  popup->pressedNeutralButton();
  step(0.5f);
  EXPECT_EQ(popup, popupTagged(Hunt::kItemPopupTag)) << "取り消し clears the choice and keeps the popup";
  EXPECT_EQ(0, panel->getSelectItemId());

  // The choice has to be made again, as the neutral button has just cleared it.
  panel->pressIcon(panel->getSlotButton(0), CCControlEventTouchUpInside);
  m_server.setReply(pathOf(Work::ItemWork::kApiItemUse), LoopbackReply::json(apitest::okReply()));
  popup->pressedPositiveButton();
  step(0.5f);
  pump(2);
  const std::string path = pathOf(Work::ItemWork::kApiItemUse);
  ASSERT_NE(nullptr, bodyOf(path));
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(path), "itemId"));
  // One press uses one item, although two are in stock.
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(path), "useCount"));
  CCBPartsPopupMaster* info = popupTagged(Hunt::kInfoPopupTag);
  ASSERT_NE(nullptr, info);
  EXPECT_EQ("回復しました", std::string(info->getContainerStringLabel()->getString()));
  for (int index = 0; index < kChests; ++index) EXPECT_TRUE(part->getChests()->treasureAt(index)->isEnabled());
  // The chest tapped before is not opened afterwards. The player has to tap again, so no treasure
  // request may have been sent.
  EXPECT_TRUE(executeTypes().empty());
}

// The flag selects the second line of the question. The quest button of the footer must ask the
// version for false.
TEST_F(WishTreasureHuntTest, TheEndQuestionNamesWhereThePlayerGoes) {
  EXPECT_EQ("宝箱チャンスを終了して\nクリエイトに進みますか？", Hunt::endQuestion(true));
  EXPECT_EQ("宝箱チャンスを終了して\n探索に戻りますか？", Hunt::endQuestion(false));

  Hunt* part = hunt(0);
  ASSERT_NE(nullptr, part);
  // (260, 40) is the quest button within the footer. The simulator expects screen coordinates, so
  // the point is converted first.
  testsupport::TouchSimulator().tap(part->getFooter()->convertToWorldSpace(CCPoint(260, 40)));
  CCBPartsPopupMaster* popup = popupTagged(Hunt::kEndPopupTag);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(Hunt::endQuestion(false), std::string(popup->getContainerStringLabel()->getString()));
  answer(draw(1, 0, "[]"));
  // Here the positive button ends the hunt, while in the popup without items the negative one
  // does. Both send execute type 3.
  popup->pressedPositiveButton();
  step(0.5f);
  pump(2);
  EXPECT_EQ(std::vector<int>({ 3 }), executeTypes());
  EXPECT_EQ("out", timelineOf(part->getBanner()));
}

}  // namespace
}  // namespace wishtest
