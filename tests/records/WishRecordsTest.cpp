// @file The wish-event records decoded from replies: quest steps, bingo, roulette, challenges, rounds and the rival battle.
#include <string>
#include <vector>

#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using WishRecordsTest = RecordTest;

// Checks the wish-event records that WorkParameter fills, one of them from a stored reply and the
// others from JSON written in the tests. The large replies nest records several levels deep, and
// the checks follow values down to the innermost ones. Lists are the main concern: where they end,
// and whether one element leaks values into the next. The rest pins what absent keys give and how
// flat reply keys are spread over nested records.
TEST_F(WishRecordsTest, QuestStepKeepsItsBingoRouletteAndHistory) {
  Work::ApiWishQuestExecuteParam step;
  // The expected values of this test come from this fixture, so the two have to be changed
  // together.
  WorkParameter::getApiWishQuestExecuteParamFromCCDictionary(fixture("wish_quest_execute.json"), &step);
  EXPECT_EQ(4, step.pvpBattleType) << "read twice, the same value";
  EXPECT_EQ("2020/08/01 09:00:00", step.maxVitalRecoveryTime);
  EXPECT_EQ(1001, step.dropReward.rewardId);
  EXPECT_EQ("ライバル", std::string(step.pvpTargetUser.name));
  EXPECT_TRUE(step.pvpTargetUser.npc);
  EXPECT_EQ(3001, step.pvpTargetUser.mainPvpCardList[0].cardId);
  EXPECT_STREQ("uc-50", step.userCard.userCardId);
  EXPECT_EQ(9, step.userGift.giftId);
  EXPECT_EQ(0, step.userCharacter.characterId) << "a nested record the reply leaves out keeps what it held";
  EXPECT_TRUE(step.bbsNewFlg);

  const Work::BingoInfo& bingo = step.bingoInfo;
  EXPECT_EQ((std::vector<int> { 3, 5, 9 }), bingo.clearedBingoMassList);
  EXPECT_TRUE(bingo.feverFlg);
  EXPECT_EQ(4400, bingo.totalRankingPoint);
  // ASSERT rather than EXPECT, since a shorter list would make the index reads below run past its
  // end.
  ASSERT_EQ(2u, bingo.wishGuildBingoProgressList.size()) << "the progress list ends at its first gap";
  EXPECT_EQ(4, bingo.wishGuildBingoProgressList[0].value);
  // The first element holds 4; a working element filled again without a reset would show that 4
  // here instead of -1.
  EXPECT_EQ(-1, bingo.wishGuildBingoProgressList[1].value) << "no value of the element before";
  EXPECT_EQ(70, step.rouletteInfo.currentGage);

  ASSERT_EQ(2u, step.wishGuildMemberHistoryList.size());
  EXPECT_EQ("あお", step.wishGuildMemberHistoryList[0].actionUserBean.name);
  // The second entry has its own history text but no user, so id 0 and an empty name must replace
  // the first entry's user.
  EXPECT_EQ(0, step.wishGuildMemberHistoryList[1].actionUserBean.userId) << "a cleared bean, not the one before";
  EXPECT_EQ("", step.wishGuildMemberHistoryList[1].actionUserBean.name);
  EXPECT_EQ("宝箱", step.wishGuildMemberHistoryList[1].history);
}

TEST_F(WishRecordsTest, QuestStepWithoutBattleTypeReadsMinusOne) {
  Work::ApiWishQuestExecuteParam step;
  WorkParameter::getApiWishQuestExecuteParamFromCCDictionary(reply("{\"eventId\":1}"), &step);
  // An absent type reads -1, not 0, while the absent bingoInfo simply leaves its list empty.
  EXPECT_EQ(-1, step.pvpBattleType);
  EXPECT_TRUE(step.bingoInfo.clearedBingoMassList.empty());
}

