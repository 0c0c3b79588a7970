// @file What a school-map condition cell reports when the player picks its clear condition.
#pragma once

struct SchoolMapMissionConditionData;

class CCBPartsCellSchoolMapMissionConditionDelegate {
 public:
  virtual ~CCBPartsCellSchoolMapMissionConditionDelegate() = default;
  virtual void pressedMissionCondition(const SchoolMapMissionConditionData* /*condition*/) {}
};
