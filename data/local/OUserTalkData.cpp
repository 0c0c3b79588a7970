// @file The device's own copy of the player's talks and the display cache of each talk room's latest messages.
#include "data/local/OUserTalkData.h"

#include <algorithm>

#include "data/user/IUserTalkData.h"

namespace Data {

bool sortTalkIdOUserTalk(const IUserTalk* first, const IUserTalk* second) { return sortTalkIdIUserTalk(first, second); }

bool sortTalkIdOUserTalkCache(const OUserTalkCache* first, const OUserTalkCache* second) {
  return static_cast<unsigned int>(first->talkId) < static_cast<unsigned int>(second->talkId);
}

void OUserTalkData::checkTable() {
  m_cache.create();
  m_talks.create();
}

void OUserTalkData::loadData() {
  clearData();
  checkTable();
  loadOUserTalkCache();
  loadOUserTalk();
  m_loaded = true;
}

void OUserTalkData::clearData() {
  m_cache.clear();
  m_talks.clear();
  m_loaded = false;
}

std::vector<IUserTalk*> OUserTalkData::getOUserTalkListWithRoomId(int talkRoomId) const {
  return talksOfRoom(m_talks.pointers(), talkRoomId);
}

std::vector<OUserTalkCache*> OUserTalkData::getOUserTalkCacheListWithRoomId(int talkRoomId) const {
  std::vector<OUserTalkCache*> room;
  for (OUserTalkCache* entry : m_cache.pointers()) {
    if (entry->talkRoomId == talkRoomId) room.push_back(entry);
  }
  std::stable_sort(room.begin(), room.end(), sortTalkIdOUserTalkCache);
  return room;
}

bool OUserTalkData::setOUserTalk(const IUserTalk& talk, bool save) {
  m_talks.put(talk);
  return !save || saveOUserTalk(talk);
}

bool OUserTalkData::setOUserTalkCache(const OUserTalkCache& entry, bool save) {
  m_cache.put(entry);
  return !save || saveOUserTalkCache(entry);
}

bool OUserTalkData::deleteOUserTalkCacheData(const OUserTalkCache& entry, bool deleteRow) {
  if (deleteRow) return m_cache.erase(entry);
  return m_cache.forget(entry);
}

bool OUserTalkData::deleteOUserTalkCacheDataList(const std::vector<OUserTalkCache>& entries) {
  for (const OUserTalkCache& entry : entries) m_cache.forget(entry);
  return m_cache.deleteList(entries);
}

bool OUserTalkData::deleteAllRecordData() {
  const bool cacheEmptied = m_cache.deleteAll();
  const bool talksEmptied = m_talks.deleteAll();
  clearData();
  return cacheEmptied && talksEmptied;
}

}  // namespace Data
