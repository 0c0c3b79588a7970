// @file The quest screens' strip of quest banners.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaBannerScroll.h"

#include "Classes/core/Util.h"
#include "engine/ui/CCControlButton.h"

// Sets up a banner strip for one placement and page size and decides which presses it accepts; the
// rest comes from CCBPartsBannerStrip.
CCBPartsQuestRizerAreaBannerScroll::CCBPartsQuestRizerAreaBannerScroll()
    : CCBPartsBannerStrip(Geometry { kInstallationType, kCellWidth, kCellHeight, 0, 0, 0 }) {}

CCBPartsQuestRizerAreaBannerScroll* CCBPartsQuestRizerAreaBannerScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaBannerScroll>(parent, reader);
}

CCBPartsQuestRizerAreaBannerScroll* CCBPartsQuestRizerAreaBannerScroll::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaBannerScroll*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaBannerScroll", CCBPartsQuestRizerAreaBannerScrollBuilderLoader::loader()));
}

bool CCBPartsQuestRizerAreaBannerScroll::acceptsPress(CCObject* sender) const {
  auto* node = dynamic_cast<CCNode*>(sender);
  // Compares tags, not pointers, so any node carrying the guard's tag passes. A sender that is not
  // a node, or a strip without a guard, is refused.
  return node && getTouchGuard() && node->getTag() == getTouchGuard()->getTag();
}
