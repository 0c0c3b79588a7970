// @file Cached user row IUserTalk: one talk of a talk room as the player received, read or answered it, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserTalk {
  int selectNo {};  // the choice picked, selecting the talk's line
  int talkId {};  // the talk's number within its room
  int talkRoomId {};
  int userId {};
  char readDatetime[256] {};  // empty while unread
  char sendDatetime[256] {};  // empty while not yet sent
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int rewardReceiptFlg {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserTalk> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserTalk", {
        field("selectNo", &IUserTalk::selectNo),
        field("talkId", &IUserTalk::talkId),
        field("talkRoomId", &IUserTalk::talkRoomId),
        field("userId", &IUserTalk::userId),
        field("readDatetime", &IUserTalk::readDatetime),
        field("sendDatetime", &IUserTalk::sendDatetime),
        field("insertDatetime", &IUserTalk::insertDatetime),
        field("updateDatetime", &IUserTalk::updateDatetime),
        field("rewardReceiptFlg", &IUserTalk::rewardReceiptFlg),
    }, {"userId", "talkRoomId", "talkId"});
    return layout;
  }
};

}  // namespace Data
