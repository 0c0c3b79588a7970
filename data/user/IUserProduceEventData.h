// @file Table set of the player's produce-event rows: standing per event and progress per student.
#pragma once

#include <vector>

#include "data/user/IUserProduce.h"
#include "data/user/IUserProduceQuest.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use. No erase.
class IUserProduceEventData {
 public:
  IUserProduceEventData() = default;
  virtual ~IUserProduceEventData() = default;
  IUserProduceEventData(const IUserProduceEventData&) = delete;
  IUserProduceEventData& operator=(const IUserProduceEventData&) = delete;

  // Clears, then reads IUserProduce and then IUserProduceQuest.
  void loadUserData();
  void clearUserData();

  void loadIUserProduce() { m_iUserProduce.load(); }
  void loadCheckIUserProduce() { m_iUserProduce.loadCheck(); }
  std::vector<IUserProduce*> getIUserProduceListAll() { return m_iUserProduce.listAll(); }
  // Replaces the row of the same user and event whole, or appends.
  void setIUserProduce(const IUserProduce& row) { m_iUserProduce.set(row); }
  void clearIUserProduce() { m_iUserProduce.clear(); }

  void loadIUserProduceQuest() { m_iUserProduceQuest.load(); }
  void loadCheckIUserProduceQuest() { m_iUserProduceQuest.loadCheck(); }
  std::vector<IUserProduceQuest*> getIUserProduceQuestListAll() { return m_iUserProduceQuest.listAll(); }
  // Replaces the row of the same user, event and quest whole, or appends.
  void setIUserProduceQuest(const IUserProduceQuest& row) { m_iUserProduceQuest.set(row); }
  void clearIUserProduceQuest() { m_iUserProduceQuest.clear(); }

 private:
  UserTable<IUserProduce> m_iUserProduce;
  UserTable<IUserProduceQuest> m_iUserProduceQuest;
};

}  // namespace Data
