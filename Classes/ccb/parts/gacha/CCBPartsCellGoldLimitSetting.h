// @file The row of the paid-currency store that offers the age registration of the purchase limit.
#pragma once

#include "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsCellGoldLimitSetting : public CCBPartsCellGoldStoreRow {
 public:
  CCBPartsCellGoldLimitSetting();
  static CCBPartsCellGoldLimitSetting* create(CCNode* parent, CCBReader* reader);
};

class CCBPartsCellGoldLimitSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGoldLimitSettingBuilderLoader, CCBPartsCellGoldLimitSetting, CCLayerLoader> {};
