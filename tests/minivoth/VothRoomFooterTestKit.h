// @file Layouts of the room footers, the like button and its coin counter, for the footer tests and the room scene's.
#pragma once

#include <string>

#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothLikeButton.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooter.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooter.h"
#include "engine/layout/CCBFormat.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

// A 40 × 40 button calling `selector` at (x, 30).
inline testsupport::LayoutNode footerButton(int tag, float x, const char* selector = "pressedButton:") {
  testsupport::LayoutNode made("CCControlButton");
  made.tag(tag).position(x, 30).propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute).propBlockCCControl(
      "ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The own footer's buttons 0 to 4 and the visit footer's 0 to 2 sit every 60 points from x 30;
// the like button's at x 30 of its 60 × 60 part. Footer timelines "in" and "out" last 0.2 s.
inline void writeFooterLayouts(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  LayoutNode own(CCBPartsVothRoomFooter::kLayout);
  own.contentSize(320, 60);
  for (int tag = 0; tag <= 4; ++tag) own.child(footerButton(tag, 30 + 60 * tag));
  for (const char* badge : { "ccbNodeNewInvite_", "ccbNodeNewItem_", "ccbNodeNewInterior_" }) {
    own.child(layouts::node(badge));
  }
  LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).root(own).writeTo(
      bundle, std::string(CCBPartsVothRoomFooter::kLayout) + ".ccbi");
  LayoutNode other(CCBPartsVothOtherRoomFooter::kLayout);
  other.contentSize(320, 60);
  for (int tag = 0; tag <= 2; ++tag) other.child(footerButton(tag, 30 + 60 * tag));
  LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).root(other).writeTo(
      bundle, std::string(CCBPartsVothOtherRoomFooter::kLayout) + ".ccbi");
  // The like button (in the room scene's layout) and the coin counter.
  LayoutNode label("CCLabelBMFont");
  label.member("ccbLabelCount_", kCCBTargetTypeDocumentRoot);
  LayoutNode button = footerButton(0, 30, "pressedLikeButton:");
  button.member("ccbButton_", kCCBTargetTypeDocumentRoot);
  LayoutNode like("CCBPartsVothLikeButton");
  like.contentSize(60, 60).child(button).child(layouts::sprite("ccbSpriteButton_")).child(label);
  LayoutBuilder().root(like).writeTo(bundle, "CCBPartsVothLikeButton.ccbi");
  LayoutNode coin(CCBPartsGreetingGetCoin::kLayoutName);
  coin.child(layouts::label("ccbLabelCount_"));
  LayoutBuilder().sequence(CCBPartsGreetingGetCoin::kTimeline, 0.5f).root(coin).writeTo(
      bundle, std::string(CCBPartsGreetingGetCoin::kLayoutName) + ".ccbi");
  for (int kind = 0; kind <= 2; ++kind) {
    popupstest::writeImageTo(bundle, CCBPartsVothLikeButton::imageOf(kind), 20 + kind, 20);
  }
}

}  // namespace minivothtest
