// @file What a place chat tells the place screen that owns it.
#pragma once

class CCBPartsSchoolMapPlaceCharacter;

class CCBPartsSchoolMapPlaceChatDelegate {
 public:
  virtual ~CCBPartsSchoolMapPlaceChatDelegate() = default;
  // The chat has ended without a popup; the speaker goes back to its place.
  virtual void endChat(CCBPartsSchoolMapPlaceCharacter* /*speaker*/) {}
  // A meeting time was chosen for the speaker's invitation.
  virtual void selectedAppointmentTimeId(int /*chatId*/, int /*appointmentTimeId*/) {}
};
