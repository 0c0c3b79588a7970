// @file Table set of the player's mission progress: character, main, event and daily missions and their conditions.
#pragma once

#include <vector>

#include "data/user/IUserCharacterMission.h"
#include "data/user/IUserCharacterMissionDetail.h"
#include "data/user/IUserDailyMission.h"
#include "data/user/IUserDailyMissionDetail.h"
#include "data/user/IUserEventMission.h"
#include "data/user/IUserEventMissionDetail.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMainMissionDetail.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use and again while it is empty; the sets read the table first,
// then replace the whole row of the same key or append. No erase.
class IUserSchoolData {
 public:
  // Has to be spelled out because the declared copy constructor below suppresses the implicit
  // default one. Constructing the set reads nothing; the tables start out empty.
  IUserSchoolData() = default;
  // Virtual, so a derived set can be deleted through a pointer to this class. The tables are
  // released by their own destructors, with no clearing step here.
  virtual ~IUserSchoolData() = default;
  // Deleting the copies also leaves the class without implicit moves, so share one instance by
  // reference or pointer.
  IUserSchoolData(const IUserSchoolData&) = delete;
  IUserSchoolData& operator=(const IUserSchoolData&) = delete;

  // Clears, then reads the eight tables in field order (character missions first, event mission
  // details last).
  void loadUserData();
  // Empties the eight tables in the order in which loadUserData reads them. A later getter or set
  // finds its table empty and reads it again, so clearing does not keep a table empty.
  void clearUserData();

  // loadUserData calls this straight after clearing, so on that path the table starts without
  // rows.
  void loadIUserCharacterMission() { m_iUserCharacterMission.load(); }
  void loadCheckIUserCharacterMission() { m_iUserCharacterMission.loadCheck(); }
  // The vector belongs to the caller, but the row pointers in it do not: do not delete them, and
  // fetch the list again after a clear or reload.
  std::vector<IUserCharacterMission*> getIUserCharacterMissionListAll() { return m_iUserCharacterMission.listAll(); }
  // Fill in the whole row before passing it: a field left at its default overwrites the cached
  // value too.
  void setIUserCharacterMission(const IUserCharacterMission& row) { m_iUserCharacterMission.set(row); }
  void clearIUserCharacterMission() { m_iUserCharacterMission.clear(); }

  void loadIUserMainMission() { m_iUserMainMission.load(); }
  void loadCheckIUserMainMission() { m_iUserMainMission.loadCheck(); }
  std::vector<IUserMainMission*> getIUserMainMissionListAll() { return m_iUserMainMission.listAll(); }
  void setIUserMainMission(const IUserMainMission& row) { m_iUserMainMission.set(row); }
  void clearIUserMainMission() { m_iUserMainMission.clear(); }

  void loadIUserMainMissionDetail() { m_iUserMainMissionDetail.load(); }
  void loadCheckIUserMainMissionDetail() { m_iUserMainMissionDetail.loadCheck(); }
  std::vector<IUserMainMissionDetail*> getIUserMainMissionDetailListAll() { return m_iUserMainMissionDetail.listAll(); }
  void setIUserMainMissionDetail(const IUserMainMissionDetail& row) { m_iUserMainMissionDetail.set(row); }
  // Leaves the main missions themselves cached. Missions and their details are separate tables, so
  // clear both when the two must stay in step.
  void clearIUserMainMissionDetail() { m_iUserMainMissionDetail.clear(); }

  void loadIUserEventMission() { m_iUserEventMission.load(); }
  void loadCheckIUserEventMission() { m_iUserEventMission.loadCheck(); }
  // For a player without event missions the table stays empty, so three calls in a row mean three
  // reads; with one row cached, the later calls reuse it.
  std::vector<IUserEventMission*> getIUserEventMissionListAll() { return m_iUserEventMission.listAll(); }
  void setIUserEventMission(const IUserEventMission& row) { m_iUserEventMission.set(row); }
  void clearIUserEventMission() { m_iUserEventMission.clear(); }

  void loadIUserCharacterMissionDetail() { m_iUserCharacterMissionDetail.load(); }
  void loadCheckIUserCharacterMissionDetail() { m_iUserCharacterMissionDetail.loadCheck(); }
  std::vector<IUserCharacterMissionDetail*> getIUserCharacterMissionDetailListAll() {
    return m_iUserCharacterMissionDetail.listAll();
  }
  // Does not touch the mission row these details belong to; update that through
  // setIUserCharacterMission.
  void setIUserCharacterMissionDetail(const IUserCharacterMissionDetail& row) {
    m_iUserCharacterMissionDetail.set(row);
  }
  void clearIUserCharacterMissionDetail() { m_iUserCharacterMissionDetail.clear(); }

  void loadIUserDailyMission() { m_iUserDailyMission.load(); }
  void loadCheckIUserDailyMission() { m_iUserDailyMission.loadCheck(); }
  std::vector<IUserDailyMission*> getIUserDailyMissionListAll() { return m_iUserDailyMission.listAll(); }
  void setIUserDailyMission(const IUserDailyMission& row) { m_iUserDailyMission.set(row); }
  // Drops the daily missions but not their details, which have their own clear.
  void clearIUserDailyMission() { m_iUserDailyMission.clear(); }

  void loadIUserDailyMissionDetail() { m_iUserDailyMissionDetail.load(); }
  void loadCheckIUserDailyMissionDetail() { m_iUserDailyMissionDetail.loadCheck(); }
  std::vector<IUserDailyMissionDetail*> getIUserDailyMissionDetailListAll() {
    return m_iUserDailyMissionDetail.listAll();
  }
  void setIUserDailyMissionDetail(const IUserDailyMissionDetail& row) { m_iUserDailyMissionDetail.set(row); }
  void clearIUserDailyMissionDetail() { m_iUserDailyMissionDetail.clear(); }

  void loadIUserEventMissionDetail() { m_iUserEventMissionDetail.load(); }
  void loadCheckIUserEventMissionDetail() { m_iUserEventMissionDetail.loadCheck(); }
  std::vector<IUserEventMissionDetail*> getIUserEventMissionDetailListAll() {
    return m_iUserEventMissionDetail.listAll();
  }
  void setIUserEventMissionDetail(const IUserEventMissionDetail& row) { m_iUserEventMissionDetail.set(row); }
  void clearIUserEventMissionDetail() { m_iUserEventMissionDetail.clear(); }

 private:
  // A new table needs a field here plus its load and clear calls in loadUserData and
  // clearUserData; without the clear call, old rows would survive a full reload.
  UserTable<IUserCharacterMission> m_iUserCharacterMission;
  UserTable<IUserMainMission> m_iUserMainMission;
  UserTable<IUserMainMissionDetail> m_iUserMainMissionDetail;
  UserTable<IUserEventMission> m_iUserEventMission;
  UserTable<IUserCharacterMissionDetail> m_iUserCharacterMissionDetail;
  UserTable<IUserDailyMission> m_iUserDailyMission;
  UserTable<IUserDailyMissionDetail> m_iUserDailyMissionDetail;
  UserTable<IUserEventMissionDetail> m_iUserEventMissionDetail;
};

}  // namespace Data
