// @file The development layouts of the invitation panel.
#include "tools/dev-layouts/CouponDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = FriendInvitePoints;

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

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> couponLayouts() {
  return {
    { "CCBPartsFriendInviteContainer.ccbi", friendInvitePanel() },
  };
}

}  // namespace devlayouts
