// @file The PvP records decoded from replies: the battle replay with every action and status kind, decks, top page, matching, seasons and poker hands.
#include <string>

#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCString.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using PvpRecordsTest = RecordTest;

// Follows the nesting of the replay: a battle holds turns, a turn holds actions, an action holds
// details, and a detail holds added and removed statuses. The expected numbers belong to the
// fixture file, which the next tests share, so a change there can affect several of them.
TEST_F(PvpRecordsTest, BattleReplayKeepsEveryTurnActionDetailAndStatusInOrder) {
  Work::ApiPvpBattleExecuteParam battle;
  WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(fixture("pvp_battle_execute.json"), &battle);
  EXPECT_EQ(2, battle.pvpBattleType);
  EXPECT_EQ(501, battle.userId);
  EXPECT_TRUE(battle.win);
  EXPECT_TRUE(battle.isCardBelovedUp);
  ASSERT_EQ(2u, battle.pvpBattleTurnList.size());
  // A turn without actions is kept as an empty turn, so the index of a turn still matches its
  // place in the reply.
  EXPECT_TRUE(battle.pvpBattleTurnList[1].pvpBattleActionList.empty());

  // The references from here on point into battle and stay valid only as long as its lists are not
  // decoded again.
  const Work::PvpBattleTurn& turn = battle.pvpBattleTurnList[0];
  ASSERT_EQ(2u, turn.pvpBattleActionList.size());
  const Work::PvpBattleAction& skill = turn.pvpBattleActionList[0];
  EXPECT_FALSE(skill.enemy);
  EXPECT_STREQ("uc-1", skill.userCardId);
  EXPECT_TRUE(skill.invocationSkill);
  EXPECT_FALSE(skill.invocationSupportSkill);
  // This action has a super cooperation skill and its id 61. The support action has none and reads
  // -1, so -1 and not 0 means "no skill" for this id.
  EXPECT_TRUE(skill.invocationSuperCooperationSkill);
  EXPECT_EQ(61, skill.superCooperationSkillId);
  const Work::PvpBattleAction& support = turn.pvpBattleActionList[1];
  EXPECT_TRUE(support.enemy);
  EXPECT_TRUE(support.invocationSupportSkill);
  EXPECT_EQ(-1, support.superCooperationSkillId);
  // Added values are signed: -15 lowers the defence, as -300 further down takes away hit points.
  EXPECT_EQ(-15, support.pvpBattleActionDetailList[0].addDefense);

  // Three details with two added statuses each, in array order under their own detail.
  ASSERT_EQ(3u, skill.pvpBattleActionDetailList.size());
  // The row is the detail and the column is the status. All six numbers differ, so a status that
  // ended up under the wrong detail or in the wrong order is caught: for index 1 the statuses must
  // be 3 and then 4.
  const int expectedStatuses[3][2] = { { 1, 2 }, { 3, 4 }, { 7, 8 } };
  for (size_t index = 0; index < 3; ++index) {
    const Work::PvpBattleActionDetail& detail = skill.pvpBattleActionDetailList[index];
    // A failed assertion leaves the whole test, not just this round of the loop; the index in the
    // message tells which detail was wrong.
    ASSERT_EQ(2u, detail.addStatusList.size()) << index;
    EXPECT_EQ(expectedStatuses[index][0], detail.addStatusList[0].pvpStatusType);
    EXPECT_EQ(expectedStatuses[index][1], detail.addStatusList[1].pvpStatusType);
  }
  const Work::PvpBattleActionDetail& hit = skill.pvpBattleActionDetailList[0];
  EXPECT_TRUE(hit.enemy);
  // Three card ids are kept apart: the card that is hit, here the opponent's "ec-1", the card that
  // acts and the card the effect stems from. The last two are the same card in this detail.
  EXPECT_STREQ("ec-1", hit.toUserCardId);
  EXPECT_STREQ("uc-1", hit.fromUserCardId);
  EXPECT_STREQ("uc-1", hit.sourceUserCardId);
  EXPECT_EQ(771, hit.cardBattleSkillEffectId);
  EXPECT_EQ(-300, hit.addHitPoint);
  EXPECT_EQ(1, hit.effectSourceType);
  EXPECT_EQ(-1, skill.pvpBattleActionDetailList[1].addStatusList[1].addTurnCount);

  // Removed statuses: 0 reads false, 1 true, a missing flag true.
  const Work::PvpBattleActionDetail& heal = skill.pvpBattleActionDetailList[1];
  // Added and removed statuses sit in separate lists of one detail, so this detail has both two
  // added ones, checked above, and two removed ones.
  ASSERT_EQ(2u, heal.recoveredStatusList.size());
  EXPECT_EQ(5, heal.recoveredStatusList[0].pvpStatusType);
  EXPECT_FALSE(heal.recoveredStatusList[0].successFlg);
  EXPECT_TRUE(heal.recoveredStatusList[1].successFlg);
  EXPECT_TRUE(skill.pvpBattleActionDetailList[2].recoveredStatusList[0].successFlg);

  // Turn-end effects end at the first gap.
  ASSERT_EQ(2u, turn.turnEndActionList.size());
  EXPECT_TRUE(turn.turnEndActionList[0].enemy);
  EXPECT_EQ(-40, turn.turnEndActionList[0].value);
  EXPECT_EQ(10, turn.turnEndActionList[1].pvpStatusType);
  // The card id is a string object here but a char buffer in the actions, which is why EXPECT_EQ
  // works on this line and EXPECT_STREQ is needed there.
  EXPECT_EQ("uc-1", turn.turnEndActionList[1].userCardId);

  // Cooperation skills of both sides.
  ASSERT_EQ(1u, battle.cooperationSkillActionList.size());
  const Work::PvpBattleCooperationSkillAction& cooperation = battle.cooperationSkillActionList[0];
  // The name says set, but the field is an ordered list, and the order of the cards is part of
  // what is compared.
  EXPECT_EQ((std::vector<std::string> { "uc-1", "uc-2" }), cooperation.userCardIdSet);
  EXPECT_EQ(40, cooperation.cooperationSkillId);
  EXPECT_EQ(11, cooperation.pvpBattleActionDetailList[0].addStatusList[0].pvpStatusType);
  // The opponent's skills go to a list of their own. An action without details is kept rather than
  // dropped.
  ASSERT_EQ(1u, battle.targetCooperationSkillActionList.size());
  EXPECT_TRUE(battle.targetCooperationSkillActionList[0].enemy);
  EXPECT_TRUE(battle.targetCooperationSkillActionList[0].pvpBattleActionDetailList.empty());
}

