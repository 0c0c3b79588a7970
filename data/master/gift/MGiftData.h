// @file Holder of the compensation gifts.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/gift/MGiftCompensation.h"

namespace Data {

// The one table `MGiftCompensation`; no set operation.
class MGiftData {
 public:
  MGiftData() = default;
  virtual ~MGiftData() = default;
  MGiftData(const MGiftData&) = delete;
  MGiftData& operator=(const MGiftData&) = delete;

  void loadMGiftCompensation() { m_mGiftCompensation.load(); }
  void loadCheckMGiftCompensation() { m_mGiftCompensation.loadCheck(); }
  std::vector<MGiftCompensation*> getMGiftCompensationListAll() { return m_mGiftCompensation.listAll(); }
  void clearMGiftCompensation() { m_mGiftCompensation.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MGiftCompensation> m_mGiftCompensation;
};

}  // namespace Data
