// @file The development layouts of the guild screens' parts.
#include "tools/dev-layouts/GuildDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GuildPoints;

namespace {
// A label bound to the member, showing "-" at 12 points.
LayoutNode dashLabel(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propText("string", "-").propFloatScale(
      "fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}
LayoutNode sprite(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made("CCSprite");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}
LayoutNode node(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made("CCNode");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}
}  // namespace

LayoutNode powerCellLayout() {
  LayoutNode thumb("CCBPartsCardThumbnail");
  thumb.member("ccbCardThumb_", kCCBTargetTypeDocumentRoot);
  LayoutNode background = node("ccbBackGroundImage_");
  background.contentSize(300, P::kPowerCellHeight);
  LayoutNode plain("CCNode");
  plain.tag(GuildPoints::kPlainBackgroundTag);
  LayoutNode marked("CCNode");
  marked.tag(GuildPoints::kTopRankBackgroundTag);
  LayoutNode power("CCBPartsGuildPowerCell");
  power.contentSize(300, P::kPowerCellHeight)
      .child(background)
      .child(plain)
      .child(marked)
      .child(node("ccbNode_"))
      .child(thumb)
      .child(dashLabel("ccbLabelName_", 80, 40))
      .child(dashLabel("ccbLabelPower_", 80, 20))
      .child(dashLabel("ccbRankLabel_", 20, 30))
      .child(sprite("ccbRankingMark_", 20, 45));
  return power;
}

LayoutNode activityCellLayout() {
  LayoutNode bg = node("ccbBg_");
  bg.contentSize(300, P::kActivityCellHeight);
  LayoutNode line("CCBPartsGuildTopCell");
  line.contentSize(300, P::kActivityCellHeight)
      .child(bg)
      .child(dashLabel("ccbLabelName_", 10, 30))
      .child(dashLabel("ccbLabelComment_", 10, 15))
      .child(dashLabel("ccbLabelDate_", 200, 30));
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
      .position(P::kShopBuyX, P::kShopBuyY)
      .propSize("preferedSize", 50, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode buyNode = node("ccbNodeBuy_");
  buyNode.child(buy);
  LayoutNode cell("CCBPartsGuildShopCell");
  cell.contentSize(320, P::kShopCellHeight)
      .child(thumbFile())
      .child(dashLabel("ccbLabelName_", 80, 45))
      .child(dashLabel("ccbLabelLevel_", 200, 45))
      .child(dashLabel("ccbLabelExplanation_", 80, 30))
      .child(dashLabel("ccbLabelPrice_", 80, 15))
      .child(buyNode)
      .child(dashLabel("ccbLabelLevelInsufficiency_", 260, 30))
      .child(dashLabel("ccbLabelCapitalInsufficiency_", 260, 30))
      .child(dashLabel("ccbLabelNotLeader_", 260, 30));
  return cell;
}

LayoutNode articleCellLayout(const std::string& className) {
  LayoutNode cell(className);
  cell.contentSize(300, P::kArticleCellHeight)
      .child(thumbFile())
      .child(dashLabel("ccbLabelName_", 80, 50))
      .child(dashLabel("ccbLabelLevel_", 200, 50))
      .child(dashLabel("ccbLabelExplanation_", 80, 25));
  if (className == "CCBPartsGuildEquipmentCell") cell.child(node("ccbNode_"));
  return cell;
}

LayoutNode shopListLayout() {
  LayoutNode info = node("ccbNodeInfo_", 0, P::kInfoY);
  info.contentSize(320, P::kInfoHeight);
  LayoutNode shop("CCBPartsGuildShop");
  shop.contentSize(320, P::kPartHeight)
      .child(dashLabel("ccbLabelCharaNavi_", 160, 180))
      .child(node("ccbCharaNaviNode_", 0, P::kNaviY))
      .child(info)
      .child(dashLabel("ccbLabelGuildHoldings_", 200, 130))
      .child(node("ccbShopListNode_", 0, 60))
      .child(subFile("ccbFooterPager_", "CCBPartsPager.ccb", 0, 0));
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
  card.contentSize(320, GuildPoints::kTopCardHeight);
  for (const char* member : { "ccbLabelName_", "ccbLabelLeaderName_", "ccbLabelLeaderComment_", "ccbLabelMemberNum_",
                              "ccbLabelPolicy_", "ccbLabelLevel_", "ccbLabelHoldings_", "ccbLabelMember_", "ccbLabelBbs_",
                              "ccbLabelLeft_", "ccbLabelRight_" }) {
    card.child(dashLabel(member, 100, 300));
  }
  card.child(dashLabel("ccbLabelLimit_", 160, P::kLimitY)).child(dashLabel("ccbLabelNeutral_", 160, P::kNeutralY));
  LayoutNode left = controlButton("ccbButtonLeft_", 80, 60, "pressLeft:");
  LayoutNode right = controlButton("ccbButtonRight_", 240, 60, "pressRight:");
  left.visible(false);
  right.visible(false);
  card.child(controlButton("ccbButtonChangeSetting_", 40, 200, "pressSetting:"))
      .child(controlButton("ccbButtonMember_", 140, 200, "pressMember:"))
      .child(controlButton("ccbButtonBbs_", 240, 200, "pressBbs:"))
      .child(controlButton("ccbButtonNeutral_", 160, P::kNeutralY, "pressCenter:"))
      .child(left)
      .child(right);
  return card;
}

LayoutNode paneLayout() {
  LayoutNode middle = node("ccbBgMiddle_", 0, P::kMiddleY);
  middle.anchorPoint(0, 1).contentSize(320, 100);
  LayoutNode bottom = node("ccbBgBottom_", 0, 200);
  bottom.anchorPoint(0, 1).contentSize(320, P::kBottomHeight);
  LayoutNode info = node("ccbNodeInfo_", 280, 360);
  info.child(controlButton("ccbButtonInfo_", 0, 0, "pressedInfoButton:"));
  LayoutNode pane("CCBPartsGuildTopBottom");
  pane.contentSize(320, 400)
      .child(subFile("ccbTab_", "CCBPartsThreeTabs.ccb", 0, 370))
      .child(middle)
      .child(bottom)
      .child(node("ccbPager_", 0, 150))
      .child(node("ccbListNode_", 10, P::kMiddleY))
      .child(info)
      .child(controlButton("ccbButtonBottom_", 160, 180, "pressedButton:"))
      .child(dashLabel("ccbLabelBottom_", 160, 180));
  return pane;
}

LayoutNode equipmentListLayout() {
  LayoutNode middle = node("ccbBgMiddle_", 0, P::kEquipmentMiddleY);
  middle.anchorPoint(0, 1).contentSize(320, 50);
  LayoutNode bottom = node("ccbBgBottom_", 0, 100);
  bottom.anchorPoint(0, 1).contentSize(320, 20);
  LayoutNode info = node("ccbNodeInfo_", 280, 90);
  info.child(controlButton("ccbButtonInfo_", 0, 0, "pressedInfoButton:", 30, 30));
  LayoutNode list("CCBPartsGuildEquipmentListCell");
  list.contentSize(320, 260)
      .child(middle)
      .child(bottom)
      .child(info)
      .child(node("ccbPager_", 0, 40))
      .child(node("ccbListNode_", 10, P::kEquipmentMiddleY))
      .child(dashLabel("ccbLabelHaveNot_", 160, 150));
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

std::vector<std::pair<std::string, LayoutBuilder>> guildLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts;
  const std::pair<const char*, LayoutNode> roots[] = {
    { "CCBPartsGuildPowerCell.ccbi", powerCellLayout() },
    { "CCBPartsGuildTopCell.ccbi", activityCellLayout() },
    { "CCBPartsGuildShopCell.ccbi", shopCellLayout() },
    { "CCBPartsGuildEquipmentCell.ccbi", articleCellLayout("CCBPartsGuildEquipmentCell") },
    { "CCBPartsGuildOwnEquipmentListCell.ccbi", articleCellLayout("CCBPartsGuildOwnEquipmentListCell") },
    { "CCBPartsGuildShop.ccbi", shopListLayout() },
    { "CCBPartsGuildTopTop.ccbi", topCardLayout() },
    { "CCBPartsGuildTopBottom.ccbi", paneLayout() },
    { "CCBPartsGuildEquipmentListCell.ccbi", equipmentListLayout() },
    { "CCBPartsGuildInvestButton.ccbi", investButtonLayout() },
  };
  for (const auto& [name, root] : roots) layouts.emplace_back(name, LayoutBuilder().root(root));
  return layouts;
}

}  // namespace devlayouts