// Checks the rest of the same replay, beginning with the decks and going on to the user, rewards,
// talks, medals and season.
TEST_F(PvpRecordsTest, BattleReplayDecksRewardsAndSideEffects) {
  Work::ApiPvpBattleExecuteParam battle;
  WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(fixture("pvp_battle_execute.json"), &battle);
  const Work::PvpBattleDeck& own = battle.userPvpBattleDeck;
  // A guild-battle deck reads -1 in this case; here 0 stands for no leader.
  EXPECT_EQ(0, own.leaderMinivothCharacterId) << "a deck without a leader reads 0";
  EXPECT_EQ((std::vector<int> { 3, 4 }), own.subMinivothCharacterIdList);
  ASSERT_EQ(1u, own.mainPvpBattleCardList.size());
  const Work::PvpBattleCard& card = own.mainPvpBattleCardList[0];
  // The string object on the left makes this a comparison of text, not of addresses. "uc-1-" has 5
  // characters and 34 digits follow, which gives the 39 that are kept.
  EXPECT_EQ(std::string("uc-1-0123456789012345678901234567890123"), card.userCardId) << "cut to 39 characters";
  EXPECT_EQ(1, card.lineNo);
  EXPECT_EQ(3, card.dispNo);
  EXPECT_EQ((std::vector<int> { 771, 772 }), card.cardBattleSkillEffectIdList);
  EXPECT_EQ((std::vector<int> { 881 }), card.cardSupportSkillEffectIdList);
  EXPECT_STREQ("ATTRIBUTE", card.pvpBattleCardBonusList[0].pvpBattleBonusType);
  EXPECT_EQ(50, card.pvpBattleCardBonusList[0].addOffense);
  EXPECT_EQ(1210, card.maxHitPoint);
  EXPECT_EQ(100, card.maxCardBelovedPoint);
  // Main cards and sub cards each carry supporting cards, but under different list names:
  // pvpBattleSubCardList here and pvpSubCardList below.
  ASSERT_EQ(1u, card.pvpBattleSubCardList.size());
  EXPECT_EQ("uc-9", card.pvpBattleSubCardList[0].userCardId);
  EXPECT_EQ((std::vector<int> { 901 }), card.pvpBattleSubCardList[0].cardBattleSkillEffectIdList);
  EXPECT_STREQ("4455", own.subPvpCardList[0].userCardId);
  EXPECT_EQ("uc-12", own.subPvpCardList[0].pvpSubCardList[0].userCardId);
  EXPECT_EQ(12, battle.targetUserPvpBattleDeck.leaderMinivothCharacterId) << "a leader sent as text";
  EXPECT_TRUE(battle.targetUserPvpBattleDeck.mainPvpBattleCardList[0].enemy);

  EXPECT_EQ(7, battle.pvpUser.pvpRank);
  // The flag says whether the reply had an event for this user; the event's fields mean something
  // only when it is true.
  EXPECT_TRUE(battle.pvpUser.pvpUserEvent.isSet);
  // The sum is kept as text. 9000000000 is larger than 2147483647, the highest value of a signed
  // 32-bit number, so reading it into an int would lose it.
  EXPECT_STREQ("9000000000", battle.pvpUser.pvpUserEvent.eventPointSum);
  // Empty text alone could not tell a value that was sent empty from one that was not sent. This
  // separate flag keeps the two cases apart.
  EXPECT_TRUE(battle.pvpUser.pvpUserEvent.hasOverLimenEventPoint) << "present though empty";
  EXPECT_STREQ("", battle.pvpUser.pvpUserEvent.overLimenEventPoint);
  EXPECT_EQ(-1, battle.pvpUser.pvpUserPromotionBattle.remainingPromotionBattleCount);

  EXPECT_EQ(1, battle.pvpRewardList[0].pvpRewardType);
  EXPECT_EQ(1000, battle.pvpEventRewardList[0].achievedPoint);
  EXPECT_EQ(7, battle.pvpEventRewardList[0].count);
  ASSERT_EQ(2u, battle.releaseIUserTalkList.size());
  // A choice is never negative after decoding, so code that uses it as an index need not handle
  // -1, the default of many other numbers here.
  EXPECT_EQ(0, battle.releaseIUserTalkList[0].selectNo) << "a negative choice reads 0";
  EXPECT_EQ(0, battle.releaseIUserTalkList[1].selectNo) << "a missing choice reads 0";
  EXPECT_EQ(4, battle.releaseIUserTalkList[1].talkId);
  ASSERT_EQ(1u, battle.boxMedalList.size()) << "medals end at the first gap";
  EXPECT_STREQ("金のメダル", battle.boxMedalList[0].name);
  EXPECT_EQ(10000, battle.nextPvpEventPoint);
  const Work::SeasonPvpResult& season = battle.seasonPvpResult;
  EXPECT_EQ(12, season.userSeasonPvpRank.ratingCount);
  EXPECT_EQ(-1, season.userSeasonPvpRank.offenseWinCountSum);
  EXPECT_EQ((std::vector<int> { 2, 3 }), season.unlockSupportCardDeckNo);
  EXPECT_TRUE(season.unlockSupportCardFlg);
  EXPECT_EQ(500, season.pointCompRewardList[0].count);
}

