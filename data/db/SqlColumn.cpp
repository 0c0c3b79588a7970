// @file One column of the current row of a statement, readable as text or number.
#include "data/db/SqlColumn.h"

#include <SQLiteCpp/Column.h>

namespace Data {

SqlColumn::SqlColumn() = default;

SqlColumn::SqlColumn(const SQLite::Column& column)
    : m_column(std::make_unique<SQLite::Column>(column)) {}

SqlColumn::SqlColumn(const SqlColumn& other)
    : m_column(other.m_column ? std::make_unique<SQLite::Column>(*other.m_column) : nullptr) {}

SqlColumn& SqlColumn::operator=(const SqlColumn& other) {
  if (this != &other) {
    m_column = other.m_column ? std::make_unique<SQLite::Column>(*other.m_column) : nullptr;
  }
  return *this;
}

SqlColumn::~SqlColumn() = default;

bool SqlColumn::isNull() const { return !m_column || m_column->isNull(); }

std::string SqlColumn::getText() const {
  if (isNull()) return std::string();
  const char* text = m_column->getText();
  return std::string(text, static_cast<size_t>(m_column->getBytes()));
}

int SqlColumn::getInt() const { return isNull() ? 0 : m_column->getInt(); }

int64_t SqlColumn::getInt64() const { return isNull() ? 0 : m_column->getInt64(); }

double SqlColumn::getDouble() const { return isNull() ? 0.0 : m_column->getDouble(); }

std::string SqlColumn::getName() const {
  if (!m_column) return std::string();
  const char* origin = m_column->getOriginName();
  return origin ? origin : getAsName();
}

std::string SqlColumn::getAsName() const {
  if (!m_column) return std::string();
  const char* name = m_column->getName();
  return name ? name : std::string();
}

}  // namespace Data
