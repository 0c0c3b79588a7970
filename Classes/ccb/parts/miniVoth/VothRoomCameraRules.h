// @file The room camera's arithmetic without a scene: zoom steps, the character point, the
// far-move rule, the pan step towards a point, the pinch settling and the depth effect.
#pragma once

#include "engine/base/CCGeometry.h"

class VothRoomCameraRules {
 public:
  static constexpr float kZoomInitial = 0.545f;  // also where the depth effect starts
  static constexpr float kZoomFirst = 0.745f;    // first view and lower rest value
  static constexpr float kZoomNormal = 1.475571f;
  static constexpr float kZoomTutorial = 2.0f;   // upper rest value and tutorial view
  static constexpr float kZoomMax = 3.0f;
  static constexpr float kFirstZoomInterval = 0.03f;
  static constexpr float kZoomInterval = 0.01f;
  static constexpr float kMoveInterval = 0.03f;
  static constexpr float kFirstZoomStep = 0.03f;
  static constexpr float kZoomInOutStep = 0.3f;
  static constexpr float kPinchHighStep = 0.3f;
  static constexpr float kPinchLowStep = 0.1f;
  static constexpr float kMaxPanStep = 70;
  static constexpr int kFarDistance = 8;
  static constexpr int kColumns = 16;
  static constexpr float kTreeDistanceScale = 200;

  static CCPoint characterBaseOffset() { return CCPoint(122, -1100); }
  static CCPoint tutorialFocusPoint() { return CCPoint(160, 240); }
  static CCPoint floorInteriorBaseOffset() { return CCPoint(-273, -290); }
  static CCPoint wallInteriorBaseOffset() { return CCPoint(-273, -550); }
  // The offset of a surface interior being placed: (-60, 0) for position type 7, else (-60, -100).
  static CCPoint surfaceOffset(int positionType);

  // One zoom step and whether it reached its end (the zoom is then exactly the end value).
  struct ZoomStep {
    float zoom { 0 };
    bool done { false };
  };
  // First view: +0.03 until above 1.475571.
  static ZoomStep firstZoomStep(float zoom);
  // Zoom in on a character: +0.3 until above 3.
  static ZoomStep zoomInStep(float zoom);
  // Zoom out: −0.3 until below 1.475571.
  static ZoomStep zoomOutStep(float zoom);
  // The zoom-in focus: above zoom 1 it moves 5 × zoom away from the centre on each axis.
  static CCPoint zoomInFocus(const CCPoint& focus, float zoom, const CCPoint& centre);

  // The content offset that shows the walker on `cell` (column = cell mod 16, row = cell div 16);
  // tall screens lift it by 32, others by 50.
  static CCPoint characterPoint(int cell, bool tallScreen);
  // Column difference + 2 × row difference between two cells.
  static int cellDistance(int fromCell, int toCell);
  static bool isFarMove(int fromCell, int toCell) { return cellDistance(fromCell, toCell) > kFarDistance; }

  // One pan step from `current` towards `target`: at most 70 on each axis, stopping exactly on it.
  static CCPoint panStep(const CCPoint& current, const CCPoint& target);
  // Where the scroll view itself sits for a content offset x: shifted right by a positive offset,
  // left by the excess below the minimum offset, else at 0.
  static float scrollViewShift(float offsetX, float minOffsetX);

  // One frame of the settling after a pinch: above 2 it falls by 0.3 to 2, below 0.745 it rises
  // by 0.1 to 0.745; in between it stays.
  static float pinchSettleStep(float zoom);
  static bool isPinchSettled(float zoom) { return zoom <= kZoomTutorial && zoom >= kZoomFirst; }

  // The room's depth effect for a zoom (CCPartsRoom::updateTreeDistance).
  static float treeDistance(float zoom);
};
