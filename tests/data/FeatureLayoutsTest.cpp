// @file Every row layout of the mini-room, PvP, quest, raid, shop, SNS, stamp-card, story and talk tables: each column fills its own field, and the keys name real fields.
#include "data/master/MasterHolders.h"
#include "tests/data/MasterRowsSupport.h"

namespace {

// An empty type whose template arguments are the row structs to check. Passing an object of it
// lets a function deduce them, so the list is written once.
template <class... Rows>
struct RowList {};

// Supplies the loop over row types that the base fixture's check for a single type needs.
class FeatureLayoutsTest : public datatest::MasterRowsTest {
 protected:
  // Expands to a chain of roundTrip calls, one for each row type, run in list order because the
  // comma operator evaluates its left side first. The argument is there for type deduction and is
  // never read. Types are not discovered by themselves: a table joins the check by being named in
  // Rows, and each name must be a complete row struct that roundTrip accepts, or the test does not
  // compile.
  template <class... Rows>
  void roundTripAll(RowList<Rows...>) {
    (roundTrip<Rows>(), ...);
  }
};

using Rows = RowList<
    MMinivothGimmickCategory,
    MMinivothCharacterItemGimmick,
    MMinivothGimmick,
    MMinivothCharacterGimmick,
    MMinivothCharacterSpecialCommunication,
    MMinivothCharacterLevel,
    MMinivothItemGimmick,
    MMinivothCommunication,
    MMinivothAbsent,
    MMinivothCharacter,
    MMinivothCharacterVoice,
    MMinivothEmotion,
    MMinivothInteriorGimmick,
    MMinivothItem,
    MMinivothItemSkill,
    MMinivothItemSkillEffect,
    MMinivothItemSkillInvocationCondition,
    MMinivothInterior,
    MMinivothCharacterCommunication,
    MMinivothCharacterInteriorGimmick,
    MMinivothCharacterBoard,
    MMinivothCharacterBoardStone,
    MMinivothCharacterFace,
    MMinivothCostumeOffset,
    MMinivothCharacterLevelVoice,
    MMinivothCostumeGimmick,
    MMinivothGimmickExclusionCostume,
    MMinivothCharacterCommonGimmick,
    MMinivothCommonGimmick,
    MPvpNpcDeckCard,
    MPvpRankReward,
    MPvpRank,
    MPvpRankBonusEffect,
    MPvpNpc,
    MPvpEventNpc,
    MPvpWinReward,
    MPvpOpeningNovel,
    MPvpExtraBattleEffectCorrect,
    MNextSeasonPvpRank,
    MSeasonPvpRatingReward,
    MSeasonPvpRank,
    MSeasonPvpDeckCondition,
    MSeasonPvpRankingReward,
    MSeasonPvp,
    MQuestReward,
    MQuestCardVariety,
    MQuestArea,
    MQuestBoss,
    MQuestChapterBurst,
    MQuestChapterBurstGroup,
    MQuestDropJudge,
    MQuestEnemy,
    MQuestNovel,
    MQuestAreaNormalReward,
    MQuestChapter,
    MQuestGachaMerchantJudge,
    MQuestMiniEventJudge,
    MRaidQuest,
    MRaidVoice,
    MRaidEvent,
    MRaidBossLevel,
    MRaidSpecialCard,
    MRaidSpecialCard2g,
    MRaidBoss,
    MRaidNovel,
    MShop,
    MShopDisplay,
    MShopArticle,
    MShopItem,
    MShopCharacterImg,
    MShopSceneArticle,
    MSnsCampaignDetail,
    MSnsCampaign,
    MStampcardDetail,
    MStampcardRewardDetail,
    MStampcard,
    MStampcardReward,
    MStampcardSelect,
    MStampcardSelectInfo,
    MStampcardSelectReward,
    MChronologicalStoryGroup,
    MChronologicalStory,
    MChronologicalMainStory,
    MChronologicalEventStory,
    MTalkDetail,
    MTalkReward,
    MTalkRoom,
    MTalkReleaseCondition,
    MTalkCostumeReward,
    MTalk,
    MTalkRoomGroup,
    MTalkRoomGroupMember>;

// A single test covers the whole list, so one run goes through the tables from the mini room to
// the talk groups, and a table added to Rows needs no test of its own.
TEST_F(FeatureLayoutsTest, EveryColumnFillsItsOwnField) { roundTripAll(Rows {}); }

}  // namespace
