// @file The stories whose release popup the player has seen on this device.
#include "data/local/ONovelReadPopupData.h"

namespace Data {

void ONovelReadPopupData::loadData() {
  clearData();
  checkTable();
  loadOUserNovelReadPopup();
  m_loaded = true;
}

void ONovelReadPopupData::clearData() {
  m_novelReadPopup.clear();
  m_loaded = false;
}

bool ONovelReadPopupData::isAlreadyNovelPopup(int novelId) {
  return m_novelReadPopup.first([=](const OUserNovelReadPopup& row) { return row.novelId == novelId; }) != nullptr;
}

bool ONovelReadPopupData::insertAlreadyNovelPopup(int novelId) {
  OUserNovelReadPopup row;
  row.novelId = novelId;
  return m_novelReadPopup.set(row);
}

}  // namespace Data
