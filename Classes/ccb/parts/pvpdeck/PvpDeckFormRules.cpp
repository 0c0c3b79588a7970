// @file The rules of the PvP party screens that decide without a scene.
#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"

#include <cstdlib>

#include "Classes/Work/ScopedCompositionSort.h"
#include "Classes/ccb/parts/thumbnail/EThumbStatusType.h"

namespace PvpDeckFormRules {

namespace {

// Pure functions behind the party screens, with no scene or stored state. For auto-form,
// eventAttributes reads attributes from the correction rows, autoFormEntries builds the picker
// from them, autoFormKind maps the chosen index back to a kind, and autoFormMessage reports the
// change. The picker and the lookup must use the same entries, since the event rows shift the
// index of the plain ones.
constexpr int kCorrectionKindAttribute = 2;

const AutoFormEntry kAutoSortRows[] = {
  { "編成メニュー", 0 },
  { "おすすめ", ZelvothCommon::kSortCompositionBalance },
  { "連携スキル重視", ZelvothCommon::kSortCompositionKeep },
  { "攻撃重視", ZelvothCommon::kSortCompositionOffense },
  { "防御重視", ZelvothCommon::kSortCompositionDefense },
};

// By attribute 1, 2, 3.
const AutoFormEntry kEventRows[] = {
  { "おすすめ（ローズ）", ZelvothCommon::kSortCompositionPvpAttribute1 },
  { "おすすめ（リリィ）", ZelvothCommon::kSortCompositionPvpAttribute2 },
  { "おすすめ（サンフラワー）", ZelvothCommon::kSortCompositionPvpAttribute3 },
};

std::string comparison(const char* title, int before, int after) {
  const int difference = after - before;
  // The sign is written separately from the absolute difference: 1200 to 1000 ends in "(-200)",
  // and no change ends in "(+0)".
  const char* sign = difference >= 0 ? "+" : "-";
  return std::string(title) + "  " + std::to_string(before) + "  →  " + std::to_string(after) + "(" + sign +
         std::to_string(std::abs(difference)) + ")";
}

}  // namespace

FooterState footerState(const Work::PvpDeck& deck) {
  if (deck.active || deck.allCards.empty()) return {};
  return { true, !deck.frontCards.empty() };
}

std::vector<int> eventAttributes(const std::vector<MEffectCorrect>& corrections) {
  std::vector<int> attributes;
  for (const MEffectCorrect& row : corrections) {
    if (row.effectCorrectTargetType == kCorrectionKindAttribute) {
      // Text that is not a number becomes 0, which autoFormEntries then skips.
      attributes.push_back(std::atoi(row.effectCorrectTargetValue));
    }
  }
  return attributes;
}

std::vector<AutoFormEntry> autoFormEntries(const std::vector<int>& attributes) {
  std::vector<AutoFormEntry> entries { kAutoSortRows[0] };
  for (int attribute : attributes) {
    if (attribute >= 1 && attribute <= 3) entries.push_back(kEventRows[attribute - 1]);
  }
  // Starts at + 1 because the title row is already in place. Attributes { 2, 7 } give the title,
  // one event row and the four plain rows, six in all.
  entries.insert(entries.end(), std::begin(kAutoSortRows) + 1, std::end(kAutoSortRows));
  return entries;
}

int autoFormKind(const std::vector<AutoFormEntry>& entries, int index) {
  // Index 0 is the title with kind 0, so choosing it has the same result as an index out of range.
  if (index < 0 || index >= static_cast<int>(entries.size())) return 0;
  return entries[static_cast<size_t>(index)].kind;
}

std::string autoFormMessage(const Work::PvpDeck& before, const Work::PvpDeck& after) {
  return "自動編成しました！\n" + comparison("攻撃力", before.offense, after.offense) + "\n" +
         comparison("防御力", before.defense, after.defense);
}

int statusTypeForSort(int sort) {
  using namespace ZelvothCommon;
  if (sort == 1 || sort == 2) return kThumbStatusTotal;
  if (sort >= 3 && sort <= 6) return kThumbStatusCost;
  if (sort == 7 || sort == 8) return kThumbStatusLevel;
  if (sort == 9 || sort == 10) return kThumbStatusAttack;
  if (sort == 11 || sort == 12) return kThumbStatusDefence;
  // Reached by sorts 0, 13 and 14, and by values outside the range.
  return kThumbStatusNone;
}

// Row 2, column 3 gives 50023. Keys stay unique only while the column is 0 to 9.
int slotKey(int row, int column) { return row * 10 + column + 50000; }

// Rounds up: 10 cards give 14 / 5 = 2 rows and 11 give 15 / 5 = 3.
int rowCount(int cards) { return cards <= 0 ? 0 : (cards + kThumbsPerRow - 1) / kThumbsPerRow; }

}  // namespace PvpDeckFormRules
