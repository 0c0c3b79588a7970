// @file Layouts of the item setting for its tests and the room's panel host: the panel, its tabs, status, buttons, main cell, sub page and a tappable item thumbnail.
#pragma once

#include <string>

#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSubNode.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {
namespace itemsetting {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
namespace layouts = popupstest::layouts;

// The sub page's deck-menu button.
constexpr int kDeckMenuTag = 77;

// The name comes without an extension, and the built form gets ".ccbi". Layouts that embed this
// one refer to it with ".ccb" instead.
inline void write(const testsupport::TempDir& bundle, const LayoutNode& root, const std::string& name) {
  LayoutBuilder().root(root).writeTo(bundle, name + ".ccbi");
}
inline LayoutNode bmLabel(const std::string& name) {
  LayoutNode label("CCLabelBMFont");
  label.member(name, kCCBTargetTypeDocumentRoot);
  return label;
}
// Binds the node to a member of the document root, which is how the class owning the layout
// receives it. The name must match the one that class expects, letter for letter.
inline LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}
// The press goes to the document root on touch up inside. Several buttons may share one selector;
// the caller then adds a tag to tell them apart.
inline LayoutNode pressButton(const std::string& name, const char* selector, float x, float y) {
  LayoutNode button = member("CCControlButton", name);
  button.position(x, y)
      .propSize("preferedSize", 40, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// Writes the whole set, because the layouts refer to each other by file name: the panel embeds
// status, tabs and buttons, while the main cell and the sub page embed the thumbnail. Call it
// before a panel is created.
inline void writeItemSettingLayouts(const testsupport::TempDir& bundle) {
  // The thumbnail again, with its button, so that slots can be tapped.
  LayoutNode picture = layouts::sprite("ccbSpriteItem_", 30, 30);
  picture.contentSize(50, 50);
  LayoutNode number = layouts::sprite("ccbSpriteNumber_");
  number.child(layouts::label("ccbLabelSelectedNumber_"));
  LayoutNode thumbButton = pressButton("ccbBtnThumb_", "pressedVothItemThumb:", 30, 30);
  // The button gets 50 by 50 instead of the usual 40 by 30, nearly the full 60 by 60 thumbnail, so
  // a simulated tap on a slot lands on it.
  thumbButton.propSize("preferedSize", 50, 50, kCCBSizeTypeAbsolute);
  LayoutNode thumb(CCBPartsVothItemThumb::kLayout);
  thumb.contentSize(60, 60)
      .child(picture)
      .child(layouts::sprite("ccbSpriteAdd_"))
      .child(number)
      .child(layouts::node("ccbNodeGray_"))
      .child(layouts::sprite("ccbSpriteInDeck_"))
      .child(thumbButton);
  write(bundle, thumb, CCBPartsVothItemThumb::kLayout);

  LayoutNode status("CCBPartsVothCharaStatus");
  for (const char* label : { "ccbLovePointLabel_", "ccbTrustPointLabel_", "ccbFriendPontLabel_", "ccbCharaName_" }) {
    status.child(layouts::label(label));
  }
  write(bundle, status, "ItemSettingStatus");

  LayoutNode tabs("CCBPartsTwoTabs");
  tabs.contentSize(320, 40);
  int x = 40;
  // Both tabs send the same selector and differ by tag. The tag also decides the member name, and
  // x runs from 40 to 120 so that the buttons do not overlap.
  for (int tag : { CCBPartsVothItemSetting::kTabMain, CCBPartsVothItemSetting::kTabSub }) {
    LayoutNode tab = pressButton(tag == CCBPartsVothItemSetting::kTabMain ? "ccbButtonTab01_" : "ccbButtonTab02_",
                                 "tabButtonClicked:", static_cast<float>(x), 20);
    tab.tag(tag);
    tabs.child(tab);
    x += 80;
  }
  write(bundle, tabs, "ItemSettingTabs");

  LayoutNode sub(CCBPartsVothItemSubNode::kLayout);
  sub.contentSize(300, 200);
  for (const char* label : { "ccbLabelLove_", "ccbLabelTrust_", "ccbLabelFriendShip_", "ccbLabelAutoDeck_" }) {
    sub.child(layouts::label(label));
  }
  // Slots count from 1, and the number is part of the member name, as in "ccbPartsThumb1_".
  // Starting at 0 would leave the last slot without its thumbnail.
  for (int slot = 1; slot <= CCBPartsVothItemSubNode::kSlotCount; ++slot) {
    LayoutNode slotNode = testsupport::documentSubFile("ccbPartsThumb" + std::to_string(slot) + "_",
                                                       std::string(CCBPartsVothItemThumb::kLayout) + ".ccb");
    // Five slots to a row in steps of 60, the thumbnail's own size, so neighbours do not overlap:
    // slot 5 is at (240, 0), slot 6 at (0, 60) and slot 10 at (240, 60). The integer division
    // picks the row and must happen before the cast.
    slotNode.position(static_cast<float>((slot - 1) % 5 * 60), static_cast<float>((slot - 1) / 5 * 60));
    sub.child(slotNode);
  }
  // This button has a tag but no member name, so the tests find it as a child of the sub page by
  // kDeckMenuTag.
  LayoutNode deckMenu("CCControlButton");
  deckMenu.tag(kDeckMenuTag)
      .position(270, 170)
      .propSize("preferedSize", 40, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedDeckMenu:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  sub.child(deckMenu);
  write(bundle, sub, CCBPartsVothItemSubNode::kLayout);

  // The cell is a layout of its own with one thumbnail inside, so a tap on the main item goes
  // through the same thumbnail button as a tap on a sub slot.
  LayoutNode main(CCBPartsVothItemSetting::kMainNodeLayout);
  main.contentSize(300, 100)
      .child(layouts::node("ccbNodeRoot_"))
      .child(layouts::label("ccbLabelName_"))
      .child(layouts::label("ccbLabelLove_"))
      .child(testsupport::documentSubFile("ccbPartsVothItemThumb_",
                                          std::string(CCBPartsVothItemThumb::kLayout) + ".ccb")
                 .position(20, 20));
  write(bundle, main, CCBPartsVothItemSetting::kMainNodeLayout);

  // Both buttons send "buttonClicked:", so the tags carry the meaning: left cancels the edit and
  // right saves it. The tests also fetch the buttons by these tags.
  LayoutNode buttons("CCBPartsTwoButtons");
  buttons.contentSize(300, 50)
      .child(pressButton("ccbLeftButton_", "buttonClicked:", 80, 25).tag(CCBPartsTwoButtons::kLeftButton))
      .child(pressButton("ccbRightButton_", "buttonClicked:", 220, 25).tag(CCBPartsTwoButtons::kRightButton))
      .child(bmLabel("ccbLeftTitleLabel_"))
      .child(bmLabel("ccbRightTitleLabel_"));
  write(bundle, buttons, "ItemSettingButtons");

  // The heights 460 of the up node and 100 of the tab container are the base values in the tall
  // screen test, so changing them here means changing that test too.
  LayoutNode root(CCBPartsVothItemSetting::kLayout);
  root.contentSize(320, 480)
      .child(layouts::node("ccbNodeUp_", 0, 460))
      .child(testsupport::documentSubFile("ccbPartsVothCharaStatus_", "ItemSettingStatus.ccb").position(0, 400))
      .child(testsupport::documentSubFile("ccbPartsTab_", "ItemSettingTabs.ccb").position(0, 340))
      .child(layouts::node("ccbNodeTabContainer_", 0, 100))
      .child(testsupport::documentSubFile("ccbPartsTwoButtons_", "ItemSettingButtons.ccb").position(0, 420))
      .child(layouts::node("ccbNodeInnerHeader_"));
  // The timelines get the separate numbers 0, 1 and 2 and are kept short, so that opening and
  // closing the panel takes little time in a test.
  LayoutBuilder()
      .sequence("Default Timeline", 0.1f, -1, 0)
      .sequence("In", 0.1f, -1, 1)
      .sequence("Out", 0.1f, -1, 2)
      .root(root)
      .writeTo(bundle, std::string(CCBPartsVothItemSetting::kLayout) + ".ccbi");
}


}  // namespace itemsetting

using itemsetting::writeItemSettingLayouts;

}  // namespace minivothtest
