// @file One finger on the screen: its id and its current, previous and first positions.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

// Positions are kept in view space (design points, y down), as the view reports them;
// the getLocation family answers in design space (y up).
class CCTouch : public CCObject {
 public:
  CCTouch() = default;

  // Moves the touch to (x, y) in view space. The first call also sets the start point,
  // and the previous point equals the current one until the touch moves.
  void setTouchInfo(int id, float x, float y);

  int getID() const { return m_nId; }

  CCPoint getLocationInView() const { return m_point; }
  CCPoint getPreviousLocationInView() const { return m_prevPoint; }
  CCPoint getStartLocationInView() const { return m_startPoint; }

  CCPoint getLocation() const;
  CCPoint getPreviousLocation() const;
  CCPoint getStartLocation() const;
  // Movement since the previous position, in design space (y up).
  CCPoint getDelta() const;

 private:
  int m_nId { 0 };
  bool m_startPointCaptured { false };
  CCPoint m_startPoint;
  CCPoint m_point;
  CCPoint m_prevPoint;
};
