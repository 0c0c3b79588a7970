// @file The cards (by evolution stage, with their branch-evolution forms) the player has seen on this device.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserCardRead.h"
#include "data/local/OtherTables.h"

namespace Data {

class OCardReadData {
 public:
  OCardReadData() = default;
  virtual ~OCardReadData() = default;
  OCardReadData(const OCardReadData&) = delete;
  OCardReadData& operator=(const OCardReadData&) = delete;

  void checkTable() { m_cardRead.create(); }
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadOUserCardRead() { m_cardRead.load(); }
  std::vector<OUserCardRead*> getOUserCardReadListAll() { return m_cardRead.listAll(); }
  // The mark of the card at that stage; null when it was never seen.
  OUserCardRead* getOUserCardRead(int cardId, int limitBreakCount);
  bool setOUserCardRead(const OUserCardRead& row) { return m_cardRead.set(row); }

  bool isAlreadyCard(int cardId, int limitBreakCount) { return getOUserCardRead(cardId, limitBreakCount) != nullptr; }
  // Marks the card at that stage seen, and every card kind of its branch-evolution group with it.
  bool insertAlreadyCard(int characterId, int cardId, int limitBreakCount);

 private:
  bool m_loaded { false };
  DeviceTable<OUserCardRead> m_cardRead { OtherTables::kOUserCardRead, NumberText::Signed };
};

}  // namespace Data
