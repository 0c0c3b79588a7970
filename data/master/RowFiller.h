// @file The one loader of master rows: fills a fixed-layout row by its layout, from a statement's row or a row map.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/DBTypes.h"
#include "data/master/TableLayout.h"

namespace Data {

class SqlRow;

// Fills the fields of `layout` from the columns of the same names; a missing column gives 0,
// false or an empty text. The filler resolves the columns once per row object, so streaming
// many rows through one reused map (as MasterDB::forEachRowFromQueryString does) or one
// statement row (as MasterDB::forEachStepFromQueryString does) looks each column up only once.
//
// From a statement row each field is read by its kind: an integer column is read as an
// integer and a real column as a real (the stored value, not its 15-digit text), texts
// without a copy; other columns are read from their text by the same rules as a map's texts.
class RowFiller {
 public:
  explicit RowFiller(const TableLayout& layout) : m_layout(layout) {}

  // Fills `row` (a zeroed row of the layout's type) from `values`.
  void fill(const STRMAP& values, void* row);
  // Fills `row` (a zeroed row of the layout's type) from the row the statement stands on.
  void fill(const SqlRow& values, void* row);

  // Fills one row from a map, without keeping anything.
  static void fillFromMap(const TableLayout& layout, const STRMAP& values, void* row);

  // Copies `value` into a text field of `width` bytes, cut to at most width-1 bytes without
  // splitting a UTF-8 character, and terminated.
  static void copyText(char* field, size_t width, std::string_view value);

  // The readings of a column's text by kind. Reals are read as decimals only (optional sign,
  // digits, one decimal point, optional decimal exponent; the leading form of a longer text, as
  // integers read): hexadecimal, "inf", "nan", a text that is no number and a value beyond a
  // double read 0. parseFloat reads the same way and gives 0 for a value beyond a float; the
  // story scripts' real arguments are read by it.
  static int parseInt(const std::string& text) { return parseInt(text.c_str()); }
  static double parseReal(const std::string& text) { return parseReal(text.c_str()); }
  static unsigned int parseUnsigned(const std::string& text) { return parseUnsigned(text.c_str()); }
  static int parseInt(const char* text);
  static double parseReal(const char* text);
  static float parseFloat(const char* text);
  static unsigned int parseUnsigned(const char* text);
  // An integer clamped to int's range, as a text of it reads.
  static int clampedInt(int64_t number);
  // A real as a float field holds it: 0 when it is not finite or lies beyond a float's range.
  static float narrowedFloat(double number);
  // A real truncated toward zero into unsigned's range, as a text of it reads.
  static unsigned int clampedUnsigned(double number);

 private:
  void resolve(const STRMAP& values);
  void resolve(const SqlRow& values);

  const TableLayout& m_layout;
  const STRMAP* m_resolvedFor { nullptr };
  std::vector<const std::string*> m_values;  // per field; null when the column is missing
  uint64_t m_resolvedSerial { 0 };
  std::vector<int> m_columns;  // per field; -1 when the column is missing
};

}  // namespace Data
