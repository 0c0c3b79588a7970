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
  MEventData();
  virtual ~MEventData();
  MEventData(const MEventData&) = delete;
  MEventData& operator=(const MEventData&) = delete;

  void loadMEvent();
  void loadCheckMEvent();
  std::vector<MEvent*> getMEventListAll();
  void setMEvent(const MEvent& row);
  void clearMEvent();

  void loadMFever();
  void loadCheckMFever();
  std::vector<MFever*> getMFeverListAll();
  void setMFever(const MFever& row);
  void clearMFever();

  void loadMEventCharacter();
  void loadCheckMEventCharacter();
  std::vector<MEventCharacter*> getMEventCharacterListAll();
  void setMEventCharacter(const MEventCharacter& row);
  void clearMEventCharacter();

  void loadMEventStory();
  void loadCheckMEventStory();
  std::vector<MEventStory*> getMEventStoryListAll();
  void setMEventStory(const MEventStory& row);
  void clearMEventStory();

  void loadMEventItem();
  void loadCheckMEventItem();
  std::vector<MEventItem*> getMEventItemListAll();
  void setMEventItem(const MEventItem& row);
  void clearMEventItem();

  void loadMEventAreaDetail();
  void loadCheckMEventAreaDetail();
  std::vector<MEventAreaDetail*> getMEventAreaDetailListAll();
  void setMEventAreaDetail(const MEventAreaDetail& row);
  void clearMEventAreaDetail();

  void loadMEventArea();
  void loadCheckMEventArea();
  std::vector<MEventArea*> getMEventAreaListAll();
  void setMEventArea(const MEventArea& row);
  void clearMEventArea();

  void loadMEventGrade();
  void loadCheckMEventGrade();
  std::vector<MEventGrade*> getMEventGradeListAll();
  void setMEventGrade(const MEventGrade& row);
  void clearMEventGrade();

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
