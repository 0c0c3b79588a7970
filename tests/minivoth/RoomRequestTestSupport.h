// @file Fixture of the room part tests that talk to a loopback server: the mini-room tables, row builders, the popups on the running scene and the decks an edit request sent.
#pragma once

#include <string>
#include <vector>

#include "tests/api/ApiTestSupport.h"

class CCBPartsPopupMaster;

namespace minivothtest {

class RoomRequestTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A mini character "ミニアリス" with its card character (attribute 1) and the player's row at
  // level 1; with `end`, in a communication (id 5) that ends then (API text).
  static void character(int minivothCharacterId, const char* end = "");
  static void deck(int deckNo, int minivothCharacterId, int frameType, int leader = 0);
  // The deck being edited in the hand-over record.
  static void editing(int deckNo);

  // The popup under `tag` on the running scene (0: the one-button answers).
  static CCBPartsPopupMaster* popup(int tag);
  // The text of the one-button popup, "(none)" without one.
  static std::string popupText();
  // "deck:character:leader:frame" of each deck of the n-th edit request, in the order sent:
  // "null" for no character, "L" for the leader, "-" for the others.
  std::vector<std::string> sentDecks(size_t index = 0) const;
  // "id:frame:dispNo" of each deck item of the n-th deck item edit request, in the order sent.
  std::vector<std::string> sentDeckItems(size_t index = 0) const;
  // Result code 0 with the given members for every request of that kind.
  void answerOk(int apiType, const std::string& members);
};

}  // namespace minivothtest
