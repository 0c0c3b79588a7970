// @file The rows of one master table held in memory, with the operations every holder offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/db/DBTypes.h"
#include "data/db/MasterDB.h"
#include "data/master/RowFiller.h"
#include "data/master/TableLayout.h"

namespace Data {

// Owns the rows of one table. `load` appends one zeroed row per result row of the table's
// query, filled by its layout; `loadCheck` loads only while the list is empty, so an empty
// table is queried again on every access; `set` replaces the first row with the given row's key
// (or appends when there is none, or when the table has no key); nothing is written back.
template <class Row>
class MasterTable {
 public:
  MasterTable() = default;
  ~MasterTable() = default;
  MasterTable(const MasterTable&) = delete;
  MasterTable& operator=(const MasterTable&) = delete;

  static const TableLayout& layout() { return MasterRowLayout<Row>::get(); }

  void load() {
    const TableLayout& description = layout();
    RowFiller filler(description);
    MasterDB::sharedDB()->forEachRowFromQueryString(description.query(), [&](const STRMAP& values) {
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

  void clear() { m_rows.clear(); }

  bool empty() const { return m_rows.empty(); }
  size_t size() const { return m_rows.size(); }

 private:
  std::vector<std::unique_ptr<Row>> m_rows;
};

}  // namespace Data
