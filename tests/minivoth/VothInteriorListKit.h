// @file Fixture layouts of the interior lists: a whole-cell button, the category icon and the interior cell.
#pragma once

#include <string>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIcon.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"
#include "engine/layout/CCBFormat.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

// A button over the whole part, anchored at its corner, with the parts' "pressedButton:".
inline testsupport::LayoutNode wholeButton(float width, float height) {
  testsupport::LayoutNode made("CCControlButton");
  made.member("ccbButton_", kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .position(0, 0)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The 55 × 55 category icon and the interior cell of `cellWidth` × 100, into the folder.
inline void writeInteriorListParts(const testsupport::TempDir& folder, float cellWidth) {
  namespace layouts = popupstest::layouts;
  testsupport::LayoutNode icon(CCBPartsVothInteriorCategoryIcon::kLayout);
  icon.contentSize(55, 55).child(wholeButton(55, 55));
  for (const char* sprite : { "ccbSpriteSelectBg_", "ccbSpriteOnIcon_", "ccbSpriteOffIcon_" }) {
    icon.child(layouts::sprite(sprite));
  }
  testsupport::LayoutBuilder().root(icon).writeTo(folder, std::string(CCBPartsVothInteriorCategoryIcon::kLayout) + ".ccbi");
  testsupport::LayoutNode cell(CCBPartsVothInteriorCell::kLayout);
  cell.contentSize(cellWidth, 100).child(wholeButton(cellWidth, 100));
  for (const char* node : { "ccbNodeThumb_", "ccbNodePrice_", "ccbNodeValue_", "ccbNodeLimit_" }) {
    cell.child(layouts::node(node));
  }
  for (const char* label : { "ccbLabelPrice_", "ccbLabelValue_", "ccbLabelLimit_" }) cell.child(layouts::label(label));
  for (const char* sprite : { "ccbSpriteNew_", "ccbSpriteRange_", "ccbSpriteAllSet_" }) {
    cell.child(layouts::sprite(sprite));
  }
  testsupport::LayoutBuilder().sequence(CCBPartsVothInteriorCell::kTimeline, 0.1f).root(cell).writeTo(
      folder, std::string(CCBPartsVothInteriorCell::kLayout) + ".ccbi");
}

}  // namespace minivothtest
