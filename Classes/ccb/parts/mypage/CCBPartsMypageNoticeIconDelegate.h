// @file The listener of the home notice icons.
#pragma once

class CCBPartsMypageNoticeIconDelegate {
 public:
  virtual ~CCBPartsMypageNoticeIconDelegate() = default;
  virtual void callbackMypageNoticeIconLoaded() = 0;
  virtual void pressedNoticeIcon(int type) = 0;
};
