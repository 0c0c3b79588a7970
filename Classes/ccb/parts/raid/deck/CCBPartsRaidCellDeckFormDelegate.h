// @file What the raid party panel asks of its screen: the composition picker and the card picker.
#pragma once

class CCControlButton;

class CCBPartsRaidCellDeckFormDelegate {
 public:
  virtual ~CCBPartsRaidCellDeckFormDelegate() = default;
  // "pressedSort:" was pressed on `button`.
  virtual void onDeckAutoFormPicker(CCControlButton* button) = 0;
  // A front thumbnail was tapped.
  virtual void onSingleTap() = 0;
};
