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

// The list fills the board's screen between the header and the input bar.
LayoutBuilder topicList() {
  LayoutNode root("CCBPartsListCommunityTopicBBS");
  root.contentSize(320, 200);
  return LayoutBuilder().root(root);
}

// The posters' card tile the balloons show.
LayoutBuilder cardTile() {
  LayoutNode art("CCBPartsCardThumbnail");
  art.member("ccbPartsCardThumbnail_", kCCBTargetTypeDocumentRoot).contentSize(50, 50);
  LayoutNode plate = documentMember("CCSprite", "ccbSpriteBG_");
  plate.anchorPoint(0, 0).contentSize(50, 50);
  LayoutNode root("CCBPartsThumb");
  root.contentSize(50, 50).child(art).child(plate);
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> communityLayouts() {
  return {
    { "CCBPartsCommunityMessageBar.ccbi", messageBar() },
    { "CCBPartsListCommunityTopicBBS.ccbi", topicList() },
    { "CCBPartsThumb.ccbi", cardTile() },
  };
}

}  // namespace devlayouts
