// @file The key of the talk index: a talk room id and a talk id.
#pragma once

namespace Data {

// Ordered by talk id first, then by talk room id; equal when both parts are equal.
struct TalkIndexKey {
  int talkRoomId { 0 };
  int talkId { 0 };

  TalkIndexKey() = default;
  TalkIndexKey(int roomId, int id) : talkRoomId(roomId), talkId(id) {}

  bool operator<(const TalkIndexKey& other) const {
    if (talkId != other.talkId) return talkId < other.talkId;
    return talkRoomId < other.talkRoomId;
  }
  bool operator==(const TalkIndexKey& other) const {
    return talkRoomId == other.talkRoomId && talkId == other.talkId;
  }
};

}  // namespace Data
