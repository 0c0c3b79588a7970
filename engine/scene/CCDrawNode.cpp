// @file A node that holds simple shapes drawn into it: dots, thick segments and polygons.
#include "engine/scene/CCDrawNode.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/ccVertexTypes.h"

// Draw calls don't paint; they append Shape records to m_shapes, which getShapes() hands out for
// drawing later. Every kind shares one record, so a dot or segment leaves the border fields at
// zero. init() empties the list and sets the premultiplied blend function.
CCDrawNode* CCDrawNode::create() {
  return engine::createAutoreleased<CCDrawNode>([](CCDrawNode* node) { return node->init(); });
}

bool CCDrawNode::init() {
  if (!CCNode::init()) return false;
  m_sBlendFunc = engine::kBlendAlphaPremultiplied;
  m_shapes.clear();
  return true;
}

void CCDrawNode::drawDot(const CCPoint& position, float radius, const ccColor4F& color) {
  m_shapes.push_back(Shape { Shape::Kind::Dot, { position }, radius, color, 0, ccColor4F {} });
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color) {
  m_shapes.push_back(Shape { Shape::Kind::Segment, { from, to }, radius, color, 0, ccColor4F {} });
}

void CCDrawNode::drawPolygon(CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                             const ccColor4F& borderColor) {
  // A null or empty outline adds nothing, so a recorded polygon has at least one corner.
  if (!vertices || count == 0) return;
  // The corners are copied, so the caller may reuse or free its array after the call.
  std::vector<CCPoint> corners(vertices, vertices + count);
  m_shapes.push_back(Shape { Shape::Kind::Polygon, std::move(corners), 0, fillColor, borderWidth, borderColor });
}
