// @file What the high-tension time limit tells its owner.
#pragma once

class CCBPartsProduceTimelimitDelegate {
 public:
  virtual ~CCBPartsProduceTimelimitDelegate() = default;
  // The game clock reached the end time.
  virtual void endHighTensionLimitTime() = 0;
};
