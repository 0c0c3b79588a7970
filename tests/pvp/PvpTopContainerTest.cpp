// @file The PvP top page's stack: which parts it places for each event status and the stored top
// answer, in which order, each under the previous one and the whole stack starting at 0; the
// medal rows of the regular boxes; the event buttons' pages and story list.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/event/CCBPartsEventAbout.h"
#include "Classes/ccb/parts/event/CCBPartsEventMedal.h"
#include "Classes/ccb/parts/event/CCBPartsEventMedalChallenge.h"
#include "Classes/ccb/parts/event/CCBPartsEventNextRankingReward.h"
#include "Classes/ccb/parts/event/CCBPartsEventNotice.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItem.h"
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItemContent.h"
#include "Classes/ccb/parts/event/CCBPartsEventStoryBtn.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionBar.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpBattleHistory.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpEventAdvantageous.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpNextRank.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattle.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopContainer.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopView.h"
#include "Classes/ccb/parts/pvp/top/PvpTopStack.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MMessage.h"
#include "engine/base/CCLog.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using P = PvpTopStack::Piece;

// The stack is checked at two levels: plan() alone for the order of pieces, then a real container
// built from small layouts for positions, texts and buttons. Both start from a top answer and an
// event status; the container tests also put that answer into the stored record before the page is
// made. Times are offsets in seconds from the game clock's Japan time, so at(-3600) is an hour
// ago.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

// Reduces the plan to its order, so that a whole stack compares in one expectation; the medal
// index of an entry is dropped here and has to be checked on the entry itself.
std::vector<P> pieces(const std::vector<PvpTopStack::Entry>& plan) {
  std::vector<P> out;
  for (const PvpTopStack::Entry& entry : plan) out.push_back(entry.piece);
  return out;
}

// Fills what the optional pieces depend on: reward points, event boxes and recommended articles.
// The two entries in boxInfoList still give a single medal row in the plans below, unlike
// regularBoxInfoList, where each of two entries gets its own row.
Work::ApiPvpTopGetParam fullTop() {
  Work::ApiPvpTopGetParam top;
  top.pvpEventRankingInfo.nextRewardPoint = 120;
  top.boxInfoList.resize(2);
  top.eventRecommendArticleInfoList.resize(1);
  return top;
}

TEST(PvpTopStackRule, EachEventStatusStacksItsParts) {
  struct Case {
    int status;
    bool promotion;
    std::vector<P> order;
  };
  // The same full answer goes into each case, so the differences come from the status and the
  // promotion flag. Status 1 gives 12 pieces, and promotion adds the bar straight after the top
  // view for 13. Status 2 leaves out advantage, next reward and recommended items, which makes 9.
  // Status 0 keeps four common pieces and puts the hint in third place, which makes 5.
  const std::vector<Case> cases = {
    { 1, false,
      { P::kTopView, P::kRewardAndBattle, P::kEventAdvantage, P::kNextReward, P::kRankingInfo, P::kMedalChallenge,
        P::kRecommendItem, P::kBattleHistory, P::kNextRank, P::kStoryButton, P::kEventAbout, P::kEventNotice } },
    { 1, true,
      { P::kTopView, P::kPromotionBar, P::kRewardAndBattle, P::kEventAdvantage, P::kNextReward, P::kRankingInfo,
        P::kMedalChallenge, P::kRecommendItem, P::kBattleHistory, P::kNextRank, P::kStoryButton, P::kEventAbout,
        P::kEventNotice } },
    { 2, false,
      { P::kTopView, P::kRewardAndBattle, P::kRankingInfo, P::kMedalChallenge, P::kBattleHistory, P::kNextRank,
        P::kStoryButton, P::kEventAbout, P::kEventNotice } },
    { 0, false, { P::kTopView, P::kRewardAndBattle, P::kHintMessage, P::kBattleHistory, P::kNextRank } },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.order, pieces(PvpTopStack::plan(fullTop(), c.promotion, c.status))) << c.status;
  }
}

