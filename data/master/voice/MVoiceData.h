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
  MVoiceData() = default;
  virtual ~MVoiceData() = default;
  MVoiceData(const MVoiceData&) = delete;
  MVoiceData& operator=(const MVoiceData&) = delete;

  void loadMVoice() { m_mVoice.load(); }
  void loadCheckMVoice() { m_mVoice.loadCheck(); }
  std::vector<MVoice*> getMVoiceListAll() { return m_mVoice.listAll(); }
  void clearMVoice() { m_mVoice.clear(); }

  void loadMVoiceCondition() { m_mVoiceCondition.load(); }
  void loadCheckMVoiceCondition() { m_mVoiceCondition.loadCheck(); }
  std::vector<MVoiceCondition*> getMVoiceConditionListAll() { return m_mVoiceCondition.listAll(); }
  void clearMVoiceCondition() { m_mVoiceCondition.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MVoice> m_mVoice;
  MasterTable<MVoiceCondition> m_mVoiceCondition;
};

}  // namespace Data
