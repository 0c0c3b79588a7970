// @file The wish event's client rules shared by its screens: the bingo sheet change, create challenges and their materials, challenge groups and voices.
#pragma once

#include <vector>

#include "Classes/Work/WishRecords.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/wish/MWishChallengeVoice.h"

// Reads master data and the player's cached item counts only; holds nothing.
class WishUtil {
 public:
  static constexpr const char* kRequiredBingoKey = "WISH_BINGO_REQUIRED_BINGO_NUM_FOR_SHEET_CHANGE";

  // The completed lines of the 3 x 3 sheet (cells 1 to 9 row by row; others ignored, duplicates
  // counted once).
  static int countBingoLines(const std::vector<int>& clearedMasses);
  // Whether the sheet has as many completed lines as the configuration asks for a change.
  static bool canChangeBingo(const Work::BingoInfo& bingo);

  // The challenge with its up to three materials, their needed and owned counts; false, with
  // `out` untouched, when the event has no such challenge.
  static bool getTWishChallengeParameter(int eventId, int challengeId, Data::TWishChallengeParameter* out);
  // The ids, in input order, of the challenges whose used slots the owned counts cover.
  static std::vector<int> getCreatePossibleChallengeIdList(const std::vector<Data::TWishChallengeParameter*>& list);
  // The event's challenge groups in master order, each with its challenge ids.
  static std::vector<Data::TWishChallengeGroupData> getTWishChallengeGroupDataList(int eventId);

  // The largest voice tier of the situation not above `number`; 0 when there is none.
  static int getMWishChallengeVoiceNumberFrom(int eventId, int situationType, int number);
  // The situation's voice lines of that tier, in master order.
  static std::vector<MWishChallengeVoice> getMWishChallengeVoiceList(int eventId, int situationType, int number);
};
