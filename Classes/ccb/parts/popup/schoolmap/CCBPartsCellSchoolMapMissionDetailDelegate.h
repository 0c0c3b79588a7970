// @file What a school-map mission detail cell reports when the player taps it.
#pragma once

class CCBPartsCellSchoolMapMissionDetail;
struct SchoolMapMissionData;

class CCBPartsCellSchoolMapMissionDetailDelegate {
 public:
  virtual ~CCBPartsCellSchoolMapMissionDetailDelegate() = default;
  virtual void pressedMissionDetail(const SchoolMapMissionData* /*mission*/, CCBPartsCellSchoolMapMissionDetail* /*cell*/) {}
};
