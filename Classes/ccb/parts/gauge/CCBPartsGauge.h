// @file The value gauge: a bar with "value/max", and a MAX mark for a full gauge.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGaugeBarSprite;
class CCLabelBMFont;
class CCSprite;

// Read from the layout "CCBPartsGauge"; registers the bar's loader for its children.
class CCBPartsGauge : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsGauge() override;
  static CCBPartsGauge* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Moves the bar to value/max (animated, no delay). Below the maximum the label reads
  // "value/max"; at or above it, with show-MAX-at-full on and a MAX sprite in the layout, the
  // MAX sprite replaces the label, otherwise the label reads "value/max" as well.
  void setPoint(unsigned int value, unsigned int max);

  void setShowMaxAtFull(bool show) { m_showMaxAtFull = show; }
  bool isShowMaxAtFull() const { return m_showMaxAtFull; }

  CCBPartsGaugeBarSprite* getBar() const { return m_ccbSpriteGauge.get(); }
  CCLabelBMFont* getLabel() const { return m_ccbLabelPoint.get(); }
  CCSprite* getMaxSprite() const { return m_ccbSpriteMax.get(); }

 private:
  engine::RetainPtr<CCSprite> m_ccbSpriteBG;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_ccbSpriteGauge;
  engine::RetainPtr<CCLabelBMFont> m_ccbLabelPoint;
  engine::RetainPtr<CCSprite> m_ccbSpriteMax;
  bool m_showMaxAtFull { true };
};

class CCBPartsGaugeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugeBuilderLoader, CCBPartsGauge, CCNodeLoader> {};