// The turns are missing while both decks are sent. The decks must not depend on the turns, or a
// battle without a replay would lose its cards.
TEST_F(PvpRecordsTest, BattleWithoutTurnsStillFillsTheDecks) {
  Work::ApiPvpBattleExecuteParam battle;
  WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(
      reply("{\"userPvpBattleDeck\":{\"mainPvpBattleCardList\":[{\"userCardId\":\"a\"}],\"leaderMinivothCharacterId\":0},"
            "\"targetUserPvpBattleDeck\":{}}"),
      &battle);
  EXPECT_TRUE(battle.pvpBattleTurnList.empty());
  ASSERT_EQ(1u, battle.userPvpBattleDeck.mainPvpBattleCardList.size());
  // A leader sent as 0 and, on the next line, a leader not sent at all give the same result, so
  // the two cases cannot be told apart after decoding.
  EXPECT_EQ(0, battle.userPvpBattleDeck.leaderMinivothCharacterId);
  EXPECT_EQ(0, battle.targetUserPvpBattleDeck.leaderMinivothCharacterId);
  EXPECT_TRUE(battle.userPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleSubCardList.empty());
  EXPECT_EQ(-1, battle.userId);
  EXPECT_FALSE(battle.win);
}

// The promotion flag is set by hand before the decode. Finding it false afterwards shows that a
// record used for a second battle does not carry the mark of the first.
TEST_F(PvpRecordsTest, TheMarksBesideWinStartFalseAndDecodingClearsThePromotionFlag) {
  Work::ApiPvpBattleExecuteParam battle;
  EXPECT_FALSE(battle.promotionFlg);
  EXPECT_FALSE(battle.rewardShownFlg);
  battle.promotionFlg = true;
  WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(fixture("pvp_battle_execute.json"), &battle);
  EXPECT_FALSE(battle.promotionFlg);
  // A win that was false in the fresh record shows that the decode really filled it and did not
  // merely reset the flags.
  EXPECT_TRUE(battle.win);
}

