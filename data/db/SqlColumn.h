// @file One column of the current row of a statement, readable as text or number.
#pragma once

#include <SQLiteCpp/Column.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/db/SqlValue.h"

namespace Data {

// A column that could not be read (no row, bad index, failed statement) reads as NULL. The
// column stays bound to its statement: after the next step it reads the new row's value, so a
// reader can take its columns once per query and read every row through them.
class SqlColumn {
 public:
  SqlColumn() = default;
  explicit SqlColumn(const SQLite::Column& column) : m_column(column) {}
  virtual ~SqlColumn() = default;

  bool isNull() const;
  SqlStorage storage() const;
  // The empty text for NULL.
  std::string getText() const;
  // The same text without a copy, valid until the next step or another read of this column
  // as a number; its bytes are always followed by a terminating zero.
  std::string_view getTextView() const;
  int getInt() const;
  int64_t getInt64() const;
  double getDouble() const;
  // The table column the value comes from; the result name when it comes from no column.
  std::string getName() const;
  // The result name (alias) of the column.
  std::string getAsName() const;

 private:
  std::optional<SQLite::Column> m_column;
};

}  // namespace Data
