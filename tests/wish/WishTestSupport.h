// @file What the wish tests share: the loopback fixture with the wish event's master and user tables, a recording platform, and row builders.
#pragma once

#include <string>
#include <vector>

#include "Classes/network/ClientPlatform.h"
#include "data/master/event/MEvent.h"
#include "tests/api/ApiTestSupport.h"

namespace wishtest {

// The game clock's time in the server's format, `offset` seconds from now.
std::string at(long offset);

// An MEvent row of the wish event (eventType 10) with its periods given as offsets from now.
MEvent wishEvent(int eventId, bool enabled, long start, long end, long publicStart, long publicEnd);

// The loopback server, every table the wish work and rules read, and the platform's scene exits,
// indicator and touch switch recorded instead of run.
class WishTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void setConfig(const char* key, const char* value);
  // The player's stock of a consume item (plain rows).
  static void setItem(int itemId, int count);
  static int itemCount(int itemId);
  static bool hasItemRow(int itemId);

  // "show", "hide", "touch on", "error <scene> <message>", "retry <scene> <message>".
  std::vector<std::string> m_platform;

 private:
  Network::ClientPlatform m_saved;
};

}  // namespace wishtest
