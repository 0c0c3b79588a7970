// @file A node that shows part of a sprite as progress: a clock-wise sweep or a growing bar.
#include "engine/scene/CCProgressTimer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCSprite.h"

namespace {

constexpr int kProgressTextureCoordsCount = 4;
// The corners (1,1) (1,0) (0,0) (0,1) packed two bits each, read forwards or backwards.
constexpr unsigned kProgressTextureCoords = 0x4b;

float clamp(float value, float low, float high) {
  return std::min(std::max(value, low), high);
}

// Where the lines A-B and C-D cross: A + s (B - A) = C + t (D - C). False when parallel.
bool lineIntersect(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d, float* s, float* t) {
  // An edge whose ends coincide has no direction, so no crossing is reported. On every false
  // return the outputs are left unwritten.
  if ((a.x == b.x && a.y == b.y) || (c.x == d.x && c.y == d.y)) return false;
  float bax = b.x - a.x, bay = b.y - a.y;
  float dcx = d.x - c.x, dcy = d.y - c.y;
  float acx = a.x - c.x, acy = a.y - c.y;
  // The cross product of the two directions, zero when they are parallel. The resulting s and t
  // are not limited to 0..1, so the caller must decide whether a crossing lies on its segment.
  float denominator = dcy * bax - dcx * bay;
  if (denominator == 0) return false;
  *s = (dcx * acy - dcy * acx) / denominator;
  *t = (bax * acy - bay * acx) / denominator;
  return true;
}

}  // namespace

