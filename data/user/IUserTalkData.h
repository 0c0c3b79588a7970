// @file Table set of the server's copy of the player's talks and talk room groups, with the talks of each room in talk order.
#pragma once

#include <vector>

#include "data/user/IUserTalk.h"
#include "data/user/IUserTalkRoomGroup.h"
#include "data/user/UserTable.h"

namespace Data {

// True when the first talk's id is smaller (compared unsigned).
bool sortTalkIdIUserTalk(const IUserTalk* first, const IUserTalk* second);
// The talks of one room among `talks`, ordered by talk id.
std::vector<IUserTalk*> talksOfRoom(const std::vector<IUserTalk*>& talks, int talkRoomId);

// Each table is read on its first use and again while it is empty. A talk is keyed by player,
// room and talk id and overwritten whole; the talk set reads the table first, the room-group set
// does not. Memory only.
class IUserTalkData {
 public:
  IUserTalkData() = default;
  virtual ~IUserTalkData() = default;
  IUserTalkData(const IUserTalkData&) = delete;
  IUserTalkData& operator=(const IUserTalkData&) = delete;

  // Clears, then reads the talks and then the room groups.
  void loadUserData();
  void clearUserData();

  void loadIUserTalk() { m_iUserTalk.load(); }
  void loadCheckIUserTalk() { m_iUserTalk.loadCheck(); }
  std::vector<IUserTalk*> getIUserTalkListAll() { return m_iUserTalk.listAll(); }
  // The room's talks in talk-id order (the table is read first while it is empty).
  std::vector<IUserTalk*> getIUserTalkListWithRoomId(int talkRoomId) {
    return talksOfRoom(m_iUserTalk.listAll(), talkRoomId);
  }
  void setIUserTalk(const IUserTalk& row) { m_iUserTalk.set(row); }
  void clearIUserTalk() { m_iUserTalk.clear(); }

  void loadIUserTalkRoomGroup() { m_iUserTalkRoomGroup.load(); }
  void loadCheckIUserTalkRoomGroup() { m_iUserTalkRoomGroup.loadCheck(); }
  std::vector<IUserTalkRoomGroup*> getIUserTalkRoomGroupListAll() { return m_iUserTalkRoomGroup.listAll(); }
  void setIUserTalkRoomGroup(const IUserTalkRoomGroup& row) { m_iUserTalkRoomGroup.put(row); }
  void clearIUserTalkRoomGroup() { m_iUserTalkRoomGroup.clear(); }

 private:
  UserTable<IUserTalk> m_iUserTalk;
  UserTable<IUserTalkRoomGroup> m_iUserTalkRoomGroup;
};

}  // namespace Data
