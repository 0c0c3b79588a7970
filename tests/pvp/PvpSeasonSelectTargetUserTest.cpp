// @file The season opponent list on fixture layouts: the rows built from the stored matching
// answer, the computer-first order written back, the slide-in, picking an opponent and going
// back, taps during a drag, the deck button and the long taps on the cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonMyUserCell.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUser.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUserDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCell.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/master/common/MMessage.h"
#include "engine/base/CCArray.h"
#include "tests/support/MasterRows.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using pvptest::button;
using pvptest::memberNode;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using List = CCBPartsPvpSeasonSelectTargerUser;
using Own = CCBPartsPvpSeasonMyUserCell;
using Target = CCBPartsPvpSeasonTargetUserCell;

// Drives the opponent list as a whole, from the stored matching record to the rows on screen and
// the scenes they ask for. A test first stores opponents, then calls enter, which creates the
// list, connects the recording Owner and runs frames until the rows have slid in. It then calls
// the handlers of the list or its rows directly, or moves a simulated finger, and reads the result
// from the nodes, the stored record, the asked scenes and the Owner's calls. The fixture writes
// the layouts of the list and its parts beforehand, because creating the list loads them.
Work::PvpTargetUser opponent(int userId, bool npc) {
  Work::PvpTargetUser made;
  made.userId = userId;
  std::snprintf(made.name, sizeof made.name, "user%d", userId);
  made.npc = npc;
  made.level = 10 + userId % 10;
  made.ratingCount = userId;
  Work::PvpCard card;
  std::snprintf(card.userCardId, sizeof card.userCardId, "uc%d", userId);
  card.cardId = 100 + userId;
  made.mainPvpCardList.push_back(card);
  return made;
}