CCProgressTimer::~CCProgressTimer() {
  CC_SAFE_RELEASE(m_pSprite);
}

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite) {
  return engine::createAutoreleased<CCProgressTimer>(
      [&](CCProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

// The sprite is set last. Until then the other setters' refreshes find no sprite and just clear
// the vertices, so the geometry is built once, with the settings in place. A null sprite leaves
// the timer empty.
bool CCProgressTimer::initWithSprite(CCSprite* sprite) {
  if (!CCNode::init()) return false;
  m_fPercentage = 0;
  m_vertexData.clear();
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  m_eType = kCCProgressTimerTypeRadial;
  m_bReverseDirection = false;
  setMidpoint(CCPoint(0.5f, 0.5f));
  setBarChangeRate(CCPoint(1, 1));
  setSprite(sprite);
  return true;
}

void CCProgressTimer::setSprite(CCSprite* sprite) {
  if (sprite == m_pSprite) return;
  // Retain comes before release so that the new sprite survives if the old one held the last other
  // reference to it.
  CC_SAFE_RETAIN(sprite);
  CC_SAFE_RELEASE(m_pSprite);
  m_pSprite = sprite;
  setContentSize(m_pSprite ? m_pSprite->getContentSize() : CCSizeZero);
  m_vertexData.clear();
  updateProgress();
}

void CCProgressTimer::setType(CCProgressTimerType type) {
  if (type == m_eType) return;
  m_eType = type;
  m_vertexData.clear();
  updateProgress();
}

void CCProgressTimer::setPercentage(float percentage) {
  m_fPercentage = clamp(percentage, 0, 100);
  updateProgress();
}

void CCProgressTimer::setReverseDirection(bool reverse) {
  if (reverse == m_bReverseDirection) return;
  m_bReverseDirection = reverse;
  m_vertexData.clear();
  updateProgress();
}

void CCProgressTimer::setMidpoint(const CCPoint& midpoint) {
  m_tMidpoint = CCPoint(clamp(midpoint.x, 0, 1), clamp(midpoint.y, 0, 1));
  updateProgress();
}

void CCProgressTimer::setColor(const ccColor3B& color) {
  // The sprite must change first, because updateColor() copies the colour from its quad.
  if (m_pSprite) m_pSprite->setColor(color);
  updateColor();
}

const ccColor3B& CCProgressTimer::getColor() const {
  return m_pSprite ? m_pSprite->getColor() : CCNode::getColor();
}

void CCProgressTimer::setOpacity(GLubyte opacity) {
  if (m_pSprite) m_pSprite->setOpacity(opacity);
  updateColor();
}

GLubyte CCProgressTimer::getOpacity() const {
  return m_pSprite ? m_pSprite->getOpacity() : CCNode::getOpacity();
}

void CCProgressTimer::updateProgress() {
  if (!m_pSprite) {
    m_vertexData.clear();
    return;
  }
  if (m_eType == kCCProgressTimerTypeRadial) {
    updateRadial();
  } else {
    updateBar();
  }
  updateColor();
}

void CCProgressTimer::updateColor() {
  if (!m_pSprite) return;
  // The top left corner's colour serves for every vertex, so differing corner colours are not
  // carried over.
  ccColor4B color = m_pSprite->quad().tl.colors;
  for (ccV2F_C4B_T2F& vertex : m_vertexData) vertex.colors = color;
}

CCPoint CCProgressTimer::boundaryTexCoord(int index) const {
  if (index >= kProgressTextureCoordsCount) return CCPointZero;
  auto bit = [](int shift) { return static_cast<float>((kProgressTextureCoords >> shift) & 1); };
  // Forwards, the pair's higher bit is x and the lower is y. Backwards, the pairs are taken from
  // the top down but the bits keep those roles, so index 0 gives (0,1) and index 3 gives (1,1).
  if (m_bReverseDirection) return CCPoint(bit(7 - (index << 1)), bit(7 - ((index << 1) + 1)));
  return CCPoint(bit((index << 1) + 1), bit(index << 1));
}

ccTex2F CCProgressTimer::textureCoordFromAlphaPoint(CCPoint alpha) const {
  const ccV3F_C4B_T2F_Quad& quad = m_pSprite->quad();
  ccTex2F min = quad.bl.texCoords;
  ccTex2F max = quad.tr.texCoords;
  // A rotated frame lies on its side in the texture.
  if (m_pSprite->isTextureRectRotated()) std::swap(alpha.x, alpha.y);
  // A straight blend between opposite corners: with u running from 0.2 to 0.6, an alpha x of 0.25
  // gives 0.3.
  return ccTex2F { min.u * (1.f - alpha.x) + max.u * alpha.x, min.v * (1.f - alpha.y) + max.v * alpha.y };
}

ccVertex2F CCProgressTimer::vertexFromAlphaPoint(const CCPoint& alpha) const {
  // Reading two opposite corners is enough only while the quad is an upright rectangle.
  const ccV3F_C4B_T2F_Quad& quad = m_pSprite->quad();
  ccVertex3F min = quad.bl.vertices;
  ccVertex3F max = quad.tr.vertices;
  return ccVertex2F { min.x * (1.f - alpha.x) + max.x * alpha.x, min.y * (1.f - alpha.y) + max.y * alpha.y };
}

void CCProgressTimer::setVertex(size_t index, const CCPoint& alpha) {
  m_vertexData[index].texCoords = textureCoordFromAlphaPoint(alpha);
  m_vertexData[index].vertices = vertexFromAlphaPoint(alpha);
}

void CCProgressTimer::updateRadial() {
  float alpha = m_fPercentage / 100.f;
  // Positive angles turn counter-clockwise, so the forward sweep uses the remainder: 25% turns by
  // 270 degrees, which is the same as 90 degrees clockwise and points right.
  float angle = 2.f * static_cast<float>(M_PI) * (m_bReverseDirection ? alpha : 1.f - alpha);

  // The sweep starts at the top edge above the midpoint.
  CCPoint topMid(m_tMidpoint.x, 1.f);
  CCPoint percentagePoint = ccpRotateByAngle(topMid, m_tMidpoint, angle);

  int index = 0;
  CCPoint hit = topMid;
  // At 100% the ray would point at the top again, where both halves of the edge meet, so the
  // search is skipped and all four corners are taken.
  if (alpha == 1.f) {
    index = 4;
  } else if (alpha > 0.f) {
    // The edge the sweep's ray leaves the square through; the top edge counts as two halves.
    float minT = FLT_MAX;
    for (int i = 0; i <= kProgressTextureCoordsCount; ++i) {
      int previous = (i + (kProgressTextureCoordsCount - 1)) % kProgressTextureCoordsCount;
      CCPoint edgeA = boundaryTexCoord(i % kProgressTextureCoordsCount);
      CCPoint edgeB = boundaryTexCoord(previous);
      // The index found is also the number of corners passed, so the top edge needs two entries:
      // the first half means none passed, the last half means all four.
      if (i == 0) {
        edgeB = ccpLerp(edgeA, edgeB, 1 - m_tMidpoint.x);
      } else if (i == 4) {
        edgeA = ccpLerp(edgeA, edgeB, 1 - m_tMidpoint.x);
      }
      float s = 0, t = 0;
      if (!lineIntersect(edgeA, edgeB, m_tMidpoint, percentagePoint, &s, &t)) continue;
      // Both halves lie on one line and give the same t, so s has to tell which half is hit. The
      // other edges need no such test: from inside the square, the nearest crossing ahead is the
      // way out.
      if ((i == 0 || i == 4) && !(0.f <= s && s <= 1.f)) continue;
      // A negative t is a crossing behind the midpoint.
      if (t >= 0.f && t < minT) {
        minT = t;
        index = i;
      }
    }
    hit = m_tMidpoint + (percentagePoint - m_tMidpoint) * minT;
  }

  // Midpoint, 12 o'clock, the corners passed, and the hit point.
  m_vertexData.assign(static_cast<size_t>(index) + 3, ccV2F_C4B_T2F {});
  setVertex(0, m_tMidpoint);
  setVertex(1, topMid);
  // At 25% about the centre, going forwards, the ray leaves through the right edge with index 1,
  // giving four vertices: the centre, (0.5,1), the corner (1,1) and the hit at (1,0.5).
  for (int i = 0; i < index; ++i) setVertex(static_cast<size_t>(i) + 2, boundaryTexCoord(i));
  setVertex(m_vertexData.size() - 1, hit);
}

void CCProgressTimer::updateBar() {
  float alpha = m_fPercentage / 100.0f;
  // Half the bar's extent on each axis. At 25% with rate (1,0) it is (0.125,0.5): a quarter of the
  // width and the full height.
  CCPoint alphaOffset = CCPoint(1.0f * (1.0f - m_tBarChangeRate.x) + alpha * m_tBarChangeRate.x,
                                1.0f * (1.0f - m_tBarChangeRate.y) + alpha * m_tBarChangeRate.y) * 0.5f;
  CCPoint min = m_tMidpoint - alphaOffset;
  CCPoint max = m_tMidpoint + alphaOffset;
  // Keep the bar inside the square by sliding it back in.
  if (min.x < 0.f) { max.x += -min.x; min.x = 0.f; }
  // Sliding moves both ends, so the size is kept. With the midpoint at x 0, that quarter bar
  // starts as -0.125..0.125 and becomes 0..0.25. For rates within 0..1 the bar is at most 1 wide,
  // so correcting one side cannot push it out at the other.
  if (max.x > 1.f) { min.x -= max.x - 1.f; max.x = 1.f; }
  if (min.y < 0.f) { max.y += -min.y; min.y = 0.f; }
  if (max.y > 1.f) { min.y -= max.y - 1.f; max.y = 1.f; }

  if (!m_bReverseDirection) {
    m_vertexData.assign(4, ccV2F_C4B_T2F {});
    setVertex(0, CCPoint(min.x, max.y));  // top left
    setVertex(1, CCPoint(min.x, min.y));  // bottom left
    setVertex(2, CCPoint(max.x, max.y));  // top right
    setVertex(3, CCPoint(max.x, min.y));  // bottom right
    return;
  }
  // Reversed: everything but the bar, as a strip on each side of it.
  m_vertexData.assign(8, ccV2F_C4B_T2F {});
  // The first four vertices cover the left of the bar and the last four the right. For a bar at x
  // 0..0.25 the first strip has no width and the second spans 0.25..1.
  setVertex(0, CCPoint(0, 1));
  setVertex(1, CCPoint(0, 0));
  setVertex(2, CCPoint(min.x, max.y));
  setVertex(3, CCPoint(min.x, min.y));
  setVertex(4, CCPoint(max.x, max.y));
  setVertex(5, CCPoint(max.x, min.y));
  setVertex(6, CCPoint(1, 1));
  setVertex(7, CCPoint(1, 0));
}
