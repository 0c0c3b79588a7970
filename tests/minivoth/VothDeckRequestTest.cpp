// @file Tests of the room deck's requests against a loopback server: a new leader and a release go out as all eight decks, a stop goes out as a cancel, and the answers and errors show their popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/minivoth/VothDeckTestKit.h"
#include "tests/support/FrameStepper.h"

namespace minivothtest {
namespace {

using apitest::numberOf;
using testsupport::LoopbackReply;
using Container = CCBPartsVothDeckContainer;

// The fixture is the delegate of the container itself, with no deck part around it. The tests call
// the container's press methods directly and look at what reached the loopback server.
class VothDeckRequestTest : public RoomRequestTest, public CCBPartsVothDeckContainerDelegate {
 protected:
  void SetUp() override {
    RoomRequestTest::SetUp();
    writeDeckLayouts(m_sandbox.bundle());
  }

  void editDeckCharacter() override {}
  void showRoomView(int /*deckNo*/) override {}
  // Deck numbers start at 1, so an m_released of 0 means that no release was reported.
  void releasedCharacterInDeckNo(int deckNo) override { m_released = deckNo; }

  // The rows and the server's reply are prepared before this call or before the press that needs
  // them. The container goes on the running scene, where the tests then look for its popups.
  Container* open() {
    Container* container = Container::createFromCCB();
    EXPECT_NE(nullptr, container);
    if (!container) return nullptr;
    container->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(container);
    return container;
  }

  int m_released { 0 };
};

TEST_F(VothDeckRequestTest, ANewLeaderGoesOutWithEveryOtherDeckNotLeading) {
  character(11);
  character(12);
  character(16);
  deck(1, 11, 1, 1);
  deck(2, 12, 1);
  deck(6, 16, 11);
  answerOk(Work::MiniVothWork::kApiDeckCharaEdit, "\"minivothDeckList\":[]");
  Container* container = open();
  ASSERT_NE(nullptr, container);
  // The press opens the confirmation and sends nothing. The request goes out when the popup is
  // handed back to pressedPopupPositiveButton.
  container->pressedSetLeaderButton(2);
  CCBPartsPopupMaster* confirm = popup(Container::kPopupLeader);
  ASSERT_NE(nullptr, confirm);
  EXPECT_TRUE(m_server.requestsTo(pathOf(Work::MiniVothWork::kApiDeckCharaEdit)).empty());

  container->pressedPopupPositiveButton(confirm);
  pump(3);
  ASSERT_EQ(1u, m_server.requestsTo(pathOf(Work::MiniVothWork::kApiDeckCharaEdit)).size());
  // Each entry reads deck number, character, leader mark and frame type. Deck 1 was stored as
  // leader and goes out with "-", while deck 2 takes the "L". Empty decks are sent too, with a
  // null character and frame type 0, so the request holds eight entries however few are filled.
  EXPECT_EQ((std::vector<std::string> { "1:11:-:1", "2:12:L:1", "3:null:-:0", "4:null:-:0",
                                        "5:null:-:0", "6:16:-:11", "7:null:-:0", "8:null:-:0" }),
            sentDecks());
  // A new leader uses the same request as a release, but the answer must not be reported as one.
  EXPECT_EQ(0, m_released);
  EXPECT_EQ(nullptr, popup(0));
}

TEST_F(VothDeckRequestTest, AReleaseSendsTheDeckEmptyAndTellsTheRoomScene) {
  character(11);
  character(12);
  character(13);
  deck(1, 11, 1, 1);
  deck(2, 12, 1);
  deck(3, 13, 1);
  answerOk(Work::MiniVothWork::kApiDeckCharaEdit, "\"minivothDeckList\":[]");
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedReleaseDeck(2);
  ASSERT_NE(nullptr, popup(Container::kPopupRelease));
  container->pressedPopupPositiveButton(popup(Container::kPopupRelease));
  pump(3);
  // Deck 2 was stored with character 12 and frame type 1 and goes out as null with type 0. Decks 1
  // and 3 keep their characters, and deck 1 keeps its leader mark.
  EXPECT_EQ((std::vector<std::string> { "1:11:L:1", "2:null:-:0", "3:13:-:1", "4:null:-:0",
                                        "5:null:-:0", "6:null:-:0", "7:null:-:0", "8:null:-:0" }),
            sentDecks());
  // The delegate gets the number of the deck, not the id of the character that was in it. This
  // follows the successful answer; the failed release below leaves the value at 0.
  EXPECT_EQ(2, m_released);
  EXPECT_EQ(Container::kReleasedText, popupText());
}

TEST_F(VothDeckRequestTest, AFailedReleaseShowsTheMessageAndTellsNothing) {
  character(11);
  deck(1, 11, 1);
  // The reply carries an error code together with a message, and that message is the text the
  // popup must show.
  m_server.setReply(pathOf(Work::MiniVothWork::kApiDeckCharaEdit),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"デッキを変更できません\"")));
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedReleaseDeck(1);
  container->pressedPopupPositiveButton(popup(Container::kPopupRelease));
  pump(3);
  EXPECT_EQ("デッキを変更できません", popupText());
  EXPECT_EQ(0, m_released);
  // After the error the first cell still shows character 11, so the release isn't applied to the
  // display ahead of the answer.
  EXPECT_EQ(11, container->getCharaParamCell(1)->getMinivothCharacterId());
}

TEST_F(VothDeckRequestTest, StoppingARunningCommunicationSendsTheCancelAndShowsItsEnd) {
  // The communication ends 600 s from now, so it is still running when the stop is pressed. One
  // that has already ended would open no confirmation.
  character(11, ZelvothTime::getAPIFormat(now() + 600).c_str());
  deck(1, 11, 1);
  answerOk(Work::MiniVothWork::kApiCommunicationCancel, "\"minivothCharacterList\":[]");
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedStopCommu(11);
  CCBPartsPopupMaster* confirm = popup(Container::kPopupStopCommu);
  ASSERT_NE(nullptr, confirm);
  container->pressedPopupPositiveButton(confirm);
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiCommunicationCancel));
  ASSERT_NE(nullptr, body);
  // The cancel names the character and not the deck, matching the argument of pressedStopCommu.
  EXPECT_EQ(11, numberOf(body, "minivothCharacterId"));
  EXPECT_EQ("コミュを中止しました。", popupText());
  // Stopping a communication leaves the character in its deck, so no release is reported.
  EXPECT_EQ(0, m_released);
}

}  // namespace
}  // namespace minivothtest
