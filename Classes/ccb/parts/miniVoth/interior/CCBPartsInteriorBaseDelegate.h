// @file What an interior tells the room: taps, long taps and drags.
#pragma once

#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"

class CCTouch;

// The tag passed is 16·positionX + positionY of the interior.
class CCBPartsInteriorBaseDelegate {
 public:
  virtual ~CCBPartsInteriorBaseDelegate() = default;
  virtual void interiorBaseClicked(TInteriorData data) = 0;
  virtual void interiorBaseLongTapped(TInteriorData /*data*/) {}
  virtual void interiorBaseControl(int type, unsigned int value) = 0;
  virtual void interiorBaseMoved(int tag, CCTouch* touch) = 0;
  virtual void interiorBaseMoveEnded(int tag, CCTouch* touch) = 0;
};