// Status 1 would allow the optional pieces, so their absence here comes from the empty data.
TEST(PvpTopStackRule, OptionalEventPartsFollowTheirLists) {
  Work::ApiPvpTopGetParam top;
  top.regularBoxInfoList.resize(2);
  const std::vector<PvpTopStack::Entry> plan = PvpTopStack::plan(top, false, 1);
  EXPECT_EQ((std::vector<P> { P::kTopView, P::kRewardAndBattle, P::kEventAdvantage, P::kRankingInfo,
                              P::kMedalChallenge, P::kMedalChallenge, P::kBattleHistory, P::kNextRank,
                              P::kStoryButton, P::kEventAbout, P::kEventNotice }),
            pieces(plan))
      << "no next reward without points, no event box row, no recommended items";
  // The two medal entries are the same kind of piece and differ by medalIndex, which counts from 0
  // in the order of regularBoxInfoList. Entries 0 to 3 are top view, reward, advantage and
  // ranking, hence the positions 4 and 5.
  EXPECT_EQ(0, plan[4].medalIndex);
  EXPECT_EQ(1, plan[5].medalIndex);
}

class PvpTopContainerTest : public PvpTopPartsTest {
 protected:
  // The base set-up has to run first, since it prepares the layout folder, the tables and the
  // clock that the rest writes to or reads. The heights differ from part to part, so a wrong order
  // or a gap shows up in the positions.
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    // Each part as tall as its place in the list times ten, so its place shows in the stack.
    const std::vector<std::pair<std::string, float>> parts = {
      { CCBPartsPvpTopView::kLayout, 100 },          { CCBPartsPvpPromotionBar::kLayout, 25 },
      { CCBPartsPvpRewardAndBattle::kLayout, 80 },   { CCBPartsPvpEventAdvantageous::kLayout, 70 },
      { CCBPartsEventNextRankingReward::kLayout, 60 }, { CCBPartsEventRankingInfo::kLayout, 90 },
      { CCBPartsEventRecommendItem::kLayout, 40 },   { "CCBPartsHintMessage", 30 },
      { Zorvik::CCBPartsPvpBattleHistory::kLayout, 50 }, { CCBPartsPvpNextRank::kLayout, 120 },
      { CCBPartsEventStoryBtn::kLayout, 20 },        { CCBPartsEventAbout::kLayout, 21 },
      { CCBPartsEventNotice::kLayout, 22 },          { CCBPartsEventRecommendItemContent::kLayout, 50 },
    };
    for (const auto& part : parts) writeLayout(part.first, LayoutNode(part.first).contentSize(320, part.second));
    // The top view and the hint are written a second time under the same names, at the same
    // heights of 100 and 30, now with the nodes and labels that the tests read. A height changed
    // in the list above for one of these two has to be changed here as well.
    LayoutNode view(CCBPartsPvpTopView::kLayout);
    view.contentSize(320, 100).child(memberNode("CCNode", "ccbNodePvpEventInfo_")).child(label("ccbLabelPvpEventLimit_"));
    writeLayout(CCBPartsPvpTopView::kLayout, view);
    LayoutNode hint("CCBPartsHintMessage");
    hint.contentSize(320, 30).child(label("ccbLabelHint"));
    writeLayout("CCBPartsHintMessage", hint);
    // The medal row is not in the list above because it needs its title label and the node that
    // receives the medals; its height is 65.
    LayoutNode medals(CCBPartsEventMedalChallenge::kLayout);
    medals.contentSize(320, 65).child(memberNode("CCNode", "ccbNodeAddTarget_")).child(label("ccbLabelTitle_"));
    writeLayout(CCBPartsEventMedalChallenge::kLayout, medals);
    writeLayout(CCBPartsEventMedal::kLayout, LayoutNode(CCBPartsEventMedal::kLayout).contentSize(50, 50));
    // The container's own layout has height 0, so the page height that the stack test compares
    // must come from the parts.
    writeLayout(CCBPartsPvpTopContainer::kLayout, LayoutNode(CCBPartsPvpTopContainer::kLayout).contentSize(320, 0));
    // The hint's text comes from the message master, so it is registered there before a page is
    // built. The no-event test expects exactly this text on the label.
    MMessage message;
    std::snprintf(message.messageKeyType, sizeof message.messageKeyType, "%s", "pvp_top_uno");
    std::snprintf(message.message, sizeof message.message, "%s", "イベントはありません");
    Data::CommonDataWork::setMMessage(message);
  }

  // Stores the answer before the container is made, because initGui receives just the promotion
  // flag and the status, not the answer. Battle type 2 stands for a promotion battle here. A null
  // result means the layout gave no container, which is why callers assert on it before going on.
  // The scene takes the page as a child and keeps it for the test.
  CCBPartsPvpTopContainer* page(const Work::ApiPvpTopGetParam& top, int status) {
    Data::PvpGameData record;
    record.topData = top;
    store(record);
    CCBPartsPvpTopContainer* made = CCBPartsPvpTopContainer::createFromCCB();
    if (!made) return nullptr;
    made->initGui(top.pvpBattleType == 2, status);
    scene()->addChild(made);
    return made;
  }

  // Lists the children in the container's own child order, which the tests read as top to bottom.
  // With no children the loop does not run and the child array is not touched.
  static std::vector<CCNode*> stack(CCBPartsPvpTopContainer* container) {
    std::vector<CCNode*> out;
    for (unsigned i = 0; i < container->getChildrenCount(); ++i) {
      out.push_back(dynamic_cast<CCNode*>(container->getChildren()->objectAtIndex(i)));
    }
    return out;
  }
};

