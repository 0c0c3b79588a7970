// @file The row of the paid-currency store showing how much the monthly purchase limit still allows.
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldLimitAmount.h"

#include <string>

CCBPartsCellGoldLimitAmount::CCBPartsCellGoldLimitAmount() : CCBPartsCellGoldStoreRow({ { "ccbLabelAmount_", "goldLimitAmount", "%s" } }) {}

CCBPartsCellGoldLimitAmount* CCBPartsCellGoldLimitAmount::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGoldLimitAmount>(parent, reader);
}

void CCBPartsCellGoldLimitAmount::setLimitAmount(int amount) { showText("ccbLabelAmount_", std::to_string(amount)); }
