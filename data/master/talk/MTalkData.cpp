// @file Holder of the messenger tables: rooms, room groups and members, talks, lines, release conditions and rewards, with the talk and line indexes.
#include "data/master/talk/MTalkData.h"

#include <algorithm>

namespace Data {

// Loads, stores and serves the messenger tables, passing most calls straight to a single
// MasterTable. Talks and lines take a longer path: their load and set go through fileRows or
// putRow, which keep the room index and the talk index in step with the tables. The index lists
// hold pointers to rows that the tables own, so either table must be filled and emptied together
// with its index. The lookups load their table first if it is empty, then copy one list out.
MTalkData::MTalkData() = default;
MTalkData::~MTalkData() = default;

namespace {

TalkIndexKey keyOf(const MTalkDetail& row) { return TalkIndexKey(row.talkRoomId, row.talkId); }

// Files the rows from `from` on in their index lists, then sorts every list.
template <class Row, class Key, class KeyOf, class Less>
void fileRows(const std::vector<Row*>& rows, size_t from, std::map<Key, std::vector<const Row*>>& index, KeyOf keyOfRow,
              Less less) {
  // Starting at `from` keeps rows that are already filed from being listed twice: with 100 rows
  // present and 20 appended, only positions 100 to 119 are pushed.
  for (size_t i = from; i < rows.size(); ++i) index[keyOfRow(*rows[i])].push_back(rows[i]);
  for (auto& entry : index) std::sort(entry.second.begin(), entry.second.end(), less);
}

// `set` of a table with an index: a replaced row keeps its place (its key is unchanged), an added
// row joins its list, which is sorted again.
template <class Row, class Key, class KeyOf, class Less>
void putRow(MasterTable<Row>& table, const Row& row, std::map<Key, std::vector<const Row*>>& index, KeyOf keyOfRow,
            Less less) {
  // The size tells what put did: unchanged means a replacement, larger means the new row stands
  // last in the pointer list.
  const size_t before = table.size();
  table.put(row);
  if (table.size() == before) return;
  const Row* added = table.pointers().back();
  auto& list = index[keyOfRow(*added)];
  list.push_back(added);
  std::sort(list.begin(), list.end(), less);
}

int roomOf(const MTalk& row) { return row.talkRoomId; }

}  // namespace

bool sortTalkIdMtalk(const MTalk* first, const MTalk* second) {
  // The casts sort negative ids after all others, as -1 compares as 4294967295. Talks with equal
  // ids have no fixed order under std::sort.
  return static_cast<unsigned int>(first->talkId) < static_cast<unsigned int>(second->talkId);
}

bool sortSelectNoMTalkDetail(const MTalkDetail* first, const MTalkDetail* second) {
  return static_cast<unsigned int>(first->selectNo) < static_cast<unsigned int>(second->selectNo);
}

void MTalkData::loadMTalkDetail() {
  // Taken before the load, which appends, so that it marks the first new row for fileRows.
  const size_t before = m_mTalkDetail.size();
  m_mTalkDetail.load();
  fileRows(m_mTalkDetail.pointers(), before, m_talkIndex, keyOf, sortSelectNoMTalkDetail);
}

void MTalkData::loadCheckMTalkDetail() {
  if (m_mTalkDetail.empty()) loadMTalkDetail();
}

std::vector<MTalkDetail*> MTalkData::getMTalkDetailListAll() {
  loadCheckMTalkDetail();
  return m_mTalkDetail.pointers();
}

void MTalkData::setMTalkDetail(const MTalkDetail& row) {
  // The check must come before the put: a row added to an empty table would make it non-empty, and
  // later load checks would then skip the stored rows.
  loadCheckMTalkDetail();
  putRow(m_mTalkDetail, row, m_talkIndex, keyOf, sortSelectNoMTalkDetail);
}

void MTalkData::loadMTalk() {
  const size_t before = m_mTalk.size();
  m_mTalk.load();
  fileRows(m_mTalk.pointers(), before, m_talkRoomIndex, roomOf, sortTalkIdMtalk);
}

void MTalkData::loadCheckMTalk() {
  if (m_mTalk.empty()) loadMTalk();
}

std::vector<MTalk*> MTalkData::getMTalkListAll() {
  loadCheckMTalk();
  return m_mTalk.pointers();
}

void MTalkData::setMTalk(const MTalk& row) {
  loadCheckMTalk();
  putRow(m_mTalk, row, m_talkRoomIndex, roomOf, sortTalkIdMtalk);
}

std::vector<const MTalk*> MTalkData::getMTalkListWithRoomId(int talkRoomId) {
  loadCheckMTalk();
  // Returns a copy of the list, empty for a room without talks. The pointers in it are good only
  // until clearMasterData deletes the rows.
  return m_talkRoomIndex[talkRoomId];
}

std::vector<const MTalkDetail*> MTalkData::getMTalkDetailListWithRoomIdAndTalkId(int talkRoomId, int talkId) {
  loadCheckMTalkDetail();
  return m_talkIndex[TalkIndexKey(talkRoomId, talkId)];
}

void MTalkData::clearMasterData() {
  m_mTalkDetail.clear();
  m_mTalkReward.clear();
  m_mTalkRoom.clear();
  m_mTalkReleaseCondition.clear();
  m_mTalkCostumeReward.clear();
  m_mTalk.clear();
  m_mTalkRoomGroup.clear();
  m_mTalkRoomGroupMember.clear();
  // These lists still point to the rows deleted above; if they stayed, the lookups would hand out
  // dead rows and the next load would read them while sorting.
  m_talkRoomIndex.clear();
  m_talkIndex.clear();
}

void MTalkData::loadMasterData() {
  clearMasterData();
  loadMTalkDetail();
  m_mTalkReward.load();
  m_mTalkRoom.load();
  m_mTalkReleaseCondition.load();
  m_mTalkCostumeReward.load();
  // Goes through the holder's own method, as the line table does above: a bare m_mTalk.load()
  // would fill the table but not the room index, and the lookups would then return empty lists.
  loadMTalk();
  m_mTalkRoomGroup.load();
  m_mTalkRoomGroupMember.load();
}

void MTalkData::loadMTalkReward() { m_mTalkReward.load(); }
void MTalkData::loadCheckMTalkReward() { m_mTalkReward.loadCheck(); }
std::vector<MTalkReward*> MTalkData::getMTalkRewardListAll() { return m_mTalkReward.listAll(); }
void MTalkData::setMTalkReward(const MTalkReward& row) { m_mTalkReward.set(row); }
void MTalkData::loadMTalkRoom() { m_mTalkRoom.load(); }
void MTalkData::loadCheckMTalkRoom() { m_mTalkRoom.loadCheck(); }
std::vector<MTalkRoom*> MTalkData::getMTalkRoomListAll() { return m_mTalkRoom.listAll(); }
void MTalkData::setMTalkRoom(const MTalkRoom& row) { m_mTalkRoom.set(row); }
void MTalkData::loadMTalkReleaseCondition() { m_mTalkReleaseCondition.load(); }
void MTalkData::loadCheckMTalkReleaseCondition() { m_mTalkReleaseCondition.loadCheck(); }
std::vector<MTalkReleaseCondition*> MTalkData::getMTalkReleaseConditionListAll() { return m_mTalkReleaseCondition.listAll(); }
void MTalkData::setMTalkReleaseCondition(const MTalkReleaseCondition& row) { m_mTalkReleaseCondition.set(row); }
void MTalkData::loadMTalkCostumeReward() { m_mTalkCostumeReward.load(); }
void MTalkData::loadCheckMTalkCostumeReward() { m_mTalkCostumeReward.loadCheck(); }
std::vector<MTalkCostumeReward*> MTalkData::getMTalkCostumeRewardListAll() { return m_mTalkCostumeReward.listAll(); }
void MTalkData::setMTalkCostumeReward(const MTalkCostumeReward& row) { m_mTalkCostumeReward.set(row); }
void MTalkData::loadMTalkRoomGroup() { m_mTalkRoomGroup.load(); }
void MTalkData::loadCheckMTalkRoomGroup() { m_mTalkRoomGroup.loadCheck(); }
std::vector<MTalkRoomGroup*> MTalkData::getMTalkRoomGroupListAll() { return m_mTalkRoomGroup.listAll(); }
void MTalkData::setMTalkRoomGroup(const MTalkRoomGroup& row) { m_mTalkRoomGroup.set(row); }
void MTalkData::loadMTalkRoomGroupMember() { m_mTalkRoomGroupMember.load(); }
void MTalkData::loadCheckMTalkRoomGroupMember() { m_mTalkRoomGroupMember.loadCheck(); }
std::vector<MTalkRoomGroupMember*> MTalkData::getMTalkRoomGroupMemberListAll() { return m_mTalkRoomGroupMember.listAll(); }
void MTalkData::setMTalkRoomGroupMember(const MTalkRoomGroupMember& row) { m_mTalkRoomGroupMember.set(row); }

}  // namespace Data
