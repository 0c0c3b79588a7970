// @file The gacha records decoded from reply fixtures: the draw with its board game and mini-room results, the trade list.
#include <cstdio>

#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserMinivothMoney.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using GachaRecordsTest = RecordTest;

TEST_F(GachaRecordsTest, DrawReadsPrizesBoardAndMiniRoomResults) {
  Work::AGachaDrawParam draw;
  WorkParameter::getAGachaDrawParamFromCCDictionary(fixture("gacha_draw.json"), &draw);
  EXPECT_EQ(2, draw.topPattern);
  EXPECT_EQ(-1, draw.runMemberCount);
  ASSERT_EQ(2u, draw.resultList.size());
  EXPECT_EQ(5, draw.resultList[0].rarityType);
  EXPECT_TRUE(draw.resultList[0].storyRelease);
  EXPECT_TRUE(draw.resultList[1].giftFlag);
  EXPECT_FALSE(draw.resultList[1].storyRelease);
  EXPECT_EQ(250, draw.gachaRestMoney.freeGold);
  EXPECT_STREQ("new-1", draw.userCardList[0].userCardId);
  // A new record starts at 1, as the next test checks, so -1 shows that the decoder overwrote that
  // default.
  EXPECT_EQ(-1, draw.gachaAnimationGroupId) << "read from the reply like any int";

  const Work::GachaSugorokuResult& board = draw.gachaSugorokuResult;
  EXPECT_TRUE(board.present);
  EXPECT_FALSE(board.presentationFlag) << "the presentation starts over whatever the reply holds";
  // The state is 3 when the reply brings a board and stays 0 when it does not, as the next test
  // shows.
  EXPECT_EQ(3, board.presentationState);
  // The coefficient is kept as text, so "1.5" is compared as a string and no rounding comes into
  // it.
  EXPECT_STREQ("1.5", board.boostCoefficient);
  ASSERT_EQ(1u, board.gachaSheetResult.size());
  EXPECT_EQ("r1.png", board.gachaSheetResult[0].pointRewardList[0].rewardImagePath);
  ASSERT_EQ(2u, board.nextReward.gachaRewardList.size());
  EXPECT_EQ(9, board.nextReward.gachaRewardList[1].rewardId);

  ASSERT_EQ(1u, draw.minivothGachaResultList.size()) << "the walk ends at the first gap";
  const Work::MinivothGachaResult& room = draw.minivothGachaResultList[0];
  EXPECT_EQ(2, room.minivothCharacterList[0].minivothMedal);
  ASSERT_EQ(1u, room.minivothItemList.size());
  EXPECT_EQ(300, draw.minivothMoney.miniCoin);
  ASSERT_EQ(1u, draw.userMinivothCharacterList.size());
  EXPECT_EQ(2, draw.userMinivothCharacterList[0].level);
  EXPECT_EQ(0, draw.userMinivothCharacterList[0].bonusLovePoint) << "the device's own bonus is left alone";
  EXPECT_EQ(-1, draw.userMinivothCharacterList[0].exp);
}

// The present flag is what tells a draw without a board from one whose board happens to be empty,
// so callers can check it before reading the rest of the board.
TEST_F(GachaRecordsTest, DrawWithoutABoardLeavesItAbsent) {
  Work::AGachaDrawParam draw;
  EXPECT_EQ(1, draw.gachaAnimationGroupId);
  WorkParameter::getAGachaDrawParamFromCCDictionary(reply("{\"topPattern\":1}"), &draw);
  EXPECT_FALSE(draw.gachaSugorokuResult.present);
  EXPECT_EQ(0, draw.gachaSugorokuResult.presentationState);
  EXPECT_TRUE(draw.resultList.empty());
}

// The copy carries over amounts only. The reply names user 5, yet the row keeps its own user 77
// and its insert time.
TEST_F(GachaRecordsTest, MiniRoomMoneyCopiesIntoItsRowAndLeavesTheRowsOwnFields) {
  Work::MinivothMoney money;
  WorkParameter::getMinivothMoney(reply("{\"miniCoin\":300,\"miniCharaMedal\":12,\"boardPoint\":7,\"userId\":5}"),
                                  &money);
  IUserMinivothMoney row;
  row.userId = 77;
  // Passing the size of the array bounds the write and guarantees a terminator, whatever the
  // length of the text.
  std::snprintf(row.insertDatetime, sizeof row.insertDatetime, "%s", "2020/01/01 00:00:00");
  // The target row comes first and the decoded money second.
  WorkParameter::copyUserMinivothMoneyParam(&row, &money);
  EXPECT_EQ(300, row.miniCoin);
  EXPECT_EQ(12, row.miniCharaMedal);
  EXPECT_EQ(7, row.boardPoint);
  EXPECT_EQ(77, row.userId);
  EXPECT_STREQ("2020/01/01 00:00:00", row.insertDatetime);
  // A null on either side makes the copy do nothing, and the 300 checked below shows that the row
  // was not cleared.
  WorkParameter::copyUserMinivothMoneyParam(nullptr, &money);
  WorkParameter::copyUserMinivothMoneyParam(&row, nullptr);
  EXPECT_EQ(300, row.miniCoin);
}

TEST_F(GachaRecordsTest, MixerKeepsAMissingRequiredNumberAndEndsAtAGap) {
  Work::APIGachaMixerCardList mixer;
  // The preset 4 has to survive, since the first reply has no requiredNumber. The card list in
  // that same reply stops at its null, so "a" and "b" are kept and "c" is not.
  mixer.requiredNumber = 4;
  WorkParameter::getAPIGachaMixerCardListFromCCDictionaryList(
      reply("{\"mixerUserCardList\":[{\"userCardId\":\"a\",\"availableFlg\":true},{\"userCardId\":\"b\"},null,"
            "{\"userCardId\":\"c\"}]}"),
      &mixer);
  EXPECT_EQ(4, mixer.requiredNumber);
  ASSERT_EQ(2u, mixer.mixerUserCardList.size());
  EXPECT_TRUE(mixer.mixerUserCardList[0].availableFlg);
  EXPECT_EQ("b", mixer.mixerUserCardList[1].userCardId);
  // Once the key is present the kept 4 is replaced, and the quoted "2" is converted to a number.
  WorkParameter::getAPIGachaMixerCardListFromCCDictionaryList(reply("{\"requiredNumber\":\"2\"}"), &mixer);
  EXPECT_EQ(2, mixer.requiredNumber);
}

}  // namespace
