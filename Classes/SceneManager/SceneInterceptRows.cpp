// @file The shared table of intercept rows by scene id.
#include "Classes/SceneManager/SceneInterceptRows.h"

SceneInterceptRows& SceneInterceptRows::get() {
  static SceneInterceptRows rows;
  return rows;
}

void SceneInterceptRows::setRow(SceneId id, Row row) {
  if (!row) {
    removeRow(id);
    return;
  }
  m_rows[id] = std::move(row);
}

void SceneInterceptRows::removeRow(SceneId id) { m_rows.erase(id); }

bool SceneInterceptRows::intercept(SceneId id) const {
  const auto found = m_rows.find(id);
  if (found == m_rows.end()) return false;
  // A copy: the row may replace itself while it runs.
  const Row row = found->second;
  return row(id);
}
