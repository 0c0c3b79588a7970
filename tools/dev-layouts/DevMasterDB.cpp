// @file The development master database.
#include "tools/dev-layouts/DevMasterDB.h"
#include "tools/dev-layouts/LoginStampDevLayouts.h"

#include <filesystem>

#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/master/MasterTableSchema.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/common/MBanner.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/master/common/MConfig.h"
#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoDoubleup.h"
#include "data/master/casino/MCasinoDoubleupRate.h"
#include "data/master/casino/MCasinoFever.h"
#include "data/master/casino/MCasinoFeverTable.h"
#include "data/master/casino/MCasinoGame.h"
#include "data/master/casino/MCasinoSerif.h"
#include "data/master/casino/MCasinoTable.h"
#include "data/master/casino/MPoker.h"
#include "data/master/casino/MPokerHandCorrect.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/user/IUserMiniVothData.h"
#include "data/master/casino/MPokerHandOdds.h"
#include "data/master/election/MElectionDailyRankingPrefigure.h"
#include "data/master/election/MElectionEvent.h"
#include "data/master/election/MElectionVotingSerif.h"
#include "data/master/produceevent/MProduceEvent.h"
#include "data/master/produceevent/MProduceMemoriesLevel.h"
#include "data/master/produceevent/MProduceMemoriesLevelNovel.h"
#include "data/master/produceevent/MProduceMemoriesLevelRangeImg.h"
#include "data/master/produceevent/MProduceMemoriesLevelSerif.h"
#include "data/master/produceevent/MProduceQuestItem.h"
#include "data/master/produceevent/MProduceVoice.h"
#include "data/master/produceevent/MProduceQuest.h"
#include "data/master/produceevent/MProduceRankingPointNovel.h"
#include "data/user/IUserProduce.h"
#include "data/user/IUserProduceQuest.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameEvent.h"
#include "data/master/dicegame/MDicegameMap.h"
#include "data/master/dicegame/MDicegameMapDecoration.h"
#include "data/master/dicegame/MDicegameMass.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/dicegame/MRaiseCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventAreaDetail.h"
#include "data/master/event/MEventCharacter.h"
#include "data/master/event/MEventGrade.h"
#include "data/master/event/MEventItem.h"
#include "data/master/event/MEventStory.h"
#include "data/master/pvp/MPvpOpeningNovel.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/master/pvp/MPvpRankBonusEffect.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpDeckCondition.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpRankingReward.h"
#include "data/master/pvp/MSeasonPvpRatingReward.h"
#include "data/master/guild/MGuildRole.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestBoss.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/master/raid/MRaidEvent.h"
#include "data/master/sns/MSnsCampaign.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/master/raid/MRaidQuest.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MChatAnimation.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MMap.h"
#include "data/master/school/MMapWeather.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/master/school/MPlace.h"
#include "data/master/school/MSerif.h"
#include "data/master/school/MWeather.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/school/MMissionConditionType.h"
#include "data/master/school/MMissionReward.h"
#include "data/master/school/MMainMission.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "data/master/story/MChronologicalEventStory.h"
#include "data/master/story/MChronologicalMainStory.h"
#include "data/master/story/MChronologicalStory.h"
#include "data/master/story/MChronologicalStoryGroup.h"
#include "data/master/talk/MTalk.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/master/user/MUserLevel.h"
#include "data/master/voice/MVoice.h"
#include "data/master/wish/MWishBingoMass.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"
#include "data/master/wish/MWishBingoSheet.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "data/master/wish/MWishChallengeVoice.h"
#include "data/master/wish/MWishCharacter.h"
#include "data/master/wish/MWishItem.h"
#include "data/master/wish/MWishItemGroup.h"
#include "data/user/IUserAccessDateCount.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCasinoTable.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserSeasonPvpDeck.h"
#include "data/user/IUserSeasonPvpRank.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMainMissionDetail.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "data/user/IUserStatus.h"
#include "data/user/IUserTalk.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MCouponCampaign.h"
#include "data/master/coupon/MCouponCode.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/master/user/MBadge.h"
#include "data/user/IGuild.h"
#include "data/user/IGuildMember.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCharacterSuperCooperationSkill.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "data/user/IUserBadge.h"
#include "data/user/IUserCoupon.h"
#include "data/user/IUserInvite.h"
#include "data/user/IUserInvited.h"

