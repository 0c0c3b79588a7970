// @file What a status badge reports to its card.
#pragma once

class CCBPartsPvpThumbStatusBadgeDelegate {
 public:
  virtual ~CCBPartsPvpThumbStatusBadgeDelegate() = default;
  virtual void endCureAnimation() = 0;
};
