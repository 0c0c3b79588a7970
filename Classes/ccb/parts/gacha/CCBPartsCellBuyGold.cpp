// @file A product row of the paid-currency store: name, price, the gold it gives, its description and image.
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGold.h"

CCBPartsCellBuyGold::CCBPartsCellBuyGold() : CCBPartsCellGoldStoreRow({ { "ccbLabelName_", "name", "%s" }, { "ccbLabelPrice_", "price", "¥%s" }, { "ccbLabelPaidGold_", "paidGameMoney", "%s" }, { "ccbLabelFreeGold_", "freeGameMoney", "+%s" }, { "ccbLabelDescription_", "description", "%s" } }) {}

CCBPartsCellBuyGold* CCBPartsCellBuyGold::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellBuyGold>(parent, reader);
}
