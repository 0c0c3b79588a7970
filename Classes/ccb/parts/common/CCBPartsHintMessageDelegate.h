// @file What a hint message tells its owner.
#pragma once

class CCBPartsHintMessageDelegate {
 public:
  virtual ~CCBPartsHintMessageDelegate() = default;
  // The help button was pressed.
  virtual void onHintButtonClicked() = 0;
};
