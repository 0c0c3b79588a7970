// @file What the battle screen tests share: the screen's fixture layout with all its parts, the
// player's BP and items, a battle status stored as the intercept stores it, the screen on the
// running scene, and the sounds it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "engine/base/CCGeometry.h"
#include "tests/gvg/GvgScreenKit.h"
#include "tests/support/SoundRecorder.h"

class CCBAnimationManager;
class CCBPartsPopupMaster;
class CCBSceneGvgBattle;
class CCNode;

namespace gvgtest {

// The tags of the screen's buttons in the fixture.
constexpr int kReloadTag = 9101;
constexpr int kMenuTag = 9102;
constexpr int kBbsTag = 9103;
constexpr int kHistoryTag = 9104;
constexpr int kEnemyGuildNameTag = 7002;
// Where the double-up chance's skip button lies on the screen.
const CCPoint kDoubleUpSkip(160, 240);

// The length of every card timeline of the fixture.
constexpr float kCardTimeline = 0.3f;
// The length of the other part and screen timelines.
constexpr float kPartTimeline = 0.2f;

// A battle status: both circles, 80 of 100 life, 600 points against 500, running for `secondsLeft`.
Work::APIGvgBattleStatus battleStatus(long secondsLeft = 600);
// The status as the server sends it.
std::string statusReply(const Work::APIGvgBattleStatus& status);

class GvgBattleSceneTest : public GvgScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // BP now, refilled one an hour up to five.
  static void setBp(int bp);
  // Owned or expiring BP items (consume item 4).
  static void giveBpItems(int count, bool expiring);
  // Stores the status as the intercept does before the screen.
  static void store(const Work::APIGvgBattleStatus& status);
  // The screen, loaded from the fixture and entered on the running scene.
  CCBSceneGvgBattle* enter();
  // The topmost popup on the running scene, or null.
  CCBPartsPopupMaster* popup() const;
  std::vector<std::string> sounds() const;
  // The status requests sent so far.
  size_t statusRequests() const;
  size_t battleRequests() const;
  static std::string running(CCNode* part);
  static std::string runningOn(CCBAnimationManager* manager);

  std::unique_ptr<testsupport::SoundRecorder> m_sound;
  CCBSceneGvgBattle* m_screen { nullptr };

 private:
  void writeLayouts() const;
};

}  // namespace gvgtest
