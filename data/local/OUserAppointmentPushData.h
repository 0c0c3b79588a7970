// @file The local notifications scheduled for accepted appointments on the school map, one per chat.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserAppointmentPush.h"
#include "data/local/OtherTables.h"

namespace Data {

// Rows whose firing time the game clock has reached are deleted from the file at every load.
class OUserAppointmentPushData {
 public:
  OUserAppointmentPushData() = default;
  virtual ~OUserAppointmentPushData() = default;
  OUserAppointmentPushData(const OUserAppointmentPushData&) = delete;
  OUserAppointmentPushData& operator=(const OUserAppointmentPushData&) = delete;

  // Reads the table, then drops the rows that have fired.
  void loadData();
  void clearData() { m_push.clear(); }
  bool checkTable() { return m_push.create(); }

  std::vector<OUserAppointmentPush*> getOUserAppointmentPushListAll() { return m_push.pointers(); }
  // Copies the chat's row into `out`; false (and `out` untouched) when there is none.
  bool getAppointmentPush(int chatId, OUserAppointmentPush* out) const;
  // Replaces the chat's row (or appends one) and writes it through; false when the write failed.
  bool addAppointmentPush(const OUserAppointmentPush& row);
  // Deletes the chat's row from the file and from the list.
  bool removeAppointmentPush(int chatId);
  // Deletes the rows that have fired; when any went, reads the table again.
  void removeExpirationData();

 private:
  void readTable();

  DeviceTable<OUserAppointmentPush> m_push { OtherTables::kUserAppointmentPush, NumberText::Signed };
};

}  // namespace Data
