// @file What the go-to-top button of a PvP list reports.
#pragma once

class CCBPartsPvpBtnGoToTopDelegate {
 public:
  virtual ~CCBPartsPvpBtnGoToTopDelegate() = default;
  virtual void goToTopPressed() {}
};
