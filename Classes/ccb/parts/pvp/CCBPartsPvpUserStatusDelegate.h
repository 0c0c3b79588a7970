// @file What the own-status panel of the opponent choice reports; nothing yet.
#pragma once

class CCBPartsPvpUserStatusDelegate {
 public:
  virtual ~CCBPartsPvpUserStatusDelegate() = default;
};
