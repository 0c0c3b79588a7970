// @file The eight rows of a room-deck change: a character placed in the deck being edited, a new leader, a released deck.
#pragma once

#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "data/user/IUserMinivothDeck.h"

// Every deck change sends all eight decks (1 to 8). The input is the player's deck list as
// MiniVothUtil::getIUserMinivothDeckList gives it (a missing deck is an entry with only its
// deck number); decks absent from it go out empty. A character id of 0 goes out as null.
class VothDeckRows {
 public:
  static constexpr int kDeckCount = 8;
  static constexpr int kFormationFrameType = 1;
  static constexpr int kGrowthFrameType = 11;
  static constexpr int kReleasedFrameType = 0;

  // 1 for the formation decks 1 to 5, 11 for the growth decks 6 to 8.
  static int frameTypeOfDeck(int deckNo);

  // The chosen character in the edited deck, every deck with its frame type by number; the
  // character the edited deck held before (0 when it was empty) goes to `previousCharacterId`.
  static std::vector<Work::MinivothDeckRequestBean> withCharacter(const std::vector<IUserMinivothDeck>& decks,
                                                                 int editDeckNo, int characterId,
                                                                 int* previousCharacterId);
  // Every deck as stored, the leader flag true on `deckNo` when it holds a character (else its
  // stored flag) and false on the seven others.
  static std::vector<Work::MinivothDeckRequestBean> withLeader(const std::vector<IUserMinivothDeck>& decks, int deckNo);
  // `deckNo` with no character, no leader and frame type 0, the seven others as stored; its
  // character goes to `releasedCharacterId`.
  static std::vector<Work::MinivothDeckRequestBean> withRelease(const std::vector<IUserMinivothDeck>& decks, int deckNo,
                                                               int* releasedCharacterId);

 private:
  static std::vector<Work::MinivothDeckRequestBean> stored(const std::vector<IUserMinivothDeck>& decks);
};
