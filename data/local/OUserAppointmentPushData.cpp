// @file The local notifications scheduled for accepted appointments on the school map, one per chat.
#include "data/local/OUserAppointmentPushData.h"

#include "Classes/core/ZelvothTime.h"

namespace Data {

void OUserAppointmentPushData::readTable() {
  clearData();
  m_push.load();
}

void OUserAppointmentPushData::loadData() {
  clearData();
  checkTable();
  readTable();
  // Runs last because it checks the rows that readTable has just put in memory.
  removeExpirationData();
}

bool OUserAppointmentPushData::getAppointmentPush(int chatId, OUserAppointmentPush* out) const {
  if (!out) return false;
  // Looks only through the rows already in memory, so loadData has to come first.
  for (const OUserAppointmentPush* row : m_push.pointers()) {
    if (row->chat_id != chatId) continue;
    *out = *row;
    return true;
  }
  return false;
}

bool OUserAppointmentPushData::addAppointmentPush(const OUserAppointmentPush& row) {
  // The list is updated before the file is written, so the new row is in memory even when the save
  // answers false.
  m_push.put(row);
  return m_push.save(row);
}

bool OUserAppointmentPushData::removeAppointmentPush(int chatId) {
  // Only chat_id is filled in, because it is the sole key column of the table.
  OUserAppointmentPush key;
  key.chat_id = chatId;
  return m_push.erase(key);
}

void OUserAppointmentPushData::removeExpirationData() {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  // Holds copies, not pointers, because erase changes the list that the pointers lead into.
  std::vector<OUserAppointmentPush> fired;
  for (const OUserAppointmentPush* row : m_push.pointers()) {
    if (clock->beyondTime(row->end_datetime)) fired.push_back(*row);
  }
  if (fired.empty()) return;
  for (const OUserAppointmentPush& row : fired) m_push.erase(row);
  readTable();
}

}  // namespace Data
