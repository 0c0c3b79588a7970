// @file The daily ranking prediction's rules: the candidates' order, when a prediction is complete, hits, the result mode and the panels' titles.
#pragma once

#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "data/master/character/MCharacter.h"

namespace ElectionPrefigureRules {

// Rows beyond this are not shown by the check and result panels.
constexpr int kShownRows = 3;
// Each result row's stamp plays this long after the one before it (the first after one step).
constexpr float kStampStepSeconds = 0.7f;

enum ResultMode { kResultMiss = 0, kResultMissLastDay = 1, kResultHit = 2 };

// The students' master rows by phonetic name, compared byte-wise; ids without a row are left out.
std::vector<MCharacter> sortedCandidates(const std::vector<int>& characterIds);
// Every prediction has a student.
bool allChosen(const std::vector<Work::DailyRankingPrefigure>& predictions);
bool isHit(const Work::PrefigureResult& result);
// A hit among the results gives kResultHit; else kResultMissLastDay when nothing is left to
// predict today, else kResultMiss.
ResultMode resultMode(const std::vector<Work::PrefigureResult>& results, bool predictionsLeftToday);
// The check panel's title of mode 0 (asking) or 1 (waiting for tomorrow); empty for another.
const char* checkTitle(int mode);
const char* resultTitle(int mode);
// When the stamp of result row `index` (from 0) plays, after the panel is built.
inline float stampDelay(int index) { return static_cast<float>(index + 1) * kStampStepSeconds; }

}  // namespace ElectionPrefigureRules
