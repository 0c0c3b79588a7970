// @file The school map's login record on this device: whether and when the player last entered the map.
#include "data/local/OSchoolData.h"

namespace Data {

void OSchoolData::loadData() {
  clearData();
  checkTable();
  loadSchoolMapVer();
}

bool OSchoolData::setSchoolMapVer(const SchoolMapVer& row) {
  const std::vector<SchoolMapVer*> rows = m_schoolMapVer.pointers();
  if (rows.empty()) {
    m_schoolMapVer.put(row);
  } else {
    *rows.front() = row;
  }
  return saveSchoolMapVer(row);
}

}  // namespace Data
