// @file The home menu's strip of event banners.
#include "Classes/ccb/parts/mypage/CCBPartsMypageEventScroll.h"

#include "Classes/core/Util.h"
#include "Classes/customView/FitScrollView.h"
#include "engine/ui/CCControlButton.h"

// Hands the strip's fixed sizes and offsets to the banner strip base class, loads the strip from
// its layout, and decides which touches count as a tap on the banner.
CCBPartsMypageEventScroll::CCBPartsMypageEventScroll()
    : CCBPartsBannerStrip(Geometry { kInstallationType, kCellWidth, kCellHeight, kBannerX, kViewX, kViewY }) {}

CCBPartsMypageEventScroll* CCBPartsMypageEventScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageEventScroll>(parent, reader);
}

CCBPartsMypageEventScroll* CCBPartsMypageEventScroll::createFromCCB() {
  return dynamic_cast<CCBPartsMypageEventScroll*>(
      Util::loadCustomParts("CCBPartsMypageEventScroll", CCBPartsMypageEventScrollBuilderLoader::loader()));
}

// A missing scroll view also refuses the press, and the null check keeps a null sender from
// matching a null guard.
bool CCBPartsMypageEventScroll::acceptsPress(CCObject* sender) const {
  FitScrollView* view = getScrollView();
  if (!view || view->isDragging() || view->isMoved()) return false;
  return sender && sender == getTouchGuard();
}
