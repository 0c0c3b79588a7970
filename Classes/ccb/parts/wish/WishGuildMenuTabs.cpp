// @file How the circle menu's two tabs look in each mode.
#include "Classes/ccb/parts/wish/WishGuildMenuTabs.h"

WishGuildMenuTabs::Look WishGuildMenuTabs::lookFor(Mode mode) {
  const bool bbs = mode != kMember;
  Look look;
  look.bbsVisible = bbs;
  look.memberVisible = !bbs;
  look.leftTexture = bbs ? kSelectedTexture : kPlainTexture;
  look.rightTexture = bbs ? kPlainTexture : kSelectedTexture;
  look.bbsButtonEnabled = !bbs;
  look.memberButtonEnabled = bbs;
  look.tabScaleX = bbs ? 1.0f : -1.0f;
  return look;
}
