// @file The description of a server reply record: each field's reply key, kind, place in the record and rules.
#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "data/master/TableLayout.h"

class CCDictionary;

namespace Work {

class RecordLayout;

// How a reply value becomes a field; the scalar kinds read through the field primitives of
// WorkParameter.
enum class ReplyFieldKind {
  Int,         // int32: the primitive's integer (absent: -1 unless the field says otherwise)
  Unsigned,    // uint32: the value's text read as a real, truncated toward zero (negative: 0)
  Float,       // float: the primitive's real
  Bool,        // bool: the primitive's flag
  Text,        // char[N]: the value's text cut to N-1 bytes on a UTF-8 character boundary
  String,      // std::string: the value's text
  GameTime,    // int32: game-clock seconds of a Japan-time date-time text (empty: 0)
  Record,      // a nested described record, read when the value is a dictionary
  RecordList,  // std::vector of a described record, read when the value is an array
  Presence,    // bool: true when the value is a dictionary, else false
  IntList,     // std::vector<int>: each element through the integer primitive, when the value is an array
  StringList,  // std::vector<std::string>: each element's text; an element that is an array adds its
               // non-empty texts in order
  NumberFlag,  // bool: the integer primitive's value is not 0 (absent reads -1, so true)
  KeyPresent,  // bool: true when the reply has the key at all, whatever its value
  PokerHand,   // int32: a poker hand's name ("ONE_PAIR" ... "ROYAL_STRAIGHT_FLASH") as its number, else 0
};

// What a record list does with an element that is no dictionary (null, a number).
enum class ListGap {
  Skip,          // logged and skipped
  Ends,          // the list ends before it
  AddsDefault,   // a default element takes its place
};

// One field of a record. The modifiers return a changed copy, so a description reads as one
// expression per field: `field("warehouseFlg", &UserCard::warehouseFlg).absentAs(0)`.
struct ReplyField {
  std::string key;
  std::string name;  // what a row copy matches against the row's columns; the key unless renamed
  ReplyFieldKind kind { ReplyFieldKind::Int };
  size_t offset { 0 };
  size_t width { 0 };             // bytes of a Text field
  int absent { -1 };              // an Int field's value when the primitive reads -1 (absent, null, a container)
  int minimum { INT_MIN };        // an Int field's clamps, applied after the absent rule
  int maximum { INT_MAX };
  bool copied { true };           // false: a row copy leaves the row's field of this name alone
  bool keptWhenAbsent { false };  // an absent key leaves the field as it was
  bool replacesOutside { false }; // an Int outside [minimum, maximum] becomes `outside` (not the nearer end)
  int outside { 0 };
  bool resetsWhenAbsent { false };  // Record: no dictionary under the key gives the nested record its defaults;
                                    // RecordList, IntList: no array under the key empties the list
  ListGap gap { ListGap::Skip };    // RecordList: an element that is no dictionary
  const RecordLayout& (*nested)() { nullptr };            // Record, RecordList: the element's layout
  void (*clearList)(void* list) { nullptr };              // RecordList: empties the vector
  void* (*appendElement)(void* list) { nullptr };         // RecordList: adds a default element, returns it
  void (*resetRecord)(void* record) { nullptr };          // Record: gives the nested record its defaults

  ReplyField absentAs(int value) const;
  ReplyField clampedTo(int low, int high) const;
  ReplyField named(const char* memberName) const;
  ReplyField notCopied() const;
  ReplyField keptWhenAbsentFromReply() const;
  ReplyField outsideAs(int low, int high, int value) const;
  ReplyField resetWhenAbsent() const;
  ReplyField endsAtGap() const;
  ReplyField gapAddsDefault() const;
};

// A record written once: its name (for diagnostics) and its fields, read in this order (a later
// field written to the same place wins).
class RecordLayout {
 public:
  RecordLayout(std::string record, std::vector<ReplyField> fields)
      : m_record(std::move(record)), m_fields(std::move(fields)) {}

  const std::string& record() const { return m_record; }
  const std::vector<ReplyField>& fields() const { return m_fields; }

