// @file A product row of the paid-currency store: name, price, the gold it gives, its description and image.
#pragma once

#include "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsCellBuyGold : public CCBPartsCellGoldStoreRow {
 public:
  CCBPartsCellBuyGold();
  static CCBPartsCellBuyGold* create(CCNode* parent, CCBReader* reader);
};

class CCBPartsCellBuyGoldBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellBuyGoldBuilderLoader, CCBPartsCellBuyGold, CCLayerLoader> {};
