// @file A card's bond gauge: the bond now, the reachable bond as a second bar, and a MAX image.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/CCGeometry.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGaugeBarSprite9;
class CCLabelTTF;
class CCSprite;

// Read from the layout "CCBPartsGaugeCardBeloved"; registers the nine-slice bar's loader.
class CCBPartsGaugeCardBeloved : public CCNode, public CCBMemberVariableAssigner {
 public:
  // Where the point label sits: below the gauge (119, -15) or beside it (164, -3).
  enum LabelPosition : int {
    kLabelPositionBelow = 0,
    kLabelPositionBeside = 1,
  };

  ~CCBPartsGaugeCardBeloved() override;
  static CCBPartsGaugeCardBeloved* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Both bars span 5.5 × 10.5 to 110 × 10.4. The reachable bar shows reachable/max, the main
  // bar now/max and only while now is not 0; the label reads "now/reachable"; the MAX image
  // shows once now reaches max.
  void setPoint(unsigned int now, unsigned int reachable, unsigned int max);
  // Label "a→b/c".
  void setLabelBelovedUp(int from, int to, int max);
  // Label "MAXmax→next".
  void setLabelBelovedMaxUp(int max, int next);
  void setLabePosition(const CCPoint& point);
  // Other values leave the label where it is.
  void setLabePositionType(LabelPosition type);
  void setLabelPointVisible(bool visible);
  bool isLabelPointVisible() const;

  CCBPartsGaugeBarSprite9* getMainBar() const { return m_ccbSprite9Gauge.get(); }
  CCBPartsGaugeBarSprite9* getReachableBar() const { return m_ccbSprite9GaugeMax.get(); }
  CCLabelTTF* getLabel() const { return m_ccbLabelPoint.get(); }
  CCSprite* getMaxImage() const { return m_ccbSpriteMaxImage.get(); }

 private:
  void setLabelText(const char* text);

  engine::RetainPtr<CCSprite> m_ccbSpriteBG;
  engine::RetainPtr<CCLabelTTF> m_ccbLabelPoint;
  engine::RetainPtr<CCBPartsGaugeBarSprite9> m_ccbSprite9Gauge;
  engine::RetainPtr<CCBPartsGaugeBarSprite9> m_ccbSprite9GaugeMax;
  engine::RetainPtr<CCSprite> m_ccbSpriteMaxImage;
};

class CCBPartsGaugeCardBelovedBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugeCardBelovedBuilderLoader, CCBPartsGaugeCardBeloved,
                                                   CCNodeLoader> {};
