// @file The school map's login record on this device: whether and when the player last entered the map.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OtherTables.h"
#include "data/local/SchoolMapVer.h"

namespace Data {

// The list is read again whenever it is asked for after a `clearData` or while it is empty. The
// screens clear the object right before a set, so the list then holds the record just written.
class OSchoolData {
 public:
  OSchoolData() = default;
  virtual ~OSchoolData() = default;
  OSchoolData(const OSchoolData&) = delete;
  OSchoolData& operator=(const OSchoolData&) = delete;

  void loadData();
  void clearData() { m_schoolMapVer.clear(); }
  bool checkTable() { return m_schoolMapVer.create(); }
  bool isLoaded() const { return m_schoolMapVer.isRead(); }

  void loadSchoolMapVer() { m_schoolMapVer.load(); }
  std::vector<SchoolMapVer*> getSchoolMapVerListAll() { return m_schoolMapVer.listAll(); }
  // Overwrites the first row of the list whatever its id (or appends to an empty list, without
  // reading the table), then writes the record by its id.
  bool setSchoolMapVer(const SchoolMapVer& row);
  // Writes the record by its id (update or insert); memory is not touched.
  bool saveSchoolMapVer(const SchoolMapVer& row) { return m_schoolMapVer.save(row); }

 private:
  DeviceTable<SchoolMapVer> m_schoolMapVer { OtherTables::kSchoolMapVer, NumberText::Signed };
};

}  // namespace Data
