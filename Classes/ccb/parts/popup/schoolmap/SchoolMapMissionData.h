// @file The school-map mission record the mission panel and its cells show, and the mission and
// popup kinds they are shown by.
#pragma once

#include <string>
#include <vector>

// The kind of a school-map mission.
enum kSCHOOL_MAP_MISSION_TYPE {
  kSCHOOL_MAP_MISSION_TYPE_MAIN = 0,
  kSCHOOL_MAP_MISSION_TYPE_CHARA = 1,
  kSCHOOL_MAP_MISSION_TYPE_EVENT = 2,
  kSCHOOL_MAP_MISSION_TYPE_DAILY = 3,
};

// How the mission panel shows a mission: which sections, bottom to top.
enum eSCHOOL_MAP_MISSION_POPUP_TYPE {
  eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL = 0,    // rewards, conditions, time limit, name
  eSCHOOL_MAP_MISSION_POPUP_TYPE_CLEAR = 1,     // appearances, rewards, type label, name
  eSCHOOL_MAP_MISSION_POPUP_TYPE_PROGRESS = 2,  // as the detail
  eSCHOOL_MAP_MISSION_POPUP_TYPE_LIST = 3,      // the list layout: nothing filled
  eSCHOOL_MAP_MISSION_POPUP_TYPE_NOT_DATA = 4,  // the mission type's empty-list text
};

// How a reward is shown: kind 0 item, 1 card, 2 to 8 the fixed currencies and points; -1 unknown.
struct SchoolMapMissionRewardData {
  int kind { -1 };
  std::string text;
  int count { 0 };
};

// A clear or appearance condition: its text has "%s" placeholders that the comma-separated
// values fill in order.
struct SchoolMapMissionConditionData {
  int missionType { 0 };
  int missionId { 0 };
  int conditionId { 0 };
  int conditionType { 0 };
  std::string typeText;     // the condition type's text, with its placeholders
  std::string description;  // the values, comma-separated
  int progress { 0 };
  int progress2 { 0 };
};

// A mission whose clear makes a character mission appear; the name is empty when the main
// mission is not in the master data.
struct SchoolMapMissionAppearanceData {
  int missionId { 0 };
  std::string name;
};

struct SchoolMapMissionData {
  static constexpr size_t kMaxConditions = 5;

  int missionId { 0 };
  kSCHOOL_MAP_MISSION_TYPE missionType { kSCHOOL_MAP_MISSION_TYPE_MAIN };
  int displayNumber { 0 };
  std::string name;
  int limitTime { -1 };  // seconds; -1 for none
  std::vector<SchoolMapMissionRewardData> rewards;
  std::vector<SchoolMapMissionConditionData> conditions;  // up to kMaxConditions
  std::vector<SchoolMapMissionAppearanceData> appearances;
  // How the mission comes up, besides a prerequisite mission.
  std::vector<SchoolMapMissionConditionData> appearanceConditions;
};
