// @file Holder of the character voice lines and their play conditions.
#include "data/master/voice/MVoiceData.h"

namespace Data {

// Keeps voices and their conditions in two separate tables and passes each per-table call straight
// through. Only the full clear and the full load act on both, and neither links conditions to
// voices.
MVoiceData::MVoiceData() = default;
MVoiceData::~MVoiceData() = default;

void MVoiceData::clearMasterData() {
  m_mVoice.clear();
  m_mVoiceCondition.clear();
}

void MVoiceData::loadMasterData() {
  // Without this, a second call would append to the rows already held and list them twice.
  clearMasterData();
  m_mVoice.load();
  m_mVoiceCondition.load();
}

void MVoiceData::loadMVoice() { m_mVoice.load(); }
void MVoiceData::loadCheckMVoice() { m_mVoice.loadCheck(); }
std::vector<MVoice*> MVoiceData::getMVoiceListAll() { return m_mVoice.listAll(); }
void MVoiceData::clearMVoice() { m_mVoice.clear(); }
void MVoiceData::loadMVoiceCondition() { m_mVoiceCondition.load(); }
void MVoiceData::loadCheckMVoiceCondition() { m_mVoiceCondition.loadCheck(); }
std::vector<MVoiceCondition*> MVoiceData::getMVoiceConditionListAll() { return m_mVoiceCondition.listAll(); }
void MVoiceData::clearMVoiceCondition() { m_mVoiceCondition.clear(); }

}  // namespace Data