// Status 1 without promotion must give the 12 parts of the first plan above. The event row is
// added before the page is built, an hour into its run, since the top view shows the event's name.
TEST_F(PvpTopContainerTest, TheStackGoesDownwardsAndStartsAtZero) {
  addPvpEvent(at(-3600));
  CCBPartsPvpTopContainer* container = page(fullTop(), 1);
  ASSERT_NE(nullptr, container);
  const std::vector<CCNode*> parts = stack(container);
  // Stops the test on a wrong count, because the fixed indexes up to 11 below would otherwise
  // reach past the list.
  ASSERT_EQ(12u, parts.size());
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsPvpTopView*>(parts[0]));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsPvpRewardAndBattle*>(parts[1]));
  EXPECT_EQ(CCBPartsPvpTopContainer::kRewardAndBattleTag, parts[1]->getTag());
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsEventNotice*>(parts[11]));
  EXPECT_FLOAT_EQ(0, parts.back()->getPositionY()) << "the last part ends the stack at 0";
  // Positions are bottom edges, so a part's position plus its height must equal the position of
  // the part before it. With the fixture's heights, the notice sits at 0 and is 22 tall, which
  // puts the about part at 22; that one is 21 tall, so the story button comes at 43. Heights are
  // read from the nodes, so the check also holds for a part that changes its own size.
  for (size_t i = 1; i < parts.size(); ++i) {
    EXPECT_FLOAT_EQ(parts[i - 1]->getPositionY(), parts[i]->getPositionY() + parts[i]->getContentSize().height)
        << "part " << i << " sits directly under the previous one";
  }
  EXPECT_FLOAT_EQ(parts[0]->getPositionY() + parts[0]->getContentSize().height,
                  container->getContentSize().height)
      << "the page is exactly as tall as the stack";
  // The label may hold more than the name, so the test searches for the event name that
  // addPvpEvent inserts.
  auto* view = dynamic_cast<CCBPartsPvpTopView*>(parts[0]);
  ASSERT_NE(nullptr, view->getEventLimit());
  EXPECT_NE(std::string::npos, std::string(view->getEventLimit()->getString()).find("対抗戦イベント"));
}

// The answer is the full one and no event is inserted, so it is status 0 that keeps the event
// parts out although their data is present. The hint is the third part, after top view and reward.
TEST_F(PvpTopContainerTest, WithoutAnEventTheHintShowsItsMessageAndNoEventPart) {
  CCBPartsPvpTopContainer* container = page(fullTop(), 0);
  ASSERT_NE(nullptr, container);
  const std::vector<CCNode*> parts = stack(container);
  ASSERT_EQ(5u, parts.size());
  auto* hint = dynamic_cast<CCBPartsHintMessage*>(parts[2]);
  ASSERT_NE(nullptr, hint);
  ASSERT_NE(nullptr, hint->getLabel());
  EXPECT_STREQ("イベントはありません", hint->getLabel()->getString());
  for (CCNode* part : parts) {
    EXPECT_EQ(nullptr, dynamic_cast<CCBPartsEventRankingInfo*>(part));
    EXPECT_EQ(nullptr, dynamic_cast<CCBPartsEventNotice*>(part));
  }
}