// Searches depth first, testing the root before its children, and returns the first match. A child
// that is not a CCNode becomes null in the cast and ends that branch at the first check.
template <class T>
T* findIn(CCNode* root) {
  if (!root) return nullptr;
  if (auto* found = dynamic_cast<T*>(root)) return found;
  CCArray* children = root->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (T* found = findIn<T>(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return found;
  }
  return nullptr;
}

// Records the load and clear calls in order, so a test can check both that they came and which
// came first. The other two callbacks leave no trace.
class Owner : public CCBPartsPvpSeasonSelectTargerUserDelegate {
 public:
  void targetUserCellClickCallback() override {}
  void loadBattlePrepareNodeCallback() override { calls.push_back("load"); }
  void clearBattlePrepareNodeCallback() override { calls.push_back("clear"); }
  void endPrepareAnim() override {}
  std::vector<std::string> calls;
};

// Supplies the layouts, the stored record and the entered list. The base SetUp has to run before
// the layouts are written.
class PvpSeasonSelectTargetUserTest : public pvptest::PvpTopPartsTest {
 protected:
  void SetUp() override {
    pvptest::PvpTopPartsTest::SetUp();
    write(CCBPartsPvpSeasonUserBelongCrown::kLayout,
          LayoutNode(CCBPartsPvpSeasonUserBelongCrown::kLayout).child(memberNode("CCLabelTTF", "ccbLabelCrownCount_")));
    write(Zorvik::CCBPartsPvpTitleName::kLayout,
          LayoutNode(Zorvik::CCBPartsPvpTitleName::kLayout).child(memberNode("CCSprite", "ccbSpriteRank_")));
    // The own row embeds the crown and title parts as sub files, which is why their layouts are
    // written as well.
    LayoutNode own(Own::kLayout);
    own.contentSize(320, 117)
        .child(memberNode("CCBPartsThumb", "ccbPartsThumb_", 40, 60).contentSize(60, 60))
        .child(testsupport::documentSubFile("ccbPartsPvpSeasonUserBelongCrown_", "CCBPartsPvpSeasonUserBelongCrown.ccb"))
        .child(memberNode("CCLabelTTF", "ccbLabelName_"))
        .child(memberNode("CCLabelTTF", "ccbLabelLevel_"))
        .child(memberNode("CCLabelTTF", "ccbLabelSeasonRanking_"))
        .child(memberNode("CCLabelTTF", "ccbLabelTotalPower_"))
        .child(testsupport::documentSubFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb"))
        .child(button("", "deckEditBtnClicked:", 260, 60));
    write(Own::kLayout, own);
    // Everything but the not-found label hangs under ccbNodeCell_, so a row becomes the
    // placeholder by hiding that one node and showing the label.
    LayoutNode target(Target::kLayout);
    target.contentSize(320, 117)
        .child(memberNode("CCNode", "ccbNodeCell_")
                   .child(memberNode("CCBPartsThumb", "ccbPartsThumb_", 40, 60).contentSize(60, 60))
                   .child(testsupport::documentSubFile("ccbPartsPvpSeasonUserBelongCrown_",
                                                       "CCBPartsPvpSeasonUserBelongCrown.ccb"))
                   .child(memberNode("CCLabelTTF", "ccbLabelName_"))
                   .child(memberNode("CCLabelTTF", "ccbLabelLevel_"))
                   .child(testsupport::documentSubFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb"))
                   .child(memberNode("CCNode", "ccbPartsNPCBack_"))
                   .child(memberNode("CCNode", "ccbPartsRankNode_"))
                   .child(memberNode("CCNode", "ccbPartsNPCNode_"))
                   .child(button("", "pressedBattle:", 260, 60)))
        .child(memberNode("CCLabelTTF", "ccbLabelNotFound_"));
    write(Target::kLayout, target);
    write("CCBPartsCommonBelt", LayoutNode("CCBPartsCommonBelt").child(memberNode("CCLabelTTF", "ccbLabelTitle_")));
    write("CCBPartsPvpSeasonNoticeCell", LayoutNode("CCBPartsPvpSeasonNoticeCell").child(button("", "btnClicked:", 160, 25)));
    write(CCBPartsPvpSeasonPrepare::kLayout, LayoutNode(CCBPartsPvpSeasonPrepare::kLayout));
    // The list has two containers: one holds the opponent table, the other the scroll view that
    // receives the prepare panel.
    LayoutNode list(List::kLayout);
    list.child(memberNode("CCNode", "ccbNodeContainerPrepare_")
                   .child(memberNode("CCBPartsScrollTemplateView", "ccbPartsScrollViewPrepare_").contentSize(320, 400)))
        .child(memberNode("CCNode", "ccbNodeContainer_").contentSize(320, 400));
    write(List::kLayout, list);
  }

  void write(const std::string& name, const LayoutNode& root) const {
    LayoutBuilder layout;
    layout.root(root);
    writeLayout(name, layout);
  }

  // Changes the matching part of the record already stored and writes it back, leaving the other
  // fields as they were. The default rank of 0 stands for no ranking and is shown as a dash.
  void storeOpponents(const std::vector<Work::PvpTargetUser>& opponents, int rank = 0) {
    Data::PvpGameData record = storedRecord();
    record.matchingData.matchingPvpTargetUserList = opponents;
    record.matchingData.ratingCount = 77;
    record.matchingData.rank = rank;
    store(record);
  }

  // Call storeOpponents first, since the rows are built from the stored record. The default of 70
  // frames lets the slide-in finish; pass 0 to see the rows at their starting positions.
  List* enter(int frames = 70) {
    List* list = List::createFromCCB();
    if (!list) return nullptr;
    list->setDelegate(&m_owner);
    scene()->addChild(list);
    testsupport::advanceFrames(frames);
    return list;
  }

  static CCTableViewCell* rowCell(List* list, unsigned int row) {
    CCTableView* table = list->getTableView();
    return table ? table->cellAtIndex(row) : nullptr;
  }

  // A member of the fixture, because the list goes on calling its delegate after enter has
  // returned.
  Owner m_owner;
};

TEST_F(PvpSeasonSelectTargetUserTest, NoOpponentShowsFourRowsWithTheNotFoundPlaceholder) {
  storeOpponents({});
  List* list = enter();
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->getTableView());
  EXPECT_EQ(4u, list->numberOfCellsInTableView(list->getTableView()));
  const std::vector<int> tags = { 1039, 1040, 1041, 1042 };
  const std::vector<float> heights = { 117, 20, 117, 50 };
  // The four heights add up to 304 points and fit the 400-point container, so each row has a cell
  // to inspect without scrolling.
  for (unsigned int row = 0; row < 4; ++row) {
    CCTableViewCell* cell = rowCell(list, row);
    ASSERT_NE(nullptr, cell) << "row " << row;
    EXPECT_EQ(tags[row], cell->getTag()) << "row " << row;
    EXPECT_FLOAT_EQ(heights[row], list->tableCellSizeForIndex(list->getTableView(), row).height) << "row " << row;
  }
  // Row 2 is where the first opponent would stand; with none it holds the placeholder, which is
  // the same cell class with its content hidden.
  auto* placeholder = dynamic_cast<Target*>(list->getRowPart(2));
  ASSERT_NE(nullptr, placeholder);
  EXPECT_FALSE(placeholder->getCellNode()->isVisible());
  EXPECT_TRUE(placeholder->getNotFoundLabel()->isVisible());
  auto* own = dynamic_cast<Own*>(list->getRowPart(0));
  ASSERT_NE(nullptr, own);
  EXPECT_STREQ("シーズンランキング : - 位", own->getRankingLabel()->getString());
}

TEST_F(PvpSeasonSelectTargetUserTest, ComputerOpponentsComeFirstAndThePickHandsTheRecordsEntryToThePanel) {
  storeOpponents({ opponent(1, false), opponent(2, true), opponent(3, false) }, 12);
  List* list = enter();
  ASSERT_NE(nullptr, list);
  // The list writes its sorted order back to the record, so an index into the rows is also an
  // index into the stored opponents. Users 1, 2, 3 with 2 as the computer become 2, 1, 3.
  const auto& written = storedRecord().matchingData.matchingPvpTargetUserList;
  ASSERT_EQ(3u, written.size());
  EXPECT_EQ(2, written[0].userId);
  EXPECT_EQ(1, written[1].userId);
  auto* first = dynamic_cast<Target*>(list->getRowPart(2));
  ASSERT_NE(nullptr, first);
  EXPECT_TRUE(first->getNpcNode()->isVisible());
  EXPECT_FALSE(first->getRankNode()->isVisible());
  auto* own = dynamic_cast<Own*>(list->getRowPart(0));
  ASSERT_NE(nullptr, own);
  EXPECT_STREQ("シーズンランキング : 12位", own->getRankingLabel()->getString());

  // The click takes the opponent's index, not the table row: the cell in row 2 has index 0.
  list->targetUserClickCallback(first->getIndex());
  // Three frames catch the container on its way, which shows that it slides and does not jump. The
  // next twelve bring it to 320, one full width to the right.
  testsupport::advanceFrames(3);
  EXPECT_GT(list->getContainer()->getPositionX(), 0.f);
  testsupport::advanceFrames(12);
  EXPECT_FLOAT_EQ(320, list->getContainer()->getPositionX());
  // The picked opponent's panel becomes the container of the prepare scroll view, so that is where
  // its presence is checked.
  auto* panel = dynamic_cast<CCBPartsPvpSeasonPrepare*>(list->getPrepareScrollView()->getContainer());
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(1043, panel->getTag());
  EXPECT_EQ((std::vector<std::string> { "load" }), m_owner.calls);

  // Going back reverses the pick: the list returns to 0, the panel leaves the scroll view and the
  // owner hears "clear" after its earlier "load".
  list->returnSelectTarget();
  testsupport::advanceFrames(15);
  EXPECT_FLOAT_EQ(0, list->getContainer()->getPositionX());
  EXPECT_EQ(nullptr, dynamic_cast<CCBPartsPvpSeasonPrepare*>(list->getPrepareScrollView()->getContainer()));
  EXPECT_EQ((std::vector<std::string> { "load", "clear" }), m_owner.calls);
}

TEST_F(PvpSeasonSelectTargetUserTest, RowsSlideInFromTheRightBeforeTheFirstBuildOnly) {
  storeOpponents({ opponent(1, false), opponent(2, false) });
  // No frames have run yet, so the rows still stand at the right edge.
  List* list = enter(0);
  ASSERT_NE(nullptr, list);
  // With two opponents the notice is row 4, after the own row, the belt and rows 2 and 3. Being
  // the lowest, it also takes the longest to arrive.
  CCNode* notice = list->getRowPart(4);
  ASSERT_NE(nullptr, notice);
  EXPECT_FLOAT_EQ(320, notice->getPositionX());
  testsupport::advanceFrames(60);
  EXPECT_FLOAT_EQ(0, notice->getPositionX());
  // A reload builds the rows again. The part is fetched anew and must be at 0 with no frame run,
  // since the slide belongs to the first build.
  list->getTableView()->reloadData();
  ASSERT_NE(nullptr, list->getRowPart(4));
  EXPECT_FLOAT_EQ(0, list->getRowPart(4)->getPositionX());
}

TEST_F(PvpSeasonSelectTargetUserTest, TheDeckButtonKeepsTheListToComeBackTo) {
  storeOpponents({ opponent(1, false) });
  List* list = enter();
  ASSERT_NE(nullptr, list);
  auto* own = dynamic_cast<Own*>(list->getRowPart(0));
  ASSERT_NE(nullptr, own);
  own->deckEditBtnClicked(nullptr, 0);
  // The resume flag and the kept record work together: PvpSeasonTopEntry answers a return from
  // scene 2250 with the stored opponents if the flag is set, and with the first page if not.
  EXPECT_TRUE(storedRecord().seasonTopResumeFlg);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
  EXPECT_EQ(2250, askedScenes().back());
}

TEST_F(PvpSeasonSelectTargetUserTest, LongTapsOpenTheProfileOrTheComputerOpponentsCard) {
  storeOpponents({ opponent(4, false), opponent(5, true) });
  List* list = enter();
  ASSERT_NE(nullptr, list);
  // User 5 is the computer and moves ahead of user 4, so row 2 is the computer and row 3 the
  // player.
  auto* npc = dynamic_cast<Target*>(list->getRowPart(2));
  auto* player = dynamic_cast<Target*>(list->getRowPart(3));
  ASSERT_NE(nullptr, npc);
  ASSERT_NE(nullptr, player);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // A player's thumbnail leads to the profile: the user id is stored for scene 1003 and the table
  // is hidden.
  player->longTapFromThumb(nullptr);
  EXPECT_EQ(4, data->getMyDataUserId());
  EXPECT_EQ(1003, askedScenes().back());
  EXPECT_FALSE(list->getTableView()->isVisible());
  // Resetting the count makes the final 1 the work of the second long tap alone.
  data->setPvpGameDataKeepCount(0);
  npc->longTapFromThumb(nullptr);
  Data::CardDetailData detail;
  ASSERT_TRUE(data->getCardDetailData(&detail));
  // The builder derives both ids from the user id: "uc" plus 5, and 100 + 5 = 105.
  EXPECT_EQ("uc5", detail.userCardId);
  EXPECT_EQ(105u, detail.cardId);
  EXPECT_EQ(2300, askedScenes().back());
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
}

TEST_F(PvpSeasonSelectTargetUserTest, TheNoticeOpensTheSeasonNotes) {
  // The popup's text comes from the message master, so the table and its row must exist before the
  // notice is clicked.
  testsupport::createMasterTable<MMessage>();
  testsupport::insertMaster("MMessage", { { "messageKeyType", "pvp_season_result_notice" }, { "message", "シーズンの注意" } });
  storeOpponents({ opponent(1, false) });
  List* list = enter();
  ASSERT_NE(nullptr, list);
  list->noticeBtnClickCallback();
  // The click returns no handle to the popup, so it is looked up in the scene's tree.
  CCBPartsPopupMaster* popup = findIn<CCBPartsPopupMaster>(scene());
  ASSERT_NE(nullptr, popup);
  auto* body = dynamic_cast<CCLabelTTF*>(popup->getContainer());
  ASSERT_NE(nullptr, body);
  EXPECT_STREQ("シーズンの注意", body->getString());
}

TEST_F(PvpSeasonSelectTargetUserTest, TapsDuringADragDoNothing) {
  std::vector<Work::PvpTargetUser> many;
  // Six opponents make the rows 117 + 20 + 6 x 117 + 50 = 889 points tall, more than the 400-point
  // view, so there is something to drag.
  for (int i = 1; i <= 6; ++i) many.push_back(opponent(i, false));
  storeOpponents(many);
  List* list = enter();
  ASSERT_NE(nullptr, list);
  const size_t scenesBefore = askedScenes().size();
  testsupport::TouchSimulator finger;
  finger.down(CCPoint(100, 250));
  finger.move(CCPoint(100, 270));
  finger.move(CCPoint(100, 300));
  testsupport::advanceFrames(1);
  // Without a drag in progress the calls below would be ordinary taps, so the test stops here if
  // the moves did not start one.
  ASSERT_TRUE(list->isDragging());
  list->targetUserClickCallback(0);
  list->userThumbnailLongTaped(3);
  if (auto* own = dynamic_cast<Own*>(list->getRowPart(0))) own->deckEditBtnClicked(nullptr, 0);
  finger.up(CCPoint(100, 300));
  // These frames come after the release so that a slide or scene change started by one of the taps
  // would have time to show.
  testsupport::advanceFrames(15);
  // An index of -1 means no opponent has been chosen.
  EXPECT_EQ(-1, list->getChosenIndex());
  EXPECT_TRUE(m_owner.calls.empty());
  EXPECT_EQ(scenesBefore, askedScenes().size());
  EXPECT_FALSE(storedRecord().seasonTopResumeFlg);
}

}  // namespace
