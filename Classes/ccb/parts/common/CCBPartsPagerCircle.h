// @file The page indicator of dots with a marker that moves to the current page.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCSprite;

// The layout holds the first dot and the marker; the other dots are made in code, 12 points
// apart, each tagged with its page index (from 0). The marker can follow a scrolling list
// through setCirclePosition.
class CCBPartsPagerCircle : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  static constexpr float kDotSpacing = 12;
  static constexpr int kMarkerTag = 2147483647;
  static constexpr int kMarkerZOrder = 1000;
  static constexpr const char* kDotImage = "ui_mypagedakai_pager_off.png";

  static CCBPartsPagerCircle* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPagerCircle() override;

  bool init() override;
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  virtual void setMaxPage(int count);
  // Moves the marker to the dot of `index` (from 0): a move of `duration` seconds when
  // `animate`, at once otherwise; ignored for an index past the last page.
  virtual void setCurrentPage(int index, bool animate, float duration);
  virtual void setParentCellWidth(float width);
  // The marker's x for a list scrolled by `offset` in cells of the parent cell width.
  virtual void setCirclePosition(float offset);
  // No pages: every dot removed.
  virtual void clearButton();

  int getMaxPage() const { return m_maxPage; }
  float getPositionFactor() const { return m_positionFactor; }
  CCSprite* getFirstDot() const { return m_buttonBg.get(); }
  CCSprite* getMarker() const { return m_buttonOn.get(); }

 private:
  engine::RetainPtr<CCSprite> m_buttonBg;
  engine::RetainPtr<CCSprite> m_buttonOn;
  CCSize m_layoutSize;
  int m_maxPage { 0 };
  float m_positionFactor { 0 };
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
};

class CCBPartsPagerCircleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPagerCircleBuilderLoader, CCBPartsPagerCircle,
                                                   CCNodeLoader> {};
