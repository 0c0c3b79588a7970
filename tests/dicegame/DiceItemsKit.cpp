// @file The dice items' test kit.
#include "tests/dicegame/DiceItemsKit.h"

namespace dicetest {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// A const at namespace scope is local to its source unless declared extern first. The header's
// extern declarations, included above, let the tests link to these two points.
const CCPoint kItemOrigin(100, 100);
// Lies 50 right of and 10 above the item's origin, so a drag of 80 points straight up still ends
// inside the 100 by 100 gesture layer.
const CCPoint kTouchStart(150, 110);

namespace {
std::string pair(int first, int second) { return std::to_string(first) + " " + std::to_string(second); }
}  // namespace

// The kind is converted to its plain number, so a free die throwing a 1 is written as "start 4 1".
void DiceCalls::startDiceAnimation(CCBPartsDiceItemBase::eDiceType kind, int value) {
  calls.push_back("start " + pair(kind, value));
}

void DiceCalls::throwExtraDice(CCBPartsDiceItemBase::eDiceType kind, int value) {
  calls.push_back("extra " + pair(kind, value));
}

void DiceCalls::showItemUsePopup(bool fromShop) { calls.push_back("itemUse " + std::to_string(fromShop ? 1 : 0)); }

void DiceCalls::onDiceItemScrollScrollLock(bool lock, CCBPartsDiceItemBase::eDiceType kind) {
  calls.push_back("lock " + pair(lock ? 1 : 0, kind));
}

// The thresholds are custom properties on the root, and the gesture layer is bound to the document
// root by its member name. The navigation starts out visible, so a test can see the item hide it.
LayoutNode DiceItemsFixture::itemLayout(const std::string& layout, bool withCube) const {
  LayoutNode root(layout);
  root.contentSize(kLayerSize, kLayerSize)
      .customFloat("ccbPropThresholdMoveX_", kMoveX)
      .customFloat("ccbPropThresholdMoveY_", kMoveY)
      .customFloat("ccbPropThresholdThrow_", kThrow);
  LayoutNode dice = node("ccbNodeDice_");
  // Without the cube the dice node stays empty.
  if (withCube) dice.child(sprite("ccbSpriteDiceCube_", 50, 20));
  root.child(node("ccbNodeBG_").child(sprite("ccbSpriteDiceBG_", 50, 50)))
      .child(dice)
      .child(LayoutNode("CCBPartsGesture")
                 .member("ccbPartsGesture_", kCCBTargetTypeDocumentRoot)
                 .contentSize(kLayerSize, kLayerSize))
      .child(sprite("ccbSpriteDiceEnable_", 50, 40))
      .child(label("ccbLabelBelongDice_", 50, 10))
      .child(node("ccbNodeOver_").child(sprite("ccbSpriteDiceInduction_", 50, 90)))
      .child(node("ccbNodeDiceNavi_").visible(true));
  return root;
}

}  // namespace dicetest
