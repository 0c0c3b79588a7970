// @file Response records of the running events that the home-page reply nests: guild battle, event area, dice game, wish.
#pragma once

#include <string>

#include "Classes/Work/RecordLayout.h"

namespace Work {

// The guild-battle event; a reply without it clears the flag and the time (resetWhenAbsent).
struct GvgEventInfo {
  bool battleStartFlg { false };
  char battleDateTime[256] {};
};

struct EventAreaInfo {
  bool entryTerm { false };
  char remainingEntryEndTime[256] {};
};

struct DicegameEventInfo {
  bool specialMapFlg { false };
};

struct WishEventInfo {
  bool roundStartFlg { false };
  std::string roundDateTime;
  int roundId { 0 };
};

template <>
struct ReplyRecordLayout<GvgEventInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgEventInfo", {
        field("battleStartFlg", &GvgEventInfo::battleStartFlg),
        field("battleDateTime", &GvgEventInfo::battleDateTime),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<EventAreaInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("EventAreaInfo", {
        field("entryTerm", &EventAreaInfo::entryTerm),
        field("remainingEntryEndTime", &EventAreaInfo::remainingEntryEndTime),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DicegameEventInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DicegameEventInfo", {
        field("specialMapFlg", &DicegameEventInfo::specialMapFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<WishEventInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("WishEventInfo", {
        field("roundStartFlg", &WishEventInfo::roundStartFlg),
        field("roundDateTime", &WishEventInfo::roundDateTime),
        field("roundId", &WishEventInfo::roundId),
    });
    return layout;
  }
};

}  // namespace Work
