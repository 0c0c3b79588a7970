// @file What a student of a place tells the place screen.
#pragma once

#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/core/GameDataRecords.h"

class CCBPartsSchoolMapPlaceCharacter;

class CCBPartsSchoolMapPlaceCharacterDelegate {
 public:
  virtual ~CCBPartsSchoolMapPlaceCharacterDelegate() = default;
  // The student's figure download ended.
  virtual void endDLCharacter(bool /*success*/) {}
  // A chat begins; `result` is the chat answer for a chat with a chip, else null.
  virtual void startChat(Data::SchoolMapCharacterData /*student*/, CCBPartsSchoolMapPlaceCharacter* /*part*/,
                         Work::MapChatParam* /*result*/) {}
  virtual void startAppointmentBefore(Data::SchoolMapCharacterData /*student*/, CCBPartsSchoolMapPlaceCharacter* /*part*/) {}
  // A due appointment was kept: its rewards and the appointments held before.
  virtual void startAppointmentAfter(Data::SchoolMapCharacterData /*student*/, CCBPartsSchoolMapPlaceCharacter* /*part*/,
                                     std::vector<Work::SchoolMapReward> /*rewards*/,
                                     std::vector<Work::MapAppointment> /*appointments*/) {}
};
