// @file The home menu's strip of event banners: one page per banner, advancing by itself every 5 s; a tap runs the shown banner's action.
#pragma once

#include "Classes/ccb/parts/scroll/CCBPartsBannerStrip.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsMypageEventScroll : public CCBPartsBannerStrip {
 public:
  static constexpr int kInstallationType = 7;
  static constexpr float kCellWidth = 150.5f;
  static constexpr float kCellHeight = 48;
  static constexpr float kBannerX = 0.8f;
  static constexpr float kViewX = 4;
  static constexpr float kViewY = 8;

  CCBPartsMypageEventScroll();
  static CCBPartsMypageEventScroll* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsMypageEventScroll".
  static CCBPartsMypageEventScroll* createFromCCB();

 protected:
  // The touch guard itself, when the strip is not being dragged and the touch did not move.
  bool acceptsPress(CCObject* sender) const override;
};

class CCBPartsMypageEventScrollBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageEventScrollBuilderLoader, CCBPartsMypageEventScroll,
                                                   CCNodeLoader> {};
