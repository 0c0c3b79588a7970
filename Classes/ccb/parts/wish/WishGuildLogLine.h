// @file The texts of one line of the circle's activity log.
#pragma once

#include <string>

#include "Classes/Work/WishRecords.h"
#include "engine/base/ccTypes.h"

class WishGuildLogLine {
 public:
  static constexpr ccColor3B kPlayerColour { 240, 47, 84 };
  static constexpr ccColor3B kOtherColour { 0, 122, 208 };

  // "%sが" with the actor's name.
  static std::string nameText(const Work::WishGuildMemberHistory& row);
  // Red for the player's own lines, blue for the others'.
  static ccColor3B nameColour(const Work::WishGuildMemberHistory& row, int myUserId);
  // The hour and minute of "historyDatetime", read as Japan time.
  static std::string timeText(const Work::WishGuildMemberHistory& row);
};
