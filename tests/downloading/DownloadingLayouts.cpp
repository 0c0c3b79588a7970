// @file Layouts of the download parts and the drama, written by the tests.
#include "tests/downloading/DownloadingLayouts.h"

#include <string>

namespace downloadingtest {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

LayoutNode member(const char* className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

}  // namespace

LayoutBuilder dlPopupLayout() {
  LayoutNode root("CCBPartsDLPopup");
  root.child(member("CCBPartsGaugeBarSprite", "ccbSpriteGauge_").anchorPoint(0, 0.5f).scale(2, 1))
      .child(member("CCLabelTTF", "ccbLabelPercent_"))
      .child(member("CCLabelTTF", "ccbLabelInfo_"));
  return LayoutBuilder().root(root);
}

}  // namespace downloadingtest
