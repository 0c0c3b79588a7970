// @file The treasure boxes of a wish event's hunt that the player has opened on this device.
#include "data/local/OUserWishData.h"


namespace Data {

void OUserWishData::loadData() {
  clearData();
  checkTable();
  loadOUserWishTreasureOpen();
}

std::vector<OUserWishTreasureOpen> OUserWishData::getOUserWishTreasureList(int eventId) {
  std::vector<OUserWishTreasureOpen> rows;
  for (const OUserWishTreasureOpen* row : m_opened.listAll()) {
    if (row->event_id == eventId) rows.push_back(*row);
  }
  return rows;
}

std::vector<OUserWishTreasureOpen> OUserWishData::getOUserWishTreasureListAll() {
  std::vector<OUserWishTreasureOpen> rows;
  for (const OUserWishTreasureOpen* row : m_opened.listAll()) rows.push_back(*row);
  return rows;
}

}  // namespace Data
