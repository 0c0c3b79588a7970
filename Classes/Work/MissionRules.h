// @file The mission rules that decide without a screen: progress rates, condition texts, chapter numbers, reward rows, the daily advance.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"

namespace Work {

class MissionRules {
 public:
  static constexpr int kTypeMain = 1;
  static constexpr int kTypeCharacter = 2;
  static constexpr int kTypeDaily = 4;
  static constexpr int kStatusNotAccepted = 0;
  static constexpr int kStatusAccepted = 1;
  static constexpr int kStatusAchieved = 2;
  static constexpr int kStatusCleared = 3;

  // current × 100 / clear in unsigned integer division; 0 when either is 0.
  static int progressRate(int currentValue, int clearValue);
  // The progress a cached detail row stores: 100 for a cleared entry, else the rate.
  static int storedProgress(const MissionProgress& progress);

  // Each "%s" of the template, from the left, takes the next parameter; the search goes on
  // after the inserted text. A "%s" without a parameter left stays as it is.
  static std::string conditionText(const std::string& conditionTemplate, const std::vector<std::string>& params);

  // A main mission's chapter and number from its sequence: 1 to 10 are chapter 1, numbers 1
  // to 10.
  struct ChapterNumber {
    int chapter { 0 };
    int number { 0 };
  };
  static ChapterNumber chapterOf(int missionSeq);

  // The y of the index-th of `count` reward lines: the block stays centred around y 23.
  static float rewardLineY(size_t index, size_t count);

  // Readies the hand-over data for going where a mission condition can be met: the gacha top
  // (4000) opens its ticket page (103) for the parameter 2, else its top (102); the shop (10100)
  // opens shop type 3 for the parameter 2, else 1; the home (1000) with the parameter 3000 or
  // 3001 shows the episode guide (state 3000). Answers the scene to change to: the scene id,
  // or 0 (no change) for an id below 1.
  static int prepareConditionScene(int sceneId, const std::string& param);

  // Advances a daily mission whose reward was collected (status 2): the next mission of the
  // same weekday with conditions becomes a fresh one (status 0, one empty progress entry of the
  // first condition); without one the status becomes 3. Other statuses stay as they are.
  static Mission advanceDailyMission(const Mission& current);
};

}  // namespace Work
