// @file Holder of the master tables shared by the time-limited events.
#include "data/master/event/MEventData.h"

namespace Data {

MEventData::MEventData() = default;
MEventData::~MEventData() = default;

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

void MEventData::loadMEvent() { m_mEvent.load(); }
void MEventData::loadCheckMEvent() { m_mEvent.loadCheck(); }
std::vector<MEvent*> MEventData::getMEventListAll() { return m_mEvent.listAll(); }
void MEventData::setMEvent(const MEvent& row) { m_mEvent.set(row); }
void MEventData::clearMEvent() { m_mEvent.clear(); }
void MEventData::loadMFever() { m_mFever.load(); }
void MEventData::loadCheckMFever() { m_mFever.loadCheck(); }
std::vector<MFever*> MEventData::getMFeverListAll() { return m_mFever.listAll(); }
void MEventData::setMFever(const MFever& row) { m_mFever.set(row); }
void MEventData::clearMFever() { m_mFever.clear(); }
void MEventData::loadMEventCharacter() { m_mEventCharacter.load(); }
void MEventData::loadCheckMEventCharacter() { m_mEventCharacter.loadCheck(); }
std::vector<MEventCharacter*> MEventData::getMEventCharacterListAll() { return m_mEventCharacter.listAll(); }
void MEventData::setMEventCharacter(const MEventCharacter& row) { m_mEventCharacter.set(row); }
void MEventData::clearMEventCharacter() { m_mEventCharacter.clear(); }
void MEventData::loadMEventStory() { m_mEventStory.load(); }
void MEventData::loadCheckMEventStory() { m_mEventStory.loadCheck(); }
std::vector<MEventStory*> MEventData::getMEventStoryListAll() { return m_mEventStory.listAll(); }
void MEventData::setMEventStory(const MEventStory& row) { m_mEventStory.set(row); }
void MEventData::clearMEventStory() { m_mEventStory.clear(); }
void MEventData::loadMEventItem() { m_mEventItem.load(); }
void MEventData::loadCheckMEventItem() { m_mEventItem.loadCheck(); }
std::vector<MEventItem*> MEventData::getMEventItemListAll() { return m_mEventItem.listAll(); }
void MEventData::setMEventItem(const MEventItem& row) { m_mEventItem.set(row); }
void MEventData::clearMEventItem() { m_mEventItem.clear(); }
void MEventData::loadMEventAreaDetail() { m_mEventAreaDetail.load(); }
void MEventData::loadCheckMEventAreaDetail() { m_mEventAreaDetail.loadCheck(); }
std::vector<MEventAreaDetail*> MEventData::getMEventAreaDetailListAll() { return m_mEventAreaDetail.listAll(); }
void MEventData::setMEventAreaDetail(const MEventAreaDetail& row) { m_mEventAreaDetail.set(row); }
void MEventData::clearMEventAreaDetail() { m_mEventAreaDetail.clear(); }
void MEventData::loadMEventArea() { m_mEventArea.load(); }
void MEventData::loadCheckMEventArea() { m_mEventArea.loadCheck(); }
std::vector<MEventArea*> MEventData::getMEventAreaListAll() { return m_mEventArea.listAll(); }
void MEventData::setMEventArea(const MEventArea& row) { m_mEventArea.set(row); }
void MEventData::clearMEventArea() { m_mEventArea.clear(); }
void MEventData::loadMEventGrade() { m_mEventGrade.load(); }
void MEventData::loadCheckMEventGrade() { m_mEventGrade.loadCheck(); }
std::vector<MEventGrade*> MEventData::getMEventGradeListAll() { return m_mEventGrade.listAll(); }
void MEventData::setMEventGrade(const MEventGrade& row) { m_mEventGrade.set(row); }
void MEventData::clearMEventGrade() { m_mEventGrade.clear(); }

}  // namespace Data
