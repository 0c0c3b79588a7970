// @file Table set of the server's copy of the player's talks and talk room groups, with the talks of each room in talk order.
#include "data/user/IUserTalkData.h"

#include <algorithm>

namespace Data {

bool sortTalkIdIUserTalk(const IUserTalk* first, const IUserTalk* second) {
  return static_cast<unsigned int>(first->talkId) < static_cast<unsigned int>(second->talkId);
}

std::vector<IUserTalk*> talksOfRoom(const std::vector<IUserTalk*>& talks, int talkRoomId) {
  std::vector<IUserTalk*> room;
  for (IUserTalk* talk : talks) {
    if (talk->talkRoomId == talkRoomId) room.push_back(talk);
  }
  std::stable_sort(room.begin(), room.end(), sortTalkIdIUserTalk);
  return room;
}

void IUserTalkData::loadUserData() {
  clearUserData();
  loadIUserTalk();
  loadIUserTalkRoomGroup();
}

void IUserTalkData::clearUserData() {
  clearIUserTalk();
  clearIUserTalkRoomGroup();
}

}  // namespace Data
