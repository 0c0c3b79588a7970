// @file Facade of the messenger: talk rooms, talks and lines, the server's and the device's copies of the player's talks, and the display cache.
#pragma once

#include <vector>

#include "data/local/OUserTalkCache.h"
#include "data/master/talk/MTalk.h"
#include "data/master/talk/MTalkCostumeReward.h"
#include "data/master/talk/MTalkDetail.h"
#include "data/master/talk/MTalkReleaseCondition.h"
#include "data/master/talk/MTalkReward.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/master/talk/MTalkRoomGroup.h"
#include "data/master/talk/MTalkRoomGroupMember.h"
#include "data/user/IUserTalk.h"
#include "data/user/IUserTalkRoomGroup.h"

namespace Data {

class IUserTalkData;
class MTalkData;
class OUserTalkData;

// Built on the caller's stack for each query; holds nothing. It joins three stores: the master
// talk tables, the server's copy of the player's talks (cached user tables) and the device's
// own copy with its display cache (device database), which runs ahead of the server's.
//
// Positional lookups (`getMTalk`, `getIUserTalk`, `getOUserTalk`) take a room's talks in talk-id
// order and answer the entry at 1-based position n; 0 or a position past the end finds nothing.
// Callers pass a talk id as n. Other lookups copy the first match; list queries answer copies
// unless they say pointers.
class TalkDataWork {
 public:
  // The most display-cache entries a room keeps once trimmed; one more may stand until the next
  // trim.
  static constexpr size_t kRoomCacheKept = 11;

  TalkDataWork() = default;
  virtual ~TalkDataWork() = default;

  // ---- writers
  void setIUserTalk(const IUserTalk& row);
  void setIUserTalkRoomGroup(const IUserTalkRoomGroup& row);
  void setOUserTalk(const IUserTalk& row, bool save);
  // One multi-row write each; memory is not touched.
  void setOUserTalkList(const std::vector<IUserTalk>& rows);
  void setOUserTalkCacheList(const std::vector<OUserTalkCache>& rows);
  void setMTalk(const MTalk& row);
  void setMTalkDetail(const MTalkDetail& row);
  void setMTalkReward(const MTalkReward& row);
  void setMTalkRoom(const MTalkRoom& row);
  void setMTalkReleaseCondition(const MTalkReleaseCondition& row);
  void setMTalkCostumeReward(const MTalkCostumeReward& row);
  void setMTalkRoomGroup(const MTalkRoomGroup& row);
  void setMTalkRoomGroupMember(const MTalkRoomGroupMember& row);
  // Stores a display-cache entry unless the room is full and the entry older than all it holds
  // (false then). With `save`, the row is written and the room's oldest entries beyond the cap
  // plus one are deleted from memory and file.
  bool setOUserTalkCache(const OUserTalkCache& entry, bool save);
  // Trims the room's display cache to its newest entries, deleting the rest in one statement.
  void shirinkOUserTalkCacheList(int talkRoomId);

  // ---- single rows
  bool getMTalkRoom(int talkRoomId, MTalkRoom* out);
  bool getMTalkRoomWithTalkRoomGroupIdAndRoomType(int talkRoomGroupId, int talkRoomType, MTalkRoom* out);
  bool getMTalkRoomGroup(int talkRoomGroupId, MTalkRoomGroup* out);
  bool getMTalkRoomGroupMember(int talkRoomGroupId, int characterId, MTalkRoomGroupMember* out);
  bool getMTalkReward(int talkRoomId, int talkId, int no, MTalkReward* out);
  bool getMTalkReleaseCondition(int talkRoomId, int talkId, int talkReleaseConditionType, MTalkReleaseCondition* out);
  bool getMTalkCostumeReward(int talkRoomId, int talkId, int characterId, MTalkCostumeReward* out);
  bool getMTalkDetail(int talkRoomId, int talkId, int selectNo, MTalkDetail* out);
  bool getIUserTalkRoomGroup(int userId, int talkRoomGroupId, IUserTalkRoomGroup* out);
  bool getOUserTalkCache(int talkRoomId, int talkId, OUserTalkCache* out);
  bool getMTalk(int talkRoomId, int position, MTalk* out);
  // `userId` is not used: a room's talks are the player's.
  bool getIUserTalk(int userId, int talkRoomId, int position, IUserTalk* out);
  // A null `out` only asks whether the talk exists.
  bool getOUserTalk(int userId, int talkRoomId, int position, IUserTalk* out);

