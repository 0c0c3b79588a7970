// @file One value of a statement's current row, read by its storage without a copy.
#pragma once

#include <cstdint>
#include <string_view>

namespace Data {

// How SQLite holds a column's value in the current row.
enum class SqlStorage { Integer, Real, Text, Blob, Null };

// Valid while its statement stands on the row and the handle's lock is held (see
// SqlHandleLock). A value of no column reads as NULL.
class SqlValue {
 public:
  // `value` is SQLite's value object or null.
  explicit SqlValue(void* value) : m_value(value) {}

  SqlStorage storage() const;
  // SQLite's readings: NULL reads as 0 and as the empty text.
  int64_t integer() const;
  double real() const;
  // The text, with a terminating zero after its bytes; valid until the value is read as a number.
  std::string_view text() const;

 private:
  // SQLite's value object, untyped here: SQLite's and SQLiteCpp's headers declare its type in
  // ways that cannot meet in one file.
  void* m_value;
};

}  // namespace Data