// Covers three readers: the top page, the event on its own and the matching of opponents.
TEST_F(PvpRecordsTest, TopPageEventAndOpponents) {
  Work::ApiPvpTopGetParam top;
  WorkParameter::getAPIPvpTopGetParamFromCCDictionary(
      reply("{\"pvpBattleType\":1,\"pvpUser\":{\"pvpRank\":3,\"pvpUserPromotionBattle\":"
            "{\"remainingPromotionBattleWinCount\":2,\"remainingPromotionBattleCount\":3}},"
            "\"pvpExtraBattleInfo\":{\"effectList\":[\"攻撃力アップ\",\"x\"],\"specialCardNumber\":2},"
            "\"boxInfoList\":[{\"itemId\":1,\"count\":3},null,{\"itemId\":2}],\"regularBoxInfoList\":[{\"name\":\"箱\"}],"
            "\"eventRecommendArticleInfoList\":[{\"shopArticleId\":8,\"title\":\"t\",\"reminingTime\":\"2日\"}],"
            "\"seasonPvpInfo\":{\"seasonPvpId\":4,\"seasonRewardList\":[{\"rewardId\":9}],"
            "\"userSeasonPvpDeckList\":[{\"dispNo\":1},{\"dispNo\":2}]},\"eventInfomationDescription\":\"説明\"}"),
      &top);
  EXPECT_FALSE(top.pvpUser.pvpUserEvent.isSet) << "no event in the reply";
  EXPECT_EQ(3, top.pvpUser.pvpUserPromotionBattle.remainingPromotionBattleCount);
  EXPECT_EQ((std::vector<std::string> { "攻撃力アップ", "x" }), top.pvpExtraBattleInfo.effectList);
  // Three entries are sent with a null in the middle. The list ends at the null, so the box with
  // item 2 is lost and one box remains.
  EXPECT_EQ(1u, top.boxInfoList.size());
  // A missing item id reads 0 in a box, not the -1 that the deck's missing user id gives a few
  // lines below.
  EXPECT_EQ(0, top.regularBoxInfoList[0].itemId);
  EXPECT_STREQ("箱", top.regularBoxInfoList[0].name);
  EXPECT_EQ("2日", top.eventRecommendArticleInfoList[0].reminingTime);
  EXPECT_EQ(2u, top.seasonPvpInfo.userSeasonPvpDeckList.size());
  EXPECT_EQ(-1, top.seasonPvpInfo.userSeasonPvpDeckList[1].userId);
  EXPECT_EQ("説明", top.eventInfomationDescription);

  Work::PvpUserEvent event;
  // Called directly with an empty dictionary, the reader still marks the event as set while its id
  // reads -1. So the mark says that an event was decoded, not that it had content; the top page
  // above leaves it false by having no event.
  WorkParameter::getPvpUserEventFromCCDictionary(reply("{}"), &event);
  EXPECT_TRUE(event.isSet);
  EXPECT_EQ(-1, event.eventId);
  EXPECT_FALSE(event.hasOverLimenEventPoint);

  Work::ApiPvpTargetsMatchingParam matching;
  WorkParameter::getAPIPvpTargetsMatchingParamFromCCDictionary(
      reply("{\"matchingPvpTargetUserList\":[{\"userId\":5,\"npc\":0,\"canCounter\":1,"
            "\"mainPvpCardList\":[{\"userCardId\":\"c\",\"cardId\":3}]},{\"userId\":6}],\"rank\":2}"),
      &matching);
  ASSERT_EQ(2u, matching.matchingPvpTargetUserList.size());
  // Both flags are sent as numbers: 0 gives false and 1 gives true. The second opponent sends
  // neither and gets true for both, so the default is the opposite of a cleared flag.
  EXPECT_FALSE(matching.matchingPvpTargetUserList[0].npc);
  EXPECT_TRUE(matching.matchingPvpTargetUserList[0].canCounter);
  EXPECT_EQ(3, matching.matchingPvpTargetUserList[0].mainPvpCardList[0].cardId);
  EXPECT_TRUE(matching.matchingPvpTargetUserList[1].npc) << "missing numbers read true";
  EXPECT_TRUE(matching.matchingPvpTargetUserList[1].canCounter);
  EXPECT_EQ(-1, matching.pvpBattleType);
}

