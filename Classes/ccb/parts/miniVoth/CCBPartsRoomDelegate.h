// @file What the room tells its scene: interior taps and long taps, the placeability of the interior being edited, walker taps.
#pragma once

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBase.h"
#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"

class CCBPartsRoomDelegate {
 public:
  virtual ~CCBPartsRoomDelegate() = default;
  virtual void interiorClickCallback(TInteriorData data) = 0;
  virtual void interiorLongTappedCallback(TInteriorData data) = 0;
  // Not called by the room.
  virtual void interiorControlCallback(int /*type*/, unsigned int /*value*/) {}
  // The selected interior became placeable (3) or not (4).
  virtual void interiorStatusChangeCallback(CCBPartsInteriorBase::eInteriorModeType mode) = 0;
  // A walker was tapped (deck number).
  virtual void charaClickCallback(int deckNo) = 0;
};