// Joins the plan's medal index to what is shown: each row must take its title from the regular box
// at the same index, in list order.
TEST_F(PvpTopContainerTest, TwoRegularBoxesGiveTwoMedalRowsTitledByTheirEntries) {
  addPvpEvent(at(-3600));
  Work::ApiPvpTopGetParam top;
  top.regularBoxInfoList.resize(2);
  std::snprintf(top.regularBoxInfoList[0].name, sizeof top.regularBoxInfoList[0].name, "%s", "金メダル");
  std::snprintf(top.regularBoxInfoList[1].name, sizeof top.regularBoxInfoList[1].name, "%s", "銀メダル");
  CCBPartsPvpTopContainer* container = page(top, 2);
  ASSERT_NE(nullptr, container);
  std::vector<std::string> titles;
  for (CCNode* part : stack(container)) {
    // With status 2 and neither points nor recommended articles in the answer, these three parts
    // must be missing.
    EXPECT_EQ(nullptr, dynamic_cast<CCBPartsPvpEventAdvantageous*>(part)) << "status 2 has no advantage panel";
    EXPECT_EQ(nullptr, dynamic_cast<CCBPartsEventNextRankingReward*>(part));
    EXPECT_EQ(nullptr, dynamic_cast<CCBPartsEventRecommendItem*>(part));
    if (auto* medals = dynamic_cast<CCBPartsEventMedalChallenge*>(part)) {
      titles.push_back(medals->getTitleLabel()->getString());
      // 31 is the id of the event row from addPvpEvent, so this fails if the row gets its event
      // from elsewhere. Each row must also have put exactly one node into its target.
      EXPECT_EQ(31, medals->getEventId());
      EXPECT_EQ(1u, medals->getAddTarget()->getChildrenCount());
    }
  }
  EXPECT_EQ((std::vector<std::string> { "金メダル", "銀メダル" }), titles);
}

// Calls the handlers directly instead of sending touches. Both pages open as a popup that is found
// on the scene by tag 9988 and told apart by its title.
TEST_F(PvpTopContainerTest, EventButtonsOpenTheirPagesAndTheStoryList) {
  CCBPartsPvpTopContainer* container = page(fullTop(), 0);
  ASSERT_NE(nullptr, container);
  container->pressedEventMedalChallenge(31);
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(9988));
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getTitleLabel());
  EXPECT_STREQ("メダルチャレンジ", popup->getTitleLabel()->getString());
  // Takes the first popup away before the next one opens; with both on the scene under one tag,
  // the lookup could return the old one and the title check would read the wrong page.
  popup->removeFromParent();
  container->onHintButtonClicked();
  popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(9988));
  ASSERT_NE(nullptr, popup);
  EXPECT_STREQ("ルール", popup->getTitleLabel()->getString());
  container->pressedEventStory();
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6009, askedScenes().back());
}

TEST_F(PvpTopContainerTest, TheDevelopmentLayoutsGiveEveryPartWithEveryMemberBound) {
  // Every development layout, as the road reads them, in place of the fixtures.
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_files.bundle(), name);
  addPvpEvent(at(-3600));
  // The log recorder is shared and may already hold such messages, so the counts are taken before
  // the pages are built and compared afterwards. What matters is that building adds none, not that
  // the log is empty.
  engine::LogRecorder* log = engine::LogRecorder::getInstance();
  const size_t missingLayouts = log->countContaining("not found");
  const size_t unbound = log->countContaining("CCBメンバ変数がバインドされていない");
  // Status 1 brings the event parts, and status 0 adds the hint, which the first plan does not
  // have.
  for (const int status : { 1, 0 }) {
    CCBPartsPvpTopContainer* container = page(fullTop(), status);
    ASSERT_NE(nullptr, container) << status;
    // The expected size comes from the plan rather than a fixed number, so a planned piece that
    // produced no node shows up as a smaller stack.
    const size_t expected = PvpTopStack::plan(fullTop(), false, status).size();
    EXPECT_EQ(expected, stack(container).size()) << "status " << status;
  }
  EXPECT_EQ(missingLayouts, log->countContaining("not found"));
  EXPECT_EQ(unbound, log->countContaining("CCBメンバ変数がバインドされていない"));
}

}  // namespace
}  // namespace pvptest
