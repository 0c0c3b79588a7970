// @file What the rescue class party content asks of its screen: the composition picker for a class.
#pragma once

class CCControlButton;

class CCBPartsRaidReverseDeckDelegate {
 public:
  virtual ~CCBPartsRaidReverseDeckDelegate() = default;
  virtual void onDeckAutoFormPicker(CCControlButton* button, int classAttribute) = 0;
};
