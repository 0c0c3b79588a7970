// @file The back picker's save over loopback: a saved deck returns to the party screen with its number; a failed one puts the local rows back and keeps the screen and its edited deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckSelectCard.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/Util.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/PvpDeckDevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

class PvpDeckSelectCardSaveTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(2201);
    for (auto& [name, layout] : devlayouts::pvpDeckLayouts()) layout.writeTo(m_sandbox.bundle(), name);
    for (auto& [name, layout] : devlayouts::all()) {
      // From the general set only the inner header and the thumbnail are written; the other
      // layouts come from the deck set above.
      if (name == "CCBPartsInnerHeader.ccbi" || name == "CCBPartsThumb.ccbi") layout.writeTo(m_sandbox.bundle(), name);
    }
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserDeckCard>();
    for (const char* id : { "uc-1", "uc-2", "uc-3" }) {
      testsupport::insertMaster("IUserCard", { { "userCardId", id }, { "userId", "501" }, { "cardId", "40" } });
    }
    // All five decks exist as rows because the save sends the complete list, which the first test
    // counts. Deck 1 is the active one.
    for (int deckNo = 1; deckNo <= 5; ++deckNo) {
      testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) }, { "activeFlg", deckNo == 1 ? "1" : "0" } });
    }
    // Deck 1 starts with a front card and no back card, so any back card found later was put there
    // by the test.
    testsupport::insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", "1" }, { "dispNo", "1" }, { "lineNo", "1" },
                                                 { "formationType", "1" }, { "userCardId", "uc-1" } });
    IUserCard card;
    Data::CardDataWork().getIUserCard(&card, "uc-1");
    Data::DeckGameData edited;
    edited.deckId = 1;
    // The record must be set before the picker is loaded, since it says which deck is being
    // edited.
    Data::GameDataManager::sharedManager()->setDeckGameData(&edited);
    m_picker = dynamic_cast<CCBScenePvpDeckSelectCard*>(
        Util::loadCustomParts("CCBScenePvpDeckSelectCard", CCBScenePvpDeckSelectCardBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_picker);
    scene()->addChild(m_picker);
  }
  void TearDown() override {
    // The pointer is null if loading failed in SetUp(), and TearDown() still runs then. The screen
    // leaves the scene before the base class takes down what it uses.
    if (m_picker) m_picker->removeFromParent();
    apitest::ApiTest::TearDown();
  }
  // Adds uc-2 to the back group and presses "決定".
  void chooseAndDecide() {
    IUserCard card;
    Data::CardDataWork().getIUserCard(&card, "uc-2");
    // Calls the picker's handler directly instead of tapping a card. The check below ends only
    // this helper when it fails, so the calling test would go on.
    m_picker->onUpdateLocalCardDeckAdd(card);
    ASSERT_EQ(1u, m_picker->getDeck().backCards.size());
    m_picker->buttonClicked(CCBPartsTwoButtons::kRightButton);
  }
  // Reads the table anew on each call, so it shows what is stored and not what the picker holds in
  // memory.
  static std::vector<std::string> firstDeckSub() {
    std::vector<IUserDeck> decks = Data::DeckDataWork().getIUserDeckListAll();
    return decks.empty() ? std::vector<std::string>() : decks[0].subUserCardIds;
  }
  // The scene change may be still waiting or already carried out, so both the history and the next
  // scene id are checked. Looking at one alone would make the result depend on timing.
  static bool askedForDeckForm() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    for (int id : ids) {
      if (id == 2200) return true;
    }
    return SceneManager::getInstance()->getNextSceneId() == 2200;
  }

  CCBScenePvpDeckSelectCard* m_picker { nullptr };
};

TEST_F(PvpDeckSelectCardSaveTest, ASavedDeckReturnsToThePartyScreenWithItsNumber) {
  // The reply has to be ready before the button is pressed, because the press sends the request.
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::json(okReply()));
  chooseAndDecide();
  // Stops as soon as the scene change is asked for. The limit of 400 rounds keeps a missing reply
  // from hanging the test.
  for (int round = 0; round < 400 && !askedForDeckForm(); ++round) pump();
  EXPECT_TRUE(askedForDeckForm());
  Data::DeckGameData edited;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getDeckGameData(&edited));
  EXPECT_EQ(1, edited.deckId);
  CCDictionary* body = bodyOf(pathOf(Work::PvpDeckWork::kApiDeckUpdate));
  ASSERT_NE(nullptr, body);
  auto* list = dynamic_cast<CCArray*>(body->objectForKey("deckList"));
  ASSERT_NE(nullptr, list);
  // One deck was edited, but the request carries all five.
  EXPECT_EQ(5u, list->count());
}

TEST_F(PvpDeckSelectCardSaveTest, AFailedSavePutsTheLocalRowsBackAndKeepsTheScreen) {
  ASSERT_TRUE(firstDeckSub().empty());
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::error(500));
  chooseAndDecide();
  // This must be read before the first pump(), while the error reply has not been handled yet.
  // Afterwards the rows are put back and the early write could no longer be seen.
  EXPECT_EQ(std::vector<std::string>{ "uc-2" }, firstDeckSub()) << "the table takes the deck before it is sent";
  // Runs all rounds without an early stop, because the test has to show that no scene change
  // follows the error.
  for (int round = 0; round < 200; ++round) pump();
  EXPECT_TRUE(firstDeckSub().empty()) << "the back card written before sending is gone again";
  EXPECT_FALSE(askedForDeckForm());
  EXPECT_EQ(1u, m_picker->getDeck().backCards.size()) << "the edited deck stays on screen for another try";
}

}  // namespace
