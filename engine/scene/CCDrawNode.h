// @file A node that holds simple shapes drawn into it: dots, thick segments and polygons.
#pragma once

#include <vector>

#include "engine/scene/CCBlendProtocol.h"
#include "engine/scene/CCNode.h"

// Shapes are recorded in node space, in the order drawn, until clear(); the renderer draws them.
class CCDrawNode : public CCNode, public CCBlendProtocol {
 public:
  struct Shape {
    enum class Kind { Dot, Segment, Polygon };
    Kind kind { Kind::Dot };
    // The dot's centre, the segment's two ends, or the polygon's corners.
    std::vector<CCPoint> points;
    // Dot radius or half the segment's thickness.
    float radius { 0 };
    ccColor4F fillColor;
    float borderWidth { 0 };
    ccColor4F borderColor;
  };

  static CCDrawNode* create();
  bool init() override;

  void drawDot(const CCPoint& position, float radius, const ccColor4F& color);
  void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
  void drawPolygon(CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                   const ccColor4F& borderColor);
  void clear() { m_shapes.clear(); }
  const std::vector<Shape>& getShapes() const { return m_shapes; }

  void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
  ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

 protected:
  std::vector<Shape> m_shapes;
  ccBlendFunc m_sBlendFunc;
};
