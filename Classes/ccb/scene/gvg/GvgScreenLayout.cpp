// @file How the guild battle's scrolling screens fit the screen.
#include "Classes/ccb/scene/gvg/GvgScreenLayout.h"

#include "Classes/core/ScreenConst.h"
#include "engine/ui/CCScrollView.h"

namespace GvgScreenLayout {

// Moves the header and scroll view from where they stand, so a second call on the same nodes
// shifts them again. With a tallShrink of 20 on a tall screen, the view loses 20 points of height
// and rises 52.
void fitScrollScreen(CCNode* innerHeader, CCScrollView* scrollView, float tallShrink) {
  const bool tall = ScreenConst::isTallScreen();
  if (tall && innerHeader) innerHeader->setPositionY(innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
  if (!scrollView) return;
  const float shrink = tall ? tallShrink : kShortShrink;
  const float up = tall ? ScreenConst::kTallScreenShift + tallShrink : kShortShrink;
  const CCSize view = scrollView->getViewSize();
  scrollView->setViewSize(CCSize(view.width, view.height - shrink));
  scrollView->setPositionY(scrollView->getPositionY() + up);
}

}  // namespace GvgScreenLayout
