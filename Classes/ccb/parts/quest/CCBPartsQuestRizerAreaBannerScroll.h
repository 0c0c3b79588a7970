// @file The quest screens' strip of quest banners: one page per banner, advancing by itself every 5 s; a tap runs the shown banner's action.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class FitScrollView;

class CCBPartsQuestRizerAreaBannerScroll : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kInstallationType = 11;
  static constexpr float kCellWidth = 120;
  static constexpr float kCellHeight = 48;
  static constexpr float kBannerX = 0;
  static constexpr float kViewX = 0;
  static constexpr float kViewY = 0;
  static constexpr float kSlideSeconds = 5.0f;

  static CCBPartsQuestRizerAreaBannerScroll* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsQuestRizerAreaBannerScroll".
  static CCBPartsQuestRizerAreaBannerScroll* createFromCCB();
  ~CCBPartsQuestRizerAreaBannerScroll() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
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

 private:
  engine::RetainPtr<CCNode> m_mainNode;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<FitScrollView> m_scrollView;
  std::vector<MBanner> m_banners;
};

class CCBPartsQuestRizerAreaBannerScrollBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaBannerScrollBuilderLoader, CCBPartsQuestRizerAreaBannerScroll,
                                                   CCNodeLoader> {};
