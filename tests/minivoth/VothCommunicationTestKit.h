// @file Layouts of the communication panel's tests: the panel with its buttons, rest time and status, and the running confirmation.
#pragma once

#include <string>

#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunication.h"
#include "engine/layout/CCBFormat.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

// The communication confirmation content: its text, time and time title.
inline void writeComConfirmLayout(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  LayoutNode confirm(CCBPartsVothComConfirmContainer::kLayout);
  confirm.contentSize(260, 200)
      .child(layouts::label("ccbLabelText_"))
      .child(layouts::label("ccbLabelTime_"))
      .child(layouts::label("ccbLabelTimeTitle_"));
  LayoutBuilder().root(confirm).writeTo(bundle, std::string(CCBPartsVothComConfirmContainer::kLayout) + ".ccbi");
}

// The panel's buttons sit in a row at y 60: communication (tag 0) at x 40, items (1) at 100,
// the third (3) at 160, back (10) at 220.
inline void writeCommunicationLayouts(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  popupstest::writePopupFrames(bundle);
  const auto button = [](const char* member, int tag, float x) {
    LayoutNode made("CCControlButton");
    made.tag(tag)
        .position(x, 60)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    if (*member) made.member(member, kCCBTargetTypeDocumentRoot);
    return made;
  };
  LayoutNode rest = layouts::node("ccbCommuRestNode_");
  rest.child(layouts::label("ccbCommuRestLabel_"));
  LayoutNode status("CCBPartsVothCharaStatus");
  status.member("ccbPartsVothCharaStatus_", kCCBTargetTypeDocumentRoot).child(layouts::node("ccbNodeVothInfo_"));
  LayoutNode panel(CCBPartsVothCommunication::kLayout);
  panel.contentSize(320, 200)
      .child(rest)
      .child(status)
      .child(layouts::node("ccbArrowNode_"))
      .child(button("ccbCommuButton_", CCBPartsVothCommunication::kTagCommunication, 40))
      .child(button("", CCBPartsVothCommunication::kTagItem, 100))
      .child(button("", CCBPartsVothCommunication::kTagThird, 160))
      .child(button("", CCBPartsVothCommunication::kTagBack, 220));
  LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).root(panel).writeTo(
      bundle, std::string(CCBPartsVothCommunication::kLayout) + ".ccbi");
  writeComConfirmLayout(bundle);
}

}  // namespace minivothtest
