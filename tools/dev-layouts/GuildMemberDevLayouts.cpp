// @file The development layouts of the guild's member screens.
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GuildMemberPoints;

namespace {

LayoutNode holder(const char* name, float x, float y) {
  LayoutNode made("CCNode");
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

LayoutNode cellButton(const char* name, float x, int tag) {
  LayoutNode made("CCControlButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .position(x, 0)
      .tag(tag)
      .propSize("preferedSize", P::kStatusButtonWidth, P::kStatusButtonHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

}  // namespace

LayoutNode guildMemberStatusCell() {
  LayoutNode background("CCScale9Sprite");
  background.member("ccbSpriteBg_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0).contentSize(285, 122);
  LayoutNode status = holder("ccbNodeStatus_", 83, 40);
  status.child(label("ccbLabelUserLike_", 80, 10, 10)).child(label("ccbLabelUserExp_", 80, -5, 10));
  LayoutNode comment = holder("ccbNodeComment_", 83, 10);
  comment.child(label("ccbLabelUserComment_", 80, 0, 10));
  LayoutNode buttons = holder("ccbNodeButton_", P::kStatusButtonX, P::kStatusButtonY);
  buttons.child(cellButton("ccbBtnConfirm_", 0, 2))
      .child(label("ccbLabelConfirm_", 0, 0, 11))
      .child(cellButton("ccbBtnReject_", P::kStatusRejectX, 222))
      .child(label("ccbLabelReject_", P::kStatusRejectX, 0, 11));
  LayoutNode root("CCBPartsGuildMemberStatusCell");
  root.contentSize(285, 122)
      .child(background)
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb.ccb", 10, 50))
      .child(holder("ccbSpriteRookieImage_", 10, 100))
      .child(label("ccbLabelUserName_", 140, 105))
      .child(label("ccbLabelUserLevel_", 240, 105, 10))
      .child(label("ccbLabelAtkPoint_", 160, 88, 10))
      .child(status)
      .child(comment)
      .child(buttons);
  return root;
}

std::vector<std::pair<std::string, LayoutBuilder>> guildMemberLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts;
  layouts.emplace_back("CCBPartsGuildMemberStatusCell.ccbi", LayoutBuilder().root(guildMemberStatusCell()));
  return layouts;
}

}  // namespace devlayouts
