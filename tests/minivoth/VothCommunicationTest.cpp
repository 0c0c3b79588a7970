// @file Tests of the communication panel without a server: a free and a running character, the count-down, its buttons, the gimmick drawn every 6.5 s, the arrow and the tutorial's own time.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunication.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/minivoth/MMinivothCommonGimmick.h"
#include "data/work/MiniVothDataWork.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/minivoth/VothCommunicationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using Panel = CCBPartsVothCommunication;
constexpr int kChara = 21;

// The fixture is the panel's own delegate. Each callback appends one word and its argument to
// m_calls, so a test compares the order of the reports as well as their number.
class VothCommunicationTest : public RoomPartsTest, public CCBPartsVothCommunicationDelegate {
 protected:
  // The layouts have to be in the bundle before open() calls createFromCCB, so they are written
  // here, after the base set-up.
  void SetUp() override {
    RoomPartsTest::SetUp();
    writeCommunicationLayouts(m_files->bundle());
  }

  void pressedCommunicationButton(int tag) override { m_calls.push_back("commu " + std::to_string(tag)); }
  void pressedItemButton(int id) override { m_calls.push_back("item " + std::to_string(id)); }
  void callbackCharaCommunicationClear() override { m_calls.push_back("clear"); }
  void callbackCharaLevelUp() override { m_calls.push_back("level"); }
  void pressedBackButton() override { m_calls.push_back("back"); }

  // The character in a communication that ends `seconds` from now; it reads the tables, so
  // every other row goes in first.
  static void communicating(long seconds) {
    // Changes a row that character() has already stored. If the row is missing, the ASSERT leaves
    // this helper only, and the test itself goes on with a free character.
    Data::MiniVothDataWork room;
    IUserMinivothCharacter row;
    ASSERT_TRUE(room.getIUserMinivothCharacter(kMyUserId, kChara, &row));
    row.communicationStatusType = 1;
    row.minivothCommunicationId = 5;
    std::strcpy(row.communicationEndDatetime, ZelvothTime::getAPIFormat(now() + seconds).c_str());
    room.setIUserMinivothCharacter(row);
  }
  // The rows of the character, its decks and its gimmicks must be stored before this call, because
  // setCharacterInfo makes the panel take up its state. That call comes last, when the delegate is
  // set and both nodes are on the scene. Returns null after a recorded failure, so callers assert
  // on the result.
  Panel* open() {
    Panel* panel = Panel::createFromCCB();
    EXPECT_NE(nullptr, panel);
    if (!panel) return nullptr;
    panel->setDelegate(this);
    m_chara = CCBPartsVothChara::create(nullptr, nullptr);
    m_scene->addChild(m_chara);
    m_scene->addChild(panel);
    panel->setCharacterInfo(kChara, m_chara);
    return panel;
  }
  // Steps one frame, then touches at y 60, the height at which the test layout puts all four
  // buttons. A test that must touch before another frame passes uses TouchSimulator directly.
  void tap(float x) {
    testsupport::advanceFrames(1);
    testsupport::TouchSimulator().tap(CCPoint(x, 60));
  }
  // Looks on the scene, not under the panel. The cast gives null both when no child has the tag
  // and when the child is of another class.
  CCBPartsPopupMaster* cancelPopup() const {
    return dynamic_cast<CCBPartsPopupMaster*>(m_scene->getChildByTag(Panel::kPopupCancel));
  }
  static std::string restText(Panel* panel) { return panel->getRestLabel()->getString(); }

  // Set by open() and held by the scene as its child. It stays null until then.
  CCBPartsVothChara* m_chara { nullptr };
  std::vector<std::string> m_calls;
};

TEST_F(VothCommunicationTest, AFreeCharacterShowsNoRestTimeAndItsButtonsReport) {
  character(kChara, 1);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  EXPECT_TRUE(panel->isFree());
  EXPECT_FALSE(panel->getRestNode()->isVisible());
  EXPECT_FALSE(panel->isCounting());
  EXPECT_TRUE(panel->getArrowNode()->isVisible());
  EXPECT_EQ(kChara, panel->getStatus()->getCharaInfo().iUserMinivothCharacter.minivothCharacterId);
  // The four positions are the centres of the buttons with tags 0, 1, 3 and 10. The item button
  // reports the character's id, 21, and not its tag, while the third button reports through the
  // communication callback.
  for (float x : { 40.0f, 100.0f, 160.0f, 220.0f }) tap(x);
  EXPECT_EQ((std::vector<std::string> { "commu 0", "item 21", "commu 3", "back" }), m_calls);
  EXPECT_EQ(nullptr, cancelPopup());
}

TEST_F(VothCommunicationTest, ButtonsWaitWhileThePanelEntersOrLeaves) {
  character(kChara, 1);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  panel->playInAnime();
  EXPECT_EQ(Panel::kAnimEntering, panel->getAnimState());
  // Touches without tap(), whose extra frame would move the entering animation on first.
  testsupport::TouchSimulator().tap(CCPoint(220, 60));
  EXPECT_TRUE(m_calls.empty());
  // At about 60 frames a second this is half a second, longer than the 0.2 s of the "in" and "out"
  // timelines.
  testsupport::advanceFrames(30);
  EXPECT_EQ(Panel::kAnimShown, panel->getAnimState());
  tap(220);
  EXPECT_EQ((std::vector<std::string> { "back" }), m_calls);
  // The panel leaves its parent when the "out" timeline ends. This reference keeps the object
  // alive so that getParent() can still be asked afterwards, and the release at the end balances
  // it.
  panel->retain();
  panel->playOutAnime();
  tap(220);
  // Still the one "back" from before: the touch during the leaving animation added nothing.
  EXPECT_EQ(1u, m_calls.size());
  testsupport::advanceFrames(30);
  EXPECT_EQ(nullptr, panel->getParent());
  panel->release();
}

