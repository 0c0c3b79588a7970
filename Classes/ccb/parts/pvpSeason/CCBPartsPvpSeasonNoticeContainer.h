// @file The body of the season notes popup: the master message "pvp_season_result_notice" as a
// wrapped dark label.
#pragma once

#include "engine/scene/CCNode.h"

class CCLabelTTF;

class CCBPartsPvpSeasonNoticeContainer {
 public:
  static constexpr const char* kMessageKey = "pvp_season_result_notice";
  static constexpr float kWidth = 270;
  static constexpr float kFontSize = 12;

  // The label with the master message; an empty label (and a logged error) without the row.
  static CCLabelTTF* create();
};
