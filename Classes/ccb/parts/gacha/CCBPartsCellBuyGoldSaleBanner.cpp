// @file A sale's banner row of the paid-currency store: its image and sales period.
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGoldSaleBanner.h"

#include "Classes/core/Util.h"

// Gives the common store row its two period labels, each as a member name, a data key and a
// format; the base class binds and fills them. An end date of "5/31" is shown as "〜5/31".
CCBPartsCellBuyGoldSaleBanner::CCBPartsCellBuyGoldSaleBanner() : CCBPartsCellGoldStoreRow({ { "ccbLabelStartDate_", "startDate", "%s" }, { "ccbLabelEndDate_", "endDate", "〜%s" } }) {}

CCBPartsCellBuyGoldSaleBanner* CCBPartsCellBuyGoldSaleBanner::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellBuyGoldSaleBanner>(parent, reader);
}

CCBPartsCellBuyGoldSaleBanner* CCBPartsCellBuyGoldSaleBanner::createFromCCB() {
  return dynamic_cast<CCBPartsCellBuyGoldSaleBanner*>(Util::loadCustomParts("CCBPartsCellBuyGoldSaleBanner", CCBPartsCellBuyGoldSaleBannerBuilderLoader::loader()));
}
