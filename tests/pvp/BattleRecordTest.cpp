// @file The battle replay record and the PvP hand-over record: deep copies, fixed texts and a whole round trip.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/core/GameDataManager.h"
#include "tests/support/DataSingletons.h"

namespace pvptest {
namespace {

// Builds a record with something in its lists at several depths, from the inside out. push_back
// stores a copy, so an element must be complete before it is added: changing `card` after its push
// would not reach the deck.
BattleExecuteParam sampleBattle() {
  BattleExecuteParam battle;
  battle.userId = 7;
  battle.win = true;
  BattleCard card;
  setBattleText(card.userCardId, "card-1");
  card.cardBattleSkillEffectIdList = { 11, 12 };
  BattleSubCard back;
  // A back member's id is a string and is assigned directly, while the card's id above is a fixed
  // text and goes through setBattleText.
  back.userCardId = "back-1";
  back.cardSupportSkillEffectIdList = { 30 };
  card.pvpBattleSubCardList.push_back(back);
  BattleCardBonus bonus;
  setBattleText(bonus.pvpBattleBonusType, "KIZUNA_BURST");
  bonus.addHitPoint = 50;
  card.pvpBattleCardBonusList.push_back(bonus);
  battle.userPvpBattleDeck.mainPvpBattleCardList.push_back(card);
  BattleActionDetail detail;
  detail.recoveredStatusList.push_back(RecoveredStatus { 4, true });
  BattleAction action;
  action.pvpBattleActionDetailList.push_back(detail);
  BattleTurn turn;
  turn.pvpBattleActionList.push_back(action);
  turn.turnEndActionList.push_back(Work::TurnEndAction {});
  battle.pvpBattleTurnList.push_back(turn);
  return battle;
}

TEST(BattleRecord, ACopyKeepsItsValuesWhenTheOriginalsNestedListsChange) {
  BattleExecuteParam original = sampleBattle();
  // The copy has to be taken before the changes below. The references and indexes that follow then
  // reach only into `original`.
  const BattleExecuteParam copy = original;
  BattleCard& card = original.userPvpBattleDeck.mainPvpBattleCardList[0];
  card.cardBattleSkillEffectIdList.push_back(13);
  card.pvpBattleSubCardList[0].cardSupportSkillEffectIdList.clear();
  card.pvpBattleCardBonusList[0].addHitPoint = 0;
  // The deepest list, four levels below the record. A copy that shared storage at one of these
  // levels would lose its entry too.
  original.pvpBattleTurnList[0].pvpBattleActionList[0].pvpBattleActionDetailList[0].recoveredStatusList.clear();
  original.pvpBattleTurnList.push_back(BattleTurn {});

  const BattleCard& kept = copy.userPvpBattleDeck.mainPvpBattleCardList[0];
  // If the copy shared this list, it would read 11, 12, 13 here.
  EXPECT_EQ((std::vector<int> { 11, 12 }), kept.cardBattleSkillEffectIdList);
  EXPECT_EQ((std::vector<int> { 30 }), kept.pvpBattleSubCardList[0].cardSupportSkillEffectIdList);
  EXPECT_EQ(50, kept.pvpBattleCardBonusList[0].addHitPoint);
  EXPECT_STREQ("KIZUNA_BURST", kept.pvpBattleCardBonusList[0].pvpBattleBonusType);
  ASSERT_EQ(1u, copy.pvpBattleTurnList.size());
  EXPECT_EQ(1u, copy.pvpBattleTurnList[0].pvpBattleActionList[0].pvpBattleActionDetailList[0].recoveredStatusList.size());
  EXPECT_EQ(7, copy.userId);
  EXPECT_TRUE(copy.win);
}

// Uses one 45-byte id for fixed texts in three types and for a string, so the difference in the
// results comes from the field and not from the input.
TEST(BattleRecord, FixedTextsCutALongIdAndStringsKeepItWhole) {
  const std::string id(45, '7');
  BattleCard card;
  BattleAction action;
  BattleActionDetail detail;
  BattleSubCard back;
  setBattleText(card.userCardId, id);
  setBattleText(action.userCardId, id);
  setBattleText(detail.toUserCardId, id);
  back.userCardId = id;
  // The comparison reads the array up to its terminator, so it passes only if the text ends right
  // after 39 characters. A cut without a terminator would read on past them.
  EXPECT_EQ(std::string(39, '7'), card.userCardId);
  EXPECT_EQ(std::string(39, '7'), action.userCardId);
  EXPECT_EQ(std::string(39, '7'), detail.toUserCardId);
  EXPECT_EQ(id, back.userCardId);
  BattleCardBonus bonus;
  // setBattleText is given no size, yet it keeps 63 characters here and 39 for an id: the limit
  // follows the target field.
  setBattleText(bonus.pvpBattleBonusType, std::string(70, 'B'));
  EXPECT_EQ(std::string(63, 'B'), bonus.pvpBattleBonusType);
}

TEST(BattleRecord, ANewRecordHasEveryListEmptyAndADetailWithoutSkill) {
  // A const object without an initializer compiles only if its type gives the members their values
  // itself. Taking those defaults away would break the build here and not just the checks.
  const BattleExecuteParam battle;
  for (const BattleDeck* deck : { &battle.userPvpBattleDeck, &battle.targetUserPvpBattleDeck }) {
    EXPECT_TRUE(deck->mainPvpBattleCardList.empty());
    EXPECT_TRUE(deck->subPvpCardList.empty());
    EXPECT_TRUE(deck->subMinivothCharacterIdList.empty());
    EXPECT_EQ(0, deck->leaderMinivothCharacterId);
  }
  EXPECT_TRUE(battle.pvpBattleTurnList.empty());
  EXPECT_TRUE(battle.cooperationSkillActionList.empty());
  EXPECT_TRUE(battle.targetCooperationSkillActionList.empty());
  const BattleActionDetail detail;
  // The mark for "no skill" is -1, not 0. The builders rely on it: a detail that comes without a
  // skill keeps this value.
  EXPECT_EQ(-1, detail.cardBattleSkillEffectId);
  EXPECT_STREQ("", detail.sourceUserCardId);
  const UserCardInfo blank;
  EXPECT_TRUE(blank.userCardId.empty());
  EXPECT_TRUE(blank.cardBattleSkillEffectIdList.empty());
}

TEST(BattleRecord, UserCardInfoTakesTheFlagBeforeTheCharacterAndSetDataCopiesAll) {
  // Bool and int convert into each other silently, so swapped parameters would still compile. The
  // character would then become 1 and the flag, made from 55, would stay true, so of these two
  // only the check for 55 notices.
  const UserCardInfo info("u1", 10, 2, 3, 40, true, 55, 4, { 1, 2 }, { 3 });
  EXPECT_EQ("u1", info.userCardId);
  EXPECT_EQ(10, info.cardId);
  EXPECT_EQ(2, info.limitBreakCount);
  EXPECT_EQ(3, info.skillLevel);
  EXPECT_EQ(40, info.cardBattleSkillId);
  EXPECT_TRUE(info.enemy);
  EXPECT_EQ(55, info.characterId);
  EXPECT_EQ(4, info.convergeCount);
  // Starts with empty lists, so the values checked below can only have come from setData.
  UserCardInfo other;
  other.setData(info);
  EXPECT_EQ((std::vector<int> { 1, 2 }), other.cardBattleSkillEffectIdList);
  EXPECT_EQ((std::vector<int> { 3 }), other.cardSupportSkillEffectIdList);
  EXPECT_EQ(55, other.characterId);
}

TEST(PvpHandOverRecord, ARecordHoldingEveryMemberSurvivesSetAndGet) {
  Data::PvpGameData record;
  // These two members start at -1. The record below gives them other values, so a member lost on
  // the way cannot pass as a default.
  EXPECT_EQ(-1, record.returnSceneId);
  EXPECT_EQ(-1, record.lastSeasonRank);
  record.topData.pvpBattleType = 2;
  record.topData.pvpUser.remainingOffensePoint = 4;
  // Filled by position. The check for rewardId 3 after the round trip therefore also fixes it as
  // the third member.
  record.topData.pvpRewardList.push_back(Work::PvpReward { 1, 2, 3, 4 });
  record.topData.seasonPvpInfo.seasonPvpRank = 9;
  record.targetUser.userId = 88;
  // The size argument bounds the write to the array and keeps it terminated, and the "%s" format
  // stops a percent sign in a name from being interpreted.
  std::snprintf(record.targetUser.name, sizeof record.targetUser.name, "%s", "相手");
  record.returnSceneId = 6004;
  record.matchingData.rank = 12;
  // Stores a copy, so the user id and name must be set before this line; the list entry is
  // expected to come back with id 88.
  record.matchingData.matchingPvpTargetUserList.push_back(record.targetUser);
  record.battleData.win = true;
  // Adds three default turns. Only their number is compared afterwards, as with the two ranking
  // users below.
  record.battleData.pvpBattleTurnList.resize(3);
  record.battleData.seasonPvpResult.seasonPvpRank = 21;
  record.seasonRankingData.seasonPvpTopRankingUserList.resize(2);
  record.playerBackMemberIndex = 1;
  record.enemyBackMemberIndex = 2;
  record.seasonTopResumeFlg = true;
  record.seasonRankBgNo = 3;
  record.lastSeasonRank = 14;
  record.crownGapNoticeFlg = true;

  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  manager->setPvpGameData(&record);
  Data::PvpGameData out;
  // Reads into a separate object, so the checks see what the manager stored and not the record
  // that was passed in.
  ASSERT_TRUE(manager->getPvpGameData(&out));
  EXPECT_EQ(2, out.topData.pvpBattleType);
  EXPECT_EQ(4, out.topData.pvpUser.remainingOffensePoint);
  ASSERT_EQ(1u, out.topData.pvpRewardList.size());
  EXPECT_EQ(3, out.topData.pvpRewardList[0].rewardId);
  EXPECT_EQ(9, out.topData.seasonPvpInfo.seasonPvpRank);
  EXPECT_EQ(88, out.targetUser.userId);
  EXPECT_STREQ("相手", out.targetUser.name);
  EXPECT_EQ(6004, out.returnSceneId);
  EXPECT_EQ(12, out.matchingData.rank);
  ASSERT_EQ(1u, out.matchingData.matchingPvpTargetUserList.size());
  EXPECT_EQ(88, out.matchingData.matchingPvpTargetUserList[0].userId);
  EXPECT_TRUE(out.battleData.win);
  EXPECT_EQ(3u, out.battleData.pvpBattleTurnList.size());
  EXPECT_EQ(21, out.battleData.seasonPvpResult.seasonPvpRank);
  EXPECT_EQ(2u, out.seasonRankingData.seasonPvpTopRankingUserList.size());
  EXPECT_EQ(1, out.playerBackMemberIndex);
  EXPECT_EQ(2, out.enemyBackMemberIndex);
  EXPECT_TRUE(out.seasonTopResumeFlg);
  EXPECT_EQ(3, out.seasonRankBgNo);
  EXPECT_EQ(14, out.lastSeasonRank);
  EXPECT_TRUE(out.crownGapNoticeFlg);
  // The manager is shared by the whole process, so the record is removed before the next test.
  // This comes ahead of destroying the singletons, after which the pointer must not be used.
  manager->clearPvpGameData();
  testsupport::destroyDataSingletons();
}

}  // namespace
}  // namespace pvptest
