// @file The mini characters' numbers as the deck cell, the status panel, the character list and the item targets show them: experience, parameters, names, thumbnail texts and table rows.
#pragma once

#include <string>

#include "data/work/MiniVothRecords.h"

class VothCharaParamRules {
 public:
  static constexpr int kThumbsPerRow = 4;
  static constexpr int kNotInDeck = -1;
  static constexpr const char* kMaxExpText = "MAX";

  // The experience label and gauge.
  struct ExpView {
    std::string text;
    int maximum { 0 };
    int value { 0 };
  };
  // "%d / %d" with the gauge at current of next; "MAX" and a full gauge of 1 at the top level
  // (next 0).
  static ExpView expView(int nextLevelExp, int currentExp);

  // The character's own points outside a deck (deckNo -1) or without its deck entry, else the
  // calculator's figures for the deck entry.
  static Data::TVothParameter shownParameter(const Data::TVothCharaInfo& chara, int deckNo,
                                             const Data::TVothDeckInfo* deck);
  static int sum(const Data::TVothParameter& param) { return param.trust + param.love + param.friendship; }

  // "ミニ\n" and the part of the master name after "ミニ", "ミニ\n????" without it.
  static std::string nameText(const std::string& masterName);

  // What a thumbnail's parameter node shows for display types 1 to 5; false for 0 (node
  // hidden) and for any other type.
  struct DisplayText {
    std::string title;
    std::string value;
  };
  static bool displayText(int displayType, const Data::TVothCharaInfo& chara, DisplayText* out);
  static constexpr int kDisplayTypeCount = 6;
  static int nextDisplayType(int displayType) { return (displayType + 1) % kDisplayTypeCount; }

  // Rows of four thumbnails and one more: an empty row after the characters, or the header row
  // of the item targets.
  static int thumbRows(int count) { return (count + kThumbsPerRow - 1) / kThumbsPerRow + 1; }
  // The list entry of a thumbnail position; -1 when past the list.
  static int thumbIndex(int row, int position, int count);
  static std::string targetHeaderText(int count);
  // "%d / %d" of the owned and all characters.
  static std::string countText(int owned, int all);
};
