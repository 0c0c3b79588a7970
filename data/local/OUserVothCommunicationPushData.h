// @file The scheduled notifications of mini characters' communication ends on this device, one per mini character.
#pragma once

#include <vector>

#include "data/local/OUserVothCommunicationPush.h"

namespace Data {

// The rows of user_voth_communication_push, held by value in the order read or added. Every
// change is written through at once; a failed statement is logged by OtherDB and answers
// false, and memory keeps the change. A record whose moment has come is dropped at the next load.
class OUserVothCommunicationPushData {
 public:
  OUserVothCommunicationPushData() = default;
  virtual ~OUserVothCommunicationPushData() = default;
  OUserVothCommunicationPushData(const OUserVothCommunicationPushData&) = delete;
  OUserVothCommunicationPushData& operator=(const OUserVothCommunicationPushData&) = delete;

  void checkTable();
  // Empties the list, creates the table when missing, reads it and drops the records due by now.
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  // Appends every row of the table to the list.
  void loadUserVothCommunicationPush();
  const std::vector<OUserVothCommunicationPush>& getVothCommunicationPushListAll() const { return m_rows; }
  // Copies the record of the mini character into `out`; false (and `out` untouched) when none.
  bool getVothCommunicationPush(int minivothCharacterId, OUserVothCommunicationPush* out) const;
  // Replaces the mini character's record (or appends one) and writes it through by the character.
  bool addVothCommunicationPush(const OUserVothCommunicationPush& row);
  // Deletes the mini character's rows from the table and its record from the list.
  bool removeVothCommunicationPush(int minivothCharacterId);
  // Deletes every record whose moment has come (the game time has reached end_datetime) from the
  // table and from the list, in one pass; a record whose delete fails stays in the table and goes
  // again at the next load. False when a delete failed.
  bool removeExpirationData();

 private:
  static bool deleteRows(int minivothCharacterId);

  bool m_loaded { false };
  std::vector<OUserVothCommunicationPush> m_rows;
};

}  // namespace Data
