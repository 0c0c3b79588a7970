// @file Tests of the eight rows a room-deck change sends: a character placed, a leader set, a deck released.
#include "Classes/ccb/parts/miniVoth/VothDeckRows.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

using Rows = std::vector<Work::MinivothDeckRequestBean>;

// Decks 1 (leader, character 11), 3 (character 13) and 7 (growth, character 17) as the player's
// rows; the deck list fills the five others with their numbers only.
class VothDeckRowsTest : public MiniRoomTest {
 protected:
  // Characters 11, 13 and 17 go into decks. Character 21 stays without one and is the character
  // the tests place.
  void SetUp() override {
    MiniRoomTest::SetUp();
    for (int id : { 11, 13, 17, 21 }) character(id, 1);
    deck(1, 11, 1, 1);
    deck(3, 13, 1, 0);
    deck(7, 17, 11, 0);
  }
  static std::vector<IUserMinivothDeck> decks() { return MiniVothUtil::getIUserMinivothDeckList(); }
};

// What one sent row should hold. The deck number isn't a field, because it follows from the
// position: the first entry is deck 1.
struct Row {
  int character;
  bool leader;
  int frameType;
};

// The size is asserted first, so a short result ends the check before any row is indexed. The
// expected list isn't measured and must itself have eight entries.
void expectRows(const std::vector<Row>& expected, const Rows& rows) {
  ASSERT_EQ(8u, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("deck " + std::to_string(i + 1));
    EXPECT_EQ(static_cast<int>(i) + 1, rows[i].deckNo);
    EXPECT_EQ(expected[i].character, rows[i].minivothCharacterId);
    EXPECT_EQ(expected[i].leader, rows[i].leaderFlg);
    EXPECT_EQ(expected[i].frameType, rows[i].minivothDeckFrameType);
  }
}

TEST(VothDeckRowsFrameTest, FormationDecksHaveFrameOneAndGrowthDecksEleven) {
  for (int deckNo = 1; deckNo <= 8; ++deckNo) {
    EXPECT_EQ(deckNo <= 5 ? 1 : 11, VothDeckRows::frameTypeOfDeck(deckNo)) << deckNo;
  }
}

TEST_F(VothDeckRowsTest, PlacingACharacterFillsTheEditedDeckAndNumbersEveryFrame) {
  // Starts at -1, a value that is neither an id nor the 0 of an empty deck, so the check for 0
  // proves that withCharacter wrote it.
  int previous = -1;
  // Placing a character gives even the empty decks their frame type, 1 up to deck 5 and 11 from
  // deck 6. Setting a leader or releasing a deck leaves empty decks at type 0.
  expectRows({ { 11, true, 1 }, { 21, false, 1 }, { 13, false, 1 }, { 0, false, 1 }, { 0, false, 1 },
               { 0, false, 11 }, { 17, false, 11 }, { 0, false, 11 } },
             VothDeckRows::withCharacter(decks(), 2, 21, &previous));
  EXPECT_EQ(0, previous);  // an empty deck filled

  // decks() reads the stored rows again, so this call doesn't build on the one before: deck 2 is
  // empty once more, and character 21 replaces character 13 in deck 3.
  expectRows({ { 11, true, 1 }, { 0, false, 1 }, { 21, false, 1 }, { 0, false, 1 }, { 0, false, 1 },
               { 0, false, 11 }, { 17, false, 11 }, { 0, false, 11 } },
             VothDeckRows::withCharacter(decks(), 3, 21, &previous));
  EXPECT_EQ(13, previous);  // a character replaced
}

TEST_F(VothDeckRowsTest, TheLeaderMovesToTheChosenDeckAndLeavesTheOthers) {
  // Deck 1 loses the flag and deck 3 gains it. Characters and frame types go out as they were
  // stored.
  expectRows({ { 11, false, 1 }, { 0, false, 0 }, { 13, true, 1 }, { 0, false, 0 }, { 0, false, 0 },
               { 0, false, 0 }, { 17, false, 11 }, { 0, false, 0 } },
             VothDeckRows::withLeader(decks(), 3));
  // An empty deck keeps its stored flag; the old leader still loses its own.
  expectRows({ { 11, false, 1 }, { 0, false, 0 }, { 13, false, 1 }, { 0, false, 0 }, { 0, false, 0 },
               { 0, false, 0 }, { 17, false, 11 }, { 0, false, 0 } },
             VothDeckRows::withLeader(decks(), 2));
}

TEST_F(VothDeckRowsTest, ReleasingEmptiesOneDeckAndSendsTheOthersAsStored) {
  int released = 0;
  // Deck 1 was the leader. Its flag goes with its character and no other deck takes it over, so
  // these rows hold no leader.
  expectRows({ { 0, false, 0 }, { 0, false, 0 }, { 13, false, 1 }, { 0, false, 0 }, { 0, false, 0 },
               { 0, false, 0 }, { 17, false, 11 }, { 0, false, 0 } },
             VothDeckRows::withRelease(decks(), 1, &released));
  EXPECT_EQ(11, released);
  // Built from the stored rows again, so deck 1 is filled and leading as before. Releasing deck 7
  // also drops its frame type from 11 to 0.
  expectRows({ { 11, true, 1 }, { 0, false, 0 }, { 13, false, 1 }, { 0, false, 0 }, { 0, false, 0 },
               { 0, false, 0 }, { 0, false, 0 }, { 0, false, 0 } },
             VothDeckRows::withRelease(decks(), 7, &released));
  EXPECT_EQ(17, released);
}

// The list is made by hand, without the stored rows of the fixture. Deck 9 lies outside 1 to 8, so
// character 99 must appear nowhere. Deck 4 comes second in the list but goes out as the fourth
// row, which shows that rows are placed by deck number and not by list position.
TEST(VothDeckRowsInputTest, DecksMissingFromTheListGoOutEmptyAndStrayNumbersAreIgnored) {
  IUserMinivothDeck stray;
  stray.deckNo = 9;
  stray.minivothCharacterId = 99;
  IUserMinivothDeck four;
  four.deckNo = 4;
  four.minivothCharacterId = 44;
  four.minivothDeckFrameType = 1;
  const Rows rows = VothDeckRows::withLeader({ stray, four }, 4);
  expectRows({ { 0, false, 0 }, { 0, false, 0 }, { 0, false, 0 }, { 44, true, 1 }, { 0, false, 0 },
               { 0, false, 0 }, { 0, false, 0 }, { 0, false, 0 } },
             rows);
}

}  // namespace
}  // namespace minivothtest
