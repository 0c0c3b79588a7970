// @file The development layouts of the invitation panel and screen, the message screen and the greeting list.
#include "tools/dev-layouts/CouponDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using P = FriendInvitePoints;

// A button of the given size at (x, y) calling the selector on release.
LayoutNode button(const std::string& member, const char* selector, float x, float y, float size) {
  LayoutNode node = documentMember("CCControlButton", member);
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", size, size, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutNode backdrop(unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode node("CCLayerColor");
  node.contentSize(kDesignWidth, kDesignHeight).propColor3("color", r, g, b).propByte("opacity", 255);
  return node;
}

LayoutBuilder friendInvitePanel() {
  LayoutNode list("CCNode");
  list.member("ccbRewardListNode", kCCBTargetTypeDocumentRoot).position(P::kListX, P::kListY);
  LayoutNode root("CCBPartsFriendInviteContainer");
  root.contentSize(P::kWidth, P::kHeight)
      .child(label("ccbCampaignTitle", P::kTitleX, P::kTitleY))
      .child(label("ccbInviteCountTitle", P::kCountX, P::kCountY))
      .child(list);
  return LayoutBuilder().root(root);
}

LayoutBuilder friendInviteScene() {
  using S = FriendInviteScreenPoints;
  LayoutNode root("CCBSceneFriendInvite");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 60, 90))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(documentMember("CCNode", "ccbContainerNode_").position(S::kContainerX, S::kContainerY))
      .child(label("ccbInviteCodeLabel_", S::kCodeX, S::kCodeY, 18))
      .child(button("ccbCopyButton_", "pressedCopy:", S::kCopyX, S::kCopyY, 60));
  return LayoutBuilder().root(root);
}

LayoutBuilder messageScene() {
  using M = MessagePoints;
  LayoutNode header = documentMember("CCNode", "ccbHeaderNode_");
  header.child(button("ccbBackButton_", "pressedBack:", M::kBackX, M::kHeaderY, M::kButtonSize));
  LayoutNode root("CCBSceneMessage");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 50, 70))
      .child(header)
      .child(button("ccbCloseButton_", "pressedClose:", M::kCloseX, M::kCloseY, M::kButtonSize))
      .child(documentMember("CCNode", "ccbMessageListNode_").position(0, 60));
  return LayoutBuilder().root(root);
}

LayoutBuilder greetingList() {
  LayoutNode root("CCBPartsGreeting");
  root.contentSize(280, 300).child(documentMember("CCNode", "ccbListNode_"));
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> couponLayouts() {
  return {
    { "CCBPartsFriendInviteContainer.ccbi", friendInvitePanel() },
    { "CCBSceneFriendInvite.ccbi", friendInviteScene() },
    { "CCBSceneMessage.ccbi", messageScene() },
    { "CCBPartsGreeting.ccbi", greetingList() },
  };
}

}  // namespace devlayouts
