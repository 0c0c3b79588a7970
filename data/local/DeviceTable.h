// @file One table of the device database held in memory: read whole, every change written through at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/db/OtherDB.h"
#include "data/local/DeviceRowWriter.h"
#include "data/master/RowFiller.h"
#include "data/master/TableLayout.h"

namespace Data {

// The rows of one other.db table, described by the row's layout (table name, columns, key);
// `Layout` names another description where one row type serves two tables.
// `create` runs the table's CREATE statement; `load` empties the list and reads the table
// ("SELECT * FROM" the table) by the layout's reading rules; the list getter and `set` read the
// table first while it is unread or its list is empty, so a write never hides the rows already
// stored. `set` upserts by the key in memory and then in the file (UPDATE or INSERT inside one
// transaction); a failed write is logged by OtherDB and answers false, memory keeps the change.
template <class Row, class Layout = MasterRowLayout<Row>>
class DeviceTable {
 public:
  DeviceTable(const char* createStatement, NumberText numbers) : m_create(createStatement), m_numbers(numbers) {}
  DeviceTable(const DeviceTable&) = delete;
  DeviceTable& operator=(const DeviceTable&) = delete;

  static const TableLayout& layout() { return Layout::get(); }

  bool create() const { return OtherDB::execQueryString(m_create) == 1; }

  void load() {
    clear();
    const TableLayout& description = layout();
    RowFiller filler(description);
    // Straight from the statement by field kind, as the master holders read.
    OtherDB::forEachStepFromQueryString(description.query(), [&](const SqlRow& values) {
      auto row = std::make_unique<Row>();
      filler.fill(values, row.get());
      m_rows.push_back(std::move(row));
    });
    m_read = true;
  }

  void loadCheck() {
    if (!m_read || m_rows.empty()) load();
  }

  // The load check, then the row pointers in stored order; the rows stay owned here.
  std::vector<Row*> listAll() {
    loadCheck();
    return pointers();
  }

  std::vector<Row*> pointers() const {
    std::vector<Row*> list;
    list.reserve(m_rows.size());
    for (const auto& row : m_rows) list.push_back(row.get());
    return list;
  }

  // The first (or last) row of the list getter's result for which `matches` holds; null when none.
  template <class Predicate>
  Row* first(Predicate matches) {
    for (Row* row : listAll()) {
      if (matches(*row)) return row;
    }
    return nullptr;
  }
  template <class Predicate>
  Row* last(Predicate matches) {
    Row* found = nullptr;
    for (Row* row : listAll()) {
      if (matches(*row)) found = row;
    }
    return found;
  }

  // Upsert by key in memory, then written through.
  bool set(const Row& row) {
    loadCheck();
    put(row);
    return save(row);
  }

  // Writes the row's every column, by its key, to the file only.
  bool save(const Row& row) const {
    const TableLayout& description = layout();
    return OtherDB::setMapFromSTRMAP(description.table(), DeviceRowWriter::keyColumns(description),
                                     DeviceRowWriter::textsOf(description, &row, m_numbers)) == 1;
  }

  // Writes every row in one multi-row replace, to the file only.
  bool saveList(const std::vector<Row>& rows) const {
    const TableLayout& description = layout();
    STRMAPList texts;
    texts.reserve(rows.size());
    for (const Row& row : rows) texts.push_back(DeviceRowWriter::textsOf(description, &row, m_numbers));
    return OtherDB::setMapFromSTRMAPList(description.table(), DeviceRowWriter::keyColumns(description), texts) == 1;
  }

  // Upsert by key in memory only: no load check, nothing written.
  void put(const Row& row) {
    const TableLayout& description = layout();
    for (auto& stored : m_rows) {
      if (!description.sameKey(stored.get(), &row)) continue;
      *stored = row;
      return;
    }
    m_rows.push_back(std::make_unique<Row>(row));
  }

  // Removes the first stored row with the key of `row` from memory only; false when none.
  bool forget(const Row& row) {
    const TableLayout& description = layout();
    for (auto stored = m_rows.begin(); stored != m_rows.end(); ++stored) {
      if (!description.sameKey(stored->get(), &row)) continue;
      m_rows.erase(stored);
      return true;
    }
    return false;
  }

  // Deletes the rows with the keys of `rows` from the file in one statement; memory untouched.
  bool deleteList(const std::vector<Row>& rows) const {
    const TableLayout& description = layout();
    STRMAPList keys;
    keys.reserve(rows.size());
    for (const Row& row : rows) keys.push_back(DeviceRowWriter::keyTextsOf(description, &row, m_numbers));
    return OtherDB::deleteRecordList(description.table(), keys) == 1;
  }

  // Removes the row with the key of `row` from memory and from the file. The key is read first,
  // so `row` may be one of the stored rows.
  bool erase(const Row& row) {
    const TableLayout& description = layout();
    const STRMAP key = DeviceRowWriter::keyTextsOf(description, &row, m_numbers);
    forget(row);
    return OtherDB::deleteRecord(description.table(), key) == 1;
  }

  // Empties the table in the file and the list.
  bool deleteAll() {
    clear();
    return OtherDB::deleteAllRecord(layout().table()) == 1;
  }

  // Frees the rows; the next access reads the table again. The file is not touched.
  void clear() {
    m_rows.clear();
    m_read = false;
  }

  bool isRead() const { return m_read; }

 private:
  const char* m_create;
  NumberText m_numbers;
  bool m_read { false };
  std::vector<std::unique_ptr<Row>> m_rows;
};

}  // namespace Data
