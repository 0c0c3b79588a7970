// @file The interface through which the school work tells its owner of answers and errors.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"

namespace Work {

// Every operation has an empty default, so an owner answers only what it asks for.
class SchoolWorkDelegate {
 public:
  virtual ~SchoolWorkDelegate() = default;

  // The status is stored in the hand-over record; the owner rebuilds the map when it needs it.
  virtual void callbackApiMapStatusParam() {}
  virtual void callbackApiMapChat(Work::MapChatParam /*param*/) {}
  virtual void callbackApiMapAppointmentAccept(Work::MapAppointmentAcceptParam /*param*/) {}
  // `oldAppointments`: the appointment list as it was before this answer.
  virtual void callbackApiMapAppointmentClear(Work::MapAppointmentClearParam /*param*/,
                                              std::vector<Work::MapAppointment> /*oldAppointments*/) {}
  virtual void callbackApiMapStatusError(int /*resultCode*/, std::string /*message*/) {}
};

}  // namespace Work