TEST_F(VothCommunicationTest, ARunningCommunicationCountsDownEachSecondAndOffersItsCancel) {
  character(kChara, 1);
  // 3661 s is one hour, one minute and one second, so all three fields of the label are filled.
  // After two whole seconds 3659 s remain, which reads 01:00:59 and shows the carry from seconds
  // into minutes.
  communicating(3661);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  EXPECT_FALSE(panel->isFree());
  EXPECT_FALSE(panel->isClearPending());
  EXPECT_TRUE(panel->getRestNode()->isVisible());
  EXPECT_TRUE(panel->isCounting());
  EXPECT_EQ("01:01:01", restText(panel));
  testsupport::advanceFrames(125);  // frames move the game clock: a little over 2 s
  EXPECT_EQ("01:00:59", restText(panel));
  EXPECT_EQ(Work::MiniVothWork::kApiNone, panel->getWork().getRequestKind());

  // The same button that reported "commu 0" for a free character now opens the cancel
  // confirmation, and the delegate hears nothing.
  tap(40);
  EXPECT_TRUE(m_calls.empty());
  CCBPartsPopupMaster* popup = cancelPopup();
  ASSERT_NE(nullptr, popup);
  auto* body = dynamic_cast<CCBPartsVothComConfirmContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, body);
  EXPECT_EQ("残り時間", std::string(body->getTimeTitleLabel()->getString()));
  EXPECT_TRUE(body->isCounting());
}

TEST_F(VothCommunicationTest, EveryGimmickIntervalOneOfTheCommonGimmicksFourToSixPlays) {
  character(kChara, 1);
  category(1, 100);
  // Gimmicks 3 to 7 get the common rows 103 to 107. The ids 3 and 7 lie just outside the accepted
  // range, so the lottery list must drop both ends and keep 4, 5 and 6.
  for (int id = 3; id <= 7; ++id) {
    gimmick(id, 1);
    MMinivothCommonGimmick slot;
    slot.minivothCommonGimmickId = 100 + id;
    slot.minivothGimmickId = id;
    testsupport::insertRow(slot);
  }
  // A fixed seed makes the draws repeatable, so the last check, that more than one gimmick was
  // played, doesn't depend on luck.
  Util::resetRandomSeed(3);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  std::set<int> lottery;
  for (const TLotteryGimmick& entry : panel->getLotteryList()) lottery.insert(entry.minivothGimmickId);
  EXPECT_EQ((std::set<int> { 4, 5, 6 }), lottery);

  EXPECT_EQ(0, m_chara->getGimmickId());
  advanceSeconds(6);
  // 360 frames are about 6 s, still short of the 6.5 s interval, so no gimmick has been set. Each
  // later round runs 420 frames, about 7 s, which is long enough for an interval to end in it.
  testsupport::advanceFrames(6 * 60);
  EXPECT_EQ(0, m_chara->getGimmickId());
  std::set<int> played;
  for (int round = 0; round < 12; ++round) {
    advanceSeconds(6.5);
    testsupport::advanceFrames(7 * 60);
    played.insert(m_chara->getGimmickId());
  }
  // std::includes needs sorted ranges, which std::set provides. The check also fails if a round
  // left the id at 0, since 0 is not in the lottery.
  EXPECT_TRUE(std::includes(lottery.begin(), lottery.end(), played.begin(), played.end()));
  EXPECT_GT(played.size(), 1u);
}

TEST_F(VothCommunicationTest, TheArrowHidesOnceTheFirstFreeGrowthDeckIsAtMostOneAboveTheFilledDecks) {
  // Decks 1 to 6 filled: the first free growth deck is 7, one above the six decks.
  for (int deckNo = 1; deckNo <= 6; ++deckNo) {
    // Characters 41 to 46 fill the decks, which leaves character 21 without one. With no decks
    // filled, as in the first test, the first free growth deck is 6, well above 0 + 1, and the
    // arrow shows. Here it is 7, equal to 6 + 1, and the arrow hides.
    character(40 + deckNo, 1);
    deck(deckNo, 40 + deckNo, deckNo <= 5 ? 1 : 11);
  }
  character(kChara, 1);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  EXPECT_FALSE(panel->getArrowNode()->isVisible());
}

TEST_F(VothCommunicationTest, TheTutorialSetsItsOwnRemainingTime) {
  character(kChara, 1);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  // The stored row still says the character is free, so the state and the 90 s, shown as 00:01:30,
  // come from the arguments alone. The second call with false stops the count and hides the time
  // again.
  panel->updateCommuStatusForTutorial(true, 90);
  EXPECT_FALSE(panel->isFree());
  EXPECT_TRUE(panel->getRestNode()->isVisible());
  EXPECT_EQ("00:01:30", restText(panel));
  EXPECT_TRUE(panel->isCounting());
  panel->updateCommuStatusForTutorial(false, 0);
  EXPECT_TRUE(panel->isFree());
  EXPECT_FALSE(panel->getRestNode()->isVisible());
  EXPECT_FALSE(panel->isCounting());
}

}  // namespace
}  // namespace minivothtest
