// @file Decoders of the school-map, mission and stamp-card records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Routes school-map, mission and stamp-card dictionaries into their typed records, with readRecord
// doing the work in all of the methods. The bodies differ only in the type of out, which picks the
// reading at compile time; no argument is tested and no result is returned at this level. Some
// names end in CCDicionary, and that spelling is part of the interface, so declaration, definition
// and callers have to change together.
void WorkParameter::getSchoolStatusParamFromCCDictionary(CCDictionary* source, SchoolStatusParam* out) {
  readRecord(source, out);
}

void WorkParameter::getMapAppointmentAcceptParamFromCCDictionary(CCDictionary* source, MapAppointmentAcceptParam* out) {
  readRecord(source, out);
}

void WorkParameter::getMapAppointmentClearParamFromCCDictionary(CCDictionary* source, MapAppointmentClearParam* out) {
  readRecord(source, out);
}

// Easily confused with getMapChatParamFromCCDicionary below, whose name differs by a single
// letter: that one fills a MapChat, this one a MapChatParam.
void WorkParameter::getMapChatParamFromCCDictionary(CCDictionary* source, MapChatParam* out) {
  readRecord(source, out);
}

void WorkParameter::getMissionFromCCDictionary(CCDictionary* source, Mission* out) { readRecord(source, out); }

void WorkParameter::getSchoolClearParamFromCCDictionary(CCDictionary* source, SchoolClearParam* out) {
  readRecord(source, out);
}

void WorkParameter::getStampCardFromCCDictionary(CCDictionary* source, StampCard* out) { readRecord(source, out); }

void WorkParameter::getPlaceInfoParamFromCCDicionary(CCDictionary* source, PlaceInfo* out) { readRecord(source, out); }

// The target is a MapChat although the name says MapChatParam; the parameter type, not the name,
// decides what is decoded.
void WorkParameter::getMapChatParamFromCCDicionary(CCDictionary* source, MapChat* out) { readRecord(source, out); }

void WorkParameter::getAppointmentRewardFromCCDicionary(CCDictionary* source, AppointmentReward* out) {
  readRecord(source, out);
}

void WorkParameter::getSchoolMapRewardFromCCDictionary(CCDictionary* source, SchoolMapReward* out) {
  readRecord(source, out);
}

// Fills a MapAppointment; MapAppointmentAcceptParam and MapAppointmentClearParam are separate
// types with their own decoders above.
void WorkParameter::getMapAppointmentParamFromCCDicionary(CCDictionary* source, MapAppointment* out) {
  readRecord(source, out);
}

void WorkParameter::getAppointmentMoneyFromCCDictionary(CCDictionary* source, AppointmentMoney* out) {
  readRecord(source, out);
}

void WorkParameter::getMissionProgressFromCCDictionary(CCDictionary* source, MissionProgress* out) {
  readRecord(source, out);
}

void WorkParameter::getNewArrivalsFromCCDictionary(CCDictionary* source, NewArrivals* out) { readRecord(source, out); }

void WorkParameter::getStampcardSelectFromCCDictionary(CCDictionary* source, StampcardSelect* out) {
  readRecord(source, out);
}

}  // namespace Work
