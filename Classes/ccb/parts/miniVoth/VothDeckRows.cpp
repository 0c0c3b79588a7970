// @file The eight rows of a room-deck change.
#include "Classes/ccb/parts/miniVoth/VothDeckRows.h"

// Builds the full set of eight request rows for one deck change. Each public change starts from
// stored(), which copies the player's decks into numbered rows, and then edits that copy, so the
// input list stays as it was. Placing a character also renews the frame type of all rows, while
// the leader and release changes leave the other decks' frame types as stored.
int VothDeckRows::frameTypeOfDeck(int deckNo) { return deckNo <= 5 ? kFormationFrameType : kGrowthFrameType; }

std::vector<Work::MinivothDeckRequestBean> VothDeckRows::stored(const std::vector<IUserMinivothDeck>& decks) {
  std::vector<Work::MinivothDeckRequestBean> rows(kDeckCount);
  // Numbering comes first so that a deck missing from the input still goes out under its own
  // number, at index deckNo - 1.
  for (int i = 0; i < kDeckCount; ++i) rows[i].deckNo = i + 1;
  for (const IUserMinivothDeck& deck : decks) {
    // A number outside 1 to 8 would index past the rows. If a number occurs twice, the later entry
    // wins.
    if (deck.deckNo < 1 || deck.deckNo > kDeckCount) continue;
    Work::MinivothDeckRequestBean& row = rows[deck.deckNo - 1];
    row.leaderFlg = deck.leaderFlg != 0;
    row.minivothCharacterId = deck.minivothCharacterId;
    row.minivothDeckFrameType = deck.minivothDeckFrameType;
  }
  return rows;
}

std::vector<Work::MinivothDeckRequestBean> VothDeckRows::withCharacter(const std::vector<IUserMinivothDeck>& decks,
                                                                      int editDeckNo, int characterId,
                                                                      int* previousCharacterId) {
  std::vector<Work::MinivothDeckRequestBean> rows = stored(decks);
  if (previousCharacterId) *previousCharacterId = 0;
  for (Work::MinivothDeckRequestBean& row : rows) {
    // Set before the deck test so that it reaches all rows: a released deck 6 with frame type 0
    // goes back to 11 even when deck 2 is edited.
    row.minivothDeckFrameType = frameTypeOfDeck(row.deckNo);
    if (row.deckNo != editDeckNo) continue;
    // Read before the next line overwrites it. The leader flag is not touched, so a new character
    // in the leader deck stays leader.
    if (previousCharacterId) *previousCharacterId = row.minivothCharacterId;
    row.minivothCharacterId = characterId;
  }
  return rows;
}

std::vector<Work::MinivothDeckRequestBean> VothDeckRows::withLeader(const std::vector<IUserMinivothDeck>& decks,
                                                                   int deckNo) {
  std::vector<Work::MinivothDeckRequestBean> rows = stored(decks);
  for (Work::MinivothDeckRequestBean& row : rows) {
    // An empty target deck keeps its stored flag while the others are still cleared, so the result
    // can have no leader.
    if (row.deckNo != deckNo) {
      row.leaderFlg = false;
    } else if (row.minivothCharacterId != 0) {
      row.leaderFlg = true;
    }
  }
  return rows;
}

std::vector<Work::MinivothDeckRequestBean> VothDeckRows::withRelease(const std::vector<IUserMinivothDeck>& decks,
                                                                    int deckNo, int* releasedCharacterId) {
  std::vector<Work::MinivothDeckRequestBean> rows = stored(decks);
  if (releasedCharacterId) *releasedCharacterId = 0;
  for (Work::MinivothDeckRequestBean& row : rows) {
    if (row.deckNo != deckNo) continue;
    // The id must be taken before the row is emptied.
    if (releasedCharacterId) *releasedCharacterId = row.minivothCharacterId;
    row.minivothCharacterId = 0;
    row.leaderFlg = false;
    row.minivothDeckFrameType = kReleasedFrameType;
  }
  return rows;
}
