// @file Device row OUserTalkCache: one ready-to-show message of a talk room's time line, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserTalkCache {
  int talkId {};
  int talkRoomId {};
  int talkSenderType {};
  int talkType {};
  char readDatetime[64] {};
  char sendDatetime[64] {};
  char talkValue[512] {};
  int characterId {};
  bool syncNeedFlg {};  // the talk must be synchronised with the server
  bool syncCompFlg {};  // the synchronisation is complete
};

namespace Data {

template <>
struct MasterRowLayout<OUserTalkCache> {
  static const TableLayout& get() {
    static const TableLayout layout("OUserTalkCache", {
        field("talkId", &OUserTalkCache::talkId),
        field("talkRoomId", &OUserTalkCache::talkRoomId),
        field("talkSenderType", &OUserTalkCache::talkSenderType),
        field("talkType", &OUserTalkCache::talkType),
        field("readDatetime", &OUserTalkCache::readDatetime),
        field("sendDatetime", &OUserTalkCache::sendDatetime),
        field("talkValue", &OUserTalkCache::talkValue),
        field("characterId", &OUserTalkCache::characterId),
        field("syncNeedFlg", &OUserTalkCache::syncNeedFlg),
        field("syncCompFlg", &OUserTalkCache::syncCompFlg),
    }, {"talkRoomId", "talkId"});
    return layout;
  }
};

}  // namespace Data
