// @file Layouts of the gauge parts, written by the tests.
#include "tests/header/GaugeLayouts.h"

#include <string>

namespace headertest {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Builds layout trees for the gauge parts, which the tests write out as files and read back
// through the layout reader. Each public function makes a root node of the gauge's class and hangs
// the members below it, bound by name to the document root. A gauge finds its members by these
// names, so a name changed here leaves that member unbound.
LayoutNode member(const char* className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

LayoutNode pips(const char* rootClass, int count) {
  LayoutNode root(rootClass);
  // Names count from 1 while the tests index pips from 0: ccbSpriteBp1_ is read back as getPip(0).
  for (int i = 1; i <= count; ++i) root.child(member("CCSprite", "ccbSpriteBp" + std::to_string(i) + "_"));
  return root;
}

}  // namespace

LayoutBuilder gaugeLayout(bool withMaxSprite) {
  LayoutNode root("CCBPartsGauge");
  root.child(member("CCSprite", "ccbSpriteBG_"))
      .child(member("CCBPartsGaugeBarSprite", "ccbSpriteGauge_").anchorPoint(0, 0.5f).scale(2, 1))
      .child(member("CCLabelBMFont", "ccbLabelPoint_"));
  // Starts hidden, so a test that finds it visible knows the gauge itself showed it.
  if (withMaxSprite) root.child(member("CCSprite", "ccbSpriteMax_").visible(false));
  return LayoutBuilder().root(root);
}

LayoutBuilder pvpGaugeLayout() {
  LayoutNode root = pips("CCBPartsGaugePvp", 5);
  root.child(member("CCSprite", "ccbSpriteMax_"));
  return LayoutBuilder().root(root);
}

LayoutBuilder wishPvpGaugeLayout() { return LayoutBuilder().root(pips("CCBPartsGaugeWishPvp", 15)); }

LayoutBuilder belovedGaugeLayout() {
  LayoutNode root("CCBPartsGaugeCardBeloved");
  root.child(member("CCSprite", "ccbSpriteBG_"))
      .child(member("CCLabelTTF", "ccbLabelPoint_"))
      .child(member("CCBPartsGaugeBarSprite9", "ccbSprite9GaugeMax_").propSize("preferedSize", 80, 8, kCCBSizeTypeAbsolute))
      .child(member("CCBPartsGaugeBarSprite9", "ccbSprite9Gauge_").propSize("preferedSize", 80, 8, kCCBSizeTypeAbsolute))
      .child(member("CCSprite", "ccbSpriteMaxImage_"));
  return LayoutBuilder().root(root);
}

}  // namespace headertest
