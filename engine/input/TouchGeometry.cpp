// @file The design height used to turn view points into design points.
#include "engine/input/TouchGeometry.h"

namespace engine {

namespace {
float s_designHeight = TouchGeometry::kDefaultDesignHeight;
}

void TouchGeometry::setDesignHeight(float height) {
  s_designHeight = height;
}

float TouchGeometry::getDesignHeight() {
  return s_designHeight;
}

CCPoint TouchGeometry::viewToGL(const CCPoint& viewPoint) {
  return CCPoint(viewPoint.x, s_designHeight - viewPoint.y);
}

}  // namespace engine
