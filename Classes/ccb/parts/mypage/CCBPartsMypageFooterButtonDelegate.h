// @file The listener of the home mission buttons: told which mission state was tapped.
#pragma once

#include "Classes/Work/SchoolMapRecords.h"

class CCBPartsMypageFooterButtonDelegate {
 public:
  virtual ~CCBPartsMypageFooterButtonDelegate() = default;
  // `kind` 0 to 2 is the main mission's status, 3 the missions-complete button (empty mission).
  virtual void pressedMissionButton(int kind, const Work::Mission& mission) = 0;
};
