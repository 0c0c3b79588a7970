// @file Facade of the messenger: talk rooms, talks and lines, the server's and the device's copies of the player's talks, and the display cache.
#include "data/work/TalkDataWork.h"

#include <algorithm>
#include <string>

#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/RowFiller.h"
#include "data/master/talk/MTalkData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"
#include "engine/base/CCLog.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::copyFirstOrProbe;

// A room's display cache is trimmed back to its newest entries once it reaches one more than
// it keeps.
constexpr size_t kRoomCacheTrimAt = TalkDataWork::kRoomCacheKept + 1;
// Talk kind whose choice number is the talk's own (the others take it from their source talk).
constexpr int kTalkTypeChoice = 3;

// Combines three views of the messenger: master talks and lines, the server's copy of the player's
// talks, and the device's copy with its display cache. Sync queries compare the server and device
// copies of a talk, and the time-line queries filter device talks or cache entries by send time,
// sender and sync state. getOuserTalkCacheFromOtherData turns a master talk and a player talk into
// a display entry, which setOUserTalkCache stores while keeping the room's cache short. Several
// lookups take a talk's place in its room's list, and the methods here pass talk ids as that
// place.
bool isExcludableSender(int talkSenderType) { return talkSenderType == 3 || talkSenderType == 4; }

// A null pointer and an empty text both mean that the time has not been set.
bool isEmpty(const char* text) { return !text || !*text; }

// The 1-based position `position` of a list; null for 0 or past the end.
template <class Row>
Row* atPosition(const std::vector<Row*>& rows, int position) {
  // Zero has to be refused here, because subtracting 1 from it as a size_t would wrap to a huge
  // index. In a list of 3, position 3 reads index 2 and position 4 gives null.
  if (position <= 0 || static_cast<size_t>(position) > rows.size()) return nullptr;
  return rows[static_cast<size_t>(position) - 1];
}

// Copies of the entries, so they stay readable once removed from the cache.
std::vector<OUserTalkCache> valuesOf(const std::vector<OUserTalkCache*>& entries) {
  std::vector<OUserTalkCache> values;
  values.reserve(entries.size());
  for (const OUserTalkCache* entry : entries) values.push_back(*entry);
  return values;
}

// Sent (a time above 0) and not after now.
bool isDue(const char* sendDatetime, long now) {
  // A talk whose text gives a time of 0 or less counts as not sent. The time is read as JST, so
  // `now` has to come from getNowTimeJST, as it does in both callers.
  const long sent = ZelvothTime::getTimeFromAPIFormatJST(sendDatetime);
  return sent > 0 && sent <= now;
}

}  // namespace

MTalkData* TalkDataWork::holder() { return MDataManager::sharedManager()->getMTalkData(); }

IUserTalkData* TalkDataWork::user() { return UserDataManager::sharedManager()->getUserTalkData(); }

// The device's copy uses the same IUserTalk row type as the server's. The accessor a row came
// through is what tells the two apart, so take care which of user() and device() a new query
// starts from.
OUserTalkData* TalkDataWork::device() { return OtherDataManager::sharedManager()->getOUserTalkData(); }

// ---- writers

void TalkDataWork::setIUserTalk(const IUserTalk& row) { user()->setIUserTalk(row); }
void TalkDataWork::setIUserTalkRoomGroup(const IUserTalkRoomGroup& row) { user()->setIUserTalkRoomGroup(row); }
void TalkDataWork::setOUserTalk(const IUserTalk& row, bool save) { device()->setOUserTalk(row, save); }
void TalkDataWork::setOUserTalkList(const std::vector<IUserTalk>& rows) { device()->saveOUserTalkList(rows); }
void TalkDataWork::setOUserTalkCacheList(const std::vector<OUserTalkCache>& rows) {
  device()->saveOUserTalkCacheList(rows);
}
void TalkDataWork::setMTalk(const MTalk& row) { holder()->setMTalk(row); }
void TalkDataWork::setMTalkDetail(const MTalkDetail& row) { holder()->setMTalkDetail(row); }
void TalkDataWork::setMTalkReward(const MTalkReward& row) { holder()->setMTalkReward(row); }
void TalkDataWork::setMTalkRoom(const MTalkRoom& row) { holder()->setMTalkRoom(row); }
void TalkDataWork::setMTalkReleaseCondition(const MTalkReleaseCondition& row) {
  holder()->setMTalkReleaseCondition(row);
}
void TalkDataWork::setMTalkCostumeReward(const MTalkCostumeReward& row) { holder()->setMTalkCostumeReward(row); }
void TalkDataWork::setMTalkRoomGroup(const MTalkRoomGroup& row) { holder()->setMTalkRoomGroup(row); }
void TalkDataWork::setMTalkRoomGroupMember(const MTalkRoomGroupMember& row) { holder()->setMTalkRoomGroupMember(row); }

