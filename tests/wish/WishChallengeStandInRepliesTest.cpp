// @file The stand-in server's create-challenge replies, read by the game's decoders: the
// challenge-get answer and the execute answer make a creation of one challenge worth 300 points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/scene/wish/WishChallengeOutcome.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"

namespace {

CCDictionary* replyOf(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_WISH_REPLIES) + "/" + file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
}

class WishChallengeStandInRepliesTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }
};

TEST_F(WishChallengeStandInRepliesTest, TheGetAndExecuteRepliesDecodeIntoOneCreation) {
  CCDictionary* get = replyOf("wish/challenge/get.json");
  CCDictionary* execute = replyOf("wish/challenge/execute.json");
  ASSERT_NE(nullptr, get);
  ASSERT_NE(nullptr, execute);
  Data::WishGameData wish;
  Work::WorkParameter::getApiWishChallengeGetParamFromCCDictionary(get, &wish.challengeGet);
  Work::WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary(execute, &wish.challengeExecute);
  EXPECT_EQ(3000, wish.challengeGet.nextReward.requiredPoint);
  EXPECT_FALSE(wish.challengeGet.nextReward.rankingReward.imgPath.empty());
  EXPECT_EQ(1, wish.challengeGet.bingoInfo.currentBingoSheetId);
  ASSERT_EQ(1u, wish.challengeExecute.wishChallengeList.size());
  EXPECT_EQ(1, wish.challengeExecute.wishChallengeList[0].challengeId);
  EXPECT_EQ(300, WishChallengeOutcome::gainedPoints(wish));
  EXPECT_FALSE(WishChallengeOutcome::hasCompletionReward(wish.challengeExecute));
}

}  // namespace