// Reads the three ranking lists with a different input for each: a gap, a missing key and an empty
// entry.
TEST_F(PvpRecordsTest, SeasonRankingsEndAtTheirFirstGap) {
  Work::ApiPvpSeasonRankingParam ranking;
  WorkParameter::getAPIPvpSeasonRankingFromCCDictionary(
      reply("{\"seasonPvpTopRankingUserList\":[{\"rankingUser\":{\"userId\":1,\"name\":\"はな\",\"rank\":1},"
            "\"seasonPvpRankId\":5,\"todayLikeFlg\":true},null,{\"seasonPvpRankId\":6}],"
            "\"seasonPvpGuildRankingUserList\":[{}]}"),
      &ranking);
  // The null in second place ends the list, so rank id 6 behind it is not read.
  ASSERT_EQ(1u, ranking.seasonPvpTopRankingUserList.size());
  EXPECT_EQ("はな", ranking.seasonPvpTopRankingUserList[0].rankingUser.name);
  EXPECT_TRUE(ranking.seasonPvpTopRankingUserList[0].todayLikeFlg);
  EXPECT_TRUE(ranking.seasonPvpNearRankingUserList.empty());
  // An empty object is not a gap. It counts as an entry, with -1 for its missing number.
  EXPECT_EQ(-1, ranking.seasonPvpGuildRankingUserList[0].seasonPvpRankId);

  Work::ApiPvpSeasonStatusGetParam status;
  WorkParameter::getApiPvpSeasonStatusGetParamFromCCDictionary(
      reply("{\"userSeasonPvpRank\":{\"seasonPvpId\":2,\"maxRatingCount\":30},"
            "\"userSeasonPvpDeckList\":[{\"dispNo\":1,\"userId\":9},{\"dispNo\":2}]}"),
      &status);
  EXPECT_EQ(30, status.userSeasonPvpRank.maxRatingCount);
  ASSERT_EQ(2u, status.userSeasonPvpDeckList.size());
  EXPECT_EQ(2, status.userSeasonPvpDeckList[1].dispNo);
  // The second deck sends no user id and must read -1, not the 9 of the deck before it.
  EXPECT_EQ(-1, status.userSeasonPvpDeckList[1].userId);
  EXPECT_STREQ("", status.userSeasonPvpDeckList[1].insertDatetime);
}

