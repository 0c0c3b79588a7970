// @file Response record of the home page: stamp cards, promotions, arrivals, running events, money and missions.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/EventInfoRecords.h"
#include "Classes/Work/QuestRecords.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/UserMoney.h"

namespace Work {

// Decoded by WorkParameter::getAPIMyPageParamFromCCDictionary, which also tells the game-data
// manager whether a guild-battle event runs. The raid and guild-battle events take their
// defaults when the reply leaves them out.
struct APIMyPageParam {
  // MyPageManager keeps its own copy of the record and takes the long-login card out of this list,
  // so its list can be one card shorter than the answer's.
  std::vector<StampCard> stampCard;
  int timeRangeType { 0 };
  // Order matters: the arrival chain plays the first promotion that isn't in the local play log.
  std::vector<Promotion> promotion;
  int pvpBp { 0 };
  // Not fixed after the home answer: MyPageManager replaces the list after a daily mission is
  // cleared and adds entries for new talks.
  std::vector<NewArrivals> newArrivals;
  char latestInformationIssueDatetime[256] {};
  std::vector<CardVoiceResource> cardVoiceResource;
  std::string pvpBpMaxRecoveryTime;
  RaidEventInfo raidEventInfo;
  GvgEventInfo gvgEventInfo;
  EventAreaInfo eventAreaInfo;
  DicegameEventInfo dicegameEventInfo;
  WishEventInfo wishEventInfo;
  // Order matters here too, as the home takes the first type it can show.
  std::vector<int> currentEventTypeList;
  // A negative coin value is not taken over into the cached money.
  UserMoney userMoney;
  QuestEventInfo questEventInfo;
  // MyPageManager turns "NO_READ" into 1, "CLEAR_APPOINTMENT" into 2 and any other text into 0.
  std::string chatStatusType;
  std::string electionStatus;
  bool rookieFlg { false };
  bool goldSaleFlg { false };
  Mission mainMissionInfo;
  Mission dailyMissionInfo;
  int minivothTutorialProgressType { 0 };
};

// Ties each reply key to a member through a member pointer. A member added to the struct also
// needs an entry here, or the layout doesn't know it.
template <>
struct ReplyRecordLayout<APIMyPageParam> {
  static const RecordLayout& get() {
    using R = APIMyPageParam;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const RecordLayout layout("APIMyPageParam", {
        recordListField("stampCard", &R::stampCard),
        field("timeRangeType", &R::timeRangeType),
        recordListField("promotion", &R::promotion),
        field("pvpBp", &R::pvpBp),
        recordListField("newArrivals", &R::newArrivals),
        field("latestInformationIssueDatetime", &R::latestInformationIssueDatetime),
        recordListField("cardVoiceResource", &R::cardVoiceResource),
        field("pvpBpMaxRecoveryTime", &R::pvpBpMaxRecoveryTime),
        raidEventInfoField(&R::raidEventInfo),
        recordField("gvgEventInfo", &R::gvgEventInfo).resetWhenAbsent(),
        recordField("eventAreaInfo", &R::eventAreaInfo),
        recordField("dicegameEventInfo", &R::dicegameEventInfo),
        recordField("wishEventInfo", &R::wishEventInfo),
        intListField("currentEventTypeList", &R::currentEventTypeList),
        recordField("userMoney", &R::userMoney),
        recordField("questEventInfo", &R::questEventInfo),
        field("chatStatusType", &R::chatStatusType),
        field("electionStatus", &R::electionStatus),
        field("rookieFlg", &R::rookieFlg),
        field("goldSaleFlg", &R::goldSaleFlg),
        recordField("mainMissionInfo", &R::mainMissionInfo),
        recordField("dailyMissionInfo", &R::dailyMissionInfo),
        field("minivothTutorialProgressType", &R::minivothTutorialProgressType),
    });
    return layout;
  }
};

}  // namespace Work
