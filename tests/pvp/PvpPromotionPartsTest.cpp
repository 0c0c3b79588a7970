// @file The promotion bar against a loopback server (one refusal per bar, its answer's popup
// and the way back to the PvP top, the mission notice) and the promotion line's rank labels.
#include <gtest/gtest.h>

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionBar.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionResult.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellNextWinReward.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpReplayAndBattle.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpReplayAndBattleDelegate.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/pvp/MPvpRank.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Presses the handlers of the promotion bar, the promotion line, the rematch row and the win
// reward cell directly, with layouts cut down to the members under test. A layout has to be in the
// sandbox bundle before its part is created, so the bar's is written in SetUp and the others at
// the start of their tests. Results are then read from three places: popups by tag on the scene,
// requests recorded by the loopback server, and scene ids in the SceneManager history.
class PvpPromotionPartsTest : public apitest::ApiTest {
 protected:
  // Creates the rank table but inserts no rank; the label test adds the one row it needs. The bar
  // is 300 wide, and the notice test relies on that for its centre of 150.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MPvpRank>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    LayoutNode bar(CCBPartsPvpPromotionBar::kLayout);
    bar.contentSize(300, 25);
    write(CCBPartsPvpPromotionBar::kLayout, bar);
    setScene(6004);
  }
  // The game data manager is shared by the whole process, so marks such as m_shopFromPvp are
  // cleared here before the base fixture goes down.
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  // Takes the layout name without its extension and adds ".ccbi".
  void write(const std::string& name, const LayoutNode& root) const {
    LayoutBuilder layout;
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // Returns null when the part could not be created; callers assert on it before use.
  CCBPartsPvpPromotionBar* openBar() {
    CCBPartsPvpPromotionBar* bar = CCBPartsPvpPromotionBar::createFromCCB();
    if (bar) scene()->addChild(bar);
    return bar;
  }
  // Looks at the scene's direct children. The cast gives null both when nothing carries the tag
  // and when the node under it is not a popup, so one null check covers both.
  CCBPartsPopupMaster* popup(int tag) const {
    return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag));
  }
  // Counts over all requests the server has recorded so far. The number never falls back between
  // steps, so a later step that sends nothing leaves it unchanged.
  size_t refusals() const {
    const std::string path = pathOf(Work::PvpWork::kApiPromotionRefuse);
    size_t count = 0;
    for (const auto& request : m_server.requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  // Returns a copy with the latest request last, so a size or list taken earlier is not altered by
  // later scene changes.
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::vector<int>(ids.begin(), ids.end());
  }
};

// Answers the confirmation with no, then yes, then yes again on a single bar. The order matters:
// the no must leave the refusal available, and the first yes must use it up.
TEST_F(PvpPromotionPartsTest, GivingUpTwiceFromOneBarSendsOneRefusalAndOkLeadsToTheTop) {
  // Set before anything is confirmed, because the refusal's answer is what brings up the second
  // popup.
  m_server.setDefaultReply(LoopbackReply::json(okReply("\"pvpBattleType\":1")));
  CCBPartsPvpPromotionBar* bar = openBar();
  ASSERT_NE(nullptr, bar);

  bar->retireBtnClicked(nullptr, CCControlEventTouchUpInside);
  CCBPartsPopupMaster* confirm = popup(CCBPartsPvpPromotionBar::kConfirmTag);
  ASSERT_NE(nullptr, confirm);
  ASSERT_NE(nullptr, confirm->getTitleLabel());
  EXPECT_STREQ("昇格戦辞退", confirm->getTitleLabel()->getString());
  ASSERT_NE(nullptr, confirm->getContainerStringLabel());
  const std::string asked = confirm->getContainerStringLabel()->getString();
  // A find result of 0 means the text starts with the question. The next check looks for the note
  // after its own line break, so whatever stands for the blank line between them is left open.
  EXPECT_EQ(0u, asked.find("昇格戦を辞退しますか？\n")) << "the popup shows an empty line as a space";
  EXPECT_NE(std::string::npos, asked.find("\n※昇格戦を辞退すると昇格戦の勝敗数はリセットされます。"));
  bar->pressedPopupNegativeButton(confirm);
  // Gives a request time to go out before counting; a zero read straight after the press would
  // prove little.
  pump(3);
  EXPECT_EQ(0u, refusals()) << "いいえ sends nothing";

  bar->pressedPopupPositiveButton(confirm);
  pump(3);
  EXPECT_EQ(1u, refusals());
  bar->retireBtnClicked(nullptr, CCControlEventTouchUpInside);
  bar->pressedPopupPositiveButton(popup(CCBPartsPvpPromotionBar::kConfirmTag));
  pump(3);
  EXPECT_EQ(1u, refusals()) << "a second confirmation from the same bar sends nothing";

  // The answer's popup has a tag of its own, so it cannot be mistaken for the confirmation.
  CCBPartsPopupMaster* done = popup(CCBPartsPvpPromotionBar::kRefusedTag);
  ASSERT_NE(nullptr, done) << "the answer's popup";
  ASSERT_NE(nullptr, done->getContainerStringLabel());
  EXPECT_STREQ("昇格戦を辞退しました。", done->getContainerStringLabel()->getString());
  ASSERT_NE(nullptr, done->getButton(PopupMasterTypes::kNeutral));
  EXPECT_STREQ("OK", done->getButton(PopupMasterTypes::kNeutral)->getButtonLabel()->getString());
  bar->pressedPopupNeutralButton(done);
  // Calling back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6000, askedScenes().back());
}