// Answers false only when the entry was turned away for being too old. With `save` false the entry
// is stored but the room is not trimmed, which leaves shirinkOUserTalkCacheList to shorten it
// after a batch of such calls.
bool TalkDataWork::setOUserTalkCache(const OUserTalkCache& entry, bool save) {
  // A snapshot from before the write, so it does not count the new entry. The code below relies on
  // it being ordered by talk id, with the oldest entry at the front.
  std::vector<OUserTalkCache> room = valuesOf(getOUserTalkCacheListWithRoomId(entry.talkRoomId));
  // Ids are compared as unsigned, so a negative id would rank as newer than any positive one.
  const bool olderThanAll =
      !room.empty() && static_cast<unsigned int>(entry.talkId) < static_cast<unsigned int>(room.front().talkId);
  // A full room has no place for a talk older than everything in it. In a room that is not yet
  // full, the same talk is accepted.
  if (olderThanAll && room.size() >= kRoomCacheKept) return false;
  device()->setOUserTalkCache(entry, save);
  if (!save) return true;
  // Deletes from the front of the snapshot until no more than kRoomCacheKept of its entries
  // remain. If 10 were kept, a snapshot of 12 would lose its first two: 12 and 11 reach the trim
  // point, 10 does not.
  size_t oldest = 0;
  while (room.size() - oldest >= kRoomCacheTrimAt) device()->deleteOUserTalkCacheData(room[oldest++], true);
  return true;
}

// Trims the room in a single list deletion, where setOUserTalkCache deletes entry by entry.
void TalkDataWork::shirinkOUserTalkCacheList(int talkRoomId) {
  const std::vector<OUserTalkCache> room = valuesOf(getOUserTalkCacheListWithRoomId(talkRoomId));
  // Also guards the range below: past this point there are more than kRoomCacheKept entries, so
  // stepping back that far from the end stays inside the vector.
  if (room.size() < kRoomCacheTrimAt) return;
  // Everything but the newest kRoomCacheKept entries. With 10 kept and 12 present, this is the
  // first two.
  const std::vector<OUserTalkCache> oldest(room.begin(), room.end() - static_cast<long>(kRoomCacheKept));
  device()->deleteOUserTalkCacheDataList(oldest);
}

// ---- single rows

bool TalkDataWork::getMTalkRoom(int talkRoomId, MTalkRoom* out) {
  return copyFirst(holder()->getMTalkRoomListAll(), out,
                   [=](const MTalkRoom& row) { return row.talkRoomId == talkRoomId; });
}

// Finds a room by its group and type; getCharacterTalkRoomId uses it for the last step from a
// character to a room.
bool TalkDataWork::getMTalkRoomWithTalkRoomGroupIdAndRoomType(int talkRoomGroupId, int talkRoomType, MTalkRoom* out) {
  return copyFirst(holder()->getMTalkRoomListAll(), out, [=](const MTalkRoom& row) {
    return row.talkRoomGroupId == talkRoomGroupId && row.talkRoomType == talkRoomType;
  });
}

bool TalkDataWork::getMTalkRoomGroup(int talkRoomGroupId, MTalkRoomGroup* out) {
  return copyFirst(holder()->getMTalkRoomGroupListAll(), out,
                   [=](const MTalkRoomGroup& row) { return row.talkRoomGroupId == talkRoomGroupId; });
}

bool TalkDataWork::getMTalkRoomGroupMember(int talkRoomGroupId, int characterId, MTalkRoomGroupMember* out) {
  return copyFirst(holder()->getMTalkRoomGroupMemberListAll(), out, [=](const MTalkRoomGroupMember& row) {
    return row.talkRoomGroupId == talkRoomGroupId && row.characterId == characterId;
  });
}

