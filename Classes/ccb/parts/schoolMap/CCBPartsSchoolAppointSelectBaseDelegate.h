// @file What the appointment time choice tells its chat.
#pragma once

class CCBPartsSchoolAppointSelectBaseDelegate {
 public:
  virtual ~CCBPartsSchoolAppointSelectBaseDelegate() = default;
  // The appointment time id of the chosen row.
  virtual void pressedSelectedAppointmentTimeId(int /*appointmentTimeId*/) {}
  // A timeline of the choice has ended.
  virtual void appointSelectAnimationEnded(const char* /*name*/) {}
};
