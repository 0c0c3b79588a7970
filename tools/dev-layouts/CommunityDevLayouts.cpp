// @file The development layouts of the board parts.
#include "tools/dev-layouts/CommunityDevLayouts.h"

#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

// The bar spans the screen's width: the text field on the left, the send button on the right.
LayoutBuilder messageBar() {
  LayoutNode root("CCBPartsCommunityMessageBar");
  LayoutNode text = documentMember("CCNode", "ccbTextNode");
  text.position(10, 5).contentSize(240, 30);
  LayoutNode send("CCBPartsButtonSoundTap");
  send.position(285, 20)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 50, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedSendButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  root.contentSize(320, 40).child(text).child(send);
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> communityLayouts() {
  return {
    { "CCBPartsCommunityMessageBar.ccbi", messageBar() },
  };
}

}  // namespace devlayouts
