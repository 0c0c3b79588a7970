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

// Gives a plain CCNode that is bound to the document root as `name`. It sets no content size, so
// callers that need an extent (list, table, picker, top image) set one themselves. Children count
// from its position, so moving a holder moves its whole block.
LayoutNode holder(const char* name, float x, float y) {
  LayoutNode made("CCNode");
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// Both buttons of the player cell send pressedButton:, so the tag is what sets them apart in the
// layout. The y stays 0 because the row's holder carries the height, and x counts from that
// holder: the reject button's -55 lands at 160 - 55 = 105 in the cell.
LayoutNode cellButton(const char* name, float x, int tag) {
  LayoutNode made("CCControlButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .position(x, 0)
      .tag(tag)
      .propSize("preferedSize", P::kStatusButtonWidth, P::kStatusButtonHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Like cellButton, leaves y at 0 for the enclosing node to set, but each caller brings its own
// selector and no tag is given.
LayoutNode rowButton(const char* name, float x, const char* selector) {
  LayoutNode made("CCControlButton");
  // An empty name makes a button that still sends its selector but is bound to no member, as the
  // mini-room button does. The first character is read here, so the name must not be null.
  if (*name) made.member(name, kCCBTargetTypeDocumentRoot);
  made.position(x, 0)
      .propSize("preferedSize", P::kRowButtonWidth, P::kRowButtonHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// These buttons are bound to no member, so a form class meets them only through their selectors.
// The captions of the two choices are separate labels that memberForm puts at the same points.
LayoutNode formButton(float x, float y, const char* selector) {
  LayoutNode made("CCControlButton");
  made.position(x, y)
      .propSize("preferedSize", 160, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// A form of the member screens: its text box over `box`, its two choices and its submit button.
LayoutNode memberForm(const char* className, const char* boxMember, const char* boxLabel, const char* expLabel,
                      const char* submitSelector) {
  // Anchored at its middle, the 200 x 30 box around (160, 340) covers x 60 to 260 and y 325 to
  // 355. The label's offset of 90 therefore counts from the box's centre and gives x 250.
  LayoutNode box("CCScale9Sprite");
  box.member(boxMember, kCCBTargetTypeDocumentRoot)
      .position(P::kFormBoxX, P::kFormBoxY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 200, 30, kCCBSizeTypeAbsolute);
  LayoutNode root(className);
  // cocos2d draws siblings of equal z order in the order they were added, so each label follows
  // the box or button it stands on; the other way round the text would be covered. The direction
  // label has the same name in both forms and is fixed here, while the experience label's name
  // differs and is passed in.
  root.contentSize(320, 400)
      .child(box)
      .child(label(boxLabel, P::kFormBoxX + 90, P::kFormBoxY))
      .child(formButton(P::kFormButtonX, P::kFormPolicyY, "directionSelectClicked:"))
      .child(label("ccbLabelDirectionSelect_", P::kFormButtonX, P::kFormPolicyY))
      .child(formButton(P::kFormButtonX, P::kFormExperienceY, "expSelectClicked:"))
      .child(label(expLabel, P::kFormButtonX, P::kFormExperienceY))
      .child(formButton(P::kFormSubmitX, P::kFormSubmitY, submitSelector));
  return root;
}

}  // namespace

// The member names are those the root class binds, so they have to change together with that
// class.
LayoutNode guildMemberSearch() {
  return memberForm("CCBPartsGuildMemberSearch", "ccbScaleMemberName_", "ccbLabelMemberName_", "ccbLabelExp_",
                    "searchBtnClicked:");
}

// Differs from the search form in its root class and in the names of the box and of two labels.
// The submit button sends the same searchBtnClicked: selector, which here reaches this form's own
// class.
LayoutNode guildMemberInvitationSetting() {
  return memberForm("CCBPartsGuildMemberInvitationSetting", "ccbScaleComment_", "ccbLabelComment_",
                    "ccbLabelExpSelect_", "searchBtnClicked:");
}

// Serves two scenes that differ only in their root class. The scroll node covers y 50 to 50 + 350
// = 400, so its top edge meets the inner header at 400; a change of kListY or kListHeight has to
// keep that sum.
LayoutNode guildMemberListScene(const char* className) {
  LayoutNode list = holder("ccbScrollNode_", 0, P::kListY);
  list.contentSize(320, P::kListHeight);
  LayoutNode root(className);
  root.contentSize(320, 480)
      .child(backdrop(40, 52, 80))
      .child(list)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400));
  return root;
}

// The picker is added last so that it lies over both the form and the header. `formMember` is the
// name under which the scene class receives the form, and `formFile` has to name a part that
// guildMemberLayouts() registers.
LayoutNode guildMemberFormScene(const char* className, const char* formMember, const char* formFile) {
  LayoutNode picker = holder("ccbScrollPickerNode_", 0, 0);
  picker.contentSize(320, 480);
  LayoutNode root(className);
  root.contentSize(320, 480)
      .child(backdrop(40, 52, 80))
      .child(subFile(formMember, formFile, 0, 0))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400))
      .child(picker);
  return root;
}

// From the bottom up, the table ends at 300, the tabs stand at 305, the hint at 340 and the header
// at 400. Without tabs the strip between 300 and 340 stays empty; the table does not grow into it.
LayoutNode guildMemberTableScene(const char* className, bool withTabs) {
  LayoutNode table = holder("ccbNodeTableView_", 0, P::kTableY);
  table.contentSize(320, P::kTableHeight);
  LayoutNode root(className);
  root.contentSize(320, 480)
      .child(backdrop(40, 52, 80))
      .child(table)
      .child(subFile("ccbPartsHintMessage_", "CCBPartsHintMessage.ccb", 0, 340));
  if (withTabs) root.child(subFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb", 0, 305));
  root.child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400));
  return root;
}

LayoutNode guildMemberListCell() {
  // The background is anchored at its lower left corner, so 300 x 120 fills the row exactly from
  // the origin, and it goes into the root first to stay behind everything else.
  LayoutNode back("CCScale9Sprite");
  back.member("ccb9SpriteBackImage_", kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propSize("preferedSize", P::kRowWidth, P::kRowHeight, kCCBSizeTypeAbsolute);
  // Anchored at the middle of its left edge, the sprite grows to the right from the holder's point
  // (10, 105), whatever the width of its image.
  LayoutNode roleSprite("CCSprite");
  roleSprite.member("ccbRoleSprite_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0.5f);
  LayoutNode role = holder("ccbRoleNode_", 10, 105);
  role.child(roleSprite).child(label("ccbRoleLabel_", 40, 0, 10));
  // This holder sits at the origin, so its children use the row's own coordinates, unlike those of
  // the role and info blocks.
  LayoutNode user = holder("ccbUserNode_", 0, 0);
  user.child(subFile("ccbUserIcon_", "CCBPartsThumb.ccb", P::kRowThumbX, P::kRowThumbY))
      .child(label("ccbUserLabelName_", 120, 88))
      .child(label("ccbUserLabelLv_", 230, 88, 10));
  LayoutNode rookie = holder("ccbUserRookieNode_", 10, 90);
  rookie.child(holder("ccbUserRookieSprite_", 0, 0));
  // The labels count from (80, 45): the power label at (40, 25) comes to (120, 70) in the row and
  // the login label at (40, 10) to (120, 55).
  LayoutNode info = holder("ccbUserInfoNode_", 80, 45);
  info.child(label("ccbUserInfoLabelPower_", 40, 25, 10))
      .child(label("ccbUserInfoLabelLove_", 120, 25, 10))
      .child(label("ccbUserInfoLabelLogin_", 40, 10, 10))
      .child(label("ccbUserInfoLabelInvest_", 140, 10, 10));
  // The centre button answers as the approval, as the layout binds it.
  LayoutNode roleNode = holder("ccbNodeRole_", 0, 0);
  // The role button has a node of its own inside the button node, so it can be shown or hidden
  // together with its label. Both nodes add up to y 20, the same height as the other buttons.
  roleNode.child(rowButton("ccbBtnRole_", P::kRowRoleX, "pressRole:")).child(label("ccbLabelRoleButton_", P::kRowRoleX, 0, 10));
  LayoutNode buttons = holder("ccbBtnNode_", 0, P::kRowButtonY);
  // Several buttons share a place: left and role at x 140, centre and delegate at 190, while right
  // at 240 and remove at 250 overlap at a width of 44. The layout hides none of them, so when all
  // are visible the later ones lie on top.
  buttons.child(rowButton("ccbBtnLeft_", P::kRowLeftX, "pressLeft:"))
      .child(label("ccbLabelLeft_", P::kRowLeftX, 0, 10))
      .child(rowButton("ccbBtnCenter_", P::kRowCentreX, "pressRight:"))
      .child(label("ccbLabelCenter_", P::kRowCentreX, 0, 10))
      .child(rowButton("ccbBtnRight_", P::kRowRightX, "pressRight:"))
      .child(label("ccbLabelRight_", P::kRowRightX, 0, 10))
      .child(rowButton("ccbBtnDelegate_", P::kRowDelegateX, "pressDelegate:"))
      .child(label("ccbLabelDelegate_", P::kRowDelegateX, 0, 10))
      .child(rowButton("ccbBtnRemove_", P::kRowRemoveX, "pressRemove:"))
      .child(label("ccbLabelRemove_", P::kRowRemoveX, 0, 10))
      .child(roleNode);
  // The node brings the height and the button the x, which puts the button at (250, 60), 40 points
  // above the button row.
  LayoutNode minivoth = holder("ccbNodeMinivoth_", 0, P::kRowMinivothY);
  minivoth.child(rowButton("", P::kRowMinivothX, "pressMinivoth:"));
  LayoutNode root("CCBPartsGuildMemberListCell");
  root.contentSize(P::kRowWidth, P::kRowHeight).child(back).child(role).child(user).child(rookie).child(info).child(buttons).child(minivoth);
  return root;
}

// The blocks are holders with labels counted from them: the like label at (80, 10) in the status
// node at (83, 40) comes to (163, 50) in the cell, and the experience label to (163, 35).
LayoutNode guildMemberStatusCell() {
  LayoutNode background("CCScale9Sprite");
  background.member("ccbSpriteBg_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0).contentSize(285, 122);
  LayoutNode status = holder("ccbNodeStatus_", 83, 40);
  status.child(label("ccbLabelUserLike_", 80, 10, 10)).child(label("ccbLabelUserExp_", 80, -5, 10));
  LayoutNode comment = holder("ccbNodeComment_", 83, 10);
  comment.child(label("ccbLabelUserComment_", 80, 0, 10));
  LayoutNode buttons = holder("ccbNodeButton_", P::kStatusButtonX, P::kStatusButtonY);
  // The tags 2 and 222 are the values the receiver of pressedButton: gets to see, so they must
  // stay in step with the code that reads them.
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

LayoutNode guildMemberListKeyVisual() {
  LayoutNode top = holder("ccbTopImage_", 0, P::kTopImageY);
  top.contentSize(320, P::kTopImageHeight);
  // ccbLabelNum_ and ccbLabelLimit_ share the point (260, 20), which is (260, 140) in the head, so
  // showing both at once would print one over the other.
  LayoutNode counts = holder("ccbNode_", 0, P::kKeyNodeY);
  counts.child(label("ccbLabelMember_", 80, 20))
      .child(label("ccbLabelNotLimit_", 200, 20, 10))
      .child(label("ccbLabelNum_", 260, 20))
      .child(label("ccbLabelLimit_", 260, 20, 10));
  // The height is taken from the tabs, 170 + 20 = 190, so the badge follows when they move. It is
  // added to the root after the tabs and so is drawn over them.
  LayoutNode badge = holder("ccbBadge_", 290, P::kKeyTabsY + 20);
  badge.child(label("ccbLabelBadge_", 0, 0, 10));
  LayoutNode role = holder("ccbNodeRole_", 280, P::kKeyRoleY);
  // The help button stands at the origin of the role node, so hiding or moving that node takes the
  // button with it.
  LayoutNode help("CCControlButton");
  help.position(0, 0)
      .propSize("preferedSize", 40, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedRole:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  role.child(help);
  LayoutNode fook = holder("ccbNodeFook_", 0, P::kKeyFookY);
  fook.child(label("ccbLabel_", 160, 20, 10));
  LayoutNode root("CCBPartsGuildMemberListKeyVisual");
  root.contentSize(320, 214)
      .child(top)
      .child(subFile("ccbTab_", "CCBPartsTwoTabs.ccb", 0, P::kKeyTabsY))
      .child(counts)
      .child(badge)
      .child(role)
      .child(fook);
  return root;
}

LayoutNode guildRoleCell() {
  // Centred on (220, 35), the 60 x 30 button covers x 190 to 250 and lies halfway up the 70-point
  // row.
  LayoutNode change("CCControlButton");
  change.member("ccbChangeBtn_", kCCBTargetTypeDocumentRoot)
      .position(P::kRoleButtonX, P::kRoleButtonY)
      .propSize("preferedSize", 60, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsGuildRoleCell");
  root.contentSize(260, 70)
      .child(holder("ccbRoleBg_", 10, 45))
      .child(holder("ccbItemSprite_", 10, 5))
      .child(label("ccbRoleLabel_", 90, 55))
      .child(label("ccbDispLabel_", 100, 30, 10))
      .child(label("ccbRemainLabel_", 100, 10, 10))
      .child(change);
  return root;
}

LayoutNode guildRoleSelectContainer() {
  // The list covers y 20 to 220 of the 300-point body, which leaves the upper 80 points to the
  // user name and current role.
  LayoutNode list("CCScrollView");
  list.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).position(0, 20).contentSize(260, 200);
  LayoutNode root("CCBPartsGuildRoleSelectContainer");
  // The node for an empty list stands at the middle of the scroll view: 260 / 2 = 130 and 20 + 200
  // / 2 = 120. It is added after the list and so shows over it, as do the two tap guards, which
  // get no size here.
  root.contentSize(260, 300)
      .child(label("ccbUserNameLabel_", 130, 280))
      .child(label("ccbCurrentRoleLabel_", 130, 250, 10))
      .child(list)
      .child(holder("ccbNotRoleList_", 130, 120).child(label("", 0, 0)))
      .child(holder("ccbTapGuard_", 0, 0))
      .child(holder("ccbTapGuard2_", 0, 240));
  return root;
}

// Each entry pairs a layout's file name with its builder. The keys end in .ccbi while scenes name
// their sub-files with .ccb, so the two have to agree up to the extension. The shared header,
// tabs, hint and thumb are used as sub-files but are not registered by this list.
std::vector<std::pair<std::string, LayoutBuilder>> guildMemberLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts;
  layouts.emplace_back("CCBSceneGuildMemberList.ccbi",
                       LayoutBuilder().root(guildMemberListScene("CCBSceneGuildMemberList")));
  layouts.emplace_back("CCBSceneGuildDelegateMemberList.ccbi",
                       LayoutBuilder().root(guildMemberListScene("CCBSceneGuildDelegateMemberList")));
  // The form's file name given here must match the key of the search form further down, and the
  // member name must be the one the scene class binds.
  layouts.emplace_back("CCBSceneGuildMemberSearch.ccbi",
                       LayoutBuilder().root(guildMemberFormScene("CCBSceneGuildMemberSearch", "ccbPartsGuildMemberSearch_",
                                                                 "CCBPartsGuildMemberSearch.ccb")));
  layouts.emplace_back("CCBSceneGuildMemberSearchResult.ccbi",
                       LayoutBuilder().root(guildMemberTableScene("CCBSceneGuildMemberSearchResult", false)));
  layouts.emplace_back("CCBSceneGuildMemberInvitationSetting.ccbi",
                       LayoutBuilder().root(guildMemberFormScene("CCBSceneGuildMemberInvitationSetting",
                                                                 "ccbPartsGuildMemberInvitationSetting_",
                                                                 "CCBPartsGuildMemberInvitationSetting.ccb")));
  // Both invitation scenes ask for the tabs; the search result above passes false.
  layouts.emplace_back("CCBSceneGuildMemberInvitationStatus.ccbi",
                       LayoutBuilder().root(guildMemberTableScene("CCBSceneGuildMemberInvitationStatus", true)));
  layouts.emplace_back("CCBSceneGuildInvitationStatus.ccbi",
                       LayoutBuilder().root(guildMemberTableScene("CCBSceneGuildInvitationStatus", true)));
  layouts.emplace_back("CCBPartsGuildMemberSearch.ccbi", LayoutBuilder().root(guildMemberSearch()));
  layouts.emplace_back("CCBPartsGuildMemberInvitationSetting.ccbi",
                       LayoutBuilder().root(guildMemberInvitationSetting()));
  layouts.emplace_back("CCBPartsGuildMemberListCell.ccbi", LayoutBuilder().root(guildMemberListCell()));
  layouts.emplace_back("CCBPartsGuildMemberStatusCell.ccbi", LayoutBuilder().root(guildMemberStatusCell()));
  layouts.emplace_back("CCBPartsGuildMemberListKeyVisual.ccbi", LayoutBuilder().root(guildMemberListKeyVisual()));
  layouts.emplace_back("CCBPartsGuildRoleCell.ccbi", LayoutBuilder().root(guildRoleCell()));
  layouts.emplace_back("CCBPartsGuildRoleSelectContainer.ccbi", LayoutBuilder().root(guildRoleSelectContainer()));
  return layouts;
}

}  // namespace devlayouts
