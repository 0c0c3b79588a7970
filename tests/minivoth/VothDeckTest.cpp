// @file Tests of the room deck: which cell shows which deck, the first free deck, the summed labels, the tab kept between openings, the stop of a communication, the popups of the leader and release actions, and one call to the room scene at a time.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeck.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainer.h"
#include "Classes/ccb/parts/miniVoth/VothDeckTabRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlButton.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/minivoth/VothDeckTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using Deck = CCBPartsVothDeck;
using Container = CCBPartsVothDeckContainer;

// The fixture stands in for the room scene as the delegate of the deck part. It counts the opened
// lists and keeps the last deck number of the two other calls, where 0 means no call.
class VothDeckTest : public RoomPartsTest, public CCBPartsVothDeckDelegate {
 protected:
  // The chosen tab and the edited deck live in the shared GameDataManager, which outlasts a single
  // test. They are cleared here and again in TearDown, so that no test opens on a tab another one
  // left.
  void SetUp() override {
    RoomPartsTest::SetUp();
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    writeDeckLayouts(m_files->bundle());
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    RoomPartsTest::TearDown();
  }

  void showCharacterList() override { ++m_listsOpened; }
  void showRoomView(int deckNo) override { m_roomShown = deckNo; }
  void releasedCharacterInDeckNo(int deckNo) override { m_released = deckNo; }

  // The deck part on the running scene, its "in" timeline played to its end.
  Deck* open() {
    // Rows must be stored before this call, since the cells are filled from them. The 30 frames,
    // about half a second, outlast the 0.2 s "in" timeline; requests pressed before it ends are
    // ignored.
    Deck* deck = Deck::createFromCCB();
    EXPECT_NE(nullptr, deck);
    if (!deck) return nullptr;
    deck->setDelegate(this);
    m_scene->addChild(deck);
    testsupport::advanceFrames(30);
    return deck;
  }
  // Passes a null deck on as a null container, so a failed open() is caught by the one assertion
  // in the test.
  static Container* content(Deck* deck) { return deck ? deck->getDeckContainer() : nullptr; }
  // Returns the character in the cell with this tag, 0 for an empty cell and -1 when there is no
  // such cell, so a missing cell can't pass for an empty one.
  static int shownCharacter(Container* container, int tag, bool growth = false) {
    CCBPartsVothCharaParamCell* cell =
        growth ? container->getCharaParamCellGrowth(tag) : container->getCharaParamCell(tag);
    return cell ? cell->getMinivothCharacterId() : -1;
  }
  // A label that wasn't found gives a text no test expects, so the comparison fails with a
  // readable message instead of a null pointer being used.
  static std::string text(Container* container, const char* member) {
    CCLabelTTF* label = container->getLabel(member);
    return label ? label->getString() : "(missing)";
  }
  CCBPartsPopupMaster* popup(int tag) const { return dynamic_cast<CCBPartsPopupMaster*>(m_scene->getChildByTag(tag)); }
  // A character in a communication that ends `seconds` from now; it reads the tables, so every
  // other row goes in first.
  static void communicating(int minivothCharacterId, long seconds) {
    // Stores the character first and then changes its row, so the caller needn't call character()
    // for it. A negative `seconds` gives a communication that has already ended.
    character(minivothCharacterId, 1);
    Data::MiniVothDataWork room;
    IUserMinivothCharacter row;
    ASSERT_TRUE(room.getIUserMinivothCharacter(kMyUserId, minivothCharacterId, &row));
    row.communicationStatusType = 1;
    row.minivothCommunicationId = 5;
    std::strcpy(row.communicationEndDatetime, ZelvothTime::getAPIFormat(now() + seconds).c_str());
    room.setIUserMinivothCharacter(row);
  }
  // Gives the record the deck leaves for other parts: the deck to edit and the frame type of the
  // chosen tab.
  static Data::MinivothGameData handOver() {
    Data::MinivothGameData record;
    Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
    return record;
  }

  int m_listsOpened { 0 };
  int m_roomShown { 0 };
  int m_released { 0 };
};

TEST_F(VothDeckTest, FilledDecksFillTheFirstCellsInOrderAndAnEmptyCellTakesTheFirstFreeDeck) {
  character(11, 1);
  character(13, 1);
  deck(1, 11);
  deck(3, 13);
  Container* container = content(open());
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(11, shownCharacter(container, 1));
  EXPECT_EQ(13, shownCharacter(container, 2));
  for (int tag = 3; tag <= 5; ++tag) EXPECT_EQ(0, shownCharacter(container, tag)) << tag;
  // Cells are filled without gaps, so a cell's tag and its deck number can differ: the second cell
  // shows deck 3.
  EXPECT_EQ(3, container->getCharaParamCell(2)->getDeckNo());

  // The argument 0 comes from an empty cell and names no deck. The container looks for the first
  // free one, which is 2 here because decks 1 and 3 are filled.
  container->pressedSetCharacter(0);
  EXPECT_EQ(2, handOver().editDeckNo);
  EXPECT_EQ(1, m_listsOpened);
}

