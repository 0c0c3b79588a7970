// @file The party screen's deck saves over loopback: every change sends all five decks, one save at a time, and a failed save (an HTTP error, a refused connection) puts back the decks and the local rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/scene/pvpdeck/PvpDeckFormEditor.h"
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

// Runs a real editor against the loopback server and seeded local tables. Tests compare three
// things: the editor's decks, the rows in the tables and the answers told to the listener.
class PvpDeckFormEditorTest : public apitest::ApiTest {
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
    // Deck numbers start at 1 and only deck 1 is active. Deck 2, which the changes below work on,
    // starts idle, so activating it also has to switch deck 1 off.
    for (int deckNo = 1; deckNo <= 5; ++deckNo) {
      testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                                               { "activeFlg", deckNo == 1 ? "1" : "0" }, { "name", "D" + std::to_string(deckNo) } });
    }
    // Formation 1 is read back among the main cards and 2 among the sub cards, so deck 2 holds one
    // card of each kind.
    deckCard(2, 1, 1, 1, "uc-1");
    deckCard(2, 0, 0, 2, "uc-2");
    deckCard(3, 1, 1, 1, "uc-3");  // an emptied cache reads the table again: another deck keeps a card
    // The editor is made after the rows are in place, so it can't start from a half-filled table.
    m_editor = std::make_unique<PvpDeckFormEditor>();
    // Each answer is kept as text such as "1 saved" or "3 failed", so one comparison checks the
    // kind, the outcome and that exactly one answer came.
    m_editor->setAnswerListener([this](int kind, bool saved) { m_answers.push_back(std::to_string(kind) + (saved ? " saved" : " failed")); });
  }
  static void deckCard(int deckNo, int dispNo, int lineNo, int formation, const char* userCardId) {
    testsupport::insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                                                 { "dispNo", std::to_string(dispNo) }, { "lineNo", std::to_string(lineNo) },
                                                 { "formationType", std::to_string(formation) }, { "userCardId", userCardId } });
  }
  // Turns the local tables into one line per deck: name, active flag, main cards, then sub cards
  // marked with a slash, as in "D2 0 uc-1 /uc-2". Comparing all lines also catches a change to a
  // deck that should not have been touched.
  static std::vector<std::string> tableText() {
    std::vector<std::string> lines;
    for (const IUserDeck& deck : Data::DeckDataWork().getIUserDeckListAll()) {
      std::string line = std::string(deck.name) + " " + std::to_string(deck.activeFlg);
      for (const std::string& id : deck.mainUserCardIds) line += " " + id;
      for (const std::string& id : deck.subUserCardIds) line += " /" + id;
      lines.push_back(line);
    }
    return lines;
  }
  // Pumps until an answer is there, at most 400 rounds, so a lost answer ends in a failed
  // comparison and not in a hang. Callers must empty m_answers first, or an old answer ends the
  // wait at once.
  void waitForAnswer() {
    for (int round = 0; round < 400 && m_answers.empty(); ++round) pump();
  }

  std::unique_ptr<PvpDeckFormEditor> m_editor;
  std::vector<std::string> m_answers;
};

// One kind of edit to run against the editor. The kind is the number the editor reports while the
// request is out and again in its answer; run returns whether the editor accepted the change.
struct Change {
  const char* name;
  int kind;
  std::function<bool(PvpDeckFormEditor&)> run;
};

// All three work on deck 2, and their order matters when the saves succeed, since each starts from
// the result of the one before.
std::vector<Change> changes() {
  return {
    { "rename", 1, [](PvpDeckFormEditor& e) { return e.rename(2, "新名"); } },
    { "clear", 2, [](PvpDeckFormEditor& e) { return e.clear(2); } },
    { "set active", 3, [](PvpDeckFormEditor& e) { return e.setActive(2); } },
  };
}

