// @file Holder of the character voice lines and their play conditions.
#include "data/master/voice/MVoiceData.h"

namespace Data {

void MVoiceData::clearMasterData() {
  m_mVoice.clear();
  m_mVoiceCondition.clear();
}

void MVoiceData::loadMasterData() {
  clearMasterData();
  m_mVoice.load();
  m_mVoiceCondition.load();
}

}  // namespace Data