// One talk can have several rewards, numbered by `no`.
bool TalkDataWork::getMTalkReward(int talkRoomId, int talkId, int no, MTalkReward* out) {
  return copyFirst(holder()->getMTalkRewardListAll(), out, [=](const MTalkReward& row) {
    return row.talkRoomId == talkRoomId && row.talkId == talkId && row.no == no;
  });
}

bool TalkDataWork::getMTalkReleaseCondition(int talkRoomId, int talkId, int talkReleaseConditionType,
                                            MTalkReleaseCondition* out) {
  return copyFirst(holder()->getMTalkReleaseConditionListAll(), out, [=](const MTalkReleaseCondition& row) {
    return row.talkRoomId == talkRoomId && row.talkId == talkId &&
           row.talkReleaseConditionType == talkReleaseConditionType;
  });
}

bool TalkDataWork::getMTalkCostumeReward(int talkRoomId, int talkId, int characterId, MTalkCostumeReward* out) {
  return copyFirst(holder()->getMTalkCostumeRewardListAll(), out, [=](const MTalkCostumeReward& row) {
    return row.talkRoomId == talkRoomId && row.talkId == talkId && row.characterId == characterId;
  });
}

// Searches the lines of one talk for a choice number. A null `out` answers false even if the line
// exists, so this cannot serve as an existence test.
bool TalkDataWork::getMTalkDetail(int talkRoomId, int talkId, int selectNo, MTalkDetail* out) {
  if (!out) return false;
  for (const MTalkDetail* line : holder()->getMTalkDetailListWithRoomIdAndTalkId(talkRoomId, talkId)) {
    if (line->selectNo != selectNo) continue;
    *out = *line;
    return true;
  }
  return false;
}

bool TalkDataWork::getIUserTalkRoomGroup(int userId, int talkRoomGroupId, IUserTalkRoomGroup* out) {
  return copyFirst(user()->getIUserTalkRoomGroupListAll(), out, [=](const IUserTalkRoomGroup& row) {
    return row.userId == userId && row.talkRoomGroupId == talkRoomGroupId;
  });
}

bool TalkDataWork::getOUserTalkCache(int talkRoomId, int talkId, OUserTalkCache* out) {
  return copyFirst(device()->getOUserTalkCacheListAll(), out,
                   [=](const OUserTalkCache& row) { return row.talkRoomId == talkRoomId && row.talkId == talkId; });
}

// The second argument is a place in the room's list, counted from 1, not an id to search for. The
// time-line query passes a talk id, which finds the right row as long as a room's talks are
// numbered 1, 2, 3 without gaps and listed in that order.
bool TalkDataWork::getMTalk(int talkRoomId, int position, MTalk* out) {
  const MTalk* talk = atPosition(holder()->getMTalkListWithRoomId(talkRoomId), position);
  if (!talk || !out) return false;
  *out = *talk;
  return true;
}

// The user id plays no part in the search; room and position decide. A null `out` answers false.
bool TalkDataWork::getIUserTalk(int /*userId*/, int talkRoomId, int position, IUserTalk* out) {
  const IUserTalk* talk = atPosition(getIUserTalkListWithRoomId(talkRoomId), position);
  if (!talk || !out) return false;
  *out = *talk;
  return true;
}

// Works by position like getIUserTalk, but a null `out` is allowed here and turns the call into an
// existence test, which getIUserTalkListForNoOtherData depends on.
bool TalkDataWork::getOUserTalk(int /*userId*/, int talkRoomId, int position, IUserTalk* out) {
  const IUserTalk* talk = atPosition(getOUserTalkListWithRoomId(talkRoomId), position);
  if (!talk) return false;
  if (out) *out = *talk;
  return true;
}

// ---- counts and tests

int TalkDataWork::getMTalkRoomGroupMemberCountWithTalkRoomGroupId(int talkRoomGroupId) {
  return FacadeQuery::count(holder()->getMTalkRoomGroupMemberListAll(),
                            [=](const MTalkRoomGroupMember& row) { return row.talkRoomGroupId == talkRoomGroupId; });
}

