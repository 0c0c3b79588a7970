// @file The work object of the tutorial: for now the first-mission guide step, which needs no server.
#pragma once

namespace Work {

class TutorialWork {
 public:
  // The guide step stored under "tutorialLossTimeProgress".
  static constexpr const char* kLossTimeProgressKey = "tutorialLossTimeProgress";

  // The status of the player's first main mission (the one with the smallest id, compared
  // unsigned); 0 when the player has none.
  static int getFirstMissionProgressType();
  // The first-mission guide step for that status (1: point at the quest; 2 and 3: the guide is
  // over; else not decided), stored under the key above and returned.
  static int checkMissionDataLossTime();
  // The step of a first-mission status.
  static int lossTimeStepFor(int statusType);
};

}  // namespace Work
