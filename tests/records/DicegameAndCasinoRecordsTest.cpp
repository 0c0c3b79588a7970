// @file The dice-game and casino records decoded from replies: throws, challenges, raise cards, poker and double-up.
#include <string>
#include <vector>

#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using DicegameAndCasinoRecordsTest = RecordTest;

TEST_F(DicegameAndCasinoRecordsTest, DiceThrowKeepsItsRewardsAndMarks) {
  Work::ApiDicegameDiceThrow diceThrow;
  WorkParameter::getApiDicegameDiceThrowFromCCDictionary(fixture("dicegame_throw.json"), &diceThrow);
  EXPECT_EQ(5, diceThrow.diceNumber);
  EXPECT_TRUE(diceThrow.feverMode);
  EXPECT_EQ((std::vector<std::string> { "DOUBLE", "BONUS" }), diceThrow.specialTypeList);
  // Comparing with a literal through EXPECT_EQ works because this field is a string object. For a
  // char array it would compare addresses, which is why other records use EXPECT_STREQ.
  EXPECT_EQ("2020/07/01 10:00:00", diceThrow.userDicegame.dicePointRecoveryDatetime);
  EXPECT_EQ(2, diceThrow.userDicegame.clearMapCount);
  EXPECT_EQ(18, diceThrow.userDicegameMass.nextMassId);
  EXPECT_EQ(3, diceThrow.currentEventMassType);
  // The assertion also protects the indexing of both rewards below.
  ASSERT_EQ(2u, diceThrow.rewardList.size()) << "rewards end at the first gap";
  EXPECT_EQ("コイン", diceThrow.rewardList[0].name);
  EXPECT_EQ("coin.png", diceThrow.rewardList[0].imgPath);
  EXPECT_EQ(1001, diceThrow.rewardList[1].rewardId);
  // The second reward has an empty name and does not take over "コイン" from the first, so each
  // reward is filled on its own.
  EXPECT_EQ("", diceThrow.rewardList[1].name);
  EXPECT_EQ(17, diceThrow.userChallenge.dicegameMassId);
  EXPECT_EQ(-1, diceThrow.userChallenge.userId);
  EXPECT_EQ(4, diceThrow.dicegameChallenge.conditionValue);
  EXPECT_EQ(55, diceThrow.personalRankPointCompReward.rewardId);
  EXPECT_EQ(2, diceThrow.guildRankPointCompReward.rewardTargetType);
  // The guild reward is read apart from the personal one, and its count of -1 sits beside a target
  // type that was read normally.
  EXPECT_EQ(-1, diceThrow.guildRankPointCompReward.count);
}

// Three cards cover the states of evolutionFlg: missing reads true, 0 reads false and 1 reads
// true. A caller therefore cannot tell a missing flag from one that is set.
TEST_F(DicegameAndCasinoRecordsTest, BoardRaiseCardsAndChallengeOutcome) {
  Work::ApiDicegameMapGet map;
  WorkParameter::getApiDicegameMapGetFromCCDictionary(
      reply("{\"raiseCardInfoList\":[{\"cardId\":1},{\"cardId\":2,\"evolutionFlg\":0},{\"cardId\":3,"
            "\"evolutionFlg\":1}],\"novel\":{\"storyType\":2,\"storySeq\":4,\"eventId\":40},"
            "\"userDicegame\":{\"raiseLevel\":2}}"),
      &map);
  ASSERT_EQ(3u, map.raiseCardInfoList.size());
  EXPECT_TRUE(map.raiseCardInfoList[0].evolutionFlg) << "a missing number reads true";
  EXPECT_FALSE(map.raiseCardInfoList[1].evolutionFlg);
  EXPECT_TRUE(map.raiseCardInfoList[2].evolutionFlg);
  EXPECT_EQ(4, map.novel.storySeq);
  EXPECT_EQ(2, map.userDicegame.raiseLevel);

  Work::ApiDicegameChallengeExec challenge;
  WorkParameter::getApiDicegameChallengeExecFromCCDictionary(
      reply("{\"successFlg\":true,\"novelId\":3,\"reward\":{\"rewardType\":1,\"count\":2,\"name\":\"石\"},"
            "\"userCharacterNovel\":{\"characterId\":5,\"eventId\":40,\"successCount\":2,\"userId\":8}}"),
      &challenge);
  EXPECT_TRUE(challenge.successFlg);
  EXPECT_EQ("石", challenge.reward.name);
  EXPECT_EQ(2, challenge.userCharacterNovel.successCount);
  // The challenge reply has no dice number, and -1 marks that.
  EXPECT_EQ(-1, challenge.diceNumber);
}

