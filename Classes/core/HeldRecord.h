// @file A hand-over record held through an owning pointer: made on the first set, deleted by its clear.
#pragma once

#include <memory>

namespace Data {

template <class Record>
class HeldRecord {
 public:
  bool has() const { return m_record != nullptr; }
  // The held record, or null.
  Record* get() const { return m_record.get(); }
  // The held record, made with its defaults when none is held.
  Record& ensure() {
    if (!m_record) m_record = std::make_unique<Record>();
    return *m_record;
  }
  // Copies the caller's record in; a null argument does nothing.
  void set(const Record* record) {
    if (record) ensure() = *record;
  }
  void set(const Record& record) { ensure() = record; }
  // Copies the held record out; false when the argument is null or nothing is held.
  bool copyTo(Record* out) const {
    if (!out || !m_record) return false;
    *out = *m_record;
    return true;
  }
  void clear() { m_record.reset(); }

 private:
  std::unique_ptr<Record> m_record;
};

}  // namespace Data
