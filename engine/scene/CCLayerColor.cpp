// @file A layer filled with one colour.
#include "engine/scene/CCLayerColor.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCDirector.h"

// Keeps four corner positions and four corner colours matching the node's size, displayed colour
// and opacity. The create and init variants end in the three-argument initWithColor. After that,
// setContentSize rewrites the positions, and the colour and opacity setters let the base class
// work out the displayed values before calling updateColor. That method is virtual, so a subclass
// can fill the corners differently.
CCLayerColor* CCLayerColor::create() {
  return engine::createAutoreleased<CCLayerColor>([](CCLayerColor* layer) { return layer->init(); });
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color) {
  return engine::createAutoreleased<CCLayerColor>([&](CCLayerColor* layer) { return layer->initWithColor(color); });
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, GLfloat width, GLfloat height) {
  return engine::createAutoreleased<CCLayerColor>(
      [&](CCLayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool CCLayerColor::init() {
  return initWithColor(ccc4(0, 0, 0, 0));
}

bool CCLayerColor::initWithColor(const ccColor4B& color) {
  CCSize size = CCDirector::sharedDirector()->getWinSize();
  return initWithColor(color, size.width, size.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, GLfloat width, GLfloat height) {
  // The base init calls the virtual setContentSize, so the override here already runs once with
  // the window size; the size asked for is set at the end.
  if (!CCLayer::init()) return false;
  m_tBlendFunc = engine::kBlendAlphaNonPremultiplied;
  // The displayed values are set along with the real ones because updateColor reads only the
  // displayed ones.
  m_tRealColor = m_tDisplayedColor = ccc3(color.r, color.g, color.b);
  m_cRealOpacity = m_cDisplayedOpacity = color.a;
  // setContentSize writes only the coordinates that depend on the size, so the zeros of the left
  // and bottom edges come from here.
  for (ccVertex2F& vertex : m_pSquareVertices) vertex = ccVertex2F {};
  updateColor();
  setContentSize(CCSize(width, height));
  return true;
}

void CCLayerColor::changeWidth(GLfloat width) {
  setContentSize(CCSize(width, m_obContentSize.height));
}

void CCLayerColor::changeHeight(GLfloat height) {
  setContentSize(CCSize(m_obContentSize.width, height));
}

void CCLayerColor::changeWidthAndHeight(GLfloat width, GLfloat height) {
  setContentSize(CCSize(width, height));
}

// For a size of 200 by 100 the corners become (0, 0), (200, 0), (0, 100) and (200, 100).
void CCLayerColor::setContentSize(const CCSize& size) {
  m_pSquareVertices[1].x = size.width;
  m_pSquareVertices[2].y = size.height;
  m_pSquareVertices[3].x = size.width;
  m_pSquareVertices[3].y = size.height;
  CCLayer::setContentSize(size);
}

void CCLayerColor::setColor(const ccColor3B& color) {
  CCLayer::setColor(color);
  updateColor();
}

void CCLayerColor::updateDisplayedColor(const ccColor3B& parentColor) {
  CCLayer::updateDisplayedColor(parentColor);
  updateColor();
}

void CCLayerColor::setOpacity(GLubyte opacity) {
  CCLayer::setOpacity(opacity);
  updateColor();
}

void CCLayerColor::updateDisplayedOpacity(GLubyte parentOpacity) {
  CCLayer::updateDisplayedOpacity(parentOpacity);
  updateColor();
}

// Turns bytes into the 0 to 1 range, so an opacity of 128 becomes about 0.502 in each corner.
void CCLayerColor::updateColor() {
  ccColor4F color { m_tDisplayedColor.r / 255.f, m_tDisplayedColor.g / 255.f, m_tDisplayedColor.b / 255.f,
                    m_cDisplayedOpacity / 255.f };
  for (ccColor4F& corner : m_pSquareColors) corner = color;
}
