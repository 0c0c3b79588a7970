// @file The quest screens' strip of quest banners (placement 11), 120 × 48 points a page.
#pragma once

#include "Classes/ccb/parts/scroll/CCBPartsBannerStrip.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestRizerAreaBannerScroll : public CCBPartsBannerStrip {
 public:
  static constexpr int kInstallationType = 11;
  static constexpr float kCellWidth = 120;
  static constexpr float kCellHeight = 48;

  CCBPartsQuestRizerAreaBannerScroll();
  static CCBPartsQuestRizerAreaBannerScroll* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsQuestRizerAreaBannerScroll".
  static CCBPartsQuestRizerAreaBannerScroll* createFromCCB();

 protected:
  // A control with the touch guard's tag.
  bool acceptsPress(CCObject* sender) const override;
};

class CCBPartsQuestRizerAreaBannerScrollBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaBannerScrollBuilderLoader,
                                                   CCBPartsQuestRizerAreaBannerScroll, CCNodeLoader> {};
