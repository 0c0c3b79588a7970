// @file Holder of the compensation gifts.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/gift/MGiftCompensation.h"

namespace Data {

// The one table `MGiftCompensation`; no set operation.
class MGiftData {
 public:
  MGiftData();
  virtual ~MGiftData();
  MGiftData(const MGiftData&) = delete;
  MGiftData& operator=(const MGiftData&) = delete;

  void loadMGiftCompensation();
  void loadCheckMGiftCompensation();
  std::vector<MGiftCompensation*> getMGiftCompensationListAll();
  void clearMGiftCompensation();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MGiftCompensation> m_mGiftCompensation;
};

}  // namespace Data
