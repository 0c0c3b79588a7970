// @file The local deck rows taken before a deck save: a failed save (an HTTP error, a refused connection) puts names, active flags and cards back; odd names reach the table and the request unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpDeckLocalRows.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

struct Saved : Work::PvpDeckWorkDelegate {
  std::vector<std::string> calls;
  void onApiCallback() override { calls.push_back("saved"); }
  void onErrorApiCallback(CCDictionary*) override { calls.push_back("error"); }
  void onApiConnectFailed() override { calls.push_back("failed"); }
};

class PvpDeckLocalRowsTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(150);  // requests go out without the data-version gate
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserDeckCard>();
    for (const char* id : { "uc-1", "uc-2", "uc-3" }) {
      testsupport::insertMaster("IUserCard", { { "userCardId", id }, { "userId", "501" }, { "cardId", "40" } });
    }
    IUserCard card;
    Data::CardDataWork().getIUserCard(&card, "uc-1");
    testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "1" }, { "activeFlg", "1" }, { "name", "一軍" } });
    testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "2" }, { "activeFlg", "0" }, { "name", "二軍" } });
    deckCard(1, 1, 1, 1, "uc-1");
    deckCard(1, 0, 0, 2, "uc-2");
    deckCard(2, 1, 1, 1, "uc-3");
  }
  static void deckCard(int deckNo, int dispNo, int lineNo, int formation, const char* userCardId) {
    testsupport::insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                                                 { "dispNo", std::to_string(dispNo) }, { "lineNo", std::to_string(lineNo) },
                                                 { "formationType", std::to_string(formation) }, { "userCardId", userCardId } });
  }
  // "name active main... / sub..." of each cached deck.
  static std::vector<std::string> tableText() {
    std::vector<std::string> lines;
    for (const IUserDeck& deck : Data::DeckDataWork().getIUserDeckListAll()) {
      std::string line = std::string(deck.name) + " " + std::to_string(deck.activeFlg);
      for (const std::string& id : deck.mainUserCardIds) line += " " + id;
      line += " /";
      for (const std::string& id : deck.subUserCardIds) line += " " + id;
      lines.push_back(line);
    }
    return lines;
  }
  // Renames deck 2, makes it active and empties deck 1, as the party screen does before sending.
  static void editLocally() {
    Work::PvpDeckWork::setDeckName(2, "新しい名前");
    Work::PvpDeckWork::setActive(2);
    Work::PvpDeck first = Work::PvpDeckWork::getDeckFromNumber(1);
    first.frontCards.clear();
    first.backCards.clear();
    first.allCards.clear();
    Work::PvpDeckWork::removeDeck(1);
    Work::PvpDeckWork::updateDeck(&first, true);
  }
  void save() {
    m_work.ApiRequest(&m_saved);
    for (int round = 0; round < 400 && m_saved.calls.empty(); ++round) pump();
  }

  Saved m_saved;
  Work::PvpDeckWork m_work;
};

TEST_F(PvpDeckLocalRowsTest, AFailedSavePutsTheRowsBackAsTheyWereBeforeIt) {
  const std::vector<std::string> before = { "一軍 1 uc-1 / uc-2", "二軍 0 uc-3 /" };
  ASSERT_EQ(before, tableText());
  struct Case {
    const char* name;
    bool refused;
    const char* heard;
  };
  for (const Case& c : { Case { "an HTTP error", false, "failed" }, Case { "a refused connection", true, "failed" } }) {
    m_saved.calls.clear();
    const Work::PvpDeckLocalRows rows = Work::PvpDeckLocalRows::take();
    editLocally();
    ASSERT_NE(before, tableText()) << c.name;
    if (c.refused) {
      m_server.stop();
    } else {
      m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::error(500));
    }
    save();
    ASSERT_EQ(std::vector<std::string>{ c.heard }, m_saved.calls) << c.name;
    rows.restore();
    EXPECT_EQ(before, tableText()) << c.name;
    EXPECT_EQ("二軍", Work::PvpDeckWork::getDeckName(1)) << c.name;
  }
}

TEST_F(PvpDeckLocalRowsTest, ANameWithAQuoteACommaAndAFourByteCharacterIsKeptAndSentUnchanged) {
  const std::string name = "a\"b,c😀";
  Work::PvpDeckWork::setDeckName(1, name.c_str());
  EXPECT_EQ(name, Work::PvpDeckWork::getDeckName(0));
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::json(okReply()));
  save();
  CCDictionary* body = bodyOf(pathOf(Work::PvpDeckWork::kApiDeckUpdate));
  ASSERT_NE(nullptr, body);
  auto* list = dynamic_cast<CCArray*>(body->objectForKey("deckList"));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(5u, list->count()) << "every save sends all five decks";
  EXPECT_EQ(name, apitest::textOf(dynamic_cast<CCDictionary*>(list->objectAtIndex(0)), "name"));
}

}  // namespace
