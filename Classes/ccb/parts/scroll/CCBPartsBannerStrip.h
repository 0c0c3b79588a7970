// @file A strip of banners of one placement: one page per banner, advancing by itself every 5 s; a tap runs the shown banner's action.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class FitScrollView;

// The home's event strip and the quest banner strip are this part with their own placement and
// page size. Hidden when the placement has no banner.
class CCBPartsBannerStrip : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr float kSlideSeconds = 5.0f;

  // Where the strip's banners come from and how its pages lie.
  struct Geometry {
    int installationType { 0 };
    float cellWidth { 0 };
    float cellHeight { 0 };
    float bannerX { 0 };
    float viewX { 0 };
    float viewY { 0 };
  };

  ~CCBPartsBannerStrip() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void createEventScrollView();
  // Scroll view p, touch guard p + 1.
  void setTouchPriority(int priority);
  void autoSlideBanner(float dt = 0);
  void pressed(CCObject* sender, CCControlEvent event);

  const std::vector<MBanner>& getBanners() const { return m_banners; }
  FitScrollView* getScrollView() const { return m_scrollView.get(); }
  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }

 protected:
  explicit CCBPartsBannerStrip(const Geometry& geometry);
  // Whether a tap from `sender` runs the shown banner's action.
  virtual bool acceptsPress(CCObject* sender) const = 0;

 private:
  Geometry m_geometry;
  engine::RetainPtr<CCNode> m_mainNode;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<FitScrollView> m_scrollView;
  std::vector<MBanner> m_banners;
};