// A group with a single member is a character's own talk, the case getCharacterTalkRoomId looks
// for; two members or more make it a group talk.
bool TalkDataWork::isGroupTalk(int talkRoomGroupId) {
  return getMTalkRoomGroupMemberCountWithTalkRoomGroupId(talkRoomGroupId) >= 2;
}

// An unknown room counts as inactive. Both ends of the period are read as JST before the check.
bool TalkDataWork::isActiveTalkRoom(int talkRoomId) {
  MTalkRoom room;
  if (!getMTalkRoom(talkRoomId, &room)) return false;
  return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(room.activeStartDatetime),
                                                ZelvothTime::getTimeFromAPIFormatJST(room.activeEndDatetime));
}

// True when the device knows more than the server: the server's copy lacks its send or read time
// while the device's has both. If the server has just the send time and the device has both, the
// talk needs sending; if the device has no read time either, it does not. A talk missing on either
// side answers false.
bool TalkDataWork::isNeedSyncOUserTalk(int userId, int talkRoomId, int talkId) {
  IUserTalk server;
  IUserTalk local;
  if (!getIUserTalk(userId, talkRoomId, talkId, &server) || !getOUserTalk(userId, talkRoomId, talkId, &local)) {
    return false;
  }
  const bool serverIncomplete = isEmpty(server.sendDatetime) || isEmpty(server.readDatetime);
  const bool deviceComplete = !isEmpty(local.sendDatetime) && !isEmpty(local.readDatetime);
  return serverIncomplete && deviceComplete;
}

// ---- lists

std::vector<MTalkRoom*> TalkDataWork::getMTalkRoomListAll() { return holder()->getMTalkRoomListAll(); }

// Returns the holder's own row pointers, not copies. The caller must not delete them, and a write
// through them changes the master data for everyone.
std::vector<MTalk*> TalkDataWork::getMTalkListAll() { return holder()->getMTalkListAll(); }

// Gives copies in table order, so the result can be kept or changed freely, unlike the pointers
// from getMTalkListAll.
std::vector<MTalk> TalkDataWork::getMTalkListWithRoomId(int talkRoomId) {
  return copies(holder()->getMTalkListAll(), [=](const MTalk& row) { return row.talkRoomId == talkRoomId; });
}

std::vector<MTalkRoom> TalkDataWork::getMTalkRoomListWithTalkRoomGroupId(int talkRoomGroupId) {
  return copies(holder()->getMTalkRoomListAll(),
                [=](const MTalkRoom& row) { return row.talkRoomGroupId == talkRoomGroupId; });
}

std::vector<MTalkRoomGroupMember> TalkDataWork::getMTalkRoomGroupMemberListWithRoomGroupId(int talkRoomGroupId) {
  return copies(holder()->getMTalkRoomGroupMemberListAll(),
                [=](const MTalkRoomGroupMember& row) { return row.talkRoomGroupId == talkRoomGroupId; });
}

// Gives one group id for each membership row, in table order and without removing repeats. The
// order matters to getCharacterTalkRoomId, which takes the first suitable group.
std::vector<int> TalkDataWork::getMTalkRoomGroupIdListFromCharacterId(int characterId) {
  std::vector<int> groups;
  for (const MTalkRoomGroupMember* member : holder()->getMTalkRoomGroupMemberListAll()) {
    if (member->characterId == characterId) groups.push_back(member->talkRoomGroupId);
  }
  return groups;
}

std::vector<const MTalkDetail*> TalkDataWork::getMTalkDetailListWithTalkId(int talkRoomId, int talkId) {
  return holder()->getMTalkDetailListWithRoomIdAndTalkId(talkRoomId, talkId);
}

