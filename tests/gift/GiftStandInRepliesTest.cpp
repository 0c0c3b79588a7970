// @file The stand-in game server's gift replies, read by the gift box's work object.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/GiftWork.h"
#include "tests/api/WorkAnswers.h"
#include "tests/gift/GiftTestKit.h"

namespace {

using testsupport::LoopbackReply;
using namespace gifttest;

// Reads a reply file as raw bytes, so its text reaches the game code unchanged. A file that cannot
// be opened gives an empty body, which then shows as a failed check on the lists.
LoopbackReply standIn(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/" + file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return LoopbackReply::gzip(bytes.str());
}

using GiftStandInRepliesTest = GiftTest;

TEST_F(GiftStandInRepliesTest, TheBoxHoldsGoldAStudentAndAnItemAndAnOpeningLeavesTwo) {
  // Each request has its own path, so all three replies can be set before the first request is
  // sent.
  m_server.setReply(pathOf(kUnopened), standIn("gift/unopened/get.json"));
  m_server.setReply(pathOf(kOpened), standIn("gift/opened/get.json"));
  m_server.setReply(pathOf(kOpen), standIn("gift/open.json"));
  apitest::WorkAnswers answers;
  Work::GiftWork work;
  work.ApiRequestUnreceivedAll(0, &answers);
  answer();
  const std::vector<IUserGift> box = work.getIUserGiftList();
  ASSERT_EQ(3u, box.size());
  EXPECT_EQ(10, box[0].giftType);
  EXPECT_EQ(2, box[1].giftType);
  EXPECT_EQ(1, box[2].giftType);
  EXPECT_EQ(3, work.getUnreceiveCount());

  // Sends the gold gift, the first in the box. The reply files depend on each other: open.json has
  // to leave the card and the item of the unopened list.
  work.ApiRequestOpen({ box[0] }, &answers);
  answer();
  EXPECT_EQ((std::vector<std::string>{ "dev-gift-card", "dev-gift-item" }), idsOf(work.getIUserGiftList()));
  EXPECT_EQ(std::vector<std::string>{ "dev-gift-gold" }, idsOf(work.getIUserGiftOpenList()));
  EXPECT_EQ(2, work.getUnreceiveCount());

  work.ApiRequestReceived(0, &answers);
  answer();
  EXPECT_EQ(1, work.getGiftReceivedNum());
  EXPECT_EQ((std::vector<std::string>{ "response", "response", "response" }), answers.events);
}

}  // namespace
