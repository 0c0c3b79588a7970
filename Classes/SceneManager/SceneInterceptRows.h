// @file The rows of the scene manager's intercept step: scene ids that are not screens but actions.
#pragma once

#include <functional>
#include <map>

#include "Classes/SceneManager/SceneConst.h"

// One row per scene id; a change to an id with a row runs the row instead of (or before) the
// scene change, and the row answers whether it took the change over. The scene manager's
// intercept handler asks this table unless a caller replaces it. Features add their rows from
// their registration functions. GL thread only.
class SceneInterceptRows {
 public:
  using SceneId = SceneConst::SceneId;
  using Row = std::function<bool(SceneId id)>;

  static SceneInterceptRows& get();

  // Replaces any row of the id.
  void setRow(SceneId id, Row row);
  void removeRow(SceneId id);
  bool hasRow(SceneId id) const { return m_rows.count(id) != 0; }
  // Runs the id's row; false (the change goes on) when it has none.
  bool intercept(SceneId id) const;
  // The intercept handler of the scene manager: the shared table's answer.
  static bool interceptShared(SceneId id) { return get().intercept(id); }

 private:
  SceneInterceptRows() = default;
  std::map<SceneId, Row> m_rows;
};
