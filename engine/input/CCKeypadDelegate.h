// @file The interface of objects that receive the device's back and menu keys.
#pragma once

class CCKeypadDelegate {
 public:
  virtual ~CCKeypadDelegate() = default;

  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};
