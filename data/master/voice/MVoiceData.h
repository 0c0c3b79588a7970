// @file Holder of the character voice lines and their play conditions.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/voice/MVoice.h"
#include "data/master/voice/MVoiceCondition.h"

namespace Data {

// Voice lines and voice conditions; no set operation.
class MVoiceData {
 public:
  MVoiceData();
  virtual ~MVoiceData();
  MVoiceData(const MVoiceData&) = delete;
  MVoiceData& operator=(const MVoiceData&) = delete;

  void loadMVoice();
  void loadCheckMVoice();
  std::vector<MVoice*> getMVoiceListAll();
  void clearMVoice();

  void loadMVoiceCondition();
  void loadCheckMVoiceCondition();
  std::vector<MVoiceCondition*> getMVoiceConditionListAll();
  void clearMVoiceCondition();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MVoice> m_mVoice;
  MasterTable<MVoiceCondition> m_mVoiceCondition;
};

}  // namespace Data