std::vector<MTalkDetail> TalkDataWork::getMTalkDetailListAll() { return copies(holder()->getMTalkDetailListAll()); }
std::vector<MTalkReward> TalkDataWork::getMTalkRewardListAll() { return copies(holder()->getMTalkRewardListAll()); }
std::vector<MTalkReleaseCondition> TalkDataWork::getMTalkReleaseConditionListAll() {
  return copies(holder()->getMTalkReleaseConditionListAll());
}
std::vector<MTalkCostumeReward> TalkDataWork::getMTalkCostumeRewardListAll() {
  return copies(holder()->getMTalkCostumeRewardListAll());
}
std::vector<MTalkRoomGroup> TalkDataWork::getMTalkRoomGroupListAll() {
  return copies(holder()->getMTalkRoomGroupListAll());
}
std::vector<MTalkRoomGroupMember> TalkDataWork::getMTalkRoomGroupMemberListAll() {
  return copies(holder()->getMTalkRoomGroupMemberListAll());
}
std::vector<IUserTalk> TalkDataWork::getIUserTalkListAll() { return copies(user()->getIUserTalkListAll()); }
std::vector<IUserTalkRoomGroup> TalkDataWork::getIUserTalkRoomGroupListAll() {
  return copies(user()->getIUserTalkRoomGroupListAll());
}

std::vector<IUserTalk*> TalkDataWork::getIUserTalkListWithRoomId(int talkRoomId) {
  return user()->getIUserTalkListWithRoomId(talkRoomId);
}

std::vector<IUserTalk*> TalkDataWork::getOUserTalkListWithRoomId(int talkRoomId) {
  return device()->getOUserTalkListWithRoomId(talkRoomId);
}

std::vector<IUserTalk*> TalkDataWork::getOUserTalkListAll() { return device()->getOUserTalkListAll(); }

std::vector<OUserTalkCache*> TalkDataWork::getOUserTalkCacheListAll() { return device()->getOUserTalkCacheListAll(); }

// Kept separate from a plain forward because the cache has to be loaded before it is filtered by
// room. setOUserTalkCache and shirinkOUserTalkCacheList read through here for that reason.
std::vector<OUserTalkCache*> TalkDataWork::getOUserTalkCacheListWithRoomId(int talkRoomId) {
  OUserTalkData* talks = device();
  talks->getOUserTalkCacheListAll();  // the load check
  return talks->getOUserTalkCacheListWithRoomId(talkRoomId);
}

// Goes from a character to its groups, picks one group, then finds that group's room of the wanted
// type. A result of 0 means no room was found at one of these steps.
int TalkDataWork::getCharacterTalkRoomId(int characterId, int talkRoomType) {
  const std::vector<int> groups = getMTalkRoomGroupIdListFromCharacterId(characterId);
  if (groups.empty()) {
    CCLogAssert("talkRoomGroupIdList.size is zero! characterId = %d", characterId);
    return 0;
  }
  int group = groups.front();
  // With several groups, the first one that has a single member is chosen. For groups 7 (three
  // members) and 9 (one member) the answer is 9. A character's sole group is taken without
  // counting its members.
  if (groups.size() > 1) {
    const auto own = std::find_if(groups.begin(), groups.end(), [this](int candidate) {
      return getMTalkRoomGroupMemberCountWithTalkRoomGroupId(candidate) == 1;
    });
    // The character appears only in shared groups, so there is no room of its own to name.
    if (own == groups.end()) return 0;
    group = *own;
  }
  MTalkRoom room;
  if (!getMTalkRoomWithTalkRoomGroupIdAndRoomType(group, talkRoomType, &room)) return 0;
  return room.talkRoomId;
}

// Fills a display entry and leaves storing it to the caller. Ids, sender and type come from the
// master talk, the times from the player's talk, and the sync state from the argument.
void TalkDataWork::getOuserTalkCacheFromOtherData(const MTalk& master, const IUserTalk& talk, bool syncComp,
                                                  OUserTalkCache* out) {
  if (!out) return;
  out->talkRoomId = master.talkRoomId;
  out->talkId = master.talkId;
  out->talkSenderType = master.talkSenderType;
  out->talkType = master.talkType;
  out->characterId = master.characterId;
  out->syncNeedFlg = master.synchronizeFlg != 0;
  out->syncCompFlg = syncComp;
  // The size passed is that of the destination array, so it has to stay paired with the field
  // being written.
  RowFiller::copyText(out->readDatetime, sizeof out->readDatetime, talk.readDatetime);
  RowFiller::copyText(out->sendDatetime, sizeof out->sendDatetime, talk.sendDatetime);
  // Starts from the talk's own choice number, which is final for kTalkTypeChoice and the fallback
  // for the other kinds.
  int choice = talk.selectNo;
  IUserTalk source;
  if (master.talkType != kTalkTypeChoice &&
      getOUserTalk(talk.userId, talk.talkRoomId, master.selectSourceTalkId, &source)) {
    choice = source.selectNo;
  }
  MTalkDetail line;
  const bool found = getMTalkDetail(master.talkRoomId, master.talkId, choice, &line);
  // An entry with no matching line gets an empty text, so nothing from a reused `out` is left in
  // it.
  RowFiller::copyText(out->talkValue, sizeof out->talkValue, found ? line.talkValue : "");
}

