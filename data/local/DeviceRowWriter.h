// @file The texts of a fixed-layout row as the device database stores them: column name -> text.
#pragma once

#include "data/db/DBTypes.h"
#include "data/master/TableLayout.h"

namespace Data {

// How a table writes its integers.
enum class NumberText {
  Signed,    // decimal, with a minus sign where negative
  Unsigned,  // the 32-bit value as an unsigned decimal (-1 is "4294967295")
};

// The inverse of RowFiller for the device database: every field of the layout becomes a text
// that RowFiller reads back to the same value.
class DeviceRowWriter {
 public:
  static STRMAP textsOf(const TableLayout& layout, const void* row, NumberText numbers);
  // The key columns of the layout with the row's texts.
  static STRMAP keyTextsOf(const TableLayout& layout, const void* row, NumberText numbers);
  static STRList keyColumns(const TableLayout& layout);

 private:
  static std::string textOf(const FieldLayout& field, const char* row, NumberText numbers);
};

}  // namespace Data
