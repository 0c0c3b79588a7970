// @file The development layouts of the guild screens' parts.
#include "tools/dev-layouts/GuildDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentSubFile;
using P = GuildPoints;

namespace {
// A label bound to the member, showing "-" at 12 points.
LayoutNode dashLabel(const std::string& member, float x = 0, float y = 0) {
  // The member is bound on the document root, the root node of the layout file it sits in, so the
  // name has to be one which that root's class knows. A label not filled yet shows the dash.
  LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propText("string", "-").propFloatScale(
      "fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}
// No picture is set, so the sprite marks a bound spot and draws nothing until it is given a frame.
LayoutNode sprite(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made("CCSprite");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}
// The node has no size unless the caller adds one. Used as it is, it only marks the point where
// rows, a pager or a picture will hang.
LayoutNode node(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made("CCNode");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}
}  // namespace

// Builds the row from 300 x 60 parts. The name and power labels are anchored at their left middle,
// so longer text grows to the right from x 80 and does not run back over the thumbnail.
LayoutNode powerCellLayout() {
  LayoutNode thumb("CCBPartsCardThumbnail");
  thumb.member("ccbCardThumb_", kCCBTargetTypeDocumentRoot);
  LayoutNode background = node("ccbBackGroundImage_");
  background.contentSize(300, P::kPowerCellHeight);
  LayoutNode plain("CCNode");
  // This node and the marked one below are bound to no member. Their tags, 10 and 20, are the only
  // way to tell them apart, so the values must stay distinct among the row's children.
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
      .child(dashLabel("ccbLabelName_", 80, 40).anchorPoint(0, 0.5f))
      .child(dashLabel("ccbLabelPower_", 80, 20).anchorPoint(0, 0.5f))
      .child(dashLabel("ccbRankLabel_", 20, 30))
      .child(sprite("ccbRankingMark_", 20, 45));
  return power;
}

// Name and comment start at x 10 and grow to the right. The date is anchored at its right edge at
// x 290, so it grows to the left and keeps the same 10 point margin in the 300 wide row.
LayoutNode activityCellLayout() {
  LayoutNode bg = node("ccbBg_");
  bg.contentSize(300, P::kActivityCellHeight);
  LayoutNode line("CCBPartsGuildTopCell");
  line.contentSize(300, P::kActivityCellHeight)
      .child(bg)
      .child(dashLabel("ccbLabelName_", 10, 30).anchorPoint(0, 0.5f))
      .child(dashLabel("ccbLabelComment_", 10, 15).anchorPoint(0, 0.5f))
      .child(dashLabel("ccbLabelDate_", 290, 30).anchorPoint(1, 0.5f));
  return line;
}

// guildLayouts() does not list this tile, so a cell that refers to CCBPartsThumb.ccb through
// thumbFile() needs the tile's file supplied besides the guild ones.
LayoutNode partsThumbLayout() {
  LayoutNode art("CCBPartsCardThumbnail");
  art.member("ccbPartsCardThumbnail_", kCCBTargetTypeDocumentRoot).contentSize(60, 60);
  LayoutNode thumbRoot("CCBPartsThumb");
  thumbRoot.contentSize(60, 60).child(art);
  return thumbRoot;
}

namespace {
// The cell refers to the tile by file name and does not contain its nodes. References are written
// with ".ccb" while the layouts are registered with ".ccbi"; the CCB reader swaps the extension
// when it follows one.
LayoutNode thumbFile() {
  LayoutNode thumb("CCBFile");
  thumb.member("ccbThumb_", kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
  return thumb;
}
}  // namespace

// The buy button and the three notices share one centre, (260, 30), and the layout hides none of
// them. Which of the four shows is left to the cell's class, so moving one means moving the
// others.
LayoutNode shopCellLayout() {
  LayoutNode buy("CCControlButton");
  buy.member("ccbButtonBuy_", kCCBTargetTypeDocumentRoot)
      .position(P::kShopBuyX, P::kShopBuyY)
      .propSize("preferedSize", 50, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  // The button sits inside its own node at the origin, so hiding the node takes the button away
  // with whatever else it holds, while the button keeps cell coordinates.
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

// Two cell classes share this arrangement and differ only in the root's class name, which decides
// the object the reader creates and so who receives the member bindings.
LayoutNode articleCellLayout(const std::string& className) {
  LayoutNode cell(className);
  cell.contentSize(300, P::kArticleCellHeight)
      .child(thumbFile())
      .child(dashLabel("ccbLabelName_", 80, 50))
      .child(dashLabel("ccbLabelLevel_", 200, 50))
      .child(dashLabel("ccbLabelExplanation_", 80, 25));
  // The comparison is on the exact class name. With any other name the cell is built without this
  // node, so a class that binds "ccbNode_" has to be added to the test.
  if (className == "CCBPartsGuildEquipmentCell") cell.child(node("ccbNode_"));
  return cell;
}

// Stacks the part from the top down within its 200 points: label at 180, guide node at 150, fund
// at 130, info at 120, rows at 60 and the pager at the bottom edge.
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
// The touch is reported when the finger lifts inside the button, and the selector is resolved on
// the root of the same layout file, not on the screen that includes it.
LayoutNode controlButton(const char* member, float x, float y, const char* selector, float width = 80, float height = 30) {
  LayoutNode made("CCControlButton");
  // An empty string leaves the button unbound but still working through its selector. The pointer
  // itself must not be null, because its first character is read here.
  if (*member) made.member(member, kCCBTargetTypeDocumentRoot);
  made.position(x, y)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}
}  // namespace

// Children are added from back to front: the partner picture first, then the texts, and the
// buttons last.
LayoutNode topCardLayout() {
  LayoutNode card("CCBPartsGuildTopTop");
  card.contentSize(320, GuildPoints::kTopCardHeight);
  // The owner's partner stands small at the card's right, behind the texts.
  LayoutNode partner = documentSubFile("ccbPartsSSCharaBase_", "CCBPartsSSCharaBase.ccb");
  // The character part is shrunk to a quarter of its size in both directions, so offsets inside it
  // count for a quarter as well: 100 points there are 25 on the card.
  partner.position(285, 250).scale(0.25f, 0.25f);
  card.child(partner);
  // The guild's texts from the top down, then the captions on their buttons.
  const struct {
    // One row for each label that shows the dash at a fixed place. A new text of this kind needs
    // only a row here; the loop below binds and places it.
    const char* member;
    float x, y;
  } labels[] = {
    { "ccbLabelName_", 160, 350 },        { "ccbLabelLevel_", 60, 325 },   { "ccbLabelMemberNum_", 260, 325 },
    { "ccbLabelLeaderName_", 160, 300 },  { "ccbLabelPolicy_", 160, 280 }, { "ccbLabelLeaderComment_", 160, 260 },
    { "ccbLabelHoldings_", 160, 240 },
  };
  for (const auto& placed : labels) card.child(dashLabel(placed.member, placed.x, placed.y));
  // The neutral label is the caption of the centre button, so both take their height from
  // kNeutralY and move together. The limit notice stands 40 points above them.
  card.child(dashLabel("ccbLabelLimit_", 160, P::kLimitY)).child(dashLabel("ccbLabelNeutral_", 160, P::kNeutralY));
  // The fixed words beside the level, the member count and the fund.
  card.child(guildCaption("設定", 40, 200))
      .child(guildCaption("Lv.", 38, 325))
      .child(guildCaption("人数", 220, 325))
      .child(guildCaption("資金", 115, 240));
  // With the default width of 80 the side buttons cover x 40 to 120 and 200 to 280, and the centre
  // button at x 160 covers 120 to 200. The three touch without overlapping, so a wider one would
  // take touches from its neighbour.
  LayoutNode left = controlButton("ccbButtonLeft_", 80, 60, "pressLeft:");
  LayoutNode right = controlButton("ccbButtonRight_", 240, 60, "pressRight:");
  left.visible(false);
  right.visible(false);
  // The side buttons' captions come and go with them; the guild buttons' captions are fixed.
  LayoutNode leftCaption = dashLabel("ccbLabelLeft_", 80, 60);
  LayoutNode rightCaption = dashLabel("ccbLabelRight_", 240, 60);
  // The captions are siblings of the buttons, not their children. Hiding a button leaves its
  // caption on screen, so each caption has to be hidden and shown on its own.
  leftCaption.visible(false);
  rightCaption.visible(false);
  LayoutNode memberCaption = dashLabel("ccbLabelMember_", 140, 200);
  LayoutNode boardCaption = dashLabel("ccbLabelBbs_", 240, 200);
  // dashLabel() has already set the dash on these two, so the text given here has to come after it
  // to be the one that counts.
  memberCaption.propText("string", "部員");
  boardCaption.propText("string", "掲示板");
  card.child(leftCaption).child(rightCaption).child(memberCaption).child(boardCaption);
  // The guild's own buttons cover x 0 to 80, 100 to 180 and 200 to 280 at y 200, matching the
  // captions placed at x 40, 140 and 240.
  card.child(controlButton("ccbButtonChangeSetting_", 40, 200, "pressSetting:"))
      .child(controlButton("ccbButtonMember_", 140, 200, "pressMember:"))
      .child(controlButton("ccbButtonBbs_", 240, 200, "pressBbs:"))
      .child(controlButton("ccbButtonNeutral_", 160, P::kNeutralY, "pressCenter:"))
      .child(left)
      .child(right);
  return card;
}

LayoutNode paneLayout() {
  // The pane hangs below its origin: the tabs first, the rows under them; the guild top moves
  // the pane up by its height.
  LayoutNode middle = node("ccbBgMiddle_", 0, P::kMiddleY);
  // Anchored at its top left corner, the node grows downwards when its height changes: it covers y
  // -65 to -165 with the 100 points set here.
  middle.anchorPoint(0, 1).contentSize(320, 100);
  // The 100 subtracted is the height of the middle background, so the bottom one starts where that
  // ends, at -165, and reaches -205. Changing one of the two numbers means changing the other.
  LayoutNode bottom = node("ccbBgBottom_", 0, P::kMiddleY - 100);
  bottom.anchorPoint(0, 1).contentSize(320, P::kBottomHeight);
  // The y is -30 - 18 = -48, inside the 35 point gap between the tabs and the middle background.
  // The 24 point button covers -36 to -60 there and touches neither.
  LayoutNode info = node("ccbNodeInfo_", 290, -P::kTabsHeight - 18);
  info.child(controlButton("ccbButtonInfo_", 0, 0, "pressedInfoButton:", 30, 24));
  LayoutNode pane("CCBPartsGuildTopBottom");
  // The root has no height because all its parts lie below the origin. The bottom button is
  // centred at -65 - 120 = -185, halfway down the bottom background (-165 to -205), and its
  // caption has the same centre. The list node's x of 10 centres 300 wide rows in the 320 wide
  // pane.
  pane.contentSize(320, 0)
      .child(subFile("ccbTab_", "CCBPartsThreeTabs.ccb", 0, -P::kTabsHeight))
      .child(middle)
      .child(bottom)
      .child(node("ccbPager_", 0, P::kMiddleY - 150))
      .child(node("ccbListNode_", 10, P::kMiddleY))
      .child(info)
      .child(controlButton("ccbButtonBottom_", 160, P::kMiddleY - 120, "pressedButton:"))
      .child(dashLabel("ccbLabelBottom_", 160, P::kMiddleY - 120));
  return pane;
}

// Unlike the pane, this part is measured upwards from its bottom edge. The middle background hangs
// from 200 to 150 and the bottom one from 100 to 80; the rows start at the same 200 as the middle
// one.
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

// Only the invest button is bound, so the class can reach it as a member; the shop and facility
// buttons pass an empty name and act through their selectors alone. "ccbLabelInvest_" is a sprite
// despite its name, and a class binding it has to expect a CCSprite.
LayoutNode investButtonLayout() {
  LayoutNode part("CCBPartsGuildInvestButton");
  part.contentSize(320, 80)
      .child(controlButton("ccbButtonInvest_", 60, 40, "pressInvest:", 60, 40))
      .child(controlButton("", 160, 40, "pressShop:", 60, 40))
      .child(controlButton("", 260, 40, "pressEquipment:", 60, 40))
      .child(guildCaption("投資", 60, 40))
      .child(guildCaption("購買部", 160, 40))
      .child(guildCaption("施設", 260, 40))
      .child(sprite("ccbLabelInvest_", 60, 40))
      .child(sprite("ccbSpriteNew_", 90, 60));
  return part;
}

namespace {
// Differs from node() and sprite() in taking the class name, for parts whose class matters to the
// binding, such as scroll views and buttons.
LayoutNode member(const char* className, const char* name, float x, float y) {
  LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}
// An empty 12-point label bound to the member.
LayoutNode textLabelOf(const std::string& name, float x, float y) { return devlayouts::label(name, x, y); }

// A guild screen's root of the design size over its backdrop.
LayoutNode screenRoot(const char* className) {
  // The backdrop is the first child, so whatever a screen adds afterwards is drawn over it.
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight).child(guildBackdrop());
  return root;
}

// The screen's title bar, under the common header.
LayoutNode innerHeader() { return subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, GuildPoints::kInnerHeaderY); }

// The screens: the shop with its buy confirmation, the investment with its confirmation, level-up
// panel and effect, the own facility list with its list part, and the guild top.
std::vector<std::pair<std::string, LayoutBuilder>> guildSceneLayouts();
}  // namespace

LayoutNode guildCaption(const std::string& text, float x, float y) {
  LayoutNode made("CCLabelTTF");
  made.position(x, y).propText("string", text).propFloatScale("fontSize", 11, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode guildBackdrop() {
  constexpr float kHeight = 640;
  LayoutNode made = backdrop(40, 52, 80);
  // Half of the extra height goes below the origin. For a design height of 480 the y is -(640 -
  // 480) / 2 = -80, and the backdrop covers -80 to 560.
  made.position(0, -(kHeight - kDesignHeight) / 2).contentSize(kDesignWidth, kHeight);
  return made;
}

std::vector<std::pair<std::string, LayoutBuilder>> guildLayouts() {
  // The function is declared in the unnamed namespace above and defined in the same one further
  // down, which is why it can be called here.
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = guildSceneLayouts();
  // Each key is the file name by which other layouts find the part, so it has to match the name in
  // their references apart from the final "i". A part without a row here is built by no one.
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

namespace {
// Each block below is one screen with the parts that belong to it. The braces let the blocks reuse
// names such as root, scroll and confirm without clashing.
std::vector<std::pair<std::string, LayoutBuilder>> guildSceneLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts;
  {
  LayoutNode confirm("CCBPartsContainerGuildBuyConfirm");
  confirm.contentSize(260, 120)
      .child(member("CCNode", "ccbNodeImage_", 40, 60))
      .child(textLabelOf("ccbLabelConfirm_", 130, 100))
      .child(textLabelOf("ccbLabelPrice_", 130, 60))
      .child(textLabelOf("ccbLabelGuildHolding_", 130, 30));
  layouts.emplace_back(std::string("CCBPartsContainerGuildBuyConfirm") + ".ccbi", LayoutBuilder().root(confirm));
  // The list starts at 48 and is 342 high, so it ends at 390, exactly where the title bar begins.
  // The three constants have to be changed together.
  LayoutNode scroll = member("CCBPartsScrollTemplateView", "ccbScrollNode_", 0, P::kScreenListY);
  // The scroll view takes its content from the file named as container; guildLayouts() registers
  // that one as CCBPartsGuildShop.ccbi.
  scroll.contentSize(320, P::kScreenListHeight).propIntegerLabeled("direction", 1).propCCBFile("container", "CCBPartsGuildShop.ccb");
  // Centred at (160, 240) with 320 x 480 points, the guard covers the whole design area. It starts
  // hidden and has no selector, and it is added after the list so that it lies over it when shown.
  LayoutNode guard = member("CCControlButton", "ccbButtonTouchGuard_", 160, 240);
  guard.propSize("preferedSize", 320, 480, kCCBSizeTypeAbsolute).visible(false);
  LayoutNode root = screenRoot("CCBSceneGuildShop");
  root.child(scroll).child(guard).child(innerHeader());
  layouts.emplace_back(std::string("CCBSceneGuildShop") + ".ccbi",
                       LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_", true)));
  }
  {
  LayoutNode levels("CCBPartsContainerGuildLevelUp");
  levels.contentSize(260, 100)
      .child(textLabelOf("ccbLabelValueBefore_", 60, 50))
      .child(textLabelOf("ccbLabelValueAfter_", 200, 50))
      .child(textLabelOf("ccbLabelInfo_", 130, 80));
  layouts.emplace_back(std::string("CCBPartsContainerGuildLevelUp") + ".ccbi", LayoutBuilder().root(levels));
  LayoutNode confirm("CCBPartsContainerGuildInvestConfirm");
  confirm.contentSize(260, 120);
  // The five labels all sit at (130, 60), one over the other: the loop supplies the bindings and
  // arranges nothing.
  for (const char* name : { "ccbLabelConfirm_", "ccbLabelGuildHoldingBefore_", "ccbLabelGuildHoldingAfter_",
                            "ccbLabelMyHoldingBefore_", "ccbLabelMyHoldingAfter_" }) {
    confirm.child(textLabelOf(name, 130, 60));
  }
  layouts.emplace_back(std::string("CCBPartsContainerGuildInvestConfirm") + ".ccbi", LayoutBuilder().root(confirm));
  LayoutNode anim("CCBPartsBasicAnim");
  anim.contentSize(100, 100);
  // The animation file carries a timeline under this name, so code that runs "Default Timeline" on
  // it finds one.
  layouts.emplace_back("CCBPartsGuildLevelUpAnim.ccbi", withTimelines(anim, { "Default Timeline" }));
  LayoutNode effect("CCBPartsBasicAnim");
  LayoutNode played("CCBFile");
  // The effect is nested three deep: the screen includes the effect file, whose child with this
  // tag includes the animation file that holds the timeline. The child has no member name, so the
  // tag is what identifies it.
  played.propCCBFile("ccbFile", "CCBPartsGuildLevelUpAnim.ccb").tag(GuildPoints::kLevelUpEffectTag);
  effect.child(played);
  layouts.emplace_back(std::string("CCBPartsGuildLevelUpEffect") + ".ccbi", LayoutBuilder().root(effect));

  // The bar covers x 60 to 260 and is centred on the screen. Its sprite is placed at (100, 15),
  // the middle of the 200 x 30 bar, in the bar's own coordinates.
  LayoutNode bar = member("CCNode", "ccbInvestEditBarNode_", 60, 300);
  bar.contentSize(200, 30).child(member("CCScale9Sprite", "ccbInvestEditBarSprite_", 100, 15));
  LayoutNode invest = member("CCControlButton", "ccbButtonInvest_", 160, 100);
  invest.propSize("preferedSize", 100, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedInvest:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode effectFile = subFile("ccbLevelUpEffect_", "CCBPartsGuildLevelUpEffect.ccb", 160, 240);
  // The effect starts hidden, so it has to be made visible before it is played.
  effectFile.visible(false);
  LayoutNode root = screenRoot("CCBSceneGuildInvest");
  root.child(bar).child(invest).child(effectFile).child(member("CCNode", "ccbNodeMessage_", 0, 350)).child(innerHeader());
  float y = 280;
  for (const char* name : { "ccbLabelInvest_", "ccbLabelGuildHoldings_", "ccbLabelLevel_", "ccbLabelNecessary_",
                            "ccbLabelGuildTotalInvest_", "ccbLabelMyTotalInvest_", "ccbLabelMyHoldings_",
                            "ccbLabelMessage_" }) {
    // The y is lowered before it is used, so the eight labels run from 260 down to 120. The next
    // step would be 100, the centre of the invest button, so a ninth label needs the list to start
    // higher.
    root.child(textLabelOf(name, 160, y -= 20));
  }
  layouts.emplace_back(std::string("CCBSceneGuildInvest") + ".ccbi",
                       LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_", true)));
  }
  {
  LayoutNode list("CCBPartsGuildOwnEquipmentList");
  list.contentSize(320, 100)
      .child(textLabelOf("ccbLabelCharaNavi_", 160, 90))
      .child(member("CCNode", "ccbCharaNaviNode_", 0, 80))
      .child(member("CCNode", "ccbOwnEquipmentListNode_", 0, 60))
      .child(textLabelOf("ccbLabelHaveNot_", 160, 40))
      .child(subFile("ccbFooterPager_", "CCBPartsPager.ccb", 0, 0));
  layouts.emplace_back(std::string("CCBPartsGuildOwnEquipmentList") + ".ccbi", LayoutBuilder().root(list));
  LayoutNode scroll = member("CCBPartsScrollTemplateView", "ccbScrollNode_", 0, P::kScreenListY);
  scroll.contentSize(320, P::kScreenListHeight).propIntegerLabeled("direction", 1).propCCBFile("container", "CCBPartsGuildOwnEquipmentList.ccb");
  LayoutNode root = screenRoot("CCBSceneGuildOwnEquipmentList");
  root.child(scroll).child(innerHeader());
  // This root goes straight into the builder, without withHeaderAndFooter(), so the screen has its
  // title bar but no common header or footer to bind.
  layouts.emplace_back(std::string("CCBSceneGuildOwnEquipmentList") + ".ccbi", LayoutBuilder().root(root));
  }
  {
  // The same member name as in the other list screens, but here a plain CCNode without a container
  // file: it gives only the place and size of the list area.
  LayoutNode scroll("CCNode");
  scroll.member("ccbScrollNode_", kCCBTargetTypeDocumentRoot).position(0, P::kScreenListY).contentSize(320, P::kScreenListHeight);
  LayoutNode root = screenRoot("CCBSceneGuildTop");
  root.child(scroll).child(innerHeader());
  // The header and footer members are named differently here than in the shop and investment
  // screens. The names follow each screen's class and cannot be made uniform in the layout alone.
  layouts.emplace_back(std::string("CCBSceneGuildTop") + ".ccbi",
                       LayoutBuilder().root(withHeaderAndFooter(root, "ccbPartsHeader_", "ccbPartsFooter_", true)));
  }
  return layouts;
}
}  // namespace

}  // namespace devlayouts