// Lists the server's talks that the device does not have yet. Since getOUserTalk goes by position,
// a device list of 4 talks makes talk 5 count as missing and talk 4 as present.
std::vector<IUserTalk> TalkDataWork::getIUserTalkListForNoOtherData(int talkRoomId) {
  std::vector<IUserTalk> missing;
  for (const IUserTalk* talk : getIUserTalkListWithRoomId(talkRoomId)) {
    if (!getOUserTalk(talk->userId, talkRoomId, talk->talkId, nullptr)) missing.push_back(*talk);
  }
  return missing;
}

// Collects copies of the device's talks that the server still has to be told about, as decided by
// isNeedSyncOUserTalk.
std::vector<IUserTalk> TalkDataWork::getOUserTalkListForNoMatchOtherData(int talkRoomId) {
  std::vector<IUserTalk> unsent;
  for (const IUserTalk* talk : getOUserTalkListWithRoomId(talkRoomId)) {
    IUserTalk server;
    // isNeedSyncOUserTalk would also answer false without a server row; this separate lookup is
    // what lets the case be logged.
    if (!getIUserTalk(talk->userId, talkRoomId, talk->talkId, &server)) {
      CCLogAssert("対応するIUserTalkがありません!!!");
      continue;
    }
    if (isNeedSyncOUserTalk(talk->userId, talkRoomId, talk->talkId)) unsent.push_back(*talk);
  }
  return unsent;
}

// Picks the device talks to show, in the device's order. The result points at the device's own
// rows, so it is not the caller's to delete.
std::vector<IUserTalk*> TalkDataWork::getOUserTalkListForTimeLine(int talkRoomId, bool excludeSenders) {
  // Time and room state are read once, so that all talks are judged by the same moment.
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  const bool active = isActiveTalkRoom(talkRoomId);
  const int userId = UserDataManager::getMyUserId();
  std::vector<IUserTalk*> due;
  for (IUserTalk* talk : getOUserTalkListWithRoomId(talkRoomId)) {
    if (!isDue(talk->sendDatetime, now)) continue;
    MTalk master;
    // A talk without a master row skips both filters below and is shown as soon as it is due.
    const bool known = getMTalk(talkRoomId, talk->talkId, &master);
    if (excludeSenders && known && isExcludableSender(master.talkSenderType)) continue;
    // Once the room's period is over, a talk that must be synchronised stays hidden while the
    // server lacks the times the device has. In an active room it is shown without waiting.
    if (!active && known && master.synchronizeFlg != 0 && isNeedSyncOUserTalk(userId, talkRoomId, talk->talkId)) {
      continue;
    }
    due.push_back(talk);
  }
  return due;
}

// Nothing is removed from the cache or from `entries`; the answer is a new list with the entries
// that may be shown, pointing at the same objects.
std::vector<OUserTalkCache*> TalkDataWork::removeOUserTalkCacheListForTimeLine(
    const std::vector<OUserTalkCache*>& entries, bool excludeSenders) {
  if (entries.empty()) return {};
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // The first entry's room stands for the whole list, so the entries passed in must all belong to
  // one room.
  const bool active = isActiveTalkRoom(entries.front()->talkRoomId);
  std::vector<OUserTalkCache*> due;
  for (OUserTalkCache* entry : entries) {
    if (!isDue(entry->sendDatetime, now)) continue;
    if (excludeSenders && isExcludableSender(entry->talkSenderType)) continue;
    // The same rule as in getOUserTalkListForTimeLine, but judged by the flags stored in the entry
    // instead of by comparing both copies. An entry must therefore be rebuilt or updated after a
    // sync before it shows in an inactive room.
    if (!active && entry->syncNeedFlg && !entry->syncCompFlg) continue;
    due.push_back(entry);
  }
  return due;
}

}  // namespace Data
