// @file What the season opponent list tells the season top scene.
#pragma once

class CCBPartsPvpSeasonSelectTargerUserDelegate {
 public:
  virtual ~CCBPartsPvpSeasonSelectTargerUserDelegate() = default;
  virtual void targetUserCellClickCallback() = 0;
  // The versus panel is being shown in place of the list.
  virtual void loadBattlePrepareNodeCallback() = 0;
  // The versus panel is gone and the list is back.
  virtual void clearBattlePrepareNodeCallback() = 0;
  virtual void endPrepareAnim() = 0;
};
