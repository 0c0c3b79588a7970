// @file Master row MTalk of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MTalk {
  int synchronizeFlg {};  // flag, 0 or 1
  char updateDatetime[64] {};
  char sendStartTime[64] {};
  char insertDatetime[64] {};
  int sendIntervalSecondMin {};  // seconds
  int selectSourceTalkId {};
  int talkType {};
  int talkId {};  // talk number within its room; order of the room index lists
  int talkRoomId {};  // talk room the talk belongs to; key of the room index
  int sendIntervalSecondMax {};  // seconds
  char sendEndTime[64] {};
  int characterId {};
  int talkSenderType {};
  int readSendIntervalSecond {};  // seconds
};

namespace Data {

template <>
struct MasterRowLayout<MTalk> {
  static const TableLayout& get() {
    static const TableLayout layout("MTalk", {
        field("synchronizeFlg", &MTalk::synchronizeFlg),
        field("updateDatetime", &MTalk::updateDatetime),
        field("sendStartTime", &MTalk::sendStartTime),
        field("insertDatetime", &MTalk::insertDatetime),
        field("sendIntervalSecondMin", &MTalk::sendIntervalSecondMin),
        field("selectSourceTalkId", &MTalk::selectSourceTalkId),
        field("talkType", &MTalk::talkType),
        field("talkId", &MTalk::talkId),
        field("talkRoomId", &MTalk::talkRoomId),
        field("sendIntervalSecondMax", &MTalk::sendIntervalSecondMax),
        field("sendEndTime", &MTalk::sendEndTime),
        field("characterId", &MTalk::characterId),
        field("talkSenderType", &MTalk::talkSenderType),
        field("readSendIntervalSecond", &MTalk::readSendIntervalSecond),
    }, {"talkRoomId", "talkId"});
    return layout;
  }
};

}  // namespace Data
