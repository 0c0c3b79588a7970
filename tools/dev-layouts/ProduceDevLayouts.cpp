// @file The development layouts of the produce event's top page.
#include "tools/dev-layouts/ProduceDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = ProducePoints;

namespace {

LayoutBuilder topScene() {
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneProduceEventTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(90, 50, 70))
      .child(area)
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> produceLayouts() {
  return {
    { "CCBSceneProduceEventTop.ccbi", topScene() },
  };
}

}  // namespace devlayouts