TEST_F(VothDeckTest, WithAllFiveFormationDecksFilledTheAddActionDoesNothing) {
  for (int n = 1; n <= 5; ++n) {
    character(10 + n, 1);
    deck(n, 10 + n);
  }
  Container* container = content(open());
  ASSERT_NE(nullptr, container);
  // Growth decks 6 to 8 are still free, but they don't count for the formation tab. No list opens,
  // and the edited deck stays at the 0 that SetUp left.
  container->pressedSetCharacter(0);
  EXPECT_EQ(0, m_listsOpened);
  EXPECT_EQ(0, handOver().editDeckNo);
}

TEST_F(VothDeckTest, TheSummedLabelsAddUpTheFormationDecksOnly) {
  character(11, 1, 10, 20, 30);
  character(13, 1, 1, 2, 3);
  // Character 16 sits in growth deck 6 and would add 100 to every label if it were counted.
  // Without it the sums are 10 + 1, 20 + 2 and 30 + 3, and the total is 66.
  character(16, 1, 100, 100, 100);
  deck(1, 11);
  deck(3, 13);
  deck(6, 16, 11);
  Container* container = content(open());
  ASSERT_NE(nullptr, container);
  EXPECT_EQ("11", text(container, "ccbTrustPointLabel_"));
  EXPECT_EQ("22", text(container, "ccbLovePointLabel_"));
  EXPECT_EQ("33", text(container, "ccbFriendShipPointLabel_"));
  EXPECT_EQ("66", text(container, "ccbAllParamLabel_"));
}

TEST_F(VothDeckTest, TheGrowthTabShowsItsDecksAndOpensAgainAfterLeaving) {
  character(11, 1);
  character(17, 1);
  deck(1, 11);
  deck(7, 17, 11);
  Deck* deckPart = open();
  Container* container = content(deckPart);
  ASSERT_NE(nullptr, container);
  // Three growth cells have two gaps between them, and five formation cells have four. A gap is
  // never counted after the last cell.
  const float stack = 3 * kDeckCellHeight + 2 * VothDeckTabRules::kCellGap;
  EXPECT_FLOAT_EQ(5 * kDeckCellHeight + 4 * VothDeckTabRules::kCellGap, container->getFormationHeight());
  EXPECT_FLOAT_EQ(stack, container->getGrowthHeight());
  EXPECT_EQ(VothDeckTabRules::kFormationHint, text(container, "ccbLabelDeckHint_"));
  EXPECT_FALSE(container->getGrowthNode()->isVisible());

  // (240, 40) is the centre of the second tab's button in the content's coordinates. The content
  // sits inside a scroll view, so the point is converted to world space before the touch.
  testsupport::TouchSimulator().tap(container->convertToWorldSpace(CCPoint(240, 40)));
  EXPECT_EQ(11, container->getFrameType());
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, container->getTabs()->getCurrentTab());
  EXPECT_TRUE(container->getGrowthNode()->isVisible());
  EXPECT_FALSE(container->getFormationNode()->isVisible());
  EXPECT_TRUE(container->getLabel("ccbLabelGrowthNotice_")->isVisible());
  EXPECT_EQ(VothDeckTabRules::kGrowthHint, text(container, "ccbLabelDeckHint_"));
  // The content's height and the position of the lower node are both measured from the growth
  // stack, so they change together with the cell height or the gap.
  EXPECT_FLOAT_EQ(190 + stack, container->getContentSize().height);
  EXPECT_FLOAT_EQ(stack + 130, container->getEtcNode()->getPositionY());
  EXPECT_EQ(17, shownCharacter(container, 1, true));
  EXPECT_EQ(0, shownCharacter(container, 2, true));
  EXPECT_EQ(11, handOver().deckFrameType);

  // The part removes itself from the scene when "out" ends. The extra reference lets the test read
  // its state and parent after that.
  deckPart->retain();
  deckPart->playOutAnime();
  testsupport::advanceFrames(30);
  EXPECT_EQ(Deck::kStateGone, deckPart->getState());
  EXPECT_EQ(nullptr, deckPart->getParent());
  deckPart->release();
  // A new deck part, built from the layout, whose tabs start fresh. It opens on the growth tab
  // because the frame type 11 was kept in the game data.
  Container* again = content(open());
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(11, again->getFrameType());
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, again->getTabs()->getCurrentTab());
  EXPECT_TRUE(again->getGrowthNode()->isVisible());
  EXPECT_EQ(17, shownCharacter(again, 1, true));
}

