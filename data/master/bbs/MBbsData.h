// @file Holder of the bulletin board's template phrases.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/bbs/MBbsTemplatePhrase.h"

namespace Data {

// The one table `MBbsTemplatePhrase`; no set operation.
class MBbsData {
 public:
  MBbsData();
  virtual ~MBbsData();
  MBbsData(const MBbsData&) = delete;
  MBbsData& operator=(const MBbsData&) = delete;

  void loadMBbsTemplatePhrase();
  void loadCheckMBbsTemplatePhrase();
  std::vector<MBbsTemplatePhrase*> getMBbsTemplatePhraseListAll();
  void clearMBbsTemplatePhrase();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MBbsTemplatePhrase> m_mBbsTemplatePhrase;
};

}  // namespace Data