TEST_F(PvpDeckFormEditorTest, EveryChangeSendsAllFiveDecksAndKeepsItOnceSaved) {
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::json(okReply()));
  // Counts the requests so far, to pick this change's own body from those the server received on
  // the same path.
  size_t sent = 0;
  for (const Change& change : changes()) {
    m_answers.clear();
    ASSERT_TRUE(change.run(*m_editor)) << change.name;
    EXPECT_EQ(change.kind, m_editor->getRequestKind());
    // Nothing has been pumped since the first change, so its request is still out and the second
    // must be turned down.
    EXPECT_FALSE(m_editor->rename(3, "x")) << "one save at a time";
    waitForAnswer();
    EXPECT_EQ(std::vector<std::string>{ std::to_string(change.kind) + " saved" }, m_answers) << change.name;
    // Kind 0 means idle. The next change in the loop is accepted only because the editor has
    // returned to it.
    EXPECT_EQ(0, m_editor->getRequestKind());
    CCDictionary* body = bodyOf(pathOf(Work::PvpDeckWork::kApiDeckUpdate), sent++);
    ASSERT_NE(nullptr, body) << change.name;
    auto* list = dynamic_cast<CCArray*>(body->objectForKey("deckList"));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(5u, list->count()) << change.name;
  }
  // The three saves add up: deck 2 is renamed, emptied and active, and deck 1 has lost its active
  // flag although no change named it.
  EXPECT_EQ("新名", m_editor->getDeck(2)->name);
  EXPECT_TRUE(m_editor->getDeck(2)->frontCards.empty());
  EXPECT_TRUE(m_editor->getDeck(2)->active);
  EXPECT_FALSE(m_editor->getDeck(1)->active);
  // The copy is renewed for every save. Before the third one, deck 2 already had its new name; a
  // copy taken once at the start would still say "D2".
  EXPECT_EQ("新名", m_editor->getBackupDeck(2)->name) << "the copy taken before the last save";
}

TEST_F(PvpDeckFormEditorTest, AFailedSavePutsBackTheDecksAndTheLocalRows) {
  // Every failed change is compared with this one snapshot, so anything left behind by one failure
  // also shows up in the next round.
  const std::vector<std::string> before = tableText();
  ASSERT_EQ("D2 0 uc-1 /uc-2", before[1]);
  ASSERT_EQ("D3 0 uc-3", before[2]);
  struct Failure {
    const char* name;
    bool refused;
  };
  // The refused connection comes second because it stops the server, which the HTTP error still
  // needs.
  for (const Failure failure : { Failure { "an HTTP error", false }, Failure { "a refused connection", true } }) {
    if (failure.refused) {
      m_server.stop();
    } else {
      m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::error(500));
    }
    for (const Change& change : changes()) {
      m_answers.clear();
      ASSERT_TRUE(change.run(*m_editor)) << failure.name << ", " << change.name;
      // A failure may be told at once; until it is, the table holds the change.
      if (m_answers.empty()) {
        ASSERT_NE(before, tableText()) << failure.name << ", " << change.name << " changes the table before it sends";
      }
      // Returns at once if the failure was already told during the call above.
      waitForAnswer();
      EXPECT_EQ(std::vector<std::string>{ std::to_string(change.kind) + " failed" }, m_answers) << failure.name;
      EXPECT_EQ(before, tableText()) << failure.name << ", " << change.name;
      EXPECT_EQ("D2", m_editor->getDeck(2)->name);
      EXPECT_EQ(1u, m_editor->getDeck(2)->frontCards.size());
      // Activating deck 2 also changes deck 1, so putting things back has to cover both decks.
      EXPECT_TRUE(m_editor->getDeck(1)->active);
      EXPECT_EQ(0, m_editor->getRequestKind());
    }
  }
}

TEST_F(PvpDeckFormEditorTest, NothingIsSentForNoCompositionOrADeckOutsideTheFive) {
  // Composition kind 0 stands for no choice, so there is nothing to form even though deck 2
  // exists.
  EXPECT_FALSE(m_editor->autoForm(2, 0));
  // Valid deck numbers are 1 to 5; 6 and 0 lie just outside on either side.
  EXPECT_FALSE(m_editor->rename(6, "x"));
  EXPECT_FALSE(m_editor->clear(0));
  // Gives a request sent by mistake time to reach the server before the test looks for its body.
  pump(3);
  EXPECT_EQ(nullptr, bodyOf(pathOf(Work::PvpDeckWork::kApiDeckUpdate)));
  EXPECT_TRUE(m_answers.empty());
}

}  // namespace
