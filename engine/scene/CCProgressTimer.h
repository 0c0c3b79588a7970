// @file A node that shows part of a sprite as progress: a clock-wise sweep or a growing bar.
#pragma once

#include <vector>

#include "engine/scene/CCNode.h"
#include "engine/scene/ccVertexTypes.h"

class CCSprite;

enum CCProgressTimerType {
  // A sweep about the midpoint, clockwise from 12 o'clock (counter-clockwise when reversed).
  kCCProgressTimerTypeRadial,
  // A bar growing from the midpoint in the directions the bar change rate allows.
  kCCProgressTimerTypeBar,
};

// The sprite is retained, not a child; its quad is the source of the geometry. The shown part
// is kept ready for drawing as vertices in node space with texture coordinates and colours: a
// triangle fan (midpoint first) for radial, a triangle strip of 4 vertices for a bar (two
// strips of 4 when reversed).
class CCProgressTimer : public CCNode {
 public:
  ~CCProgressTimer() override;

  static CCProgressTimer* create(CCSprite* sprite);
  bool initWithSprite(CCSprite* sprite);

  CCSprite* getSprite() const { return m_pSprite; }
  void setSprite(CCSprite* sprite);
  CCProgressTimerType getType() const { return m_eType; }
  void setType(CCProgressTimerType type);
  // 0 to 100; values outside are clamped.
  float getPercentage() const { return m_fPercentage; }
  void setPercentage(float percentage);
  bool isReverseDirection() const { return m_bReverseDirection; }
  void setReverseDirection(bool reverse);
  void setReverseProgress(bool reverse) { setReverseDirection(reverse); }
  // In the sprite's unit square, each coordinate clamped to 0..1.
  const CCPoint& getMidpoint() const { return m_tMidpoint; }
  void setMidpoint(const CCPoint& midpoint);
  // For bars: how much each axis grows with the percentage (0 = always full, 1 = grows fully).
  const CCPoint& getBarChangeRate() const { return m_tBarChangeRate; }
  void setBarChangeRate(const CCPoint& rate) { m_tBarChangeRate = rate; updateProgress(); }

  void setColor(const ccColor3B& color) override;
  const ccColor3B& getColor() const override;
  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override;

  const std::vector<ccV2F_C4B_T2F>& getVertexData() const { return m_vertexData; }
  int getVertexDataCount() const { return static_cast<int>(m_vertexData.size()); }

 protected:
  void updateProgress();
  void updateRadial();
  void updateBar();
  void updateColor();
  // A corner of the unit square, walked clockwise from the top right (counter-clockwise
  // from the top left when reversed).
  CCPoint boundaryTexCoord(int index) const;
  ccTex2F textureCoordFromAlphaPoint(CCPoint alpha) const;
  ccVertex2F vertexFromAlphaPoint(const CCPoint& alpha) const;
  void setVertex(size_t index, const CCPoint& alpha);

  CCProgressTimerType m_eType { kCCProgressTimerTypeRadial };
  float m_fPercentage { 0 };
  CCSprite* m_pSprite { nullptr };
  bool m_bReverseDirection { false };
  CCPoint m_tMidpoint { 0.5f, 0.5f };
  CCPoint m_tBarChangeRate { 1, 1 };
  std::vector<ccV2F_C4B_T2F> m_vertexData;
};
