// @file What the guild entrance's scroll content tells its screen.
#pragma once

class CCBPartsGuildEntranceScrollConetntDelegate {
 public:
  virtual ~CCBPartsGuildEntranceScrollConetntDelegate() = default;
  // A button of the content was pressed: 100 look for a guild, 200 found one, 201 the quests,
  // 300 the help.
  virtual void entranceButtonPressed(int /*tag*/) {}
  // The guidance office's button was pressed.
  virtual void entranceGuidancePressed() {}
};
