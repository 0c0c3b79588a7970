// @file The row of the paid-currency store that offers the age registration of the purchase limit.
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldLimitSetting.h"

CCBPartsCellGoldLimitSetting::CCBPartsCellGoldLimitSetting() : CCBPartsCellGoldStoreRow({}) {}

CCBPartsCellGoldLimitSetting* CCBPartsCellGoldLimitSetting::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGoldLimitSetting>(parent, reader);
}
