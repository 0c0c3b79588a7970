// @file What the raid preparation tests share: the loopback raid fixture with the development
// layouts, the running raid event, recovery items, a raid party and the popups on the scene.
#pragma once

#include <string>
#include <vector>

#include "tests/raid/RaidTestSupport.h"

class CCBPartsPopupMaster;
class CCNode;

namespace raidtest {

constexpr int kPreparationEvent = 501;
constexpr int kPreparationReverseEvent = 502;
constexpr int kPreparationBattle = 9001;

class RaidPreparationTest : public RaidTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The running raid event of the game clock (a rescue event with `reverse`).
  static void runEvent(int eventId, bool reverse);
  // Recovery items 6 and 7 in the master tables; the player's plain and expiring stock of them.
  static void own(int itemId, int count);
  static void ownExpiring(int itemId, int parentItemId, int count);
  // The plain party: the cards by user-card id in the first slots, the rest empty; the box
  // holds `boxCards` cards (ids 1 to n).
  void saveParty(const std::vector<int>& front, int boxCards);

  // The popups on the running scene, in child order; the last one.
  static std::vector<CCBPartsPopupMaster*> popups();
  static CCBPartsPopupMaster* lastPopup();
  // Positive, negative, neutral titles of the visible buttons (two lines joined by "\n").
  static std::vector<std::string> buttonTexts(CCBPartsPopupMaster* popup);
  static bool positiveEnabled(CCBPartsPopupMaster* popup);
  // The popup's message text ("" without one).
  static std::string messageOf(CCBPartsPopupMaster* popup);
  // Takes every popup off the running scene at once.
  static void closePopups();
  // Lets popups finish their zooms.
  static void settle();
  // Taps the node through the touch path and lets the frame run.
  static void tap(CCNode* node);

  // The scene changes asked (not run).
  std::vector<int> m_asked;
  // Requests of a kind that reached the server.
  size_t sent(int apiType) const;
  void replyOk(int apiType, const std::string& members);
  void replyCode(int apiType, int code, const std::string& members);
  // Lets the answers arrive.
  void answer() { pump(3); }
};

}  // namespace raidtest
