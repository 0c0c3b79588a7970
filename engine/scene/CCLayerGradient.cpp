// @file A layer filled with a linear gradient between two colours.
#include "engine/scene/CCLayerGradient.h"

#include <cmath>

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"

// Gives each corner of a colour layer its own blend of a start and an end colour, so that drawing
// between the corners yields the gradient. The start colour lives in the inherited layer colour,
// and the end colour, both end opacities and the vector are held here. Setters store a value and
// call updateColor, which recomputes all four corners; inherited colour and opacity changes reach
// the same override.
CCLayerGradient* CCLayerGradient::create() {
  return engine::createAutoreleased<CCLayerGradient>([](CCLayerGradient* layer) { return layer->init(); });
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end) {
  return engine::createAutoreleased<CCLayerGradient>(
      [&](CCLayerGradient* layer) { return layer->initWithColor(start, end); });
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector) {
  return engine::createAutoreleased<CCLayerGradient>(
      [&](CCLayerGradient* layer) { return layer->initWithColor(start, end, vector); });
}

bool CCLayerGradient::init() {
  return initWithColor(ccc4(0, 0, 0, 255), ccc4(0, 0, 0, 255));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end) {
  return initWithColor(start, end, CCPoint(0, -1));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector) {
  // The ends and the vector must be stored before the base init, which calls the virtual
  // updateColor and so already reads them.
  m_endColor = ccc3(end.r, end.g, end.b);
  m_cEndOpacity = end.a;
  m_cStartOpacity = start.a;
  m_AlongVector = vector;
  m_bCompressedInterpolation = true;
  // The layer's own opacity stays full; the ends carry theirs.
  return CCLayerColor::initWithColor(ccc4(start.r, start.g, start.b, 255));
}

void CCLayerGradient::setEndColor(const ccColor3B& color) {
  m_endColor = color;
  updateColor();
}

void CCLayerGradient::setStartOpacity(GLubyte opacity) {
  m_cStartOpacity = opacity;
  updateColor();
}

void CCLayerGradient::setEndOpacity(GLubyte opacity) {
  m_cEndOpacity = opacity;
  updateColor();
}

void CCLayerGradient::setVector(const CCPoint& vector) {
  m_AlongVector = vector;
  updateColor();
}

void CCLayerGradient::setCompressedInterpolation(bool compressed) {
  m_bCompressedInterpolation = compressed;
  updateColor();
}

void CCLayerGradient::updateColor() {
  CCLayerColor::updateColor();

  float length = ccpLength(m_AlongVector);
  // A zero vector has no direction and would divide by zero; the corners keep the plain displayed
  // colour that the base call has just filled in.
  if (length == 0) return;

  const float c = std::sqrt(2.0f);
  CCPoint u = m_AlongVector / length;
  // Stretches the unit vector until |x| + |y| equals c, so that some corner gets a share of 1 and
  // the opposite one 0. For (0, -1) it becomes (0, -1.414): top shares are 1, bottom shares 0.
  // Uncompressed, the same vector gives about 0.854 and 0.146, so neither colour is reached in
  // full.
  if (m_bCompressedInterpolation) {
    float h2 = 1 / (std::fabs(u.x) + std::fabs(u.y));
    u = u * (h2 * c);
  }

  // An end opacity of 128 under a displayed opacity of 128 gives an alpha of about 0.25.
  float opacity = m_cDisplayedOpacity / 255.f;
  ccColor4F start { m_tDisplayedColor.r / 255.f, m_tDisplayedColor.g / 255.f, m_tDisplayedColor.b / 255.f,
                    m_cStartOpacity * opacity / 255.f };
  ccColor4F end { m_endColor.r / 255.f, m_endColor.g / 255.f, m_endColor.b / 255.f, m_cEndOpacity * opacity / 255.f };

  // Each corner's share of the start colour: its position (±1, ±1) projected on the vector.
  const float shares[4] = {
    (c + u.x + u.y) / (2.f * c),  // bottom-left
    (c - u.x + u.y) / (2.f * c),  // bottom-right
    (c + u.x - u.y) / (2.f * c),  // top-left
    (c - u.x - u.y) / (2.f * c),  // top-right
  };
  // A share of 1 is the pure start colour and 0 the pure end colour. For the compressed vector (1,
  // -1) the top-left gets 1, the bottom-right 0 and the other two 0.5 each.
  for (int i = 0; i < 4; ++i) {
    float t = shares[i];
    m_pSquareColors[i] = ccColor4F { end.r + (start.r - end.r) * t, end.g + (start.g - end.g) * t,
                                     end.b + (start.b - end.b) * t, end.a + (start.a - end.a) * t };
  }
}
