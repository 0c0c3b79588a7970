// @file The one copy of a decoded reply record into a cached user row: the descriptions' fields matched by name once.
#pragma once

#include <cstddef>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "data/master/TableLayout.h"

namespace Work {

// Pairs each copied field of a record layout with the row column of the same name; a record
// field the row has no column for, and the row's columns the record has no field for, are left
// out, so the row keeps its own fields. Numbers move as they are (a flag into an int column as
// 1 or 0), texts are cut to the row's width on a UTF-8 character boundary. A pair of kinds that
// cannot move is logged once when the pairs are made and left out.
class RecordRowCopy {
 public:
  RecordRowCopy(const RecordLayout& record, const Data::TableLayout& row);

  // Copies the paired fields of `record` into `row`; nothing when either is null.
  void copy(const void* record, void* row) const;

 private:
  enum class Move { Int, BoolToInt, Bool, Unsigned, Float, FloatToDouble, TextToText, TextToString,
                    StringToText, StringToString };
  struct Pair {
    Move move;
    size_t from;
    size_t to;
    size_t width;  // bytes of the row's text field
  };

  std::vector<Pair> m_pairs;
};

// Copies `record` into `row` by the two types' descriptions (or by a copy description of the
// record's own, for a row that takes fields of a nested record); the pairs are made on first use.
template <class Row, class Record, class Layout = ReplyRecordLayout<Record>>
void copyRecordIntoRow(Row* row, const Record* record) {
  static const RecordRowCopy pairs(Layout::get(), Data::MasterRowLayout<Row>::get());
  pairs.copy(record, row);
}

}  // namespace Work
