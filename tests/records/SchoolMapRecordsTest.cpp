// @file The school-map, mission and stamp-card records decoded from replies.
#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using SchoolMapRecordsTest = RecordTest;

// Decodes the replies for map places, missions, appointments and stamp cards and checks how each
// treats gaps. A getter fills a record owned by the test, and nested lists are read along with
// their parent. The rules differ by record: a place's chat list stops at a null, a stamp card puts
// a zeroed entry there, and a mission keeps some values it already held.
TEST_F(SchoolMapRecordsTest, PlaceChatsEndAtTheirFirstGapAndKeepTheirRewards) {
  Work::SchoolStatusParam status;
  WorkParameter::getSchoolStatusParamFromCCDictionary(
      reply("{\"placeInfoList\":[{\"placeId\":1,\"chatList\":[{\"chatId\":10,\"chatType\":\"APPOINTMENT\","
            "\"appointmentRewardList\":[{\"appointmentTimeId\":2,\"rewardList\":[{\"rewardType\":1,\"rewardId\":3,"
            "\"count\":1}]}]},null,{\"chatId\":12}]},{\"placeId\":2}],"
            "\"appointmentList\":[{\"chatId\":10,\"appointmentEndDatetime\":\"2020/01/01 18:00:00\",\"endPlaceId\":4}],"
            "\"iuserAccessDateCount\":{\"userId\":1}}"),
      &status);
  ASSERT_EQ(2u, status.placeInfoList.size());
  // The chat list is 10, null, 12, and reading stops at the null: one chat is left and chat 12 is
  // dropped. The gap ends this inner list alone, since the second place is still read.
  ASSERT_EQ(1u, status.placeInfoList[0].chatList.size());
  const Work::MapChat& chat = status.placeInfoList[0].chatList[0];
  EXPECT_EQ("APPOINTMENT", chat.chatType);
  EXPECT_FALSE(chat.chatReadFlg);
  EXPECT_EQ(3, chat.appointmentRewardList[0].rewardList[0].rewardId);
  EXPECT_TRUE(status.placeInfoList[1].chatList.empty());
  EXPECT_EQ("2020/01/01 18:00:00", status.appointmentList[0].appointmentEndDatetime);
  EXPECT_EQ(1, status.iuserAccessDateCount.userId);
}

// Unlike the records that start afresh on each decode, a mission's status, type and id change only
// when the reply carries them.
TEST_F(SchoolMapRecordsTest, MissionKeepsStatusTypeAndIdTheReplyLeavesOut) {
  Work::Mission mission;
  // Three distinct starting values show which ones survive: the reply sends type 4, which replaces
  // 1, while status 2 and id 30 must stay.
  mission.missionStatus = 2;
  mission.missionType = 1;
  mission.missionId = 30;
  WorkParameter::getMissionFromCCDictionary(
      reply("{\"missionType\":4,\"missionProgressList\":[{\"currentValue\":3,\"clearValue\":5,\"viewValue\":\"3/5\"},"
            "{\"clearFlg\":true}]}"),
      &mission);
  EXPECT_EQ(2, mission.missionStatus);
  EXPECT_EQ(4, mission.missionType);
  EXPECT_EQ(30, mission.missionId);
  ASSERT_EQ(2u, mission.missionProgressList.size());
  EXPECT_STREQ("3/5", mission.missionProgressList[0].viewValue);
  // Keeping old values does not extend to the progress entries: a field missing from a new entry
  // reads -1.
  EXPECT_EQ(-1, mission.missionProgressList[1].currentValue);
  EXPECT_TRUE(mission.missionProgressList[1].clearFlg);

  Work::SchoolClearParam clear;
  WorkParameter::getSchoolClearParamFromCCDictionary(
      reply("{\"nextMission\":{\"missionId\":31},\"newArrivals\":[{\"count\":1,\"value\":2,\"arrivalsType\":\"CARD\"}]}"),
      &clear);
  EXPECT_EQ(31, clear.nextMission.missionId);
  // Neither the test nor the reply sets this status, so the nested mission shows its starting 0
  // and not -1.
  EXPECT_EQ(0, clear.nextMission.missionStatus);
  EXPECT_STREQ("CARD", clear.newArrivals[0].arrivalsType);
}

TEST_F(SchoolMapRecordsTest, AppointmentRepliesAndStampCardsReadTheirLists) {
  Work::MapAppointmentClearParam clear;
  WorkParameter::getMapAppointmentClearParamFromCCDictionary(
      reply("{\"moneyList\":[{\"priceType\":3,\"count\":200}],\"rewardList\":[{\"rewardType\":2,\"rewardId\":8,"
            "\"count\":1}],\"placeInfo\":{\"placeId\":6,\"chatList\":[{\"chatId\":1}]}}"),
      &clear);
  EXPECT_EQ(200, clear.moneyList[0].count);
  EXPECT_EQ(8, clear.rewardList[0].rewardId);
  EXPECT_EQ(6, clear.placeInfo.placeId);
  // The reply has no appointment list, which must give an empty list beside the filled ones.
  EXPECT_TRUE(clear.appointmentList.empty());

  Work::MapChatParam chat;
  WorkParameter::getMapChatParamFromCCDictionary(reply("{\"rewardList\":[{\"rewardType\":11,\"count\":50}]}"), &chat);
  EXPECT_EQ(-1, chat.rewardList[0].rewardId);

  Work::StampCard card;
  WorkParameter::getStampCardFromCCDictionary(
      reply("{\"stampcardId\":2,\"dayCount\":3,\"lastAcquiringDate\":\"2020/01/03\","
            "\"stampcardSelectList\":[{\"stampcardId\":2,\"internalNo\":1,\"selectNo\":2},null,{\"dayCount\":4}]}"),
      &card);
  // Keeping a place for the null leaves positions unchanged: the entry with dayCount 4 stays at
  // index 2.
  ASSERT_EQ(3u, card.stampcardSelectList.size()) << "a zeroed entry in the null's place";
  EXPECT_EQ(1, card.stampcardSelectList[0].internalNo);
  // An entry made for a null is all zeros, whereas a field missing from a real object, such as the
  // card's userId below, reads -1.
  EXPECT_EQ(0, card.stampcardSelectList[1].selectNo);
  EXPECT_EQ(4, card.stampcardSelectList[2].dayCount);
  EXPECT_EQ(-1, card.userId);
}

}  // namespace
