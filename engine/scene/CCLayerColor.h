// @file A layer filled with one colour.
#pragma once

#include "engine/scene/CCBlendProtocol.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/ccVertexTypes.h"

// The colour's alpha is the layer's opacity. The four corners (bottom-left, bottom-right,
// top-left, top-right) and their colours, displayed colour and opacity, are kept for drawing.
class CCLayerColor : public CCLayer, public CCBlendProtocol {
 public:
  static CCLayerColor* create();
  static CCLayerColor* create(const ccColor4B& color);
  static CCLayerColor* create(const ccColor4B& color, GLfloat width, GLfloat height);

  // Transparent black, the size of the window.
  bool init() override;
  // The size of the window.
  virtual bool initWithColor(const ccColor4B& color);
  virtual bool initWithColor(const ccColor4B& color, GLfloat width, GLfloat height);

  void changeWidth(GLfloat width);
  void changeHeight(GLfloat height);
  void changeWidthAndHeight(GLfloat width, GLfloat height);
  void setContentSize(const CCSize& size) override;

  void setColor(const ccColor3B& color) override;
  void updateDisplayedColor(const ccColor3B& parentColor) override;
  void setOpacity(GLubyte opacity) override;
  void updateDisplayedOpacity(GLubyte parentOpacity) override;

  void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
  ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

  const ccVertex2F* getSquareVertices() const { return m_pSquareVertices; }
  const ccColor4F* getSquareColors() const { return m_pSquareColors; }

 protected:
  virtual void updateColor();

  ccBlendFunc m_tBlendFunc { engine::kBlendAlphaNonPremultiplied };
  ccVertex2F m_pSquareVertices[4];
  ccColor4F m_pSquareColors[4];
};
