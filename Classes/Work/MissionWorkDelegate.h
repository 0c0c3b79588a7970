// @file What the owner of a mission work hears when a mission answer has been applied.
#pragma once

#include "Classes/Work/SchoolMapRecords.h"

namespace Work {

class MissionWorkDelegate {
 public:
  virtual ~MissionWorkDelegate() = default;
  virtual void callbackMissionStatus(Work::Mission /*mission*/) {}
  virtual void callbackCharaMissionStatus() {}
  virtual void callbackMissionAccept() {}
  virtual void callbackMissionClear() {}
};

}  // namespace Work
