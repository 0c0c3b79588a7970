// @file Holder of the compensation gifts.
#include "data/master/gift/MGiftData.h"

namespace Data {

// Passes the gift holder's operations on to its single MasterTable, which does the reading,
// listing and deleting of rows.
MGiftData::MGiftData() = default;
MGiftData::~MGiftData() = default;

void MGiftData::clearMasterData() {
  m_mGiftCompensation.clear();
}

void MGiftData::loadMasterData() {
  // Without this, a repeated call would add the rows to those already held.
  clearMasterData();
  m_mGiftCompensation.load();
}

void MGiftData::loadMGiftCompensation() { m_mGiftCompensation.load(); }
void MGiftData::loadCheckMGiftCompensation() { m_mGiftCompensation.loadCheck(); }
std::vector<MGiftCompensation*> MGiftData::getMGiftCompensationListAll() { return m_mGiftCompensation.listAll(); }
void MGiftData::clearMGiftCompensation() { m_mGiftCompensation.clear(); }

}  // namespace Data
