// @file The development layouts of the dice event's screens.
#include "tools/dev-layouts/DiceDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = DicePoints;

namespace {

LayoutBuilder topScene() {
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneDiceEventTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 70, 60))
      .child(area)
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> diceLayouts() {
  return {
    { "CCBSceneDiceEventTop.ccbi", topScene() },
  };
}

}  // namespace devlayouts
