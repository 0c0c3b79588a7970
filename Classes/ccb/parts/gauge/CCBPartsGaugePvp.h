// @file The battle-point gauge: five pips and a MAX mark.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCSprite;

// Read from the layout "CCBPartsGaugePvp".
class CCBPartsGaugePvp : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr int kPipCount = 5;

  ~CCBPartsGaugePvp() override;
  static CCBPartsGaugePvp* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Shows the points again.
  void onEnter() override;

  // Points above 4 count as 5. The first `points` pips show; the MAX sprite shows at 5 points
  // while show-MAX-at-full is on.
  void setPoint(unsigned int points);
  int getPoint() const { return m_points; }

  void setShowMaxAtFull(bool show) { m_showMaxAtFull = show; }
  bool isShowMaxAtFull() const { return m_showMaxAtFull; }

  CCSprite* getPip(int index) const { return index >= 0 && index < kPipCount ? m_ccbSpriteBp[index].get() : nullptr; }
  CCSprite* getMaxSprite() const { return m_ccbSpriteMax.get(); }

 private:
  void showPoints();

  engine::RetainPtr<CCSprite> m_ccbSpriteBp[kPipCount];
  engine::RetainPtr<CCSprite> m_ccbSpriteMax;
  int m_points { 0 };
  bool m_showMaxAtFull { true };
};

class CCBPartsGaugePvpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugePvpBuilderLoader, CCBPartsGaugePvp, CCNodeLoader> {};
