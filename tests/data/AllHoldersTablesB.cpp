// @file The tables of the quest, school, shop, PvP, stamp-card, produce-event, raid and talk holders: the rows each reads after a load.
#include "tests/data/AllHoldersTables.h"

#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/MasterHolders.h"
#include "tests/data/MasterRowsSupport.h"

namespace datatest {

// Compares 113 tables, spread over eight holders of the shared data manager, with one expected row
// count. Each holder is fetched once, and the result of each of its list getters goes to
// expectRows with the count and a label made of class and getter name. No load is started here, so
// the caller must have filled the tables first, with the same number of rows in each: called with
// 3, it expects 3 rows from each of the 113 lists. No check uses the outcome of an earlier one, so
// the only order needed is that a holder is fetched before its own checks.
void expectHolderRowsB(size_t rows) {
  // The manager and the holders are looked up again on each call and kept only in locals.
  // DataTest::TearDown destroys the manager, so a pointer cached in a static would outlive the
  // object it points to.
  Data::MDataManager* manager = Data::MDataManager::sharedManager();
  // The holder is used on the very next line, so the manager must already be able to hand it out.
  // The same precondition holds for the seven holders fetched further down.
  Data::MQuestData* quest = manager->getMQuestData();
  // The label is plain text that the compiler does not compare with the call beside it. When a
  // getter is renamed or a line is copied, change both, or a failed check will name the wrong
  // table.
  expectRows(quest->getMQuestRewardListAll(), rows, "MQuestData::getMQuestRewardListAll");
  expectRows(quest->getMQuestCardVarietyListAll(), rows, "MQuestData::getMQuestCardVarietyListAll");
  expectRows(quest->getMQuestAreaListAll(), rows, "MQuestData::getMQuestAreaListAll");
  expectRows(quest->getMQuestBossListAll(), rows, "MQuestData::getMQuestBossListAll");
  // Chapter bursts and their groups are separate lists, and the plain chapter list further down is
  // a third one with the same prefix. Each needs its own line, because the count of one says
  // nothing about the others.
  expectRows(quest->getMQuestChapterBurstListAll(), rows, "MQuestData::getMQuestChapterBurstListAll");
  expectRows(quest->getMQuestChapterBurstGroupListAll(), rows, "MQuestData::getMQuestChapterBurstGroupListAll");
  // One of three judge lists in this holder, next to those for the gacha merchant and the mini
  // event. They differ only in the middle of the name, so compare the whole name when editing.
  expectRows(quest->getMQuestDropJudgeListAll(), rows, "MQuestData::getMQuestDropJudgeListAll");
  expectRows(quest->getMQuestEnemyListAll(), rows, "MQuestData::getMQuestEnemyListAll");
  expectRows(quest->getMQuestNovelListAll(), rows, "MQuestData::getMQuestNovelListAll");
  expectRows(quest->getMQuestAreaNormalRewardListAll(), rows, "MQuestData::getMQuestAreaNormalRewardListAll");
  expectRows(quest->getMQuestChapterListAll(), rows, "MQuestData::getMQuestChapterListAll");
  expectRows(quest->getMQuestGachaMerchantJudgeListAll(), rows, "MQuestData::getMQuestGachaMerchantJudgeListAll");
  expectRows(quest->getMQuestMiniEventJudgeListAll(), rows, "MQuestData::getMQuestMiniEventJudgeListAll");
  // The largest group here, with 35 tables. Their names carry no school prefix, so the class part
  // of the label is what tells a reader which holder a chat, weather or appointment list belongs
  // to.
  Data::MSchoolData* school = manager->getMSchoolData();
  // Character missions have four lists here: occurrence conditions, weather, clear conditions and
  // the missions themselves. Event missions have three, with no weather list, so the two sets
  // cannot be matched line for line.
  expectRows(school->getMCharacterMissionOccurrenceConditionListAll(), rows, "MSchoolData::getMCharacterMissionOccurrenceConditionListAll");
  expectRows(school->getMNormalTimeZoneListAll(), rows, "MSchoolData::getMNormalTimeZoneListAll");
  expectRows(school->getMEventMissionOccurrenceConditionListAll(), rows, "MSchoolData::getMEventMissionOccurrenceConditionListAll");
  expectRows(school->getMCharacterMissionWeatherListAll(), rows, "MSchoolData::getMCharacterMissionWeatherListAll");
  expectRows(school->getMCharacterMissionClearConditionListAll(), rows, "MSchoolData::getMCharacterMissionClearConditionListAll");
  expectRows(school->getMCharacterMissionListAll(), rows, "MSchoolData::getMCharacterMissionListAll");
  expectRows(school->getMEventMissionListAll(), rows, "MSchoolData::getMEventMissionListAll");
  expectRows(school->getMMissionConditionTypeListAll(), rows, "MSchoolData::getMMissionConditionTypeListAll");
  expectRows(school->getMDailyNovelListAll(), rows, "MSchoolData::getMDailyNovelListAll");
  expectRows(school->getMChatListAll(), rows, "MSchoolData::getMChatListAll");
  expectRows(school->getMEventMissionClearConditionListAll(), rows, "MSchoolData::getMEventMissionClearConditionListAll");
  // Counterpart of the normal time zone list checked near the top of this group. The two are
  // separate getters, and rows loaded for one do not count for the other.
  expectRows(school->getMEventTimeZoneListAll(), rows, "MSchoolData::getMEventTimeZoneListAll");
  // "Bord" is how the getter itself is spelled. The label repeats it letter for letter, so that a
  // text search for the getter also finds the label.
  expectRows(school->getMMapBordMessageListAll(), rows, "MSchoolData::getMMapBordMessageListAll");
  expectRows(school->getMMapWeatherListAll(), rows, "MSchoolData::getMMapWeatherListAll");
  expectRows(school->getMMissionRewardListAll(), rows, "MSchoolData::getMMissionRewardListAll");
  expectRows(school->getMPlaceListAll(), rows, "MSchoolData::getMPlaceListAll");
  expectRows(school->getMMainMissionConditionListAll(), rows, "MSchoolData::getMMainMissionConditionListAll");
  expectRows(school->getMWeatherListAll(), rows, "MSchoolData::getMWeatherListAll");
  expectRows(school->getMDailyMissionConditionListAll(), rows, "MSchoolData::getMDailyMissionConditionListAll");
  expectRows(school->getMDailyMissionListAll(), rows, "MSchoolData::getMDailyMissionListAll");
  expectRows(school->getMChatGroupListAll(), rows, "MSchoolData::getMChatGroupListAll");
  expectRows(school->getMAreaListAll(), rows, "MSchoolData::getMAreaListAll");
  expectRows(school->getMMapListAll(), rows, "MSchoolData::getMMapListAll");
  expectRows(school->getMMainMissionListAll(), rows, "MSchoolData::getMMainMissionListAll");
  expectRows(school->getMEventListAll(), rows, "MSchoolData::getMEventListAll");
  expectRows(school->getMFeverListAll(), rows, "MSchoolData::getMFeverListAll");
  // Appointments take four lists with this prefix: the appointments, clear animations, times and
  // rewards. The chat appointment list a few lines down starts with the chat prefix and is a
  // fifth, separate table.
  expectRows(school->getMAppointmentListAll(), rows, "MSchoolData::getMAppointmentListAll");
  expectRows(school->getMChatDetailListAll(), rows, "MSchoolData::getMChatDetailListAll");
  expectRows(school->getMAppointmentClearAnimationListAll(), rows, "MSchoolData::getMAppointmentClearAnimationListAll");
  expectRows(school->getMAppointmentTimeListAll(), rows, "MSchoolData::getMAppointmentTimeListAll");
  expectRows(school->getMSerifListAll(), rows, "MSchoolData::getMSerifListAll");
  expectRows(school->getMAppointmentRewardListAll(), rows, "MSchoolData::getMAppointmentRewardListAll");
  expectRows(school->getMChatAnimationListAll(), rows, "MSchoolData::getMChatAnimationListAll");
  expectRows(school->getMChatAppointmentListAll(), rows, "MSchoolData::getMChatAppointmentListAll");
  // Not the daily novel list checked earlier: the rookie variant has its own getter and must be
  // filled separately to reach the same count.
  expectRows(school->getMRookieDailyNovelListAll(), rows, "MSchoolData::getMRookieDailyNovelListAll");
  // From here on the calls go through the shop pointer. Articles and scene articles are two lists,
  // so both lines are needed although their names nearly match.
  Data::MShopData* shop = manager->getMShopData();
  expectRows(shop->getMShopListAll(), rows, "MShopData::getMShopListAll");
  expectRows(shop->getMShopDisplayListAll(), rows, "MShopData::getMShopDisplayListAll");
  expectRows(shop->getMShopArticleListAll(), rows, "MShopData::getMShopArticleListAll");
  expectRows(shop->getMShopItemListAll(), rows, "MShopData::getMShopItemListAll");
  expectRows(shop->getMShopCharacterImgListAll(), rows, "MShopData::getMShopCharacterImgListAll");
  expectRows(shop->getMShopSceneArticleListAll(), rows, "MShopData::getMShopSceneArticleListAll");
  // The class name is written with "PvP" but its getters with "Pvp". Labels have to keep both
  // spellings, as in MPvPData::getMPvpRankListAll.
  Data::MPvPData* pvp = manager->getMPvPData();
  expectRows(pvp->getMPvpNpcDeckCardListAll(), rows, "MPvPData::getMPvpNpcDeckCardListAll");
  expectRows(pvp->getMPvpRankRewardListAll(), rows, "MPvPData::getMPvpRankRewardListAll");
  expectRows(pvp->getMPvpRankListAll(), rows, "MPvPData::getMPvpRankListAll");
  expectRows(pvp->getMPvpRankBonusEffectListAll(), rows, "MPvPData::getMPvpRankBonusEffectListAll");
  expectRows(pvp->getMPvpNpcListAll(), rows, "MPvPData::getMPvpNpcListAll");
  expectRows(pvp->getMPvpEventNpcListAll(), rows, "MPvPData::getMPvpEventNpcListAll");
  expectRows(pvp->getMPvpWinRewardListAll(), rows, "MPvPData::getMPvpWinRewardListAll");
  expectRows(pvp->getMPvpOpeningNovelListAll(), rows, "MPvPData::getMPvpOpeningNovelListAll");
  expectRows(pvp->getMPvpExtraBattleEffectCorrectListAll(), rows, "MPvPData::getMPvpExtraBattleEffectCorrectListAll");
  // For the next season only a rank list is read here, while the season prefix without "Next"
  // covers five lists. Together with the nine plain lists above, that makes the 15 tables of this
  // holder.
  expectRows(pvp->getMNextSeasonPvpRankListAll(), rows, "MPvPData::getMNextSeasonPvpRankListAll");
  expectRows(pvp->getMSeasonPvpRatingRewardListAll(), rows, "MPvPData::getMSeasonPvpRatingRewardListAll");
  expectRows(pvp->getMSeasonPvpRankListAll(), rows, "MPvPData::getMSeasonPvpRankListAll");
  expectRows(pvp->getMSeasonPvpDeckConditionListAll(), rows, "MPvPData::getMSeasonPvpDeckConditionListAll");
  expectRows(pvp->getMSeasonPvpRankingRewardListAll(), rows, "MPvPData::getMSeasonPvpRankingRewardListAll");
  expectRows(pvp->getMSeasonPvpListAll(), rows, "MPvPData::getMSeasonPvpListAll");
  // Seven tables in two sets: four for the cards, their details, rewards and reward details, then
  // three with the select prefix that have their own list, info and rewards.
  Data::MStampcardData* stampcard = manager->getMStampcardData();
  expectRows(stampcard->getMStampcardDetailListAll(), rows, "MStampcardData::getMStampcardDetailListAll");
  expectRows(stampcard->getMStampcardRewardDetailListAll(), rows, "MStampcardData::getMStampcardRewardDetailListAll");
  expectRows(stampcard->getMStampcardListAll(), rows, "MStampcardData::getMStampcardListAll");
  expectRows(stampcard->getMStampcardRewardListAll(), rows, "MStampcardData::getMStampcardRewardListAll");
  expectRows(stampcard->getMStampcardSelectListAll(), rows, "MStampcardData::getMStampcardSelectListAll");
  expectRows(stampcard->getMStampcardSelectInfoListAll(), rows, "MStampcardData::getMStampcardSelectInfoListAll");
  expectRows(stampcard->getMStampcardSelectRewardListAll(), rows, "MStampcardData::getMStampcardSelectRewardListAll");
  // The holder's class says event, yet 20 of its 21 getters leave that word out; only the event
  // list itself has it. Look for a new table of this group under the produce prefix.
  Data::MProduceEventData* produceEvent = manager->getMProduceEventData();
  expectRows(produceEvent->getMProduceRankingPointNovelListAll(), rows, "MProduceEventData::getMProduceRankingPointNovelListAll");
  // First of six lists that begin with the memories level prefix. The memories reward list further
  // down lacks "Level" and is a different table from the memories level reward list, so neither
  // line replaces the other.
  expectRows(produceEvent->getMProduceMemoriesLevelNovelListAll(), rows, "MProduceEventData::getMProduceMemoriesLevelNovelListAll");
  expectRows(produceEvent->getMProduceRankingPointRewardListAll(), rows, "MProduceEventData::getMProduceRankingPointRewardListAll");
  expectRows(produceEvent->getMProduceSuccessPatternListAll(), rows, "MProduceEventData::getMProduceSuccessPatternListAll");
  expectRows(produceEvent->getMProduceMemoriesLevelSerifListAll(), rows, "MProduceEventData::getMProduceMemoriesLevelSerifListAll");
  expectRows(produceEvent->getMProduceMemoriesLevelListAll(), rows, "MProduceEventData::getMProduceMemoriesLevelListAll");
  expectRows(produceEvent->getMProduceQuestListAll(), rows, "MProduceEventData::getMProduceQuestListAll");
  expectRows(produceEvent->getMProduceQuestRewardListAll(), rows, "MProduceEventData::getMProduceQuestRewardListAll");
  expectRows(produceEvent->getMProduceRankingPointResourceListAll(), rows, "MProduceEventData::getMProduceRankingPointResourceListAll");
  expectRows(produceEvent->getMProduceMemoriesLevelRangeImgListAll(), rows, "MProduceEventData::getMProduceMemoriesLevelRangeImgListAll");
  expectRows(produceEvent->getMProduceSpecialCardListAll(), rows, "MProduceEventData::getMProduceSpecialCardListAll");
  expectRows(produceEvent->getMProduceQuestItemListAll(), rows, "MProduceEventData::getMProduceQuestItemListAll");
  expectRows(produceEvent->getMProduceMemoriesLevelRewardListAll(), rows, "MProduceEventData::getMProduceMemoriesLevelRewardListAll");
  expectRows(produceEvent->getMProduceMemoriesLevelClearResourceListAll(), rows, "MProduceEventData::getMProduceMemoriesLevelClearResourceListAll");
  expectRows(produceEvent->getMProduceDropCardListAll(), rows, "MProduceEventData::getMProduceDropCardListAll");
  expectRows(produceEvent->getMProduceMemoriesRewardListAll(), rows, "MProduceEventData::getMProduceMemoriesRewardListAll");
  expectRows(produceEvent->getMProduceCommunicationListAll(), rows, "MProduceEventData::getMProduceCommunicationListAll");
  expectRows(produceEvent->getMProduceEventListAll(), rows, "MProduceEventData::getMProduceEventListAll");
  // Rewards by rank, as opposed to the ranking point rewards checked above. The names differ by
  // one word, and both tables must hold the expected count.
  expectRows(produceEvent->getMProduceRankingRankRewardListAll(), rows, "MProduceEventData::getMProduceRankingRankRewardListAll");
  expectRows(produceEvent->getMProduceSuccessTypeSerifListAll(), rows, "MProduceEventData::getMProduceSuccessTypeSerifListAll");
  expectRows(produceEvent->getMProduceVoiceListAll(), rows, "MProduceEventData::getMProduceVoiceListAll");
  // Eight raid tables follow, checked against the same count as the groups before them; a table
  // filled with a different number of rows would need its own expected value.
  Data::MRaidData* raid = manager->getMRaidData();
  expectRows(raid->getMRaidQuestListAll(), rows, "MRaidData::getMRaidQuestListAll");
  expectRows(raid->getMRaidVoiceListAll(), rows, "MRaidData::getMRaidVoiceListAll");
  expectRows(raid->getMRaidEventListAll(), rows, "MRaidData::getMRaidEventListAll");
  expectRows(raid->getMRaidBossLevelListAll(), rows, "MRaidData::getMRaidBossLevelListAll");
  expectRows(raid->getMRaidSpecialCardListAll(), rows, "MRaidData::getMRaidSpecialCardListAll");
  // The name extends the special card getter of the previous line by "2g". It reads a separate
  // list, so the pair is not a duplicate.
  expectRows(raid->getMRaidSpecialCard2gListAll(), rows, "MRaidData::getMRaidSpecialCard2gListAll");
  expectRows(raid->getMRaidBossListAll(), rows, "MRaidData::getMRaidBossListAll");
  expectRows(raid->getMRaidNovelListAll(), rows, "MRaidData::getMRaidNovelListAll");
  // Last holder of this function. A table added to it later is covered only once a line for it is
  // written here, since the calls are spelled out and not gathered from the holder.
  Data::MTalkData* talk = manager->getMTalkData();
  expectRows(talk->getMTalkDetailListAll(), rows, "MTalkData::getMTalkDetailListAll");
  expectRows(talk->getMTalkRewardListAll(), rows, "MTalkData::getMTalkRewardListAll");
  expectRows(talk->getMTalkRoomListAll(), rows, "MTalkData::getMTalkRoomListAll");
  expectRows(talk->getMTalkReleaseConditionListAll(), rows, "MTalkData::getMTalkReleaseConditionListAll");
  expectRows(talk->getMTalkCostumeRewardListAll(), rows, "MTalkData::getMTalkCostumeRewardListAll");
  expectRows(talk->getMTalkListAll(), rows, "MTalkData::getMTalkListAll");
  // Rooms, room groups and group members are three levels of lists with their own getters. Only
  // their sizes are compared here, not whether the members refer to existing groups.
  expectRows(talk->getMTalkRoomGroupListAll(), rows, "MTalkData::getMTalkRoomGroupListAll");
  expectRows(talk->getMTalkRoomGroupMemberListAll(), rows, "MTalkData::getMTalkRoomGroupMemberListAll");
}

}  // namespace datatest
