// @file What the raid tests share: the loopback fixture with the raid's master and user tables, a recording platform, and row builders.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Classes/network/ClientPlatform.h"
#include "data/master/event/MEvent.h"
#include "data/user/IUserCard.h"
#include "tests/api/ApiTestSupport.h"

namespace raidtest {

// The game clock's time in the server's format, `offset` seconds from now.
std::string at(long offset);

// An MEvent row of the raid (eventType 5) with its windows given as offsets from now.
MEvent raidEvent(int eventId, bool enabled, long start, long end, long publicStart, long publicEnd);

// A card of the card box; the user-card id is the text of `userCardId`.
IUserCard boxCard(int userCardId, int cardId, int offense, int defense, int cost, int limitBreakCount = 0);

// The loopback server and every table the raid work reads, the player's deck point limit, and
// the platform's scene exits, indicator and touch switch recorded instead of run.
class RaidTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void setDeckPoint(int points);
  // Into the card box, with an MCard row of the attribute (made once per card id).
  void addCard(const IUserCard& card, int attribute = 0);
  static void setAttributeCorrect(const char* value);

  // "show", "hide", "touch on", "error <scene> <message>", "retry <scene> <message>".
  std::vector<std::string> m_platform;

 private:
  Network::ClientPlatform m_saved;
  std::set<int> m_masterCards;
};

}  // namespace raidtest
