// @file Holder of the messenger tables: rooms, room groups and members, talks, lines, release conditions and rewards, with the talk and line indexes.
#pragma once

#include <map>
#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/talk/MTalk.h"
#include "data/master/talk/MTalkCostumeReward.h"
#include "data/master/talk/MTalkDetail.h"
#include "data/master/talk/MTalkReleaseCondition.h"
#include "data/master/talk/MTalkReward.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/master/talk/MTalkRoomGroup.h"
#include "data/master/talk/MTalkRoomGroupMember.h"
#include "data/master/talk/TalkIndexKey.h"

namespace Data {

// True when the first talk's id is smaller (compared unsigned).
bool sortTalkIdMtalk(const MTalk* first, const MTalk* second);
// True when the first line's select number is smaller (compared unsigned).
bool sortSelectNoMTalkDetail(const MTalkDetail* first, const MTalkDetail* second);

// The messenger tables. Beside the lists it keeps two indexes that point into them: the talks of
// each room in talk order, and the lines of each talk in line order. No per-table clear.
class MTalkData {
 public:
  MTalkData();
  virtual ~MTalkData();
  MTalkData(const MTalkData&) = delete;
  MTalkData& operator=(const MTalkData&) = delete;

  // Appends the rows and files them in the talk index.
  void loadMTalkDetail();
  void loadCheckMTalkDetail();
  std::vector<MTalkDetail*> getMTalkDetailListAll();
  // Replaces the line with the same room, talk and select number, else adds it to its talk.
  void setMTalkDetail(const MTalkDetail& row);

  void loadMTalkReward();
  void loadCheckMTalkReward();
  std::vector<MTalkReward*> getMTalkRewardListAll();
  void setMTalkReward(const MTalkReward& row);

  void loadMTalkRoom();
  void loadCheckMTalkRoom();
  std::vector<MTalkRoom*> getMTalkRoomListAll();
  void setMTalkRoom(const MTalkRoom& row);

  void loadMTalkReleaseCondition();
  void loadCheckMTalkReleaseCondition();
  std::vector<MTalkReleaseCondition*> getMTalkReleaseConditionListAll();
  void setMTalkReleaseCondition(const MTalkReleaseCondition& row);

  void loadMTalkCostumeReward();
  void loadCheckMTalkCostumeReward();
  std::vector<MTalkCostumeReward*> getMTalkCostumeRewardListAll();
  void setMTalkCostumeReward(const MTalkCostumeReward& row);

  // Appends the rows and files them in the room index.
  void loadMTalk();
  void loadCheckMTalk();
  std::vector<MTalk*> getMTalkListAll();
  // Replaces the talk with the same room and talk id, else adds it to its room.
  void setMTalk(const MTalk& row);

  void loadMTalkRoomGroup();
  void loadCheckMTalkRoomGroup();
  std::vector<MTalkRoomGroup*> getMTalkRoomGroupListAll();
  void setMTalkRoomGroup(const MTalkRoomGroup& row);

  void loadMTalkRoomGroupMember();
  void loadCheckMTalkRoomGroupMember();
  std::vector<MTalkRoomGroupMember*> getMTalkRoomGroupMemberListAll();
  void setMTalkRoomGroupMember(const MTalkRoomGroupMember& row);

  // The talks of a room in ascending talk id, after the load check. Asking leaves an (empty)
  // entry for the room in the index.
  std::vector<const MTalk*> getMTalkListWithRoomId(int talkRoomId);
  // The lines of a talk in ascending select number, after the load check. Asking leaves an
  // (empty) entry for the talk in the index.
  std::vector<const MTalkDetail*> getMTalkDetailListWithRoomIdAndTalkId(int talkRoomId, int talkId);

  // Deletes every row of every table, then empties both indexes.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MTalkDetail> m_mTalkDetail;
  MasterTable<MTalkReward> m_mTalkReward;
  MasterTable<MTalkRoom> m_mTalkRoom;
  MasterTable<MTalkReleaseCondition> m_mTalkReleaseCondition;
  MasterTable<MTalkCostumeReward> m_mTalkCostumeReward;
  MasterTable<MTalk> m_mTalk;
  MasterTable<MTalkRoomGroup> m_mTalkRoomGroup;
  MasterTable<MTalkRoomGroupMember> m_mTalkRoomGroupMember;
  // Not owning: every pointer also stands in its table's list.
  std::map<int, std::vector<const MTalk*>> m_talkRoomIndex;
  std::map<TalkIndexKey, std::vector<const MTalkDetail*>> m_talkIndex;
};

}  // namespace Data
