// @file Layouts of the character list's tests: the list with its grid, the thumbnail, the status shown in the confirmation, and a bare sort picker.
#pragma once

#include <string>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"
#include "engine/layout/CCBFormat.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

// The grid is 320 × 279 (three rows) at (0, 100); the sort button (tag 10) sits at (60, 450),
// the display button (tag 20) at (260, 450). A thumbnail's button is 40 wide around its place.
constexpr float kGridY = 100;
// Three rows make 279 / 3 = 93 a row. Starting at y 100 the grid ends at 379, below the two
// buttons at y 450.
constexpr float kGridHeight = 279;

// Call this before a test creates the list, as the layouts are found by file name in the bundle.
// Where a class has a layout constant the file name is built from it and follows a rename; the
// member names are plain strings and have to be changed here by hand together with the ones the
// classes bind.
inline void writeCharaListLayouts(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  popupstest::writePopupFrames(bundle);
  LayoutNode grid("CCBPartsVothCharaListContainer");
  grid.member("ccbPartsVothCharaListContainer_", kCCBTargetTypeDocumentRoot).position(0, kGridY).contentSize(320, kGridHeight);
  LayoutNode list(CCBPartsVothCharaList::kLayout);
  list.contentSize(320, 480)
      .child(layouts::label("ccbSortLabel_"))
      .child(layouts::label("ccbCountLabel_"))
      .child(grid)
      .child(layouts::controlButton("ccbSortButton_", CCBPartsVothCharaList::kTagSort, 60, 450))
      .child(layouts::controlButton("ccbDisplayButton_", CCBPartsVothCharaList::kTagDisplay, 260, 450));
  LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).root(list).writeTo(
      bundle, std::string(CCBPartsVothCharaList::kLayout) + ".ccbi");

  // Both labels hang under one node, so hiding that node hides the two texts together.
  LayoutNode param = layouts::node("ccbParamNode_");
  param.child(layouts::label("ccbDisplayLabel_")).child(layouts::label("ccbParameterLabel_"));
  LayoutNode thumb(CCBPartsVothCharaThumb::kLayout);
  // The button is placed at (0, 0), the thumbnail's own origin, so a tap at a thumbnail's place in
  // the grid lands in the middle of its button.
  thumb.child(layouts::sprite("ccbSpriteThumbBG_"))
      .child(layouts::sprite("ccbCharaSprite_"))
      .child(layouts::label("ccbCharaNameLabel_"))
      .child(param)
      .child(layouts::controlButton("ccbButton_", 1, 0, 0));
  LayoutBuilder().sequence("editing", 0.2f).sequence("none", 0.2f).root(thumb).writeTo(
      bundle, std::string(CCBPartsVothCharaThumb::kLayout) + ".ccbi");

  LayoutNode status("CCBPartsVothCharaStatus");
  status.contentSize(280, 200).child(layouts::label("ccbCharaName_")).child(layouts::node("ccbNodeVothInfo_"));
  LayoutBuilder().root(status).writeTo(bundle, std::string(CCBPartsVothCharaList::kConfirmLayout) + ".ccbi");

  // The scroll picker's layout embeds this one by its .ccb name, while the file is written as
  // .ccbi: the reader swaps the extension when it loads an embedded layout. The two base names
  // have to stay the same.
  LayoutBuilder().root(LayoutNode("CCBPartsListPicker").contentSize(200, 144)).writeTo(bundle, "CCBPartsListPicker.ccbi");
  LayoutNode drum("CCScrollView");
  drum.member("ccbDrumRollScroll", kCCBTargetTypeDocumentRoot)
      .position(60, 200)
      .contentSize(200, 144)
      .propCCBFile("container", "CCBPartsListPicker.ccb");
  LayoutNode picker("CCBPartsScrollPicker");
  picker.contentSize(320, 480).child(drum);
  LayoutBuilder().sequence("SceneIn", 0.2f).sequence("SceneIdle", 0.2f).sequence("SceneOut", 0.2f).root(picker).writeTo(
      bundle, "CCBPartsScrollPicker.ccbi");
}

}  // namespace minivothtest