// In this record dicePointRecoveryDatetime is a number, while the dice-throw record keeps a field
// of the same name as text. Quoted digits are converted, "12345" to 12345, text that starts with a
// letter gives 0, and a bare 678 is taken as it is.
TEST_F(DicegameAndCasinoRecordsTest, RaiseCardRowsAndTheRecoveryNumber) {
  const struct {
    const char* value;
    int row;
  } cases[] = { { "\"12345\"", 12345 }, { "\"x12\"", 0 }, { "678", 678 } };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.value);
    Work::ApiDicegameRaiseCardTop top;
    // Two blank rows go in so that the size check can show the list surviving a reply that lacks
    // it. Deck lists behave the other way and are emptied, so a reused record of this type can
    // still hold rows from an earlier reply.
    top.iuserRaiseCardList.resize(2);
    // The table value is pasted into the JSON as it stands, so the entries that are meant as
    // strings carry their own quotes.
    WorkParameter::getApiDicegameRaiseCardTopFromCCDictionary(
        reply(std::string("{\"iuserDicegame\":{\"eventId\":40,\"dicePointRecoveryDatetime\":") + test.value + "}}"),
        &top);
    EXPECT_EQ(test.row, top.iuserDicegame.dicePointRecoveryDatetime);
    EXPECT_EQ(40, top.iuserDicegame.eventId);
    EXPECT_EQ(2u, top.iuserRaiseCardList.size()) << "a reply without the list keeps it";
  }

  Work::ApiDicegameRaiseCardTop top;
  WorkParameter::getApiDicegameRaiseCardTopFromCCDictionary(
      reply("{\"iuserRaiseCardList\":[{\"cardId\":1,\"offensePoint\":3,\"supportSkill2RangePoint\":4},{\"cardId\":2}]}"),
      &top);
  ASSERT_EQ(2u, top.iuserRaiseCardList.size());
  EXPECT_EQ(3, top.iuserRaiseCardList[0].offensePoint);
  EXPECT_EQ(4, top.iuserRaiseCardList[0].supportSkill2RangePoint);
  // The second row lacks the point value and reads -1, not the 3 of the first row.
  EXPECT_EQ(-1, top.iuserRaiseCardList[1].offensePoint);
}

TEST_F(DicegameAndCasinoRecordsTest, DiceStoryListsReplaceWhatTheyHeld) {
  // Three blank novels stand in for old content. One remains after decoding, so the list was
  // replaced.
  std::vector<Work::DicegameNovel> novels(3);
  CCDictionary* source = reply("{\"list\":[{\"storyType\":1,\"storySeq\":2,\"novelId\":3}]}");
  WorkParameter::getDicegameNovelFromCCDictionaryList(dynamic_cast<CCArray*>(source->objectForKey("list")), &novels);
  ASSERT_EQ(1u, novels.size());
  EXPECT_EQ(3, novels[0].novelId);
}

