// @file The description of a master table: its name, query, and each column's field in the row.
#include "data/master/TableLayout.h"

#include <cstring>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

namespace {

// Builds a table's description and compares two of its rows by key. The constructor turns key
// column names into indexes into the field list; sameKey then walks those indexes, finds each
// field in both rows by its byte offset, and compares by the field's kind, using sameValue for the
// scalar kinds.
template <class Value>
bool sameValue(const char* first, const char* second) {
  Value a;
  Value b;
  // Copying the bytes reads a Value from a bare char address without alignment or aliasing
  // trouble.
  std::memcpy(&a, first, sizeof a);
  std::memcpy(&b, second, sizeof b);
  return a == b;
}

}  // namespace

TableLayout::TableLayout(std::string table, std::vector<FieldLayout> fields, const std::vector<std::string>& keyColumns,
                         std::string query)
    : m_table(std::move(table)), m_fields(std::move(fields)), m_query(std::move(query)) {
  // Uses m_table because the parameter was already moved from.
  if (m_query.empty()) m_query = "SELECT * FROM " + m_table;
  for (const auto& key : keyColumns) {
    bool found = false;
    for (size_t i = 0; i < m_fields.size(); ++i) {
      if (m_fields[i].column != key) continue;
      m_keyFields.push_back(i);
      found = true;
      break;
    }
    if (!found) engine::assertFailed(engine::formatLine("%s: key column %s has no field", m_table.c_str(), key.c_str()));
  }
}

bool TableLayout::sameKey(const void* first, const void* second) const {
  const char* a = static_cast<const char*>(first);
  const char* b = static_cast<const char*>(second);
  // With no key fields the loop is skipped and two rows always count as equal.
  for (size_t index : m_keyFields) {
    const FieldLayout& field = m_fields[index];
    const char* left = a + field.offset;
    const char* right = b + field.offset;
    bool equal = true;
    switch (field.kind) {
      case FieldKind::Int:
      case FieldKind::GameTime:
      case FieldKind::Unfilled: equal = sameValue<int>(left, right); break;
      case FieldKind::Unsigned: equal = sameValue<unsigned int>(left, right); break;
      case FieldKind::Bool: equal = sameValue<bool>(left, right); break;
      case FieldKind::Float: equal = sameValue<float>(left, right); break;
      case FieldKind::Double: equal = sameValue<double>(left, right); break;
      // Stops at the terminator, so bytes left behind it do not matter.
      case FieldKind::Text: equal = std::strncmp(left, right, field.width) == 0; break;
      case FieldKind::String:
        equal = *reinterpret_cast<const std::string*>(left) == *reinterpret_cast<const std::string*>(right);
        break;
    }
    if (!equal) return false;
  }
  return true;
}

}  // namespace Data
