// @file The stories the player has read on this device.
#include "data/local/ONovelReadData.h"

namespace Data {

void ONovelReadData::loadData() {
  clearData();
  checkTable();
  loadOUserNovelRead();
  m_loaded = true;
}

void ONovelReadData::clearData() {
  m_novelRead.clear();
  m_loaded = false;
}

bool ONovelReadData::isAlreadyNovel(int novelId) {
  return m_novelRead.first([=](const OUserNovelRead& row) { return row.novelId == novelId; }) != nullptr;
}

bool ONovelReadData::insertAlreadyNovel(int novelId) {
  OUserNovelRead row;
  row.novelId = novelId;
  return m_novelRead.set(row);
}

}  // namespace Data
