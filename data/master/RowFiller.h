// @file The one loader of master rows: fills a fixed-layout row from a row map by its layout.
#pragma once

#include <string>
#include <vector>

#include "data/db/DBTypes.h"
#include "data/master/TableLayout.h"

namespace Data {

// Fills the fields of `layout` from the columns of the same names; a missing column gives 0,
// false or an empty text. The filler resolves the columns once per map object, so streaming
// many rows through one reused map (as MasterDB::forEachRowFromQueryString does) looks each
// column up only once.
class RowFiller {
 public:
  explicit RowFiller(const TableLayout& layout) : m_layout(layout) {}

  // Fills `row` (a zeroed row of the layout's type) from `values`.
  void fill(const STRMAP& values, void* row);

  // Fills one row from a map, without keeping anything.
  static void fillFromMap(const TableLayout& layout, const STRMAP& values, void* row);

  // Copies `value` into a text field of `width` bytes, cut to at most width-1 bytes without
  // splitting a UTF-8 character, and terminated.
  static void copyText(char* field, size_t width, const std::string& value);

  // The readings of a column's text by kind.
  static int parseInt(const std::string& text);
  static double parseReal(const std::string& text);
  static unsigned int parseUnsigned(const std::string& text);

 private:
  void resolve(const STRMAP& values);
  void fillField(const FieldLayout& field, const std::string& value, char* row) const;

  const TableLayout& m_layout;
  const STRMAP* m_resolvedFor { nullptr };
  std::vector<const std::string*> m_values;  // per field; null when the column is missing
};

}  // namespace Data
