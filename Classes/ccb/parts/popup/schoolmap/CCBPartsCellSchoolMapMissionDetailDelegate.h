// @file What a school-map mission cell reports when the player asks for a mission's details.
#pragma once

struct SchoolMapMissionData;

class CCBPartsCellSchoolMapMissionDetailDelegate {
 public:
  virtual ~CCBPartsCellSchoolMapMissionDetailDelegate() = default;
  virtual void pressedMissionDetail(const SchoolMapMissionData* /*mission*/) {}
};
