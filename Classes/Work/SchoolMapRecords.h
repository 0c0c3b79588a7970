// @file Response records of the school map, missions and the login stamp card.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/Reward.h"
#include "data/user/IUserAccessDateCount.h"

namespace Work {

// Declares the plain structs these replies decode into and, for each, the layout that ties reply
// keys to members. RecordReader walks a layout and writes through the member's offset, descending
// into the layouts of nested records and lists. The initial zeros last only until a fill: an int
// whose key is missing is overwritten with its field's absent value, unless the layout marks it as
// kept. A new member therefore needs a layout entry as well, or it is never filled.
struct SchoolMapReward {
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
};

// A group of rewards under one appointmentTimeId; a chat holds a list of such groups.
struct AppointmentReward {
  int appointmentTimeId { 0 };
  std::vector<SchoolMapReward> rewardList;
};

// A chat waiting at a place.
struct MapChat {
  int chatId { 0 };
  // Held as a std::string, so it is not cut to a width as the char buffers in this header are.
  std::string chatType;
  int appointmentStatus { 0 };
  bool chatReadFlg { false };
  int appointmentId { 0 };
  int appointmentTimeId { 0 };
  std::vector<AppointmentReward> appointmentRewardList;
};

// Arrives both as an element of a list, in SchoolStatusParam, and as a single nested record, in
// the accept and clear replies.
struct PlaceInfo {
  int placeId { 0 };
  std::vector<MapChat> chatList;
};

struct MapAppointment {
  int chatId { 0 };
  int appointmentId { 0 };
  // Kept as the server's text; whoever needs a time must parse it.
  std::string appointmentEndDatetime;
  int endPlaceId { 0 };
};

struct SchoolStatusParam {
  std::vector<PlaceInfo> placeInfoList;
  std::vector<MapAppointment> appointmentList;
  // The braces zero the row, so its numbers are defined even before a reply is read.
  IUserAccessDateCount iuserAccessDateCount {};
};

// Carries one changed place but a list of appointments, where SchoolStatusParam lists the places
// too.
struct MapAppointmentAcceptParam {
  std::string appointmentEndDatetime;
  std::string validEndDateTime;
  PlaceInfo placeInfo;
  std::vector<MapAppointment> appointmentList;
};

// Has a type and a count but no id, unlike the reward structs.
struct AppointmentMoney {
  int priceType { 0 };
  int count { 0 };
};

struct MapAppointmentClearParam {
  std::vector<AppointmentMoney> moneyList;
  std::vector<SchoolMapReward> rewardList;
  PlaceInfo placeInfo;
  std::vector<MapAppointment> appointmentList;
};

struct MapChatParam {
  // Uses the shared Reward, not SchoolMapReward. The fields have the same names but another order:
  // Reward { 1, 2, 3 } has a count of 1, SchoolMapReward { 1, 2, 3 } a count of 3. The two types
  // do not convert into each other.
  std::vector<Reward> rewardList;
};

struct MissionProgress {
  int currentValue { 0 };
  int clearValue { 0 };
  // Room for 255 bytes and the terminator, which is 85 characters of three bytes each; a longer
  // text is cut.
  char viewValue[256] {};  // the progress as the server formats it
  int missionConditionId { 0 };
  bool clearFlg { false };
};

// A mission; its status, type and id keep their values when the reply leaves them out.
struct Mission {
  int missionStatus { 0 };
  int missionType { 0 };
  std::vector<MissionProgress> missionProgressList;
  int missionId { 0 };
};

// The layout lists these members in another order, which does no harm because each entry names its
// member by pointer.
struct NewArrivals {
  int count { 0 };
  char arrivalsType[256] {};
  int value { 0 };
};

// The mission is held by value, so it exists even when the reply brings none.
struct SchoolClearParam {
  Mission nextMission;
  std::vector<NewArrivals> newArrivals;
};

struct StampcardSelect {
  int stampcardId { 0 };
  int dayCount { 0 };
  int internalNo { 0 };
  int selectRewardGroupId { 0 };
  int selectNo { 0 };
};

struct StampCard {
  int userId { 0 };
  int stampcardType { 0 };
  int stampcardId { 0 };
  int totalAcquireCount { 0 };
  int dayCount { 0 };
  // The date stays as text, cut to the buffer if it is too long.
  char lastAcquiringDate[256] {};
  int stampcardCount { 0 };
  std::vector<StampcardSelect> stampcardSelectList;
};

// The layouts follow one pattern: get builds a function-local static on the first call and returns
// the same object from then on. Inner records come before the records that nest them, since C++
// wants a specialisation declared before the first use that would instantiate the template. Keep
// that order when adding one.
template <>
struct ReplyRecordLayout<SchoolMapReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("SchoolMapReward", {
        field("rewardType", &SchoolMapReward::rewardType),
        field("rewardId", &SchoolMapReward::rewardId),
        field("count", &SchoolMapReward::count),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AppointmentReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AppointmentReward", {
        field("appointmentTimeId", &AppointmentReward::appointmentTimeId),
        recordListField("rewardList", &AppointmentReward::rewardList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MapChat> {
  static const RecordLayout& get() {
    // Reaches two levels further down: each chat has reward groups, and each group has its own
    // reward list.
    static const RecordLayout layout("MapChat", {
        field("chatId", &MapChat::chatId),
        field("chatType", &MapChat::chatType),
        field("appointmentStatus", &MapChat::appointmentStatus),
        field("chatReadFlg", &MapChat::chatReadFlg),
        field("appointmentId", &MapChat::appointmentId),
        field("appointmentTimeId", &MapChat::appointmentTimeId),
        recordListField("appointmentRewardList", &MapChat::appointmentRewardList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<PlaceInfo> {
  static const RecordLayout& get() {
    // The chat list stops at the first element that is no dictionary: chat 1, null, chat 2 leaves
    // only chat 1. The other lists of the map skip such an element and go on.
    static const RecordLayout layout("PlaceInfo", {
        field("placeId", &PlaceInfo::placeId),
        recordListField("chatList", &PlaceInfo::chatList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MapAppointment> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MapAppointment", {
        field("chatId", &MapAppointment::chatId),
        field("appointmentId", &MapAppointment::appointmentId),
        field("appointmentEndDatetime", &MapAppointment::appointmentEndDatetime),
        field("endPlaceId", &MapAppointment::endPlaceId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<SchoolStatusParam> {
  static const RecordLayout& get() {
    // The access count is a cached user row with no reply layout in this header, so it is
    // described by rowField instead of recordField.
    static const RecordLayout layout("SchoolStatusParam", {
        recordListField("placeInfoList", &SchoolStatusParam::placeInfoList),
        recordListField("appointmentList", &SchoolStatusParam::appointmentList),
        rowField("iuserAccessDateCount", &SchoolStatusParam::iuserAccessDateCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MapAppointmentAcceptParam> {
  static const RecordLayout& get() {
    // The two date keys differ in the case of their last part, "Datetime" and "DateTime". Keys are
    // looked up as written, so the spelling must stay as it is.
    static const RecordLayout layout("MapAppointmentAcceptParam", {
        field("appointmentEndDatetime", &MapAppointmentAcceptParam::appointmentEndDatetime),
        field("validEndDateTime", &MapAppointmentAcceptParam::validEndDateTime),
        recordField("placeInfo", &MapAppointmentAcceptParam::placeInfo),
        recordListField("appointmentList", &MapAppointmentAcceptParam::appointmentList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AppointmentMoney> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AppointmentMoney", {
        field("priceType", &AppointmentMoney::priceType),
        field("count", &AppointmentMoney::count),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MapAppointmentClearParam> {
  static const RecordLayout& get() {
    // Money and rewards are separate lists with separate element types, each filled or left alone
    // by its own key.
    static const RecordLayout layout("MapAppointmentClearParam", {
        recordListField("moneyList", &MapAppointmentClearParam::moneyList),
        recordListField("rewardList", &MapAppointmentClearParam::rewardList),
        recordField("placeInfo", &MapAppointmentClearParam::placeInfo),
        recordListField("appointmentList", &MapAppointmentClearParam::appointmentList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MapChatParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MapChatParam", {
        recordListField("rewardList", &MapChatParam::rewardList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MissionProgress> {
  static const RecordLayout& get() {
    // The buffer's size reaches the reader through the member's array type, so changing
    // viewValue's length needs no change here.
    static const RecordLayout layout("MissionProgress", {
        field("currentValue", &MissionProgress::currentValue),
        field("clearValue", &MissionProgress::clearValue),
        field("viewValue", &MissionProgress::viewValue),
        field("missionConditionId", &MissionProgress::missionConditionId),
        field("clearFlg", &MissionProgress::clearFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<Mission> {
  static const RecordLayout& get() {
    // A missionStatus of 2 stays 2 when the reply lacks the key, where a plain int field would
    // take its absent value. In a mission just created, the kept value is the initial 0. The
    // progress list is not marked as kept, so a missing key follows the list's own reset rule.
    static const RecordLayout layout("Mission", {
        field("missionStatus", &Mission::missionStatus).keptWhenAbsentFromReply(),
        field("missionType", &Mission::missionType).keptWhenAbsentFromReply(),
        recordListField("missionProgressList", &Mission::missionProgressList),
        field("missionId", &Mission::missionId).keptWhenAbsentFromReply(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<NewArrivals> {
  static const RecordLayout& get() {
    static const RecordLayout layout("NewArrivals", {
        field("count", &NewArrivals::count),
        field("value", &NewArrivals::value),
        field("arrivalsType", &NewArrivals::arrivalsType),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<SchoolClearParam> {
  static const RecordLayout& get() {
    // nextMission is filled in place, so reading into a SchoolClearParam already in use carries
    // over the earlier mission's kept fields when the reply omits them. readFreshRecord resets the
    // record first and avoids that.
    static const RecordLayout layout("SchoolClearParam", {
        recordListField("newArrivals", &SchoolClearParam::newArrivals),
        recordField("nextMission", &SchoolClearParam::nextMission),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<StampcardSelect> {
  static const RecordLayout& get() {
    static const RecordLayout layout("StampcardSelect", {
        field("stampcardId", &StampcardSelect::stampcardId),
        field("internalNo", &StampcardSelect::internalNo),
        field("dayCount", &StampcardSelect::dayCount),
        field("selectRewardGroupId", &StampcardSelect::selectRewardGroupId),
        field("selectNo", &StampcardSelect::selectNo),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<StampCard> {
  static const RecordLayout& get() {
    // An element of stampcardSelectList that is no dictionary adds a default entry instead of
    // being skipped: entry, null, entry gives three entries, so an index in the list matches the
    // index in the reply. Code that walks the list must expect such default entries.
    static const RecordLayout layout("StampCard", {
        field("userId", &StampCard::userId),
        field("stampcardType", &StampCard::stampcardType),
        field("stampcardId", &StampCard::stampcardId),
        field("totalAcquireCount", &StampCard::totalAcquireCount),
        field("dayCount", &StampCard::dayCount),
        field("lastAcquiringDate", &StampCard::lastAcquiringDate),
        field("stampcardCount", &StampCard::stampcardCount),
        recordListField("stampcardSelectList", &StampCard::stampcardSelectList).gapAddsDefault(),
    });
    return layout;
  }
};

}  // namespace Work
