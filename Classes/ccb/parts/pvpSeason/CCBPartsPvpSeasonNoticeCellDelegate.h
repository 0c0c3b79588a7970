// @file What the notice row of the season opponent list tells the list.
#pragma once

class CCBPartsPvpSeasonNoticeCellDelegate {
 public:
  virtual ~CCBPartsPvpSeasonNoticeCellDelegate() = default;
  virtual void noticeBtnClickCallback() = 0;
};