TEST_F(PvpPromotionPartsTest, TheMissionNoticeSitsCentredUnderTheBar) {
  CCBPartsPvpPromotionBar* bar = openBar();
  ASSERT_NE(nullptr, bar);
  bar->hasNpc();
  // The fixture layout gives the bar no children, so the single child found here is the one
  // hasNpc() added.
  ASSERT_EQ(1u, bar->getChildrenCount());
  auto* notice = dynamic_cast<CCLabelTTF*>(bar->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, notice);
  EXPECT_STREQ("ミッション戦は昇格戦の勝敗にはカウントされません。", notice->getString());
  EXPECT_STREQ("Helvetica-Bold", notice->getFontName());
  EXPECT_EQ(11, notice->getFontSize());
  EXPECT_EQ(41, notice->getColor().r);
  EXPECT_EQ(38, notice->getColor().g);
  EXPECT_EQ(31, notice->getColor().b);
  // Half of the fixture bar's width of 300. The negative y below puts the label under the bar's
  // origin.
  EXPECT_FLOAT_EQ(150, notice->getPositionX());
  EXPECT_FLOAT_EQ(-12, notice->getPositionY());
}

// Uses two separate parts, so the visible result for rank 9 does not depend on the hidden one for
// rank 4.
TEST_F(PvpPromotionPartsTest, TheLineHidesForAnUnknownRankAndJoinsTheTwoLabelsForAKnownOne) {
  LayoutNode root(CCBPartsPvpPromotionResult::kLayout);
  // The centre node starts 10 wide and 30 high: the width has to be replaced by that of the joined
  // labels, while the height has to survive. Both labels start at x 20 with their anchor on the
  // left edge, so a label's x is where its text begins.
  root.child(LayoutNode("CCNode").member("ccbNodeCenter_", kCCBTargetTypeDocumentRoot).contentSize(10, 30))
      .child(popupstest::layouts::label("ccbLabelRank_", 20, 0).anchorPoint(0, 0.5f))
      .child(popupstest::layouts::label("ccbLabelRankConcat_", 20, 0).anchorPoint(0, 0.5f));
  write(CCBPartsPvpPromotionResult::kLayout, root);
  // The only rank in the table, which is what makes 4 unknown and 9 known.
  testsupport::insertMaster("MPvpRank", { { "pvpRank", "9" }, { "name", "銀の階級" } });

  CCBPartsPvpPromotionResult* unknown = CCBPartsPvpPromotionResult::createFromCCB();
  ASSERT_NE(nullptr, unknown);
  unknown->setRankId(4);
  EXPECT_FALSE(unknown->isVisible());

  CCBPartsPvpPromotionResult* known = CCBPartsPvpPromotionResult::createFromCCB();
  ASSERT_NE(nullptr, known);
  known->setRankId(9);
  EXPECT_TRUE(known->isVisible());
  CCLabelTTF* rank = known->getRankLabel();
  CCLabelTTF* concat = known->getConcatLabel();
  ASSERT_TRUE(rank && concat);
  EXPECT_STREQ("銀の階級", rank->getString());
  const float rankWidth = rank->getContentSize().width;
  // With a width of 0 the second label would be expected at 20, where the layout already puts it,
  // and the next check would pass without any move.
  ASSERT_GT(rankWidth, 0);
  // The second label begins where the first ends: a rank text 80 wide would put it at 100, and
  // with a second text 60 wide the centre node would become 140 wide.
  EXPECT_FLOAT_EQ(20 + rankWidth, concat->getPositionX());
  EXPECT_FLOAT_EQ(rankWidth + concat->getContentSize().width, known->getCenterNode()->getContentSize().width);
  EXPECT_FLOAT_EQ(30, known->getCenterNode()->getContentSize().height);
}

