// @file A sale's banner row of the paid-currency store: its image and sales period.
#pragma once

#include "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsCellBuyGoldSaleBanner : public CCBPartsCellGoldStoreRow {
 public:
  CCBPartsCellBuyGoldSaleBanner();
  static CCBPartsCellBuyGoldSaleBanner* create(CCNode* parent, CCBReader* reader);
  // Reads the part from its layout "CCBPartsCellBuyGoldSaleBanner"; null when it cannot be read.
  static CCBPartsCellBuyGoldSaleBanner* createFromCCB();
};

class CCBPartsCellBuyGoldSaleBannerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellBuyGoldSaleBannerBuilderLoader, CCBPartsCellBuyGoldSaleBanner, CCLayerLoader> {};
