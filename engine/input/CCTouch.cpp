// @file Touch positions and their conversion to design space.
#include "engine/input/CCTouch.h"

#include "engine/input/TouchGeometry.h"

// Keeps the points in view space and converts them on request, with the design height in force at
// that moment.
void CCTouch::setTouchInfo(int id, float x, float y) {
  m_nId = id;
  m_prevPoint = m_point;
  m_point = CCPoint(x, y);
  if (!m_startPointCaptured) {
    m_startPoint = m_point;
    m_prevPoint = m_point;
    m_startPointCaptured = true;
  }
}

CCPoint CCTouch::getLocation() const {
  return engine::TouchGeometry::viewToGL(m_point);
}

CCPoint CCTouch::getPreviousLocation() const {
  return engine::TouchGeometry::viewToGL(m_prevPoint);
}

CCPoint CCTouch::getStartLocation() const {
  return engine::TouchGeometry::viewToGL(m_startPoint);
}

// With height 480, view y going from 100 to 90 turns 380 into 390: delta y is +10.
CCPoint CCTouch::getDelta() const {
  return getLocation() - getPreviousLocation();
}
