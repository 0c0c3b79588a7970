// @file Layouts of the room deck's tests: the deck part, its content with the two tabs, the parameter cell, and the confirmation contents.
#pragma once

#include <string>

#include "Classes/ccb/parts/miniVoth/CCBPartsPopupContainerConfirmLeader.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeck.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainer.h"
#include "engine/layout/CCBFormat.h"
#include "tests/minivoth/VothCommunicationTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

// Cells are 300 × 100; the deck's view is 320 × 400 with the content as its container. The
// tabs' buttons sit at (80, 40) and (240, 40) of the content.
constexpr float kDeckCellHeight = 100;

// Writes every layout the deck part loads, directly or through another, and must run before any
// createFromCCB. Parts refer to each other with the ending .ccb, while the files are written as
// .ccbi, the form the reader loads.
inline void writeDeckLayouts(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  popupstest::writePopupFrames(bundle);
  LayoutNode cell(CCBPartsVothCharaParamCell::kLayout);
  cell.contentSize(300, kDeckCellHeight).child(layouts::node("ccbNomalCellNode_")).child(layouts::node("ccbCommuCellNode_"));
  // The names must match the members the cell looks up. Three of the point labels and the total
  // appear again in the content below, where they belong to a different document root and show the
  // sums.
  for (const char* label : { "ccbCharaName_", "ccbTrustPointLabel_", "ccbLovePointLabel_", "ccbFriendShipPointLabel_",
                             "ccbAllParamLabel_", "ccbComLabel_" }) {
    cell.child(layouts::label(label));
  }
  LayoutBuilder().root(cell).writeTo(bundle, std::string(CCBPartsVothCharaParamCell::kLayout) + ".ccbi");

  LayoutNode tabs("CCBPartsTwoTabs");
  // The tag counts up from kTabFirst, so the buttons carry consecutive tags and tabButtonClicked
  // can tell them apart. The same value picks the x position, 80 for the first and 240 for the
  // second.
  int tag = CCBPartsTwoTabs::kTabFirst;
  for (const char* member : { "ccbButtonTab01_", "ccbButtonTab02_" }) {
    LayoutNode button("CCControlButton");
    button.member(member, kCCBTargetTypeDocumentRoot)
        .tag(tag)
        .position(tag == CCBPartsTwoTabs::kTabFirst ? 80 : 240, 40)
        .propSize("preferedSize", 80, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "tabButtonClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    tabs.child(button);
    ++tag;
  }
  LayoutBuilder().root(tabs).writeTo(bundle, "CCBPartsTwoTabs.ccbi");

  LayoutNode etc = layouts::node("ccbEtcNode_");
  for (const char* label : { "ccbAllParamLabel_", "ccbLovePointLabel_", "ccbTrustPointLabel_", "ccbFriendShipPointLabel_" }) {
    etc.child(layouts::label(label));
  }
  // Holds no cells itself: the two add nodes mark where the container puts the cells it creates
  // for each tab. The size written here is a starting value, as the height follows the cells of
  // the open tab.
  LayoutNode content(CCBPartsVothDeckContainer::kLayout);
  content.contentSize(320, 400)
      .child(testsupport::documentSubFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb"))
      .child(layouts::node("ccbCellAddNode_", 10, 60))
      .child(layouts::node("ccbCellAddNodeGrowth_", 10, 60))
      .child(layouts::label("ccbLabelGrowthNotice_"))
      .child(layouts::label("ccbLabelDeckHint_"))
      .child(etc);
  LayoutBuilder().root(content).writeTo(bundle, std::string(CCBPartsVothDeckContainer::kLayout) + ".ccbi");

  // Direction 1 is vertical scrolling. The container is named as a layout file, so the deck
  // content is loaded as part of the deck's own layout.
  LayoutNode view("CCScrollView");
  view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
      .contentSize(320, 400)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", std::string(CCBPartsVothDeckContainer::kLayout) + ".ccb");
  LayoutNode deck(CCBPartsVothDeck::kLayout);
  deck.contentSize(320, 400).child(view);
  // "in" starts as soon as the layout is loaded, so a new deck is entering until frames have
  // passed. The communication panel's layout has no automatic start, and its tests call
  // playInAnime themselves.
  LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).autoPlay(0).root(deck).writeTo(
      bundle, std::string(CCBPartsVothDeck::kLayout) + ".ccbi");

  LayoutNode leader(CCBPartsPopupContainerConfirmLeader::kLayout);
  leader.child(layouts::label("ccbSettingLabel_")).child(layouts::sprite("ccbCharaSprite_"));
  LayoutBuilder().root(leader).writeTo(bundle, std::string(CCBPartsPopupContainerConfirmLeader::kLayout) + ".ccbi");
  // The release confirmation needs no class or members of its own, so a plain node with a size is
  // enough.
  LayoutNode release("CCNode");
  release.contentSize(200, 100);
  LayoutBuilder().root(release).writeTo(bundle, std::string(CCBPartsVothDeckContainer::kReleaseLayout) + ".ccbi");
  // Stopping a communication from the deck shows the same confirmation content as the
  // communication panel, so both kits share its layout.
  writeComConfirmLayout(bundle);
}

}  // namespace minivothtest
