// @file One column of the current row of a statement, readable as text or number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace SQLite {
class Column;
}

namespace Data {

// A column that could not be read (no row, bad index, failed statement) reads as NULL.
class SqlColumn {
 public:
  SqlColumn();
  explicit SqlColumn(const SQLite::Column& column);
  SqlColumn(const SqlColumn& other);
  SqlColumn& operator=(const SqlColumn& other);
  virtual ~SqlColumn();

  bool isNull() const;
  // The empty text for NULL.
  std::string getText() const;
  int getInt() const;
  int64_t getInt64() const;
  double getDouble() const;
  // The table column the value comes from; the result name when it comes from no column.
  std::string getName() const;
  // The result name (alias) of the column.
  std::string getAsName() const;

 private:
  std::unique_ptr<SQLite::Column> m_column;
};

}  // namespace Data
