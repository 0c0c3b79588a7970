// @file The beginner sale's banner row of the paid-currency store: its image and purchase counts.
#pragma once

#include "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsCellBuyGoldBeginnerBanner : public CCBPartsCellGoldStoreRow {
 public:
  CCBPartsCellBuyGoldBeginnerBanner();
  static CCBPartsCellBuyGoldBeginnerBanner* create(CCNode* parent, CCBReader* reader);
  // Reads the part from its layout "CCBPartsCellBuyGoldBeginnerBanner"; null when it cannot be read.
  static CCBPartsCellBuyGoldBeginnerBanner* createFromCCB();
};

class CCBPartsCellBuyGoldBeginnerBannerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellBuyGoldBeginnerBannerBuilderLoader, CCBPartsCellBuyGoldBeginnerBanner, CCLayerLoader> {};
