// @file The gift-box and home-page records decoded from reply fixtures, with the guild-battle flag they set.
#include <cstdio>

#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using GiftAndHomeRecordsTest = RecordTest;

TEST_F(GiftAndHomeRecordsTest, OpeningGiftsWithoutMoneyLeavesTheFlagFalseAndTheMoneyZero) {
  Work::AGiftReceiveParam opened;
  // The flag and the 50 coins stand for money from an earlier reply. Both must go, or a gift that
  // held no money would appear to have changed the balance.
  opened.hasUserMoney = true;
  opened.userMoney.coin = 50;
  WorkParameter::getAGiftReceiveParamFromCCDictionary(
      reply("{\"userCardList\":[{\"userCardId\":\"uc-1\"},{\"userCardId\":\"uc-2\",\"warehouseFlg\":1}],"
            "\"userConsumeItemExpireList\":[{\"userId\":1,\"itemId\":4}],\"userStatus\":{\"level\":30},"
            "\"unopenedCount\":3,\"unopenedUserGiftList\":[{\"giftId\":1},{\"giftId\":2}],"
            "\"userMinivothItemList\":[{\"userMinivothItemId\":\"i-1\",\"minivothItemId\":2,\"protectionFlg\":1},null,"
            "{\"minivothItemId\":3}],\"userMinivothMoney\":{\"userId\":1,\"miniCoin\":40}}"),
      &opened);
  EXPECT_FALSE(opened.hasUserMoney);
  EXPECT_EQ(0, opened.userMoney.coin);
  ASSERT_EQ(2u, opened.userCardList.size());
  // The first card has no warehouseFlg and reads 0, while the second carries a 1.
  EXPECT_EQ(0, opened.userCardList[0].warehouseFlg);
  EXPECT_EQ(1, opened.userCardList[1].warehouseFlg);
  EXPECT_EQ(4, opened.userConsumeItemExpireList[0].itemId);
  EXPECT_EQ(30, opened.userStatus.level);
  EXPECT_EQ(-1, opened.userStatus.exp);
  // The count comes from its own key and not from the length of the list: the reply says 3
  // unopened gifts but lists only two.
  EXPECT_EQ(3, opened.unopenedCount);
  EXPECT_EQ(2u, opened.unopenedUserGiftList.size());
  ASSERT_EQ(1u, opened.userMinivothItemList.size()) << "the mini-room lists end at their first gap";
  EXPECT_STREQ("i-1", opened.userMinivothItemList[0].userMinivothItemId);
  // The reply does send protectionFlg as 1, and the decoder leaves it out of the record on
  // purpose.
  EXPECT_EQ(0, opened.userMinivothItemList[0].protectionFlg) << "the device's own protection is left alone";
  EXPECT_EQ(40, opened.userMinivothMoney.miniCoin);

  // The same record now gets a reply with money and nothing else: the flag turns true, and the two
  // cards from the first reply are cleared.
  WorkParameter::getAGiftReceiveParamFromCCDictionary(reply("{\"userMoney\":{\"coin\":75}}"), &opened);
  EXPECT_TRUE(opened.hasUserMoney);
  EXPECT_EQ(75, opened.userMoney.coin);
  EXPECT_TRUE(opened.userCardList.empty());
}

TEST_F(GiftAndHomeRecordsTest, GiftListsAndTheHistoryReadTheirCounts) {
  Work::AGiftReceivedHistoryParam history;
  // A count of 4 with no list is accepted as it stands, and the list is simply empty.
  WorkParameter::getAGiftReceivedHistoryParamFromCCDictionary(reply("{\"openedCount\":4}"), &history);
  EXPECT_EQ(4, history.openedCount);
  EXPECT_TRUE(history.openedUserGiftList.empty());
  WorkParameter::getAGiftReceivedHistoryParamFromCCDictionary(
      reply("{\"openedCount\":1,\"openedUserGiftList\":[{\"giftId\":6,\"userGiftId\":\"ug-6\",\"description\":\"報酬\"}]}"),
      &history);
  ASSERT_EQ(1u, history.openedUserGiftList.size());
  EXPECT_STREQ("ug-6", history.openedUserGiftList[0].userGiftId);
  EXPECT_STREQ("報酬", history.openedUserGiftList[0].description);

  Work::AGiftUnreceivedParam unopened;
  WorkParameter::getAGiftUnreceivedParamFromCCDictionary(
      reply("{\"unopenedCount\":2,\"unopenedUserGiftList\":[{\"giftId\":1,\"limitDate\":\"2020/02/01\"},{\"giftId\":2}]}"),
      &unopened);
  ASSERT_EQ(2u, unopened.unopenedUserGiftList.size());
  EXPECT_STREQ("2020/02/01", unopened.unopenedUserGiftList[0].limitDate);
  // A gift without a limit date reads as empty text and does not repeat the date of the gift
  // before it.
  EXPECT_STREQ("", unopened.unopenedUserGiftList[1].limitDate);
}

