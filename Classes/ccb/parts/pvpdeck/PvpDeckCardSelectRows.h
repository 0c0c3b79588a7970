// @file The back picker's thumbnails apart from its table: the deck-edit cards sorted and filtered into slot keys, five to a row, with their position labels, and what a tap does.
#pragma once

#include <map>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"

class PvpDeckCardSelectRows {
 public:
  // The position labels a thumbnail shows.
  static constexpr int kPositionNone = 0;
  static constexpr int kPositionFront = 1;
  static constexpr int kPositionBack = 3;
  static constexpr int kFilterAll = 1;

  struct Record {
    int cardIndex { 0 };  // into the deck-edit list
    int position { kPositionNone };
    bool greyed { false };
    bool partner { false };
  };
  enum TapResult { kTapIgnored, kTapAdd, kTapRemove };

  // Sorts the list in place by the sort (0 to 14) and records every card that passes the skill
  // filter (1 lets all pass) at the next slot key.
  void build(std::vector<Work::EditDeckCard>* list, const Work::PvpDeck& deck, int filter, int sort);
  // Copies each record's greyed flag from its card again.
  void refreshGreyed(const std::vector<Work::EditDeckCard>& list);
  // Greyed and front cards ignore a tap; others flip between no label and back.
  TapResult tap(int key);

  const std::map<int, Record>& getRecords() const { return m_records; }
  const Record* find(int key) const;
  int getRowCount() const { return m_rows; }

 private:
  std::map<int, Record> m_records;
  int m_rows { 0 };
};