// Names are matched whole and in capitals. The spelling FLASH gives 5 and STRAIGHT_FLASH gives 8,
// while FLUSH is unknown, so correcting the spelling in the decoder would break the match.
// Anything unknown gives 0, including the digit text "6", which is not read as a number.
TEST_F(PvpRecordsTest, PokerHandNamesReadAsTheirNumbers) {
  const struct {
    const char* name;
    int hand;
  } cases[] = {
    { "ONE_PAIR", 1 }, { "TWO_PAIR", 2 }, { "THREE_CARD", 3 }, { "STRAIGHT", 4 }, { "FLASH", 5 },
    { "FULL_HOUSE", 6 }, { "FOUR_CARD", 7 }, { "STRAIGHT_FLASH", 8 }, { "ROYAL_STRAIGHT_FLASH", 9 },
    { "one_pair", 0 }, { "Full_House", 0 }, { "FULLHOUSE", 0 }, { "FLUSH", 0 }, { "", 0 }, { "6", 0 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The decoder takes an object and not plain text, so each name is wrapped in a CCString first.
    EXPECT_EQ(test.hand, WorkParameter::getPokerHandTypeFormCCObject(CCString::create(test.name)));
  }
  // Null gives the same 0 as an unknown name, so a missing key needs no check before the call.
  EXPECT_EQ(0, WorkParameter::getPokerHandTypeFormCCObject(nullptr));
}

// One partner record is decoded twice, and the order is the point: the first call fills it, so the
// second has something to clear.
TEST_F(PvpRecordsTest, PartnerWithoutDictionaryIsAllZero) {
  Work::PartnerDetail partner;
  WorkParameter::getPartnerDetailFromCCDictionary(reply("{\"cardId\":5,\"iconImagePath\":\"a.png\"}"), &partner);
  EXPECT_EQ(5, partner.cardId);
  // With a dictionary, a missing number reads -1. Without one, as in the next call, the same field
  // reads 0, so code looking for "no partner" has to expect 0 in the card id.
  EXPECT_EQ(-1, partner.rarityType);
  WorkParameter::getPartnerDetailFromCCDictionary(nullptr, &partner);
  EXPECT_EQ(0, partner.cardId);
  EXPECT_EQ(0, partner.rarityType);
  EXPECT_STREQ("", partner.iconImagePath);

  Work::UserPvp summary;
  WorkParameter::getUserPvpFromCCDictionary(
      reply("{\"pvpRank\":4,\"lastLoginDate\":\"" + std::string(300, 'd') + "\"}"), &summary);
  EXPECT_EQ(4, summary.pvpRank);
  // Of 300 characters 255 remain. The missing user id below still reads -1, so the long text did
  // not spill into that field.
  EXPECT_EQ(255u, std::string(summary.lastLoginDate).size());
  EXPECT_EQ(-1, summary.userId);
}

}  // namespace
