// @file Fixture layouts of the guild's rows and cells, and the player's role.
#include "tests/guild/GuildFixtures.h"

#include <cstdio>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTop.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottom.h"
#include "data/master/guild/MGuildRole.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tests/popups/PopupsTestKit.h"

namespace guildtest {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

LayoutNode powerCellLayout() {
  LayoutNode thumb("CCBPartsCardThumbnail");
  thumb.member("ccbCardThumb_", kCCBTargetTypeDocumentRoot);
  LayoutNode background = node("ccbBackGroundImage_");
  background.contentSize(300, kPowerCellHeight);
  LayoutNode plain("CCNode");
  plain.tag(CCBPartsGuildPowerCell::kPlainBackgroundTag);
  LayoutNode marked("CCNode");
  marked.tag(CCBPartsGuildPowerCell::kTopRankBackgroundTag);
  LayoutNode power("CCBPartsGuildPowerCell");
  power.contentSize(300, kPowerCellHeight)
      .child(background)
      .child(plain)
      .child(marked)
      .child(node("ccbNode_"))
      .child(thumb)
      .child(label("ccbLabelName_", 80, 40))
      .child(label("ccbLabelPower_", 80, 20))
      .child(label("ccbRankLabel_", 20, 30))
      .child(sprite("ccbRankingMark_", 20, 45));
  return power;
}

LayoutNode activityCellLayout() {
  LayoutNode bg = node("ccbBg_");
  bg.contentSize(300, kActivityCellHeight);
  LayoutNode line("CCBPartsGuildTopCell");
  line.contentSize(300, kActivityCellHeight)
      .child(bg)
      .child(label("ccbLabelName_", 10, 30))
      .child(label("ccbLabelComment_", 10, 15))
      .child(label("ccbLabelDate_", 200, 30));
  return line;
}

LayoutNode partsThumbLayout() {
  LayoutNode art("CCBPartsCardThumbnail");
  art.member("ccbPartsCardThumbnail_", kCCBTargetTypeDocumentRoot).contentSize(60, 60);
  LayoutNode thumbRoot("CCBPartsThumb");
  thumbRoot.contentSize(60, 60).child(art);
  return thumbRoot;
}

namespace {
LayoutNode thumbFile() {
  LayoutNode thumb("CCBFile");
  thumb.member("ccbThumb_", kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
  return thumb;
}
}  // namespace

LayoutNode shopCellLayout() {
  LayoutNode buy("CCControlButton");
  buy.member("ccbButtonBuy_", kCCBTargetTypeDocumentRoot)
      .position(kShopBuyX, kShopBuyY)
      .propSize("preferedSize", 50, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode buyNode = node("ccbNodeBuy_");
  buyNode.child(buy);
  LayoutNode cell("CCBPartsGuildShopCell");
  cell.contentSize(320, kShopCellHeight)
      .child(thumbFile())
      .child(label("ccbLabelName_", 80, 45))
      .child(label("ccbLabelLevel_", 200, 45))
      .child(label("ccbLabelExplanation_", 80, 30))
      .child(label("ccbLabelPrice_", 80, 15))
      .child(buyNode)
      .child(label("ccbLabelLevelInsufficiency_", 260, 30))
      .child(label("ccbLabelCapitalInsufficiency_", 260, 30))
      .child(label("ccbLabelNotLeader_", 260, 30));
  return cell;
}

LayoutNode articleCellLayout(const std::string& className) {
  LayoutNode cell(className);
  cell.contentSize(300, kArticleCellHeight)
      .child(thumbFile())
      .child(label("ccbLabelName_", 80, 50))
      .child(label("ccbLabelLevel_", 200, 50))
      .child(label("ccbLabelExplanation_", 80, 25));
  if (className == "CCBPartsGuildEquipmentCell") cell.child(node("ccbNode_"));
  return cell;
}

LayoutNode shopListLayout() {
  LayoutNode info = node("ccbNodeInfo_", 0, kInfoY);
  info.contentSize(320, kInfoHeight);
  LayoutNode shop("CCBPartsGuildShop");
  shop.contentSize(320, kPartHeight)
      .child(label("ccbLabelCharaNavi_", 160, 180))
      .child(node("ccbCharaNaviNode_", 0, kNaviY))
      .child(info)
      .child(label("ccbLabelGuildHoldings_", 200, 130))
      .child(node("ccbShopListNode_", 0, 60))
      .child(devlayouts::subFile("ccbFooterPager_", "CCBPartsPager.ccb", 0, 0));
  return shop;
}

namespace {
LayoutNode controlButton(const char* member, float x, float y, const char* selector, float width = 80, float height = 30) {
  LayoutNode made("CCControlButton");
  if (*member) made.member(member, kCCBTargetTypeDocumentRoot);
  made.position(x, y)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}
}  // namespace

LayoutNode topCardLayout() {
  LayoutNode card("CCBPartsGuildTopTop");
  card.contentSize(320, CCBPartsGuildTopTop::kHeight);
  for (const char* member : { "ccbLabelName_", "ccbLabelLeaderName_", "ccbLabelLeaderComment_", "ccbLabelMemberNum_",
                              "ccbLabelPolicy_", "ccbLabelLevel_", "ccbLabelHoldings_", "ccbLabelMember_", "ccbLabelBbs_",
                              "ccbLabelLeft_", "ccbLabelRight_" }) {
    card.child(label(member, 100, 300));
  }
  card.child(label("ccbLabelLimit_", 160, kLimitY)).child(label("ccbLabelNeutral_", 160, kNeutralY));
  LayoutNode left = controlButton("ccbButtonLeft_", 80, 60, "pressLeft:");
  LayoutNode right = controlButton("ccbButtonRight_", 240, 60, "pressRight:");
  left.visible(false);
  right.visible(false);
  card.child(controlButton("ccbButtonChangeSetting_", 40, 200, "pressSetting:"))
      .child(controlButton("ccbButtonMember_", 140, 200, "pressMember:"))
      .child(controlButton("ccbButtonBbs_", 240, 200, "pressBbs:"))
      .child(controlButton("ccbButtonNeutral_", 160, kNeutralY, "pressCenter:"))
      .child(left)
      .child(right);
  return card;
}

LayoutNode paneLayout() {
  LayoutNode middle = node("ccbBgMiddle_", 0, kMiddleY);
  middle.anchorPoint(0, 1).contentSize(320, 100);
  LayoutNode bottom = node("ccbBgBottom_", 0, 200);
  bottom.anchorPoint(0, 1).contentSize(320, kBottomHeight);
  LayoutNode info = node("ccbNodeInfo_", 280, 360);
  info.child(controlButton("ccbButtonInfo_", 0, 0, "pressedInfoButton:"));
  LayoutNode pane("CCBPartsGuildTopBottom");
  pane.contentSize(320, 400)
      .child(devlayouts::subFile("ccbTab_", "CCBPartsThreeTabs.ccb", 0, 370))
      .child(middle)
      .child(bottom)
      .child(node("ccbPager_", 0, 150))
      .child(node("ccbListNode_", 10, kMiddleY))
      .child(info)
      .child(controlButton("ccbButtonBottom_", 160, 180, "pressedButton:"))
      .child(label("ccbLabelBottom_", 160, 180));
  return pane;
}

LayoutNode equipmentListLayout() {
  LayoutNode middle = node("ccbBgMiddle_", 0, kEquipmentMiddleY);
  middle.anchorPoint(0, 1).contentSize(320, 50);
  LayoutNode bottom = node("ccbBgBottom_", 0, 100);
  bottom.anchorPoint(0, 1).contentSize(320, 20);
  LayoutNode info = node("ccbNodeInfo_", 280, 90);
  info.child(controlButton("ccbButtonInfo_", 0, 0, "pressedInfoButton:", 30, 30));
  LayoutNode list(CCBPartsGuildEquipmentListCell::kLayout);
  list.contentSize(320, 260)
      .child(middle)
      .child(bottom)
      .child(info)
      .child(node("ccbPager_", 0, 40))
      .child(node("ccbListNode_", 10, kEquipmentMiddleY))
      .child(label("ccbLabelHaveNot_", 160, 150));
  return list;
}

LayoutNode investButtonLayout() {
  LayoutNode part("CCBPartsGuildInvestButton");
  part.contentSize(320, 80)
      .child(controlButton("ccbButtonInvest_", 60, 40, "pressInvest:", 60, 40))
      .child(controlButton("", 160, 40, "pressShop:", 60, 40))
      .child(controlButton("", 260, 40, "pressEquipment:", 60, 40))
      .child(sprite("ccbLabelInvest_", 60, 40))
      .child(sprite("ccbSpriteNew_", 90, 60));
  return part;
}

void addMasterRole() {
  testsupport::createMasterTable<MGuildRole>();
  MGuildRole master;
  master.guildRoleId = kMasterRoleId;
  master.guildRoleType = 1001;
  testsupport::insertRow(master);
}

void setPlayerRole(int roleId) {
  Work::ApiGuildTopParam mine;
  mine.hasGuild = true;
  mine.guildRoleId = roleId;
  std::snprintf(mine.ownGuildId, sizeof mine.ownGuildId, "%s", "mine");
  std::snprintf(mine.guild.guildId, sizeof mine.guild.guildId, "%s", "mine");
  GuildManager::sharedManager()->setApiMyGuildParam(mine);
}

}  // namespace guildtest