TEST_F(GiftAndHomeRecordsTest, HomePageReadsEveryPartAndSetsTheGuildBattleFlag) {
  // The guild-battle flag lives in the shared GameDataManager and not in the record, so it can
  // carry over from earlier code. Setting it to false first proves that the decode turned it on.
  Data::GameDataManager::sharedManager()->setGvgEventRunning(false);
  Work::APIMyPageParam home;
  WorkParameter::getAPIMyPageParamFromCCDictionary(fixture("mypage_top.json"), &home);
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->isGvgEventRunning());
  EXPECT_EQ(1u, home.stampCard.size());
  EXPECT_EQ(40, home.promotion[0].novelId);
  EXPECT_STREQ("", home.promotion[0].endDatetime);
  EXPECT_STREQ("GIFT", home.newArrivals[0].arrivalsType);
  EXPECT_STREQ("2020/01/02 12:00:00", home.latestInformationIssueDatetime);
  EXPECT_STREQ("uc-5", home.cardVoiceResource[0].userCardId);
  EXPECT_EQ("2020/01/02 13:00:00", home.pvpBpMaxRecoveryTime);
  EXPECT_EQ(7, home.raidEventInfo.appearsBossId);
  EXPECT_TRUE(home.gvgEventInfo.battleStartFlg);
  EXPECT_STREQ("2020/01/05 20:00:00", home.gvgEventInfo.battleDateTime);
  EXPECT_STREQ("12:00:00", home.eventAreaInfo.remainingEntryEndTime);
  EXPECT_TRUE(home.dicegameEventInfo.specialMapFlg);
  EXPECT_EQ(2, home.wishEventInfo.roundId);
  // This list holds plain numbers, and their order is part of the check.
  EXPECT_EQ((std::vector<int> { 1, 5, 9 }), home.currentEventTypeList);
  EXPECT_EQ(1200, home.userMoney.coin);
  EXPECT_EQ(1u, home.questEventInfo.feverInfoList.size());
  // The chat and election states stay as text, unlike poker hands, which are turned into numbers.
  EXPECT_EQ("UNREAD", home.chatStatusType);
  EXPECT_EQ("VOTING", home.electionStatus);
  EXPECT_TRUE(home.rookieFlg);
  EXPECT_FALSE(home.goldSaleFlg);
  EXPECT_EQ(10, home.mainMissionInfo.missionId);
  EXPECT_EQ(0, home.dailyMissionInfo.missionId) << "kept: the reply has no id";
  EXPECT_EQ(4, home.minivothTutorialProgressType);
}

TEST_F(GiftAndHomeRecordsTest, HomePageWithoutTheEventsClearsThemAndTheGuildBattleFlag) {
  // This is the opposite start from the test above: the flag is on, and a reply without the
  // guild-battle part has to switch it off.
  Data::GameDataManager::sharedManager()->setGvgEventRunning(true);
  Work::APIMyPageParam home;
  // The event parts are filled with old values first, so the checks below show that an event
  // missing from the reply is cleared and not left on screen from the last visit.
  home.gvgEventInfo.battleStartFlg = true;
  std::snprintf(home.gvgEventInfo.battleDateTime, sizeof home.gvgEventInfo.battleDateTime, "%s", "old");
  home.raidEventInfo.appearsBossId = 8;
  WorkParameter::getAPIMyPageParamFromCCDictionary(reply("{\"pvpBp\":1}"), &home);
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->isGvgEventRunning());
  EXPECT_FALSE(home.gvgEventInfo.battleStartFlg);
  EXPECT_STREQ("", home.gvgEventInfo.battleDateTime);
  // Two missing numbers of the same part end differently, the boss id at 0 and the boss attribute
  // at -1.
  EXPECT_EQ(0, home.raidEventInfo.appearsBossId);
  EXPECT_EQ(-1, home.raidEventInfo.appearsBossAttribute);

  Work::GvgEventInfo event { true, "x" };
  // A null dictionary clears this record, whereas a null reply leaves the shop record in the next
  // test unchanged. The home page relies on such clearing when an event is over.
  WorkParameter::getGvgEventInfoFromCCDictionary(nullptr, &event);
  EXPECT_FALSE(event.battleStartFlg);
  EXPECT_STREQ("", event.battleDateTime);
  WorkParameter::getGvgEventInfoFromCCDictionary(reply("{}"), nullptr);
}

TEST_F(GiftAndHomeRecordsTest, NullRepliesAndRecordsChangeNothing) {
  Work::AShopParam shop;
  // The 9 shows that a null reply is ignored altogether: a reset of the record would have lost it.
  shop.count = 9;
  WorkParameter::getAShopParamFromCCDictionary(nullptr, &shop);
  EXPECT_EQ(9, shop.count);
  // The opposite case has a valid reply but no record to fill, and the call has to return without
  // writing.
  WorkParameter::getAShopParamFromCCDictionary(reply("{}"), nullptr);
  WorkParameter::getAPIMyPageParamFromCCDictionary(nullptr, nullptr);
  WorkParameter::getAGachaDrawParamFromCCDictionary(nullptr, nullptr);
  Work::RaidEventInfo info;
  WorkParameter::getRaidEventInfoFromCCDictionary(reply("{}"), nullptr);
  EXPECT_EQ(-1, info.appearsBossAttribute);
}

}  // namespace