// Poker hands arrive as names and are stored as numbers: FOUR_CARD becomes 7 and FULL_HOUSE
// becomes 6. A name that does not match exactly, or no name at all, gives 0.
TEST_F(DicegameAndCasinoRecordsTest, CasinoTopAndPokerHands) {
  Work::ApiCasinoTopParam top;
  WorkParameter::getApiCasinoTopParamFromCCDictionary(
      reply("{\"jackpotList\":[{\"gameType\":1,\"jackpotNum\":50000}],\"chipCount\":1200,"
            "\"exciteModeList\":[{\"gameType\":1,\"name\":\"ゆき\",\"handType\":\"FOUR_CARD\",\"rate\":3},"
            "{\"handType\":\"four_card\"},null,{\"name\":\"after\"}],"
            "\"highScoreList\":[{\"gameType\":1,\"iuserCasinoTableList\":[{\"casinoGameTableId\":2,\"highScore\":900},"
            "{\"casinoGameTableId\":3}]}],"
            "\"doubleupResult\":{\"baseCard\":{\"suit\":1,\"no\":12},\"highCard\":{\"suit\":2,\"no\":13}}}"),
      &top);
  EXPECT_EQ(50000, top.jackpotList[0].jackpotNum);
  // The reply lists four entries, but the null in third place ends the walk, so the one named
  // "after" is dropped.
  ASSERT_EQ(2u, top.exciteModeList.size());
  EXPECT_EQ(7, top.exciteModeList[0].handType);
  EXPECT_EQ("ゆき", top.exciteModeList[0].name);
  EXPECT_EQ(0, top.exciteModeList[1].handType) << "a differently cased hand reads 0";
  ASSERT_EQ(2u, top.highScoreList[0].iuserCasinoTableList.size());
  EXPECT_EQ(900, top.highScoreList[0].iuserCasinoTableList[0].highScore);
  // The inner table list follows the same rule for numbers: a table without a score reads -1,
  // which keeps it apart from a score of 0.
  EXPECT_EQ(-1, top.highScoreList[0].iuserCasinoTableList[1].highScore);
  EXPECT_EQ(12, top.doubleupResult.baseCard.no);
  EXPECT_EQ(13, top.doubleupResult.highCard.no);
  // The reply has no lowCard object, and the card then reads 0, not the -1 used for single missing
  // numbers.
  EXPECT_EQ(0, top.doubleupResult.lowCard.no);

  Work::ApiCasinoPokerStartParam start;
  WorkParameter::getApiCasinoPokerStartParamFromCCDictionary(
      reply("{\"cardList\":[{\"suit\":1,\"no\":1},{\"suit\":2,\"no\":5},{\"suit\":3,\"no\":9},{\"suit\":4,\"no\":11},"
            "{\"suit\":1,\"no\":13}],\"iUserCasinoTable\":{\"updateDatetime\":\"" + std::string(300, 'u') + "\"}}"),
      &start);
  // All five cards must be present before the checks below index into the hand, where card 1 is
  // the 5 of suit 2 and card 3 has suit 4.
  ASSERT_EQ(5u, start.cardList.size());
  EXPECT_EQ(5, start.cardList[1].no);
  EXPECT_EQ(4, start.cardList[3].suit);
  // The reply sends 300 characters and 255 are kept, so an overlong time is cut to the width of
  // its field and the rest of the reply is still read.
  EXPECT_EQ(255u, std::string(start.iUserCasinoTable.updateDatetime).size());

  Work::ApiCasinoPokerResultParam result;
  WorkParameter::getApiCasinoPokerResultParamFromCCDictionary(reply("{\"handType\":\"FULL_HOUSE\"}"), &result);
  EXPECT_EQ(6, result.handType);
  // The same result record is decoded again. The earlier 6 must not survive, or a reply without a
  // hand would show the previous full house.
  WorkParameter::getApiCasinoPokerResultParamFromCCDictionary(reply("{\"winChipCount\":4}"), &result);
  EXPECT_EQ(0, result.handType) << "a missing hand reads 0";
}

// Two fields of one object react differently to a missing key: rewardChipCount keeps its 800 from
// the earlier reply, while winChipCount goes from 400 to -1.
TEST_F(DicegameAndCasinoRecordsTest, DoubleUpKeepsAMissingRewardChipCount) {
  Work::ApiCasinoDoubleUpStartParam stage;
  WorkParameter::getApiCasinoDoubleUpStartParamFromCCDictionary(
      reply("{\"doubleupResult\":{\"rewardChipCount\":800,\"winChipCount\":400},\"chipCount\":10}"), &stage);
  EXPECT_EQ(800, stage.doubleupResult.rewardChipCount);
  // Reusing the same record is the point of this step, since a new one would have no 800 to keep.
  WorkParameter::getApiCasinoDoubleUpStartParamFromCCDictionary(
      reply("{\"doubleupResult\":{\"doubleupCount\":2}}"), &stage);
  EXPECT_EQ(800, stage.doubleupResult.rewardChipCount);
  EXPECT_EQ(-1, stage.doubleupResult.winChipCount);
  EXPECT_EQ(2, stage.doubleupResult.doubleupCount);

  Work::ApiCasinoDoubleUpEndParam end;
  WorkParameter::getApiCasinoDoubleUpEndParamFromCCDictionary(
      reply("{\"chipCount\":3000,\"rewardChipCount\":1600,\"iUserCasinoTable\":{\"totalEarn\":5}}"), &end);
  // At the end of the double-up the reward count is read from the top level of the reply, not from
  // inside a doubleupResult object.
  EXPECT_EQ(1600, end.rewardChipCount);
  EXPECT_EQ(5, end.iUserCasinoTable.totalEarn);
}

}  // namespace