namespace devlayouts {

namespace {

template <class... Rows>
bool createTables() {
  return (Data::createMasterTableFor(Data::MasterRowLayout<Rows>::get()) && ...);
}

}  // namespace

bool writeMasterDB(const std::string& folder) {
  std::error_code error;
  std::filesystem::remove(folder + Data::DatabaseSettings::kMasterFileName, error);
  Data::MasterDB::destroyInstance();
  Data::DatabaseSettings::setFolder(folder);
  // The tables the stand-in's master and game-start replies fill, then those the road's screens
  // read on the way home (the home's new-talk count reads the talk tables).
  const bool written = Data::MasterDB::sharedDB()->getMasterDB() != nullptr &&
                       createTables<MConfig, MBanner, MCard, MCharacter, IUserStatus, IUserCard, IUserDeck, IUserDeckCard,
                                    IUserMoney, IUserMainMission, IUserCardDictionary, MCharacterStandImage, MVoice>()
                       // One line per screen's tables:
                       && createTables<MTalkRoom, MTalk, IUserTalk>()
                       // the item shops: their master tables, the purchase counts and the items bought;
                       && createTables<MShop, MShopDisplay, MShopArticle, MShopItem, IUserShopPurchaseCount,
                                       IUserConsumeItem>()
                       // the login-bonus stamp cards;
                       && createLoginStampTables()
                       // the story catalogues: chapters, episodes, the chronology, events and the ticket shop.
                       // the quests: a chapter's areas, boss, reward cards and enemies;
                       && createTables<MQuestArea, MQuestBoss, MQuestCardVariety, MQuestEnemy>()
                       && createTables<MQuestChapter, MQuestNovel, IUserQuest, MMainMission, MDailyNovel,
                                       MChronologicalStoryGroup, MChronologicalStory, MChronologicalMainStory,
                                       MChronologicalEventStory, MEvent, MEventStory, MEventCharacter, MConsumeItem,
                                       MShopSceneArticle>()
                       // the gift box's cells and openings.
                       && createTables<MCardEvolution, MUserLevel, MConsumeItemEffect, MCardEpisodeNovel>()
                       // the home: its main and daily missions with their conditions and rewards.
                       && createTables<MMainMissionCondition, MDailyMission, MDailyMissionCondition, MMissionConditionType,
                                       MMissionReward, IUserMainMissionDetail>()
                       // the profile, the badge setting and the serial-code screen;
                       && createTables<MBadge, IUserBadge, IGuild, IGuildMember, MCouponCampaign, MCouponCode, IUserCoupon,
                                       MInviteCampaign, MInviteCampaignReward, MCampaignReward, MCampaignRewardDetail,
                                       IUserInvite, IUserInvited>()
                       // the guild top: the guild roles;
                       && createTables<MGuildRole>()
                       // the guild battle's grade entry: the event's grades and their areas;
                       && createTables<MEventGrade, MEventAreaDetail>()
                       // the raid event: its quests, bosses and stories.
                       && createTables<MRaidEvent, MRaidQuest, MRaidBoss, MRaidBossLevel, MRaidNovel>()
                       // the election: its event, the students' lines, the daily predictions and the sharing campaigns.
                       && createTables<MElectionEvent, MElectionVotingSerif, MElectionDailyRankingPrefigure, MSnsCampaign>()
                       // the PvP top and the opponent choice: the ranks, their bonuses, the event stories and
                       // the expiring battle-point items its item choice lists.
                       && createTables<MPvpRank, MPvpRankBonusEffect, MPvpOpeningNovel, IUserConsumeItemExpire>()
                       // the season: its rows, ranks, rewards and deck conditions, and the player's
                       // season rank and decks (the home's arrival reads them too).
                       && createTables<MSeasonPvp, MSeasonPvpRank, MSeasonPvpRankingReward, MSeasonPvpRatingReward,
                                       MSeasonPvpDeckCondition, IUserSeasonPvpRank, IUserSeasonPvpDeck>()
                       // the PvP party screen: the cooperation skills its decks can trigger.
                       && createTables<MCooperationSkill, MCharacterCooperationSkill, MSuperCooperationSkill,
                                       MCharacterSuperCooperationSkill, MCardBattleSkillEffect>()
                       // the produce event's top and story list: its event row, students, memory levels,
                       // the novels of both tabs and the player's points and levels (empty).
                       && createTables<MProduceEvent, MProduceQuest, MProduceMemoriesLevel, MProduceMemoriesLevelNovel,
                                       MProduceRankingPointNovel, IUserProduce, IUserProduceQuest>()
                       // the produce play: the level bands' images, the student's lines, items and voices.
                       && createTables<MProduceMemoriesLevelRangeImg, MProduceMemoriesLevelSerif, MProduceQuestItem,
                                       MProduceVoice>()
                       // the dice event's raise card screen and story list: the raise card, its ladders,
                       // levels and copies, and the event's main and students' novels.
                       && createTables<MRaiseCard, MRaiseCardPoint, MRaiseLevel, MRaiseLevelDistributionCount,
                                       MDicegameNovel, MDicegameCharacterNovel>()
                       // the dice board: the event's tiles, the map, its squares and decorations.
                       && createTables<MDicegameEvent, MDicegameMap, MDicegameMass, MDicegameMapDecoration>()
                       // the school map's place: zones, map, area, places, the students' chats,
                       // their lines and idle lines, and the weather; the map: event zones (none)
                       // and the player's access count.
                       && createTables<MNormalTimeZone, MMap, MArea, MPlace, MChat, MChatDetail, MChatAnimation,
                                       MSerif, MWeather, MMapWeather, MEventTimeZone, IUserAccessDateCount>()
                       // the casino: its dealers, games, tables and lines (filled by the stand-in), the
                       // tables its holder reads with them, and the player's table rows.
                       && createTables<MCasino, MCasinoGame, MCasinoTable, MCasinoSerif, MCasinoFever,
                                       MCasinoFeverTable, MCasinoDoubleup, MCasinoDoubleupRate, MPoker, MPokerHandOdds,
                                       MPokerHandCorrect, IUserCasinoTable>()
                       // the mini room: the interiors, characters, items, gimmicks, communications
                       // and absences the room reads, and the player's room rows.
                       && createTables<MMinivothInterior, MMinivothInteriorGimmick, MMinivothCharacter,
                                       MMinivothCharacterVoice, MMinivothCharacterLevel, MMinivothItem,
                                       MMinivothItemGimmick, MMinivothGimmick, MMinivothGimmickCategory,
                                       MMinivothCharacterGimmick, MMinivothCharacterItemGimmick,
                                       MMinivothCharacterInteriorGimmick, MMinivothCostumeGimmick,
                                       MMinivothCharacterCommonGimmick, MMinivothCommonGimmick, MMinivothCommunication,
                                       MMinivothCharacterCommunication, MMinivothCharacterSpecialCommunication,
                                       MMinivothAbsent, IUserMinivothCharacter, IUserMinivothDeck,
                                       IUserMinivothDeckItem, IUserMinivothGimmick, IUserMinivothInterior,
                                       IUserMinivothItem, IUserMinivothMoney>()
                       // the wish event's quest, materials and create challenge: the items and their groups,
                       // the challenges, their groups and materials, the character and its lines, the
                       // bingo sheet the header reads and the event items of the result's rewards.
                       && createTables<MWishItem, MWishItemGroup, MWishChallenge, MWishChallengeGroup, MWishChallengeItem,
                                       MWishCharacter, MWishChallengeVoice, MWishBingoSheet, MWishBingoMass,
                                       MWishBingoMassClearCondition, MEventItem>();
  Data::MasterDB::destroyInstance();
  return written;
}

}  // namespace devlayouts
