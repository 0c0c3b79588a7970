// @file Holder of the deck line table: the skill invocation factor of each deck line.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/deck/MDeckLine.h"

namespace Data {

// A stand-alone holder (the master-data manager does not keep it) with a loaded flag.
class MDeckData {
 public:
  MDeckData();
  virtual ~MDeckData();
  MDeckData(const MDeckData&) = delete;
  MDeckData& operator=(const MDeckData&) = delete;

  void loadMDeckLine();
  void clearMDeckLine();
  // Loads when not loaded yet or when the list is empty.
  std::vector<MDeckLine*> getMDeckLineListAll();

  // Deletes the rows; the holder counts as not loaded.
  void clearMasterData();
  // When forced or not loaded: clearMasterData, load, count as loaded.
  void loadMasterData(bool force);
  bool isLoaded() const { return m_loaded; }

 private:
  bool m_loaded { false };
  MasterTable<MDeckLine> m_mDeckLine;
};

}  // namespace Data
