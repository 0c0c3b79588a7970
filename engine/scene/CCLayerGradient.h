// @file A layer filled with a linear gradient between two colours.
#pragma once

#include "engine/scene/CCLayerColor.h"

// The start colour is the layer's own colour; both ends have their own opacity, scaled by the
// layer's displayed opacity. The gradient runs along a vector from start to end; the default
// (0, -1) runs from the top down. With compressed interpolation (the default) a diagonal
// vector still reaches both colours fully at the corners.
class CCLayerGradient : public CCLayerColor {
 public:
  static CCLayerGradient* create();
  static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end);
  static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);

  bool init() override;
  virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end);
  virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);
  using CCLayerColor::initWithColor;

  void setStartColor(const ccColor3B& color) { setColor(color); }
  const ccColor3B& getStartColor() const { return m_tRealColor; }
  void setEndColor(const ccColor3B& color);
  const ccColor3B& getEndColor() const { return m_endColor; }
  void setStartOpacity(GLubyte opacity);
  GLubyte getStartOpacity() const { return m_cStartOpacity; }
  void setEndOpacity(GLubyte opacity);
  GLubyte getEndOpacity() const { return m_cEndOpacity; }
  void setVector(const CCPoint& vector);
  const CCPoint& getVector() const { return m_AlongVector; }
  void setCompressedInterpolation(bool compressed);
  bool isCompressedInterpolation() const { return m_bCompressedInterpolation; }

 protected:
  void updateColor() override;

  ccColor3B m_endColor { 0, 0, 0 };
  GLubyte m_cStartOpacity { 255 };
  GLubyte m_cEndOpacity { 255 };
  CCPoint m_AlongVector { 0, -1 };
  bool m_bCompressedInterpolation { true };
};
