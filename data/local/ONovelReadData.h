// @file The stories the player has read on this device.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserNovelRead.h"
#include "data/local/OtherTables.h"

namespace Data {

class ONovelReadData {
 public:
  ONovelReadData() = default;
  virtual ~ONovelReadData() = default;
  ONovelReadData(const ONovelReadData&) = delete;
  ONovelReadData& operator=(const ONovelReadData&) = delete;

  void checkTable() { m_novelRead.create(); }
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadOUserNovelRead() { m_novelRead.load(); }
  std::vector<OUserNovelRead*> getOUserNovelReadListAll() { return m_novelRead.listAll(); }

  bool isAlreadyNovel(int novelId);
  // Marks the story read (written through at once).
  bool insertAlreadyNovel(int novelId);

 private:
  bool m_loaded { false };
  DeviceTable<OUserNovelRead> m_novelRead { OtherTables::kOUserNovelRead, NumberText::Signed };
};

}  // namespace Data
