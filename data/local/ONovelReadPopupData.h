// @file The stories whose release popup the player has seen on this device.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserNovelReadPopup.h"
#include "data/local/OtherTables.h"

namespace Data {

class ONovelReadPopupData {
 public:
  ONovelReadPopupData() = default;
  virtual ~ONovelReadPopupData() = default;
  ONovelReadPopupData(const ONovelReadPopupData&) = delete;
  ONovelReadPopupData& operator=(const ONovelReadPopupData&) = delete;

  void checkTable() { m_novelReadPopup.create(); }
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadOUserNovelReadPopup() { m_novelReadPopup.load(); }
  std::vector<OUserNovelReadPopup*> getOUserNovelReadPopupListAll() { return m_novelReadPopup.listAll(); }

  bool isAlreadyNovelPopup(int novelId);
  // Marks the popup seen (written through at once).
  bool insertAlreadyNovelPopup(int novelId);

 private:
  bool m_loaded { false };
  DeviceTable<OUserNovelReadPopup> m_novelReadPopup { OtherTables::kOUserNovelReadPopup, NumberText::Signed };
};

}  // namespace Data
