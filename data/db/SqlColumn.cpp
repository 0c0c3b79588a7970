// @file One column of the current row of a statement, readable as text or number.
#include "data/db/SqlColumn.h"

#include <SQLiteCpp/Statement.h>

namespace Data {

bool SqlColumn::isNull() const { return !m_column || m_column->isNull(); }

SqlStorage SqlColumn::storage() const {
  if (!m_column) return SqlStorage::Null;
  const int type = m_column->getType();
  if (type == SQLite::INTEGER) return SqlStorage::Integer;
  if (type == SQLite::FLOAT) return SqlStorage::Real;
  if (type == SQLite::TEXT) return SqlStorage::Text;
  if (type == SQLite::BLOB) return SqlStorage::Blob;
  return SqlStorage::Null;
}

std::string SqlColumn::getText() const { return std::string(getTextView()); }

std::string_view SqlColumn::getTextView() const {
  // SQLite reads NULL as no text: the default empty text, of 0 bytes.
  if (!m_column) return std::string_view("", 0);
  const char* text = m_column->getText();
  return std::string_view(text, static_cast<size_t>(m_column->getBytes()));
}

// SQLite reads NULL as 0 for every number.
int SqlColumn::getInt() const { return m_column ? m_column->getInt() : 0; }

int64_t SqlColumn::getInt64() const { return m_column ? m_column->getInt64() : 0; }

double SqlColumn::getDouble() const { return m_column ? m_column->getDouble() : 0.0; }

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
