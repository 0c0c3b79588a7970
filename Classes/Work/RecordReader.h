// @file The one reader of server reply records: fills any described record from a reply dictionary.
#pragma once

#include "Classes/Work/RecordLayout.h"

#include <string>
#include <vector>

class CCArray;
class CCDictionary;

namespace Work {

// Reads each field of a layout from the key of the same entry, in the layout's order, through
// the field primitives of WorkParameter: an absent key stores the kind's default (-1 or the
// field's absent value, false, 0.0, an empty text), texts are cut to their width on a UTF-8
// character boundary, keys the layout does not name are ignored. Nested records and lists are
// read only from a dictionary / an array; a list element that is no dictionary is skipped with
// a logged error. A null dictionary or record changes nothing.
class RecordReader {
 public:
  static void fill(const RecordLayout& layout, CCDictionary* source, void* record);
  // Fills a list field from an array that a reply hands over by itself.
  static void fillList(const ReplyField& field, CCArray* source, void* list);
};

// Fills `out` from `source` by the record's description.
template <class Record>
void readRecord(CCDictionary* source, Record* out) {
  RecordReader::fill(ReplyRecordLayout<Record>::get(), source, out);
}

// Fills `out` with one record per dictionary of `source`, for the lists read by themselves;
// nothing when either is null.
template <class Record>
void readRecordList(CCArray* source, std::vector<Record>* out) {
  struct Holder {
    std::vector<Record> list;
  };
  static const ReplyField list = recordListField("list", &Holder::list);
  if (source && out) RecordReader::fillList(list, source, out);
}

// Fills `out` with the texts of `source`'s elements; nothing when either is null.
void readTextList(CCArray* source, std::vector<std::string>* out);

// Fills a cached user row or master row that a reply carries from the keys of its column names.
template <class Row>
void readRow(CCDictionary* source, Row* out) {
  RecordReader::fill(RowReplyLayout<Row>::get(), source, out);
}

// Gives `out` its defaults, then fills it from `source`, for the replies whose record starts
// afresh; nothing when either is null.
template <class Record>
void readFreshRecord(CCDictionary* source, Record* out) {
  if (!source || !out) return;
  *out = Record {};
  readRecord(source, out);
}

}  // namespace Work
