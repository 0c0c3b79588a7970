// @file One cached single-row user table: absent until first read, then a zero-filled record filled from the first row.
#pragma once

#include <memory>

#include "data/db/MasterDB.h"
#include "data/db/SqlRow.h"
#include "data/master/RowFiller.h"
#include "data/master/TableLayout.h"

namespace Data {

// The row is read from the table's first result row by the table layout's rules; an empty or
// missing table gives a record of zeros and empty texts, never none.
template <class Row>
class UserSingleRow {
 public:
  static const TableLayout& layout() { return MasterRowLayout<Row>::get(); }

  void load() {
    auto row = std::make_unique<Row>();
    RowFiller filler(layout());
    bool first = true;
    MasterDB::sharedDB()->forEachStepFromQueryString(layout().query(), [&](const SqlRow& values) {
      if (first) filler.fill(values, row.get());
      first = false;
    });
    m_row = std::move(row);
  }
  void loadCheck() {
    if (!m_row) load();
  }
  // The cached record after the load check; owned here.
  Row* get() {
    loadCheck();
    return m_row.get();
  }
  // The load check, then the whole record replaced.
  void set(const Row& row) {
    loadCheck();
    *m_row = row;
  }
  void clear() { m_row.reset(); }
  bool isCached() const { return m_row != nullptr; }

 private:
  std::unique_ptr<Row> m_row;
};

}  // namespace Data