 private:
  std::string m_record;
  std::vector<ReplyField> m_fields;
};

// Specialised once per record type, beside the record: `static const RecordLayout& get()`.
template <class Record>
struct ReplyRecordLayout;

// The field of a reply key, its kind taken from the member's type.
template <class Record>
ReplyField field(const char* key, int Record::*member) {
  return { key, key, ReplyFieldKind::Int, Data::fieldOffset(member), sizeof(int) };
}
template <class Record>
ReplyField field(const char* key, unsigned int Record::*member) {
  return { key, key, ReplyFieldKind::Unsigned, Data::fieldOffset(member), sizeof(unsigned int) };
}
template <class Record>
ReplyField field(const char* key, float Record::*member) {
  return { key, key, ReplyFieldKind::Float, Data::fieldOffset(member), sizeof(float) };
}
template <class Record>
ReplyField field(const char* key, bool Record::*member) {
  return { key, key, ReplyFieldKind::Bool, Data::fieldOffset(member), sizeof(bool) };
}
template <class Record, size_t N>
ReplyField field(const char* key, char (Record::*member)[N]) {
  return { key, key, ReplyFieldKind::Text, Data::fieldOffset(member), N };
}
template <class Record>
ReplyField field(const char* key, std::string Record::*member) {
  return { key, key, ReplyFieldKind::String, Data::fieldOffset(member), 0 };
}
// An int field filled from a date-time text by the game clock.
template <class Record>
ReplyField gameTimeField(const char* key, int Record::*member) {
  return { key, key, ReplyFieldKind::GameTime, Data::fieldOffset(member), sizeof(int) };
}

// A flag the server sends as a number: true unless the number is 0, so an absent key reads true.
template <class Record>
ReplyField numberFlagField(const char* key, bool Record::*member) {
  return { key, key, ReplyFieldKind::NumberFlag, Data::fieldOffset(member), sizeof(bool) };
}
// A flag that tells whether the reply has `key`, whatever its value.
template <class Record>
ReplyField keyPresentField(const char* key, bool Record::*member) {
  ReplyField result { key, key, ReplyFieldKind::KeyPresent, Data::fieldOffset(member), sizeof(bool) };
  result.copied = false;
  return result;
}
// An int field filled from a poker hand's name.
template <class Record>
ReplyField pokerHandField(const char* key, int Record::*member) {
  return { key, key, ReplyFieldKind::PokerHand, Data::fieldOffset(member), sizeof(int) };
}

// A nested record under `key`; it keeps its defaults unless the value is a dictionary.
template <class Record, class Nested, class Layout = ReplyRecordLayout<Nested>>
ReplyField recordField(const char* key, Nested Record::*member) {
  ReplyField result { key, key, ReplyFieldKind::Record, Data::fieldOffset(member), sizeof(Nested) };
  result.copied = false;
  result.nested = &Layout::get;
  result.resetRecord = [](void* record) { *static_cast<Nested*>(record) = Nested {}; };
  return result;
}

// A list of records under `key`: when the value is an array, the list becomes one element per
// dictionary in it; otherwise it keeps what it holds.
template <class Record, class Element, class Layout = ReplyRecordLayout<Element>>
ReplyField recordListField(const char* key, std::vector<Element> Record::*member) {
  ReplyField result { key, key, ReplyFieldKind::RecordList, Data::fieldOffset(member), 0 };
  result.copied = false;
  result.nested = &Layout::get;
  result.clearList = [](void* list) { static_cast<std::vector<Element>*>(list)->clear(); };
  result.appendElement = [](void* list) -> void* {
    return &static_cast<std::vector<Element>*>(list)->emplace_back();
  };
  return result;
}

// A flag that tells whether a nested record came: true when the value under `key` is a dictionary.
template <class Record>
ReplyField presenceField(const char* key, bool Record::*member) {
  ReplyField result { key, key, ReplyFieldKind::Presence, Data::fieldOffset(member), sizeof(bool) };
  result.copied = false;
  return result;
}

// A field of a nested member that the reply sends beside the nested record, under a key of the
// enclosing reply (a presence flag kept inside the nested record, a list the reply sends apart).
template <class Record, class Nested>
ReplyField insideMember(Nested Record::*member, ReplyField nestedField) {
  nestedField.offset += Data::fieldOffset(member);
  return nestedField;
}

// A list of integers / of texts under `key`; when the value is an array the list becomes its
// elements, otherwise it keeps what it holds (an integer list marked resetWhenAbsent empties).
template <class Record>
ReplyField intListField(const char* key, std::vector<int> Record::*member) {
  ReplyField result { key, key, ReplyFieldKind::IntList, Data::fieldOffset(member), 0 };
  result.copied = false;
  return result;
}
template <class Record>
ReplyField stringListField(const char* key, std::vector<std::string> Record::*member) {
  ReplyField result { key, key, ReplyFieldKind::StringList, Data::fieldOffset(member), 0 };
  result.copied = false;
  return result;
}

// The reply description of a cached user row or master row that a reply carries whole: each
// column from the key of its name (a column no reply value fills, as a key only, is left out).
// A row whose reply leaves some columns alone specialises this with describeRow(layout, columns).
RecordLayout describeRow(const Data::TableLayout& row, const std::vector<std::string>& leftAlone = {});
// `layout` with the field of `key` changed by `change` (a row whose reply reads one column by a
// rule of its own: `withField(describeRow(...), "selectNo", [](const ReplyField& f) { ... })`).
RecordLayout withField(const RecordLayout& layout, const char* key, ReplyField (*change)(const ReplyField&));
template <class Row>
struct RowReplyLayout {
  static const RecordLayout& get() {
    static const RecordLayout layout = describeRow(Data::MasterRowLayout<Row>::get());
    return layout;
  }
};

// A nested row / a list of rows under `key`, read as a record by the row's own layout.
template <class Record, class Row>
ReplyField rowField(const char* key, Row Record::*member) {
  return recordField<Record, Row, RowReplyLayout<Row>>(key, member);
}
template <class Record, class Row>
ReplyField rowListField(const char* key, std::vector<Row> Record::*member) {
  return recordListField<Record, Row, RowReplyLayout<Row>>(key, member);
}

}  // namespace Work
