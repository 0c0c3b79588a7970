// @file The rules of the PvP party screens that decide without a scene: footer buttons, the auto-form picker, the auto-form summary, the picker's sorts and slot keys.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/card/CardSelectDefaults.h"
#include "data/master/common/MEffectCorrect.h"

namespace PvpDeckFormRules {

// Whether the party screen's footer may clear (301) and use (302) a deck.
struct FooterState {
  bool canClear { false };
  bool canUse { false };
};
// Active decks and empty decks allow neither; a deck without front cards may only be cleared.
FooterState footerState(const Work::PvpDeck& deck);

// One row of the auto-form picker: its text and the composition kind it runs (0 runs nothing).
struct AutoFormEntry {
  std::string text;
  int kind { 0 };
};
// The attributes named by today's extra-battle corrections of kind 2, in row order.
std::vector<int> eventAttributes(const std::vector<MEffectCorrect>& corrections);
// "編成メニュー", one event row per attribute (1 to 3; others are skipped), then the four plain rows.
std::vector<AutoFormEntry> autoFormEntries(const std::vector<int>& attributes);
// The composition kind of a chosen row; 0 for an index outside the entries.
int autoFormKind(const std::vector<AutoFormEntry>& entries, int index);
// The three-line summary shown after an auto-form, comparing total attack and defence.
std::string autoFormMessage(const Work::PvpDeck& before, const Work::PvpDeck& after);

// The back picker's fifteen sorts, those of every card picker.
constexpr int kSortCount = CardSelectDefaults::kSortCount;
constexpr int kSortUnset = CardSelectDefaults::kSortUnset;
// "" outside 0 to 14.
inline const char* sortName(int sort) { return CardSelectDefaults::sortName(sort); }
// The thumbnail status shown with a sort (ZelvothCommon::EThumbStatusType).
int statusTypeForSort(int sort);
// Five thumbnails a row: the key of a row's column is row × 10 + column + 50000.
constexpr int kThumbsPerRow = 5;
int slotKey(int row, int column);
int rowCount(int cards);

}  // namespace PvpDeckFormRules
