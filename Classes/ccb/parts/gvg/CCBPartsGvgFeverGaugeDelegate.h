// @file What the fever gauge tells the battle screen: the fever ran out, then the wait after it.
#pragma once

class CCBPartsGvgFeverGaugeDelegate {
 public:
  virtual ~CCBPartsGvgFeverGaugeDelegate() = default;
  virtual void endFeverTime() {}
  virtual void endWaitTime() {}
};
