// @file The development layouts of the new-talk popup and the greeting-coin counter.
#include "tools/dev-layouts/TalkDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// Both labels and the button are direct children of a root of the full design size, so their
// positions are design points from its lower left corner. The button is bound as "ccbBtnClose_",
// and its selector goes to the document root on a touch up inside.
LayoutBuilder newTalkPopup() {
  LayoutNode close("CCControlButton");
  close.member("ccbBtnClose_", kCCBTargetTypeDocumentRoot)
      .position(NewTalkPoints::kCloseX, NewTalkPoints::kCloseY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "closeButtonClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsTalkPopupNewTalk");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(label("ccbLabelName_", 160, 340))
      .child(label("ccbLabelText_", 160, 300))
      .child(close);
  return LayoutBuilder().root(root);
}

LayoutBuilder getCoin() {
  LayoutNode count = label("ccbLabelCount_", 0, 0);
  // Two keys move the label straight up, from (0, 0) at 0 s to (0, 30) at 0.8 s. The sequence
  // below takes its length from the same kGetCoinSeconds, so the rise ends just as the timeline
  // does.
  count.animate(0, "position", kCCBPropTypePosition,
                { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(kGetCoinSeconds, 0, kGetCoinRise) });
  LayoutNode root("CCBPartsGreetingGetCoin");
  root.contentSize(60, 40).child(count);
  return LayoutBuilder().sequence("Default Timeline", kGetCoinSeconds).root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> talkPartLayouts() {
  return {
    { "CCBPartsTalkPopupNewTalk.ccbi", newTalkPopup() },
    { "CCBPartsGreetingGetCoin.ccbi", getCoin() },
  };
}

}  // namespace devlayouts
