// @file The chapter screens' test fixture: the development layouts, the loopback server, scene changes recorded instead of made, and master and user rows of chapters, quest points and a beginner player.
#pragma once

#include <vector>

#include "tests/api/ApiTestSupport.h"

class CCBPartsPopupMaster;
class CCNode;

namespace questtest {

// The game clock reads 2026-12-30T12:00:00 (Japan time) whenever the data is read again; the
// player holds 100 quest points, has passed main mission 1 and finished the first-mission guide.
class QuestScreenTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The master and user holders read their tables again, and the clock is set back.
  static void reload();
  // An open chapter of the type with its start area 1 (20 taps), its pictures ("bg_<id>.jpg",
  // "title_<id>.png", "subtitle_<id>.png") and character card (id + 500, character id + 50);
  // `mission` above the player's keeps it locked.
  static void chapter(int id, int type, int cost = 10, int mission = 0);
  // The player's row of the chapter at area 1 with its clear count.
  static void played(int id, int clears);
  // Replaces the player's quest points.
  static void questPoints(int points);
  // A player who started an hour ago, in a beginner period of 24 hours that divides costs by 3.
  static void beginnerPlayer();
  static void guideStep(int step);
  // Opens the scene on the tall screen after reading the data again; its layout root.
  static CCNode* openScene(int sceneId);
  // The newest popup on the running scene; null when there is none.
  static CCBPartsPopupMaster* popup();
  // Whether the quest start sequence is running.
  static bool started();

  std::vector<int> m_scenes;
};

}  // namespace questtest
