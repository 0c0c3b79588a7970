// @file Screen geometry shared by every unit that draws.
#include "Classes/core/ScreenConst.h"

#include "engine/scene/CCEGLView.h"

namespace ScreenConst {

bool isTallFrame(const CCSize& frame) {
  if (frame.width <= 0) return false;
  return frame.height / frame.width > kTallScreenRatio;
}

bool isTallScreen() { return isTallFrame(CCEGLView::sharedOpenGLView()->getFrameSize()); }

CCSize designSizeFor(const CCSize& frame) {
  return CCSize(kDesignWidth, isTallFrame(frame) ? kDesignHeightTall : kDesignHeightNormal);
}

}  // namespace ScreenConst
