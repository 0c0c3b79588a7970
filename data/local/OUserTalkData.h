// @file The device's own copy of the player's talks and the display cache of each talk room's latest messages.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserTalkCache.h"
#include "data/local/OUserTalkLayout.h"
#include "data/local/OtherTables.h"
#include "data/user/IUserTalk.h"

namespace Data {

// True when the first talk's (or entry's) id is smaller (compared unsigned).
bool sortTalkIdOUserTalk(const IUserTalk* first, const IUserTalk* second);
bool sortTalkIdOUserTalkCache(const OUserTalkCache* first, const OUserTalkCache* second);

// The device copy runs ahead of the server's: the player reads and answers talks here first.
// The sets change memory and, when asked to, write the row through; the list writes and the
// batch delete touch only the file or only memory, as each says.
class OUserTalkData {
 public:
  OUserTalkData() = default;
  virtual ~OUserTalkData() = default;
  OUserTalkData(const OUserTalkData&) = delete;
  OUserTalkData& operator=(const OUserTalkData&) = delete;

  // Creates both tables (the cache first) and reads them.
  void loadData();
  void clearData();
  void checkTable();
  bool isLoaded() const { return m_loaded; }

  void loadOUserTalkCache() { m_cache.load(); }
  void loadOUserTalk() { m_talks.load(); }
  // All rows; a table is read again first while it is unread or empty.
  std::vector<OUserTalkCache*> getOUserTalkCacheListAll() { return m_cache.listAll(); }
  std::vector<IUserTalk*> getOUserTalkListAll() { return m_talks.listAll(); }
  // The room's talks in talk-id order, as they stand (no reload).
  std::vector<IUserTalk*> getOUserTalkListWithRoomId(int talkRoomId) const;
  // The room's cache entries in talk-id order, as they stand (no reload).
  std::vector<OUserTalkCache*> getOUserTalkCacheListWithRoomId(int talkRoomId) const;

  // Upsert by key in memory; with `save` the row is then written through.
  bool setOUserTalk(const IUserTalk& talk, bool save);
  bool saveOUserTalk(const IUserTalk& talk) { return m_talks.save(talk); }
  // One multi-row replace in the file; memory is not touched.
  bool saveOUserTalkList(const std::vector<IUserTalk>& talks) { return m_talks.saveList(talks); }

  bool setOUserTalkCache(const OUserTalkCache& entry, bool save);
  bool saveOUserTalkCache(const OUserTalkCache& entry) { return m_cache.save(entry); }
  bool saveOUserTalkCacheList(const std::vector<OUserTalkCache>& entries) { return m_cache.saveList(entries); }
  // Removes the entry of the same room and talk from memory; with `deleteRow` also its row.
  bool deleteOUserTalkCacheData(const OUserTalkCache& entry, bool deleteRow);
  // Removes each entry from memory, then deletes all their rows in one statement.
  bool deleteOUserTalkCacheDataList(const std::vector<OUserTalkCache>& entries);
  // Empties both tables (the cache first) and memory.
  bool deleteAllRecordData();

 private:
  bool m_loaded { false };
  DeviceTable<OUserTalkCache> m_cache { OtherTables::kOUserTalkCache, NumberText::Signed };
  DeviceTable<IUserTalk, OUserTalkLayout> m_talks { OtherTables::kOUserTalk, NumberText::Signed };
};

}  // namespace Data
