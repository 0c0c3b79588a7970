// @file What the own row of the season opponent list tells the list.
#pragma once

class CCBPartsPvpSeasonMyUserCellDelegate {
 public:
  virtual ~CCBPartsPvpSeasonMyUserCellDelegate() = default;
  virtual void myThumbnailLongTaped(int userId) = 0;
};