TEST_F(VothDeckTest, TheRoomSceneHearsOneRequestAtATimeAndNoneWhileEnteringOrLeaving) {
  character(11, 1);
  deck(1, 11);
  // Created by hand instead of through open(), whose frames would already have played the entering
  // animation to its end.
  Deck* deckPart = Deck::createFromCCB();
  ASSERT_NE(nullptr, deckPart);
  deckPart->setDelegate(this);
  m_scene->addChild(deckPart);
  Container* container = content(deckPart);
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(Deck::kStateEntering, deckPart->getState());
  container->pressedSetCharacter(1);
  EXPECT_EQ(0, m_listsOpened);

  testsupport::advanceFrames(30);
  EXPECT_EQ(Deck::kStateShown, deckPart->getState());
  container->pressedSetCharacter(1);
  container->pressedSetCharacter(1);
  EXPECT_EQ(1, m_listsOpened);
  // The list request from before hasn't been settled, so showing a room is refused too: both kinds
  // of request share one gate.
  container->pressedShowRoom(1);
  EXPECT_EQ(0, m_roomShown);

  // A reported release passes on to the delegate and also opens the gate, so the next request is
  // accepted.
  deckPart->releasedCharacterInDeckNo(1);
  EXPECT_EQ(1, m_released);
  container->pressedShowRoom(1);
  EXPECT_EQ(1, m_roomShown);
  // Opens the gate once more before leaving, so that the refusal of the last press can come only
  // from the leaving state.
  deckPart->releasedCharacterInDeckNo(1);
  deckPart->playOutAnime();
  container->pressedSetCharacter(1);
  EXPECT_EQ(1, m_listsOpened);
}

TEST_F(VothDeckTest, StoppingAnEndedCommunicationSendsNothingAndRefreshesTheCells) {
  // Character 12 exists but has no deck yet, so the second cell starts empty.
  character(12, 1);
  deck(1, 11);
  communicating(11, -10);
  Container* container = content(open());
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(0, shownCharacter(container, 2));
  // Deck 2 is stored behind the container's back, after its cells were filled. Character 12 can
  // then appear in the second cell only if the stop action reads the decks again.
  IUserMinivothDeck added {};
  added.userId = kMyUserId;
  added.deckNo = 2;
  added.minivothCharacterId = 12;
  added.minivothDeckFrameType = 1;
  Data::MiniVothDataWork().setIUserMinivothDeck(added);

  container->pressedStopCommu(11);
  EXPECT_EQ(nullptr, popup(Container::kPopupStopCommu));
  EXPECT_EQ(Work::MiniVothWork::kApiNone, container->getWork().getRequestKind());
  EXPECT_EQ(12, shownCharacter(container, 2));
}

TEST_F(VothDeckTest, TheStopConfirmationClosesWhenTheCommunicationEnds) {
  // The deck goes in before communicating(), which reads the tables and therefore has to come
  // after the other rows.
  deck(1, 11);
  communicating(11, 3);
  Container* container = content(open());
  ASSERT_NE(nullptr, container);
  container->pressedStopCommu(11);
  CCBPartsPopupMaster* shown = popup(Container::kPopupStopCommu);
  ASSERT_NE(nullptr, shown);
  auto* body = dynamic_cast<CCBPartsVothComConfirmContainer*>(shown->getContainer());
  ASSERT_NE(nullptr, body);
  EXPECT_EQ("残り時間", std::string(body->getTimeTitleLabel()->getString()));
  // The label belongs to the popup, which is gone by the time its text is read. The retained
  // pointer keeps it alive for that last check.
  engine::RetainPtr<CCLabelTTF> time(body->getTimeLabel());

  // Five seconds pass the end that was set at three. The 120 frames, about two seconds, then let
  // the count-down notice it and the popup close.
  advanceSeconds(5);
  testsupport::advanceFrames(120);
  EXPECT_EQ("00:00:00", std::string(time->getString()));
  EXPECT_EQ(nullptr, popup(Container::kPopupStopCommu));
  // The popup closed by itself, without its positive button, so no cancel request may have been
  // started.
  EXPECT_EQ(Work::MiniVothWork::kApiNone, container->getWork().getRequestKind());
}

TEST_F(VothDeckTest, TheLeaderAndReleaseActionsOpenTheirConfirmations) {
  character(11, 1);
  deck(1, 11);
  Container* container = content(open());
  ASSERT_NE(nullptr, container);
  container->pressedSetLeaderButton(1);
  CCBPartsPopupMaster* leader = popup(Container::kPopupLeader);
  ASSERT_NE(nullptr, leader);
  auto* body = dynamic_cast<CCBPartsPopupContainerConfirmLeader*>(leader->getContainer());
  ASSERT_NE(nullptr, body);
  EXPECT_NE(std::string::npos, std::string(body->getSettingLabel()->getString()).find("リーダーに設定しますか？"));

  // Deck 4 is empty and can't lead. The popup found is still the one for deck 1, so the press
  // neither replaced nor closed it.
  container->pressedSetLeaderButton(4);
  EXPECT_EQ(leader, popup(Container::kPopupLeader));
  container->pressedReleaseDeck(1);
  EXPECT_NE(nullptr, popup(Container::kPopupRelease));
  EXPECT_EQ(Work::MiniVothWork::kApiNone, container->getWork().getRequestKind());
}

}  // namespace
}  // namespace minivothtest