// Counts battle start callbacks, so a test can tell no call from one call.
class ReplayRecorder : public CCBPartsPvpReplayAndBattleDelegate {
 public:
  void onBattleStartCallback() override { ++presses; }
  int presses { 0 };
};

TEST_F(PvpPromotionPartsTest, TheRematchRowReplaysOpensTheShopAndStartsTheBattle) {
  write(CCBPartsPvpReplayAndBattle::kLayout, LayoutNode(CCBPartsPvpReplayAndBattle::kLayout).contentSize(300, 80));
  CCBPartsPvpReplayAndBattle* row = CCBPartsPvpReplayAndBattle::createFromCCB();
  ASSERT_NE(nullptr, row);
  scene()->addChild(row);
  ReplayRecorder recorder;
  // Pressed before a delegate is set: the row has to accept this and call nobody.
  row->onPressedBattleStart();
  EXPECT_EQ(0, recorder.presses) << "no delegate yet";
  row->setDelegate(&recorder);
  row->onPressedBattleStart();
  EXPECT_EQ(1, recorder.presses);
  // The null table view shows that the count does not depend on the view asking.
  EXPECT_EQ(0u, row->numberOfCellsInTableView(nullptr)) << "nothing fills the win rewards";

  row->toShopBtnClicked(nullptr, CCControlEventTouchUpInside);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The shop gets its context through the shared game data, beside the scene request: the flag
  // records that it was entered from PvP.
  EXPECT_TRUE(data->m_shopFromPvp);
  EXPECT_EQ(4, data->getShopGameData());
  EXPECT_EQ(10110, askedScenes().back());

  // Comes after the shop press, so the last scene id has to change from 10110 to 6008. The touch
  // guard is looked up on the scene, not on the row.
  row->replayBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_NE(nullptr, scene()->getChildByTag(SceneManager::kTagTouchGuard));
  EXPECT_EQ(6008, askedScenes().back());
}

TEST_F(PvpPromotionPartsTest, AWinRewardRowShowsItsCount) {
  write(CCBPartsPvpCellNextWinReward::kLayout,
        LayoutNode(CCBPartsPvpCellNextWinReward::kLayout).child(popupstest::layouts::label("ccbLabelCount_")));
  CCBPartsPvpCellNextWinReward* cell = CCBPartsPvpCellNextWinReward::createFromCCB();
  ASSERT_NE(nullptr, cell);
  MPvpWinReward reward;
  reward.count = 3;
  reward.rewardId = 7;
  cell->setItemInfo(reward);
  // The cell keeps the whole reward, including the id that its label does not show.
  EXPECT_EQ(7, cell->getItemInfo().rewardId);
  ASSERT_NE(nullptr, cell->getCountLabel());
  // The label is a multiplication sign, a space and the count, so 3 reads "× 3".
  EXPECT_STREQ("× 3", cell->getCountLabel()->getString());
}

}  // namespace
