// @file What a school-map condition cell reports when the player taps its clear condition.
#pragma once

class CCBPartsCellSchoolMapMissionCondition;
struct SchoolMapMissionConditionData;

class CCBPartsCellSchoolMapMissionConditionDelegate {
 public:
  virtual ~CCBPartsCellSchoolMapMissionConditionDelegate() = default;
  virtual void pressedMissionCondition(const SchoolMapMissionConditionData* /*condition*/,
                                       CCBPartsCellSchoolMapMissionCondition* /*cell*/) {}
};
