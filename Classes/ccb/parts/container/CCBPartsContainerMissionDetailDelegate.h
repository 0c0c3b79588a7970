// @file What the mission detail panel tells its owner: its "again" button was pressed.
#pragma once

#include "Classes/Work/SchoolMapRecords.h"

class CCBPartsContainerMissionDetailDelegate {
 public:
  virtual ~CCBPartsContainerMissionDetailDelegate() = default;
  virtual void pressedAgain(Work::Mission mission, int detailType) = 0;
};
