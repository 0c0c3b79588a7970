// @file Holder of the master tables shared by the time-limited events.
#include "data/master/event/MEventData.h"

namespace Data {

void MEventData::clearMasterData() {
  m_mEvent.clear();
  m_mFever.clear();
  m_mEventCharacter.clear();
  m_mEventStory.clear();
  m_mEventItem.clear();
  m_mEventAreaDetail.clear();
  m_mEventArea.clear();
  m_mEventGrade.clear();
}

void MEventData::loadMasterData() {
  clearMasterData();
  m_mEvent.load();
  m_mFever.load();
  m_mEventCharacter.load();
  m_mEventStory.load();
  m_mEventItem.load();
  m_mEventAreaDetail.load();
  m_mEventArea.load();
  m_mEventGrade.load();
}

}  // namespace Data