TEST_F(WishRecordsTest, RouletteChallengeAndRoundReplies) {
  Work::ApiWishRouletteGetParam roulette;
  WorkParameter::getApiWishRouletteGetParamFromCCDictionary(
      reply("{\"wishRouletteRewardList\":[{\"internalNo\":1,\"imagePath\":\"r1.png\",\"rewardList\":"
            "[{\"rewardType\":1,\"count\":100},{\"rewardType\":2,\"rewardId\":5,\"count\":1}]},{\"internalNo\":2}],"
            "\"rouletteInfo\":{\"storedCount\":3}}"),
      &roulette);
  ASSERT_EQ(2u, roulette.wishRouletteRewardList.size());
  EXPECT_EQ(2u, roulette.wishRouletteRewardList[0].rewardList.size());
  // The second reward has only an internalNo; its empty list shows that the two rewards of the
  // first were not carried along.
  EXPECT_TRUE(roulette.wishRouletteRewardList[1].rewardList.empty());
  EXPECT_EQ(3, roulette.rouletteInfo.storedCount);

  Work::ApiWishChallengeExecuteParam challenge;
  WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary(
      reply("{\"ranking\":{\"userId\":4,\"rank\":12,\"point\":900},\"nextReward\":{\"rewardType\":2,\"rewardId\":7,"
            "\"count\":1,\"name\":\"報酬\",\"requiredPoint\":1000},\"compReward\":{\"rewardId\":3,"
            "\"rewardTargetPoint\":800},\"wishChallengeList\":[{\"challengeId\":1,\"addRankingPoint\":50,"
            "\"addSpecialRankingPoint\":5}],\"consumeItemList\":[{\"itemId\":6,\"count\":2}]}"),
      &challenge);
  EXPECT_EQ(12, challenge.ranking.rank);
  // The reply keeps the reward flat, but the record splits it: requiredPoint 1000 stays on the
  // outer record, while name and rewardId go into the nested rankingReward.
  EXPECT_EQ(1000, challenge.nextReward.requiredPoint);
  EXPECT_EQ("報酬", challenge.nextReward.rankingReward.name);
  // The completion reward has its threshold under another key, rewardTargetPoint, beside the same
  // nested rankingReward.
  EXPECT_EQ(800, challenge.compReward.rewardTargetPoint);
  EXPECT_EQ(3, challenge.compReward.rankingReward.rewardId);
  EXPECT_EQ(5, challenge.wishChallengeList[0].addSpecialRankingPoint);
  EXPECT_EQ(2, challenge.consumeItemList[0].count);

  Work::ApiRoundMemberParam members;
  WorkParameter::getApiRoundMemberParamFromCCDictionary(
      reply("{\"roundMemberHistoryList\":[{\"userDetail\":{\"userId\":3,\"name\":\"" + std::string(40, 'n') +
            "\",\"partner\":{\"cardId\":8}},\"currentPoint\":10,\"point\":2},{\"point\":1}]}"),
      &members);
  ASSERT_EQ(2u, members.roundMemberHistoryList.size());
  // This name is cut at 31 characters, 32 bytes with the terminator.
  EXPECT_EQ(31u, std::string(members.roundMemberHistoryList[0].userDetail.name).size());
  EXPECT_EQ(8, members.roundMemberHistoryList[0].userDetail.partner.cardId);
  // Two fallbacks meet in the second member: the absent nested detail leaves level at 0, whereas
  // the member's own missing currentPoint reads -1.
  EXPECT_EQ(0, members.roundMemberHistoryList[1].userDetail.level) << "a detail the reply leaves out keeps its default";
  EXPECT_EQ(-1, members.roundMemberHistoryList[1].currentPoint);

  // No value is checked afterwards; the step passes as long as an empty bingoInfo object can be
  // decoded without a crash.
  Work::ApiWishBingoChallengeParam nothing;
  WorkParameter::getApiWishBingoChallengeParamFromCCDictionary(reply("{\"bingoInfo\":{}}"), &nothing);
}

TEST_F(WishRecordsTest, RivalBattleCarriesTheBattleCoreAndTheEventExtras) {
  Work::ApiWishQuestPvpExecuteParam battle;
  // The battle's own keys and the event's extras lie side by side at the top level of one reply,
  // and a single call has to fill both parts of the record.
  WorkParameter::getApiWishQuestPvpExecuteParamFromCCDictionary(
      reply("{\"pvpBattleType\":4,\"targetUserId\":77,\"win\":true,"
            "\"userPvpBattleDeck\":{\"mainPvpBattleCardList\":[{\"userCardId\":\"uc-1\"}]},"
            "\"pvpBattleTurnList\":[{\"pvpBattleActionList\":[{\"userCardId\":\"uc-1\",\"pvpBattleActionDetailList\":"
            "[{\"recoveredStatusList\":[{\"pvpStatusType\":2}]}]}]}],"
            "\"consumeItemExpireList\":[{\"itemId\":3,\"count\":1,\"expireDatetime\":\"2020/09/01 00:00:00\"},null,"
            "{\"itemId\":4}],\"wishPvpBonusInfoList\":[{\"bonusType\":1,\"rate\":1.5}],\"normalGetCount\":2,"
            "\"rewardList\":[{\"rewardType\":1,\"count\":10}],\"addRouletteGage\":15,"
            "\"rouletteInfo\":{\"currentGage\":85},\"bingoInfo\":{\"clearedBingoMassList\":[1]}}"),
      &battle);
  EXPECT_EQ(77, battle.targetUserId);
  EXPECT_TRUE(battle.win);
  // The deck is present but names no leader; this id falls back to 0 rather than -1.
  EXPECT_EQ(0, battle.userPvpBattleDeck.leaderMinivothCharacterId);
  // The flag is absent from the reply and reads true, four lists down: turn, action, detail,
  // recovered status.
  EXPECT_TRUE(battle.pvpBattleTurnList[0].pvpBattleActionList[0].pvpBattleActionDetailList[0]
                  .recoveredStatusList[0].successFlg);
  // Item 4 stands behind the null and is dropped, which leaves item 3 alone.
  ASSERT_EQ(1u, battle.consumeItemExpireList.size()) << "the list ends at its first gap";
  // STREQ compares the text; a plain EQ on C strings would compare addresses.
  EXPECT_STREQ("2020/09/01 00:00:00", battle.consumeItemExpireList[0].expireDatetime);
  // The rate keeps its fraction; reading it as an integer would give 1.
  EXPECT_FLOAT_EQ(1.5f, battle.wishPvpBonusInfoList[0].rate);
  EXPECT_EQ(15, battle.addRouletteGage);
  // The gauge is taken as sent: 85 stays 85, and the 15 of addRouletteGage is not added to it.
  EXPECT_EQ(85, battle.rouletteInfo.currentGage);
  EXPECT_EQ((std::vector<int> { 1 }), battle.bingoInfo.clearedBingoMassList);
}

}  // namespace
