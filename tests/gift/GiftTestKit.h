// @file What the gift box tests share: the development layouts, the master tables the rules read,
// an empty box, gift rows and replies, and the popups of the running scene.
#pragma once

#include <string>
#include <vector>

#include "data/user/IUserGift.h"
#include "tests/api/ApiTestSupport.h"

namespace gifttest {

constexpr int kOpen = 145;
constexpr int kUnopened = 146;
constexpr int kOpened = 147;
constexpr int kPlayer = 501;  // the fixture's registered player

// A gift record of the server (JSON text).
std::string giftJson(const std::string& userGiftId, int type, int giftId, int count);
// A cached gift row.
IUserGift gift(const char* userGiftId, int type, int giftId, int count);
std::vector<std::string> idsOf(const std::vector<IUserGift>& gifts);
// An unopened page of the given gift records under the server's total.
std::string page(const std::vector<std::string>& gifts, int total);
// `count` gold gifts "g<first>" and on.
std::vector<std::string> goldGifts(int first, int count);

class GiftTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the answer arrive. The answers announce data versions the device lacks, which would
  // send the next request to the data update: forgotten, so the next request goes straight out.
  void answer();
  static void setPlayerLevel(int level, int maxCardNum);
  // An item's master row and, with `held` 0 or more, the player's count of it.
  static void setItem(int itemId, int maxCount, int held, int category = 1);
  // The texts of the popups on the running scene, oldest first.
  static std::vector<std::string> popupTexts();
};

}  // namespace gifttest
