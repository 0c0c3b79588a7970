// @file The rows of one master table held in memory, with the operations every holder offers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/db/DBTypes.h"
#include "data/db/MasterDB.h"
#include "data/db/SqlRow.h"
#include "data/master/RowFiller.h"
#include "data/master/TableLayout.h"

namespace Data {

// Owns the rows of one table. `load` appends one zeroed row per result row of the table's
// query, filled by its layout straight from the statement (see RowFiller); `loadCheck` loads
// only while the list is empty, so an empty table is queried again on every access; `set`
// replaces the first row with the given row's key (or appends when there is none, or when the
// table has no key); nothing is written back. `Layout` names the table's description; a holder
// that reads a table differently from its row's own layout (such as a second copy that skips a
// column) gives its own.
template <class Row, class Layout = MasterRowLayout<Row>>
class MasterTable {
 public:
  MasterTable() = default;
  ~MasterTable() = default;
  MasterTable(const MasterTable&) = delete;
  MasterTable& operator=(const MasterTable&) = delete;

  static const TableLayout& layout() { return Layout::get(); }

  void load() {
    const TableLayout& description = layout();
    RowFiller filler(description);
    MasterDB::sharedDB()->forEachStepFromQueryString(description.query(), [&](const SqlRow& values) {
      auto row = std::make_unique<Row>();
      filler.fill(values, row.get());
      m_rows.push_back(std::move(row));
    });
  }

  void loadCheck() {
    if (m_rows.empty()) load();
  }

  // The load check, then the row pointers in stored order; the rows stay owned here.
  std::vector<Row*> listAll() {
    loadCheck();
    return pointers();
  }

  // The row pointers as they stand, without loading.
  std::vector<Row*> pointers() const {
    std::vector<Row*> list;
    list.reserve(m_rows.size());
    for (const auto& row : m_rows) list.push_back(row.get());
    return list;
  }

  void set(const Row& row) {
    loadCheck();
    put(row);
  }

  // `set` without the load check.
  void put(const Row& row) {
    const TableLayout& description = layout();
    if (!description.keyFields().empty()) {
      for (auto& stored : m_rows) {
        if (!description.sameKey(stored.get(), &row)) continue;
        *stored = row;
        return;
      }
    }
    m_rows.push_back(std::make_unique<Row>(row));
  }

  // The first stored row with the key of `row`, without loading; null when there is none or
  // when the table has no key.
  Row* findKey(const Row& row) const {
    const TableLayout& description = layout();
    if (description.keyFields().empty()) return nullptr;
    for (const auto& stored : m_rows) {
      if (description.sameKey(stored.get(), &row)) return stored.get();
    }
    return nullptr;
  }

  // Removes and frees the first stored row with the key of `row`; the rows behind it move up.
  // False when there is none.
  bool erase(const Row& row) {
    const Row* found = findKey(row);
    if (!found) return false;
    return eraseIf([found](const Row& stored) { return &stored == found; }) > 0;
  }

  // Removes and frees every stored row for which `matches(row)` holds, keeping the order of
  // the others; answers how many went.
  template <class Predicate>
  size_t eraseIf(Predicate matches) {
    const size_t before = m_rows.size();
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [&matches](const std::unique_ptr<Row>& stored) { return matches(*stored); }),
                 m_rows.end());
    return before - m_rows.size();
  }

  void clear() { m_rows.clear(); }

  bool empty() const { return m_rows.empty(); }
  size_t size() const { return m_rows.size(); }

 private:
  std::vector<std::unique_ptr<Row>> m_rows;
};

}  // namespace Data
