// @file The beginner sale's banner row of the paid-currency store: its image and purchase counts.
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGoldBeginnerBanner.h"

#include "Classes/core/Util.h"

// Gives the common store row its two count labels, each as a member name, a data key and a format;
// the base class binds them and fills them in setData. A user count of 1 and a maximum of 3 read
// "1" and "/3".
CCBPartsCellBuyGoldBeginnerBanner::CCBPartsCellBuyGoldBeginnerBanner() : CCBPartsCellGoldStoreRow({ { "ccbLabelCount_", "userPurchaseCount", "%s" }, { "ccbLabelMaxCount_", "maxPurchaseCount", "/%s" } }) {}

CCBPartsCellBuyGoldBeginnerBanner* CCBPartsCellBuyGoldBeginnerBanner::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellBuyGoldBeginnerBanner>(parent, reader);
}

CCBPartsCellBuyGoldBeginnerBanner* CCBPartsCellBuyGoldBeginnerBanner::createFromCCB() {
  // The cast gives null if the loaded root is of another type.
  return dynamic_cast<CCBPartsCellBuyGoldBeginnerBanner*>(Util::loadCustomParts("CCBPartsCellBuyGoldBeginnerBanner", CCBPartsCellBuyGoldBeginnerBannerBuilderLoader::loader()));
}
