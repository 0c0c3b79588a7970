// @file Holder of the master tables shared by the time-limited events.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MFever.h"
#include "data/master/event/MEventCharacter.h"
#include "data/master/event/MEventStory.h"
#include "data/master/event/MEventItem.h"
#include "data/master/event/MEventAreaDetail.h"
#include "data/master/event/MEventArea.h"
#include "data/master/event/MEventGrade.h"

namespace Data {

// Events, fever periods, event characters, stories, items, areas, area details and grades.
class MEventData {
 public:
  MEventData() = default;
  virtual ~MEventData() = default;
  MEventData(const MEventData&) = delete;
  MEventData& operator=(const MEventData&) = delete;

  void loadMEvent() { m_mEvent.load(); }
  void loadCheckMEvent() { m_mEvent.loadCheck(); }
  std::vector<MEvent*> getMEventListAll() { return m_mEvent.listAll(); }
  void setMEvent(const MEvent& row) { m_mEvent.set(row); }
  void clearMEvent() { m_mEvent.clear(); }

  void loadMFever() { m_mFever.load(); }
  void loadCheckMFever() { m_mFever.loadCheck(); }
  std::vector<MFever*> getMFeverListAll() { return m_mFever.listAll(); }
  void setMFever(const MFever& row) { m_mFever.set(row); }
  void clearMFever() { m_mFever.clear(); }

  void loadMEventCharacter() { m_mEventCharacter.load(); }
  void loadCheckMEventCharacter() { m_mEventCharacter.loadCheck(); }
  std::vector<MEventCharacter*> getMEventCharacterListAll() { return m_mEventCharacter.listAll(); }
  void setMEventCharacter(const MEventCharacter& row) { m_mEventCharacter.set(row); }
  void clearMEventCharacter() { m_mEventCharacter.clear(); }

  void loadMEventStory() { m_mEventStory.load(); }
  void loadCheckMEventStory() { m_mEventStory.loadCheck(); }
  std::vector<MEventStory*> getMEventStoryListAll() { return m_mEventStory.listAll(); }
  void setMEventStory(const MEventStory& row) { m_mEventStory.set(row); }
  void clearMEventStory() { m_mEventStory.clear(); }

  void loadMEventItem() { m_mEventItem.load(); }
  void loadCheckMEventItem() { m_mEventItem.loadCheck(); }
  std::vector<MEventItem*> getMEventItemListAll() { return m_mEventItem.listAll(); }
  void setMEventItem(const MEventItem& row) { m_mEventItem.set(row); }
  void clearMEventItem() { m_mEventItem.clear(); }

  void loadMEventAreaDetail() { m_mEventAreaDetail.load(); }
  void loadCheckMEventAreaDetail() { m_mEventAreaDetail.loadCheck(); }
  std::vector<MEventAreaDetail*> getMEventAreaDetailListAll() { return m_mEventAreaDetail.listAll(); }
  void setMEventAreaDetail(const MEventAreaDetail& row) { m_mEventAreaDetail.set(row); }
  void clearMEventAreaDetail() { m_mEventAreaDetail.clear(); }

  void loadMEventArea() { m_mEventArea.load(); }
  void loadCheckMEventArea() { m_mEventArea.loadCheck(); }
  std::vector<MEventArea*> getMEventAreaListAll() { return m_mEventArea.listAll(); }
  void setMEventArea(const MEventArea& row) { m_mEventArea.set(row); }
  void clearMEventArea() { m_mEventArea.clear(); }

  void loadMEventGrade() { m_mEventGrade.load(); }
  void loadCheckMEventGrade() { m_mEventGrade.loadCheck(); }
  std::vector<MEventGrade*> getMEventGradeListAll() { return m_mEventGrade.listAll(); }
  void setMEventGrade(const MEventGrade& row) { m_mEventGrade.set(row); }
  void clearMEventGrade() { m_mEventGrade.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MEvent> m_mEvent;
  MasterTable<MFever> m_mFever;
  MasterTable<MEventCharacter> m_mEventCharacter;
  MasterTable<MEventStory> m_mEventStory;
  MasterTable<MEventItem> m_mEventItem;
  MasterTable<MEventAreaDetail> m_mEventAreaDetail;
  MasterTable<MEventArea> m_mEventArea;
  MasterTable<MEventGrade> m_mEventGrade;
};

}  // namespace Data
