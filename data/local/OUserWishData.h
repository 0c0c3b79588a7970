// @file The treasure boxes of a wish event's hunt that the player has opened on this device.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserWishTreasureOpen.h"
#include "data/local/OtherTables.h"

namespace Data {

// A save writes the file only: a saved box shows in the reads once the list is next read, that is
// while it is empty or after `deleteAllTresureOpenData`.
class OUserWishData {
 public:
  OUserWishData() = default;
  virtual ~OUserWishData() = default;
  OUserWishData(const OUserWishData&) = delete;
  OUserWishData& operator=(const OUserWishData&) = delete;

  void loadData();
  void clearData() { m_opened.clear(); }
  bool checkTable() { return m_opened.create(); }
  bool isLoaded() const { return m_opened.isRead(); }

  void loadOUserWishTreasureOpen() { m_opened.load(); }
  // Copies of the event's boxes (or of all), in table order, after the load check.
  std::vector<OUserWishTreasureOpen> getOUserWishTreasureList(int eventId);
  std::vector<OUserWishTreasureOpen> getOUserWishTreasureListAll();
  // Writes the box by event and position (update or insert); memory is not touched.
  bool saveOUserWishTreasureOpen(const OUserWishTreasureOpen& row) { return m_opened.save(row); }
  // Empties the table in the file and the list.
  bool deleteAllTresureOpenData() { return m_opened.deleteAll(); }

 private:
  DeviceTable<OUserWishTreasureOpen> m_opened { OtherTables::kOUserWishTreasureOpen, NumberText::Signed };
};

}  // namespace Data
