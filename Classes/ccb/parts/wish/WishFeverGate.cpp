// @file Whether the fever's opening or only its loop plays.
#include "Classes/ccb/parts/wish/WishFeverGate.h"

#include "Classes/core/ZelvothTime.h"

WishFeverGate::Show WishFeverGate::decide(bool feverFlg, bool shownInScene, const std::string& savedEnd, long now) {
  if (!feverFlg) return Show::Off;
  if (shownInScene) return Show::Loop;
  if (!savedEnd.empty() && now < ZelvothTime::getTimeFromAPIFormatJST(savedEnd.c_str())) return Show::LoopAndHeader;
  return Show::Opening;
}
