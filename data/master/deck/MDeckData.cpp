// @file Holder of the deck line table: the skill invocation factor of each deck line.
#include "data/master/deck/MDeckData.h"

namespace Data {

MDeckData::MDeckData() = default;
MDeckData::~MDeckData() = default;

std::vector<MDeckLine*> MDeckData::getMDeckLineListAll() {
  if (!m_loaded || m_mDeckLine.empty()) loadMasterData(true);
  return m_mDeckLine.pointers();
}

void MDeckData::clearMasterData() {
  clearMDeckLine();
  m_loaded = false;
}

void MDeckData::loadMasterData(bool force) {
  if (!force && m_loaded) return;
  clearMasterData();
  loadMDeckLine();
  m_loaded = true;
}

void MDeckData::loadMDeckLine() { m_mDeckLine.load(); }
void MDeckData::clearMDeckLine() { m_mDeckLine.clear(); }

}  // namespace Data
