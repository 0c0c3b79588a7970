// @file The listener of the home daily mission button.
#pragma once

#include "Classes/Work/SchoolMapRecords.h"

class CCBPartsMypageDailyMissionButtonDelegate {
 public:
  virtual ~CCBPartsMypageDailyMissionButtonDelegate() = default;
  // `kind` is the mission's status 0 to 2, or 3 for no mission.
  virtual void pressedDailyMissionButton(int kind, const Work::Mission& mission) = 0;
};
