// @file The daily ranking prediction's rules.
#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"

#include <algorithm>
#include <cstring>

#include "data/work/CharacterDataWork.h"

namespace ElectionPrefigureRules {

// Decides what the prediction panels offer, accept and announce, using plain functions that keep
// no state between calls. Candidates with equal phonetic names stay in the order of the given ids,
// and an id given twice appears twice.
std::vector<MCharacter> sortedCandidates(const std::vector<int>& characterIds) {
  std::vector<MCharacter> candidates;
  Data::CharacterDataWork characters;
  for (int id : characterIds) {
    MCharacter row;
    if (characters.getMCharacter(&row, id)) candidates.push_back(row);
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const MCharacter& a, const MCharacter& b) {
    return std::strcmp(a.phoneticName, b.phoneticName) < 0;
  });
  return candidates;
}

// Character id 0 marks a prediction without a student. An empty list counts as all chosen.
bool allChosen(const std::vector<Work::DailyRankingPrefigure>& predictions) {
  return std::all_of(predictions.begin(), predictions.end(),
                     [](const Work::DailyRankingPrefigure& row) { return row.characterId != 0; });
}

bool isHit(const Work::PrefigureResult& result) {
  return result.prefigureCharacterId == result.prefigureResultCharacterId;
}

ResultMode resultMode(const std::vector<Work::PrefigureResult>& results, bool predictionsLeftToday) {
  // Tested first, so one hit among several misses is enough and the day no longer matters; empty
  // results count as a miss.
  if (std::any_of(results.begin(), results.end(), isHit)) return kResultHit;
  return predictionsLeftToday ? kResultMiss : kResultMissLastDay;
}

const char* checkTitle(int mode) {
  switch (mode) {
    case 0: return "下記の生徒で予想しますか？";
    case 1: return "下記の生徒で予想中です。\n明日の結果をお楽しみに！";
    // An empty string instead of null, so the result can be used as text without a check.
    default: return "";
  }
}

const char* resultTitle(int mode) {
  switch (mode) {
    case kResultMiss: return "残念...\nまた今日もチャレンジしよう!";
    case kResultMissLastDay: return "残念...\nご参加いただきありがとうございました!";
    case kResultHit: return "見事的中した順位のプレゼントを\nお送りいたしました。";
    default: return "";
  }
}

}  // namespace ElectionPrefigureRules
