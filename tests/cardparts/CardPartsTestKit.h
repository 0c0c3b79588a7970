// @file The card parts' test fixture: the loopback server, the development layouts and a small card master.
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "data/user/IUserCard.h"
#include "tests/api/ApiTestSupport.h"

namespace cardpartstest {

// Card 100: stage 0 "見習い" (skill 300: effect 31) and awakened stage 1 "覚醒" (skill 301:
// effects 32 and 31, support skill 400 of the counter effect 41); bond limit 100 to 500 in
// steps of 80; SR, four cost rows. Card 201 is the stage-0 branch form of the group that card 200
// belongs to, which has only an awakened row (skill 301, support skill 400). The player's partner is "uc-1".
class CardPartsTest : public apitest::ApiTest {
 protected:
  void SetUp() override;

  // The player's card 100 at a stage, with its level, experience and bond limit.
  static IUserCard ownedCard(const char* userCardId, int limitBreakCount, int level, int totalExp, int maxBeloved);
  static void insertCard(const IUserCard& card);
  // Lets the protection request run until an answer or a failure has arrived.
  void pumpUntil(const std::function<bool()>& done);
};

}  // namespace cardpartstest
