// @file The row of the paid-currency store showing how much the monthly purchase limit still allows.
#pragma once

#include "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsCellGoldLimitAmount : public CCBPartsCellGoldStoreRow {
 public:
  CCBPartsCellGoldLimitAmount();
  static CCBPartsCellGoldLimitAmount* create(CCNode* parent, CCBReader* reader);
  // Shows the gold the monthly limit still allows.
  void setLimitAmount(int amount);
};

class CCBPartsCellGoldLimitAmountBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGoldLimitAmountBuilderLoader, CCBPartsCellGoldLimitAmount, CCLayerLoader> {};
