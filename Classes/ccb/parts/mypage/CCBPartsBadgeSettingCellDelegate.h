// @file What a badge row tells the badge setting.
#pragma once

class CCBPartsBadgeSettingCellDelegate {
 public:
  virtual ~CCBPartsBadgeSettingCellDelegate() = default;
  virtual void pressedBadgeSetting(int badgeId) = 0;
};
