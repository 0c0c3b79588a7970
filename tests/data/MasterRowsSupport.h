// @file Helpers of the master-row tests: tables filled with a value in every column, rows read back field by field.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MasterTable.h"
#include "tests/data/MasterTestSupport.h"

namespace datatest {

// A distinct value for the column of the `index`-th field in the `row`-th row.
inline std::string masterValueFor(const Data::FieldLayout& field, size_t index, int row = 0) {
  switch (field.kind) {
    case Data::FieldKind::Text:
    case Data::FieldKind::String: return "text" + std::to_string(index) + "_" + std::to_string(row);
    case Data::FieldKind::GameTime: return "2030-01-0" + std::to_string(1 + row % 9) + "T00:00:" + std::to_string(10 + index);
    case Data::FieldKind::Bool: return "1";
    default: return std::to_string(index + 1 + 100 * row);
  }
}

// Creates the table of a layout and inserts `rows` rows of `masterValueFor` values.
inline void fillMasterTable(const Data::TableLayout& layout, int rows) {
  createMasterTable(layout);
  for (int row = 0; row < rows; ++row) {
    Data::STRMAP values;
    for (size_t i = 0; i < layout.fields().size(); ++i) {
      const Data::FieldLayout& field = layout.fields()[i];
      if (field.kind != Data::FieldKind::Unfilled) values[field.column] = masterValueFor(field, i, row);
    }
    insertMasterRow(layout.table(), values);
  }
}

// A list of row types, walked with a fold over its parameters.
template <class... Rows>
struct RowList {};

// Fills the table of every row of the list with `rows` rows.
template <class... Rows>
void fillAll(RowList<Rows...>, int rows) {
  (fillMasterTable(Data::MasterRowLayout<Rows>::get(), rows), ...);
}

// A holder's list getter gave `rows` rows.
template <class Row>
void expectRows(const std::vector<Row*>& list, size_t rows, const char* getter) {
  EXPECT_EQ(rows, list.size()) << getter;
}

class MasterRowsTest : public MasterTableTest {
 protected:
  // What the field holds after reading `masterValueFor`, as text.
  static std::string expectedText(const Data::FieldLayout& field, size_t index) {
    if (field.kind == Data::FieldKind::Bool) return "1";
    if (field.kind == Data::FieldKind::Unfilled) return "0";
    return masterValueFor(field, index);
  }

  static std::string readBack(const Data::FieldLayout& field, const char* at) {
    switch (field.kind) {
      case Data::FieldKind::Int:
      case Data::FieldKind::Unfilled: return std::to_string(read<int>(at));
      case Data::FieldKind::GameTime: return ZelvothTime::getAPIFormat(read<int>(at));
      case Data::FieldKind::Unsigned: return std::to_string(read<unsigned int>(at));
      case Data::FieldKind::Float: return std::to_string(static_cast<int>(read<float>(at)));
      case Data::FieldKind::Double: return std::to_string(static_cast<int>(read<double>(at)));
      case Data::FieldKind::Bool: return read<bool>(at) ? "1" : "0";
      case Data::FieldKind::Text: return std::string(at);
      case Data::FieldKind::String: return *reinterpret_cast<const std::string*>(at);
    }
    return std::string();
  }

  // Writes a distinct value into every column, loads the row through the table's layout and
  // reads every field back (an unfilled field reads 0).
  template <class Row, class Layout = Data::MasterRowLayout<Row>>
  void roundTrip() {
    const Data::TableLayout& layout = Layout::get();
    fillMasterTable(layout, 1);
    Data::MasterTable<Row, Layout> table;
    const auto rows = table.listAll();
    checkRoundTrip(layout, rows.size(), rows.empty() ? nullptr : rows[0], sizeof(Row));
  }

  template <class... Rows>
  void roundTripAll(RowList<Rows...>) {
    (roundTrip<Rows>(), ...);
  }

  // The checks of `roundTrip`, kept out of the template.
  static void checkRoundTrip(const Data::TableLayout& layout, size_t count, const void* row, size_t rowSize) {
    SCOPED_TRACE(layout.table());
    ASSERT_EQ(1u, count);
    const char* base = static_cast<const char*>(row);
    size_t end = 0;
    for (size_t i = 0; i < layout.fields().size(); ++i) {
      const Data::FieldLayout& field = layout.fields()[i];
      EXPECT_EQ(expectedText(field, i), readBack(field, base + field.offset)) << field.column;
      end = std::max(end, field.offset + (field.kind == Data::FieldKind::String ? sizeof(std::string) : field.width));
    }
    EXPECT_LE(end, rowSize);
    for (const auto& line : engine::LogRecorder::getInstance()->assertions()) ADD_FAILURE() << line;
    engine::LogRecorder::getInstance()->clear();
  }

 private:
  template <class Value>
  static Value read(const char* at) {
    Value value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
};

}  // namespace datatest
