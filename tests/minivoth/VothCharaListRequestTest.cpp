// @file Tests of the character list's deck request against a loopback server: all eight decks with the chosen character in the edited one, what the room scene hears for a replaced and a filled deck, and an error answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/minivoth/VothCharaListTestKit.h"

namespace minivothtest {
namespace {

using testsupport::LoopbackReply;
using List = CCBPartsVothCharaList;

// Sends the list's deck request to a local server and compares both ends: the decks in the request
// and the calls the list's delegate receives. The fixture is that delegate and writes each call as
// a short string, so one vector shows their kind and order. Decks, the edited deck number and the
// server's reply must be set before choose(), which taps a character, confirms the popup and pumps
// until the answer has arrived.
class VothCharaListRequestTest : public RoomRequestTest, public CCBPartsVothCharaListDelegate {
 protected:
  void SetUp() override {
    RoomRequestTest::SetUp();
    writeCharaListLayouts(m_sandbox.bundle());
  }

  void endDeckSaveSuccessCharaList() override { m_calls.push_back("saved"); }
  void changeDeckNo(int deckNo) override { m_calls.push_back("change " + std::to_string(deckNo)); }
  void addDeckNo(int deckNo) override { m_calls.push_back("add " + std::to_string(deckNo)); }
  // Timeline ends are left out of m_calls so that the expected lists hold only the deck events.
  void endCharaAnim(const char* /*name*/) override {}

  List* open() {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    // An ASSERT macro cannot be used in a function that returns a value, so the null case returns
    // by hand and callers assert on the result.
    if (!list) return nullptr;
    list->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(list);
    return list;
  }
  // Confirms character `id` in the list's popup and lets the answer arrive.
  void choose(List* list, int id) {
    list->singleTap(id);
    CCBPartsPopupMaster* confirm = popup(List::kPopupConfirm);
    // A failed ASSERT here leaves only choose(); the test itself carries on.
    ASSERT_NE(nullptr, confirm);
    list->pressedPopupPositiveButton(confirm);
    pump(3);
  }
  // Hides the base class's function of the same name and fills in the deck request and an empty
  // deck list.
  void answerOk() { RoomRequestTest::answerOk(Work::MiniVothWork::kApiDeckCharaEdit, "\"minivothDeckList\":[]"); }

  std::vector<std::string> m_calls;
};

TEST_F(VothCharaListRequestTest, FillingAnEmptyDeckSendsEveryDeckWithTheFrameTypeOfItsNumber) {
  character(11);
  character(12);
  character(13);
  deck(1, 11, 1, 1);
  deck(7, 13, 11);
  editing(2);
  answerOk();
  List* list = open();
  ASSERT_NE(nullptr, list);
  choose(list, 12);
  // All eight decks are sent although only two had a character. Empty ones go out as null, decks 1
  // to 5 with frame type 1 and 6 to 8 with 11. Decks 1 and 7 keep their characters.
  EXPECT_EQ((std::vector<std::string> { "1:11:L:1", "2:12:-:1", "3:null:-:1", "4:null:-:1", "5:null:-:1",
                                        "6:null:-:11", "7:13:-:11", "8:null:-:11" }),
            sentDecks());
  // Deck 2 was empty, so the list reports an addition and not a change, and it does so before it
  // reports the save. The chosen character is cleared to 0 afterwards.
  EXPECT_EQ((std::vector<std::string> { "add 2", "saved" }), m_calls);
  EXPECT_EQ(0, list->getChosenCharacterId());
}

TEST_F(VothCharaListRequestTest, ReplacingADecksCharacterReportsTheChange) {
  character(11);
  character(12);
  deck(1, 11, 1, 1);
  editing(1);
  answerOk();
  List* list = open();
  ASSERT_NE(nullptr, list);
  choose(list, 12);
  // Stops the test before the index below if the request did not carry the full set.
  ASSERT_EQ(8u, sentDecks().size());
  // Only the character is replaced; the deck's other values go out as they were.
  EXPECT_EQ("1:12:L:1", sentDecks()[0]);
  EXPECT_EQ((std::vector<std::string> { "change 1", "saved" }), m_calls);
}

TEST_F(VothCharaListRequestTest, AnErrorAnswerShowsTheMessageAndTheListStays) {
  character(12);
  editing(3);
  m_server.setReply(pathOf(Work::MiniVothWork::kApiDeckCharaEdit),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"編成できません\"")));
  List* list = open();
  ASSERT_NE(nullptr, list);
  choose(list, 12);
  EXPECT_EQ("編成できません", popupText());
  // After an error the delegate hears nothing, so the room keeps its current decks, and the list
  // stays open for another choice.
  EXPECT_TRUE(m_calls.empty());
  EXPECT_NE(nullptr, list->getParent());
}

}  // namespace
}  // namespace minivothtest
