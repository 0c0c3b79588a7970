// @file What the communication's result box tells its owner.
#pragma once

class CCBPartsProduceEventResultBoxDelegate {
 public:
  virtual ~CCBPartsProduceEventResultBoxDelegate() = default;
  // 0: the reward button.
  virtual void pressedResultBox(int index) = 0;
};
