// @file The dice items' test kit: a delegate that writes down its calls, and the fixture layouts
// of the items with their gesture layer, thresholds and sprites.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBaseDelegate.h"
#include "tests/popups/PopupsTestKit.h"

namespace dicetest {

// Calls as "lock <0|1> <kind>", "start <kind> <value>", "extra <kind> <value>", "itemUse <0|1>"
// and "shop".
struct DiceCalls : CCBPartsDiceItemBaseDelegate {
  std::vector<std::string> calls;
  void startDiceAnimation(CCBPartsDiceItemBase::eDiceType kind, int value) override;
  void throwExtraDice(CCBPartsDiceItemBase::eDiceType kind, int value) override;
  void showItemUsePopup(bool fromShop) override;
  void showShopPopup() override { calls.push_back("shop"); }
  void onDiceItemScrollScrollLock(bool lock, CCBPartsDiceItemBase::eDiceType kind) override;
};

// The item stands at kItemOrigin; its gesture layer covers kLayerSize × kLayerSize from there.
constexpr float kLayerSize = 100;
constexpr float kMoveX = 8;
constexpr float kMoveY = 5;
constexpr float kThrow = 60;
extern const CCPoint kItemOrigin;
extern const CCPoint kTouchStart;

class DiceItemsFixture : public popupstest::PopupsTest {
 protected:
  // The item's layout: thresholds, gesture layer, background, enable and guide sprites, count
  // label, navigation, and the cube sprite at (50, 20) when `withCube`.
  testsupport::LayoutNode itemLayout(const std::string& layout, bool withCube) const;
  void writeItemLayout(const std::string& layout, bool withCube) const { writeLayout(layout, itemLayout(layout, withCube)); }
};

}  // namespace dicetest