  // ---- counts and tests
  int getMTalkRoomGroupMemberCountWithTalkRoomGroupId(int talkRoomGroupId);
  // A group of two or more members is a group chat.
  bool isGroupTalk(int talkRoomGroupId);
  // The room exists and the game time now lies in its active dates (Japan time).
  bool isActiveTalkRoom(int talkRoomId);
  // The player has read the talk on the device (sent and read there) and the server's copy is
  // not complete (not sent, or not read).
  bool isNeedSyncOUserTalk(int userId, int talkRoomId, int talkId);

  // ---- lists
  std::vector<MTalkRoom*> getMTalkRoomListAll();
  std::vector<MTalk*> getMTalkListAll();
  std::vector<MTalk> getMTalkListWithRoomId(int talkRoomId);
  std::vector<MTalkRoom> getMTalkRoomListWithTalkRoomGroupId(int talkRoomGroupId);
  std::vector<MTalkRoomGroupMember> getMTalkRoomGroupMemberListWithRoomGroupId(int talkRoomGroupId);
  std::vector<int> getMTalkRoomGroupIdListFromCharacterId(int characterId);
  std::vector<const MTalkDetail*> getMTalkDetailListWithTalkId(int talkRoomId, int talkId);
  std::vector<MTalkDetail> getMTalkDetailListAll();
  std::vector<MTalkReward> getMTalkRewardListAll();
  std::vector<MTalkReleaseCondition> getMTalkReleaseConditionListAll();
  std::vector<MTalkCostumeReward> getMTalkCostumeRewardListAll();
  std::vector<MTalkRoomGroup> getMTalkRoomGroupListAll();
  std::vector<MTalkRoomGroupMember> getMTalkRoomGroupMemberListAll();
  std::vector<IUserTalk> getIUserTalkListAll();
  std::vector<IUserTalkRoomGroup> getIUserTalkRoomGroupListAll();
  // Pointers, in talk-id order.
  std::vector<IUserTalk*> getIUserTalkListWithRoomId(int talkRoomId);
  std::vector<IUserTalk*> getOUserTalkListWithRoomId(int talkRoomId);
  std::vector<IUserTalk*> getOUserTalkListAll();
  std::vector<OUserTalkCache*> getOUserTalkCacheListAll();
  std::vector<OUserTalkCache*> getOUserTalkCacheListWithRoomId(int talkRoomId);

  // The room of the character's own chat of that room kind: its only group, or the first of its
  // groups with one member; 0 when there is none (logged when the character is in no group).
  int getCharacterTalkRoomId(int characterId, int talkRoomType);
  // A display-cache entry of a talk: kinds and speaker from the master talk, times from the
  // talk, the line of the chosen answer.
  void getOuserTalkCacheFromOtherData(const MTalk& master, const IUserTalk& talk, bool syncComp, OUserTalkCache* out);
  // The room's server talks that the device has not stored yet.
  std::vector<IUserTalk> getIUserTalkListForNoOtherData(int talkRoomId);
  // The room's device talks that the server must be told of (see `isNeedSyncOUserTalk`); a
  // device talk without a server talk is logged and skipped.
  std::vector<IUserTalk> getOUserTalkListForNoMatchOtherData(int talkRoomId);
  // The room's device talks due on the time line: sent, not in the future, and (in a room that
  // is not active) not waiting for synchronisation; `excludeSenders` also drops the talks of
  // sender kinds 3 and 4.
  std::vector<IUserTalk*> getOUserTalkListForTimeLine(int talkRoomId, bool excludeSenders);
  // The same filter over display-cache entries of one room (the first entry's room decides).
  std::vector<OUserTalkCache*> removeOUserTalkCacheListForTimeLine(const std::vector<OUserTalkCache*>& entries,
                                                                   bool excludeSenders);

 private:
  static MTalkData* holder();
  static IUserTalkData* user();
  static OUserTalkData* device();
};

}  // namespace Data
