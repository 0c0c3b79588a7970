// @file The development layouts of the season parts.
#include "tools/dev-layouts/PvpSeasonDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = PvpSeasonPoints;

// Builds the layouts of the season top, ranking, rewards, opponent choice and versus panel, and
// returns them as pairs of file name and builder. The helpers mostly return a plain node, which
// pvpSeasonLayouts() wraps in a builder or gives timelines. This one makes a node bound to a
// member and places it, and most of the others are put together from it. Positions that several
// layouts have in common come from PvpSeasonPoints, so a change there moves the part in each
// layout that uses it. Sub-files are joined by name, .ccb where they are included and .ccbi where
// they are registered.
LayoutNode at(const char* className, const char* member, float x, float y) {
  LayoutNode node = documentMember(className, member);
  node.position(x, y);
  return node;
}

// A single sprite at the origin with no size of its own, so the including layout decides where it
// stands. The ranking cell, the own row, the opponent row, the top's rank panel and the result
// text all include it; a shift here would move the title in all of them.
LayoutNode titleName() {
  LayoutNode root("CCBPartsPvpTitleName");
  return root.child(documentMember("CCSprite", "ccbSpriteRank_"));
}

// The count is at the origin, so the position given by an including row is the position of the
// label itself.
LayoutNode crownBadge() {
  LayoutNode root("CCBPartsPvpSeasonUserBelongCrown");
  return root.child(label("ccbLabelCrownCount_", 0, 0));
}

// Three nodes share the point (30, 50): the cup for top ranks, the number for normal ranks and the
// one for having no rank. They are alternatives, and the cell's code has to show one at a time.
LayoutNode rankingCell() {
  LayoutNode top = at("CCNode", "ccbTopNode_", 30, 50);
  top.child(documentMember("CCSprite", "ccbTopRankCup_"));
  LayoutNode normal = at("CCNode", "ccbNormalRankNode_", 30, 50);
  normal.child(label("ccbRank_", 0, 0, 18));
  LayoutNode root("CCBPartsPvpSeasonRankingCell");
  // The thumbnail is a node class named directly in the layout, not a sub-file, so the layout
  // reader has to know that class. The animation node has the same point as the send button and is
  // added before it, so with equal z it is drawn behind the button.
  root.contentSize(P::kRowWidth, P::kRowHeight)
      .child(at("CCNode", "ccbNormalLine_", 0, 0))
      .child(top)
      .child(normal)
      .child(at("CCNode", "ccbNodeNoRank_", 30, 50))
      .child(at("CCNode", "ccbMySelfNode_", 0, 0))
      .child(at("CCBPartsCardThumbnail", "ccbThumbnail_", 80, 50))
      .child(subFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb", 140, 75))
      .child(label("ccbName_", 140, 50))
      .child(label("ccbLevel_", 140, 25))
      .child(subFile("ccbPartsCrownNum_", "CCBPartsPvpSeasonUserBelongCrown.ccb", 200, 25))
      .child(at("CCNode", "ccbNodeGoldAnim_", P::kLikeX, P::kRowButtonY))
      .child(button("CCBPartsButtonSoundTap", "ccbBtnGoMinivoth_", "pressedGoMinivoth:", 0, P::kVisitX,
                    P::kRowButtonY, 60, 40))
      .child(button("CCBPartsButtonSoundTap", "ccbBtnSend_", "pressedSendBtn:", 0, P::kLikeX, P::kRowButtonY, 60, 40));
  return root;
}

// The title stands at y 420, 20 above the root's height of 400, so it relies on the surrounding
// scene leaving room there. The tabs, list area and return button use the same points as
// rewardList(), which keeps the two pages aligned. The return button is added last so that it is
// drawn over the list.
LayoutNode rankingList() {
  LayoutNode root("CCBPartsPvpSeasonRankingList");
  root.contentSize(kDesignWidth, 400)
      .child(at("CCNode", "ccbTitleNode_", 160, 420).child(label("ccbSeasonTitle_", 0, 0, 16)))
      .child(subFile("ccbPartsThreeTabs_", "CCBPartsThreeTabs.ccb", 0, P::kTabsY))
      .child(at("CCNode", "ccbNodeContainer_", 0, P::kListY).contentSize(kDesignWidth, P::kListHeight))
      .child(at("CCNode", "ccbPartsTouchGuard_", 0, 0))
      .child(at("CCNode", "ccbPartsNoInfomation_", 160, 200))
      .child(button("CCControlButton", "ccbBtnReturnTop_", "returnTopBtnClicked:", 0, P::kReturnTopX, P::kReturnTopY,
                    60, 40));
  return root;
}

// Two alternative sets of labels lie on one plate: name and crowns on a single line at y 20, or
// name, total power and win and lose counts on two lines at y 30 and 10. Both groups start at the
// origin, so they overlap if shown together.
LayoutNode statusPlate() {
  LayoutNode status = documentMember("CCNode", "ccbNodeStatus_");
  status.child(label("ccbLabelName_", 80, 20)).child(label("ccbLabelCrown_", 220, 20));
  LayoutNode wish = documentMember("CCNode", "ccbNodeSeasonWish_");
  wish.child(label("ccbLabelNameWish_", 80, 30))
      .child(label("ccbLabelTotalPower_", 80, 10))
      .child(label("ccbLabelWinCount_", 200, 10))
      .child(label("ccbLabelLoseCount_", 260, 10));
  LayoutNode root("CCBPartsPvpSeasonPrepareStatus");
  root.contentSize(kDesignWidth, 40).child(at("CCSprite", "ccbSpriteBG_", 160, 20)).child(status).child(wish);
  return root;
}

// The root has no size and the button is centred on the origin, covering x -60 to 60 and y -20 to
// 20. Whoever includes this layout therefore gives the button's centre, not its corner.
LayoutNode battleStartButton() {
  LayoutNode root("CCBPartsPvpSeasonBtnBattleStart");
  root.child(button("CCControlButton", "ccbBtn_", "pressedBattle:", 0, 0, 0, 120, 40));
  // The five balls are spaced 20 apart and centred under the button: i = 1 gives -40, i = 3 gives
  // 0 and i = 5 gives 40. The number is part of the member name, ccbBall1_ to ccbBall5_. The
  // string behind c_str() is a temporary that ends with this statement, so its pointer must not be
  // kept beyond it.
  for (int i = 1; i <= 5; ++i) root.child(at("CCSprite", ("ccbBall" + std::to_string(i) + "_").c_str(), 20.0f * i - 60, -25));
  return root;
}

LayoutNode versusPanel() {
  // Everything here is relative to the centre node, so the pair of icons can be moved or animated
  // as one. Each icon is placed 20 left of and 20 below its background: -60 - 20 = -80 for the
  // user, 60 - 20 = 40 for the enemy.
  LayoutNode centre = at("CCNode", "ccbNodeCenterParts_", P::kCentreX, P::kCentreY);
  centre.child(at("CCSprite", "ccbSpriteUserIconBg_", -60, 0))
      .child(at("CCSprite", "ccbSpriteEnemyIconBg_", 60, 0))
      .child(subFile("ccbPartsUserCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb", -80, -20))
      .child(subFile("ccbPartsEnemyCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb", 40, -20));
  LayoutNode root("CCBPartsPvpSeasonPrepare");
  // The black layer is the first child and covers the whole design size, so the plates, captains
  // and button are drawn over it. Both status plates load the same file and differ in member name
  // and height, so a change to that layout shows on both sides.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(at("CCLayerColor", "ccbLayerBlack_", 0, 0).contentSize(kDesignWidth, kDesignHeight))
      .child(subFile("ccbPartsPvpSeasonPrepareStatusMyUser_", "CCBPartsPvpSeasonPrepareStatus.ccb", 0, P::kMyPlateY))
      .child(subFile("ccbPartsPvpSeasonPrepareStatusTargetUser_", "CCBPartsPvpSeasonPrepareStatus.ccb", 0,
                     P::kTargetPlateY))
      .child(at("CCBPartsCardThumbnail", "ccbPartsCardThumbnailMyUserCaptain_", P::kMyCaptainX, P::kMyCaptainY))
      .child(at("CCBPartsCardThumbnail", "ccbPartsCardThumbnailTargetUserCaptain_", P::kTargetCaptainX,
                P::kTargetCaptainY))
      .child(centre)
      .child(subFile("ccbPartsPvpSeasonBtnBattleStart_", "CCBPartsPvpSeasonBtnBattleStart.ccb", P::kBattleStartX,
                     P::kBattleStartY));
  return root;
}

// The condition button sits at the origin of its own node, so the node's position is the button's
// centre and hiding the node removes the button. The rank node uses the same y, which keeps both
// on one row.
LayoutNode rewardCell() {
  LayoutNode bg = at("CCNode", "ccbNodeBg_", 0, 0);
  bg.child(at("CCScale9Sprite", "ccbScaleSpriteBgCenter_", 160, 37).contentSize(310, 60))
      .child(at("CCSprite", "ccbSpriteBgTop_", 160, 70));
  LayoutNode buttons = at("CCNode", "ccbNodeBtn_", P::kConditionX, P::kRewardRowY);
  buttons.child(button("CCBPartsButtonSoundTap", "", "conditionBtnClicked:", 0, 0, 0, 60, 24));
  LayoutNode root("CCBPartsPvpSeasonRewardCell");
  // The background node comes first to stay behind the rest. The content plate is centred at (190,
  // 30) and 200 by 40, so it covers x 90 to 290 and y 10 to 50, with the content label at its
  // middle.
  root.contentSize(P::kRowWidth, P::kRewardRowHeight)
      .child(bg)
      .child(at("CCScale9Sprite", "ccbScaleSpriteContentBg_", 190, 30).contentSize(200, 40))
      .child(label("ccbLabelContent_", 190, 30))
      .child(at("CCNode", "ccbNodeItemList_", 100, 10))
      .child(at("CCNode", "ccbNodeRank_", 40, P::kRewardRowY))
      .child(buttons)
      .child(label("ccbLabelCondition_", 190, 60));
  return root;
}

// Both children are placed around the origin, the clear mark 15 above the count, so the badge has
// no size that a list could measure.
LayoutNode rewardCrown() {
  LayoutNode root("CCBPartsPvpSeasonRewardCrown");
  return root.child(label("ccbLabelCrownCount_", 0, 0)).child(at("CCSprite", "ccbSpriteClear_", 0, 15));
}

// The second label's text is a format: %d stands for the number of battles needed for a reward. It
// has to be filled in before it is shown, and a changed text must still take one integer.
LayoutNode rewardNotice() {
  LayoutNode root("CCBPartsPvpSeasonRewardNoticeCell");
  root.contentSize(P::kRowWidth, 40)
      .child(label("ccbLabelNotice_", 160, 28))
      .child(label("ccbLabelNotice2_", 160, 10).propText("string", "%d戦以上で報酬を獲得できます"));
  return root;
}

// The label is at the middle of the 260 by 80 box.
LayoutNode rewardCondition() {
  LayoutNode root("CCBPartsPvpSeasonWinRewardConditionContainer");
  return root.contentSize(260, 80).child(label("ccbLabelCondition_", 130, 40));
}

// The first two labels are placed at x -200, left of the page's edge, so they stay out of view
// while still being bound to their members. Moving them inside would put them on the page. Below
// them, the page repeats the frame of rankingList(), with two tabs in place of three.
LayoutNode rewardList() {
  LayoutNode root("CCBPartsPvpSeasonRewardList");
  root.contentSize(kDesignWidth, 400)
      .child(label("ccbLabelMajor_", -200, 0).propText("string", "・"))
      .child(label("ccbLabelConditionMajor_", -200, 20))
      .child(subFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb", 0, P::kTabsY))
      .child(at("CCNode", "ccbNodeContainer_", 0, P::kListY).contentSize(kDesignWidth, P::kListHeight))
      .child(button("CCControlButton", "ccbBtnReturnTop_", "returnTopBtnClicked:", 0, P::kReturnTopX, P::kReturnTopY,
                    60, 40));
  return root;
}

// The text lines share x 150 and step down by 20 from y 95 to y 15, and the crown badge is level
// with the name at y 75. The height of 117 is the same as that of opponentRow(), so the two kinds
// of row match in a list.
LayoutNode ownRow() {
  LayoutNode root("CCBPartsPvpSeasonMyUserCell");
  root.contentSize(P::kRowWidth, 117)
      .child(at("CCBPartsThumb", "ccbPartsThumb_", 45, 58))
      .child(subFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb", 150, 95))
      .child(label("ccbLabelName_", 150, 75))
      .child(label("ccbLabelLevel_", 150, 55))
      .child(label("ccbLabelSeasonRanking_", 150, 35))
      .child(label("ccbLabelTotalPower_", 150, 15))
      .child(subFile("ccbPartsPvpSeasonUserBelongCrown_", "CCBPartsPvpSeasonUserBelongCrown.ccb", 240, 75))
      .child(button("CCBPartsButtonSoundTap", "", "deckEditBtnClicked:", 0, 275, 30, 60, 40));
  return root;
}

// The whole row hangs under one cell node, with the not-found label beside it on the root. Hiding
// the cell node thus clears the row in one step, while the root keeps its size for the message.
LayoutNode opponentRow() {
  LayoutNode cell = at("CCNode", "ccbNodeCell_", 0, 0);
  // The rank node and the NPC node share the point (150, 95), one for a player's title and one for
  // an NPC, so showing both would draw them over each other.
  cell.child(at("CCNode", "ccbPartsNPCBack_", 0, 0))
      .child(at("CCBPartsThumb", "ccbPartsThumb_", 45, 58))
      .child(at("CCNode", "ccbPartsRankNode_", 150, 95).child(subFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb", 0, 0)))
      .child(at("CCNode", "ccbPartsNPCNode_", 150, 95))
      .child(label("ccbLabelName_", 150, 70))
      .child(label("ccbLabelLevel_", 150, 45))
      .child(subFile("ccbPartsPvpSeasonUserBelongCrown_", "CCBPartsPvpSeasonUserBelongCrown.ccb", 150, 20))
      .child(button("CCBPartsButtonSoundTap", "", "pressedBattle:", 0, 275, 58, 60, 40));
  LayoutNode root("CCBPartsPvpSeasonTargetUserCell");
  root.contentSize(P::kRowWidth, 117).child(cell).child(label("ccbLabelNotFound_", 160, 58));
  return root;
}

// Two containers cover the same 320 by 400 area: the prepare one already holds a scroll view, the
// other is an empty node to be filled by code. The root has no size of its own, so a caller cannot
// take the area from it.
LayoutNode opponentList() {
  LayoutNode prepare = at("CCNode", "ccbNodeContainerPrepare_", 0, 0);
  prepare.child(at("CCBPartsScrollTemplateView", "ccbPartsScrollViewPrepare_", 0, 0).contentSize(320, 400));
  LayoutNode root("CCBPartsPvpSeasonSelectTargerUser");
  root.child(prepare).child(at("CCNode", "ccbNodeContainer_", 0, 0).contentSize(320, 400));
  return root;
}

// The season top: the page in its scroll view over the rank background, the child views'
// container, the rank-down node and the inner header.
LayoutNode seasonTopScene() {
  // The page is not a child of the scene but is named by the view's "container" property, so the
  // scroll view loads it as its scrolled content. That name must stay the same as the
  // CCBPartsPvpSeasonTopView entry below.
  LayoutNode view = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  view.position(0, P::kTopScrollY)
      .contentSize(kDesignWidth, P::kTopScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsPvpSeasonTopView.ccb");
  LayoutNode root("CCBScenePvpSeasonTop");
  // Order matters for drawing: the rank background goes under the scroll view, and the container
  // for child views comes after it so that an opened child view covers the page. The rank-down
  // node follows, so it is drawn over both.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(50, 30, 70))
      .child(at("CCNode", "ccbNodeBG_", 0, 0))
      .child(view)
      .child(at("CCNode", "ccbNodeContainer_", 0, 0).contentSize(kDesignWidth, P::kTopScrollHeight))
      .child(at("CCNode", "ccbNodeRankDown_", 160, 240))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390));
  return withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_");
}

// A sub-file bound to no member.
LayoutNode plainSubFile(const char* file, float x, float y) {
  // The node is of the reader's sub-file type and names its file in the "ccbFile" property. With
  // no member bound, the including class gets no pointer to it, which suits parts that work by
  // themselves.
  LayoutNode node("CCBFile");
  node.propCCBFile("ccbFile", file).position(x, y);
  return node;
}

// The page: its moving node holds the period, the rank panel, the deck status and the buttons.
LayoutNode seasonTopPage() {
  // Moving this one node shifts the whole page content together. The buttons part is placed at (0,
  // 0) because its own layout already carries the heights from PvpSeasonPoints; an offset here
  // would be added to them.
  LayoutNode move = at("CCNode", "ccbNodeMove_", 0, 0);
  move.child(plainSubFile("CCBPartsPvpSeasonTopPeriod.ccb", 0, P::kPeriodY))
      .child(subFile("ccbPartsTopRanking_", "CCBPartsPvpSeasonTopRanking.ccb", 0, P::kRankPanelY))
      .child(plainSubFile("CCBPartsPvpSeasonTopBattleStatus.ccb", 0, P::kStatusY))
      .child(subFile("ccbPvpSeasonTopButtons_", "CCBPartsPvpSeasonTopButtons.ccb", 0, 0));
  LayoutNode root("CCBPartsPvpSeasonTopView");
  root.contentSize(kDesignWidth, P::kTopScrollHeight).child(move);
  return root;
}

// The open and closed periods are alternatives at the same place: one announces the time until the
// season ends, the other the start of the next season. The date nodes are empty and get their
// content from code. The medal label belongs to the root, so it stays in view in either state.
LayoutNode seasonTopPeriod() {
  LayoutNode open = at("CCNode", "ccbPeriodOpen_", 0, 0);
  open.child(label("", 90, 15).propText("string", "シーズン終了まで")).child(at("CCNode", "ccbEndDate_", 0, 0));
  LayoutNode close = at("CCNode", "ccbPeriodClose_", 0, 0);
  close.child(label("", 90, 15).propText("string", "次のシーズン開始")).child(at("CCNode", "ccbNextStartDate_", 0, 0));
  LayoutNode root("CCBPartsPvpSeasonTopPeriod");
  root.contentSize(kDesignWidth, 30).child(open).child(close).child(label("ccbPvpMedal_", 260, 15));
  return root;
}

// The stay, up and down marks share the point (260, 70), so one of them is to be shown at a time.
LayoutNode seasonTopRanking() {
  LayoutNode root("CCBPartsPvpSeasonTopRanking");
  // The member rewardView_ is the included sub-file here, while in that file the same name is
  // bound to the scroll view inside it. They belong to two different documents, so the names do
  // not clash, but a search for the name finds both.
  root.contentSize(kDesignWidth, 90)
      .child(subFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb", 50, 55))
      .child(label("ccbNowCrown_", 160, 70, 16))
      .child(label("ccbSeasonRanking_", 160, 45, 16))
      .child(at("CCNode", "ccbRankStay_", 260, 70))
      .child(at("CCNode", "ccbRankUp_", 260, 70))
      .child(at("CCNode", "ccbRankDown_", 260, 70))
      .child(subFile("rewardView_", "CCBPartsPvpSeasonScrollView.ccb", 160, 0));
  return root;
}

// The view takes x 0 to 140 of the 150, and the bar stands to its right at 145 to 148. With its
// anchor at the lower left corner, the 10 high bar stays within the 40 high area as long as its y
// is between 0 and 30.
LayoutNode seasonRewardScroll() {
  LayoutNode view = documentMember("CCBPartsScrollTemplateView", "rewardView_");
  view.position(0, 0).contentSize(140, 40).propIntegerLabeled("direction", 1);
  LayoutNode bar = documentMember("CCScale9Sprite", "scrollBar_");
  bar.anchorPoint(0, 0).propSize("preferedSize", 3, 10, kCCBSizeTypeAbsolute);
  LayoutNode root("CCBPartsPvpSeasonScrollView");
  root.contentSize(150, 40).child(view).child(at("CCNode", "scrollBarNode_", 145, 0).child(bar));
  return root;
}

// The attack and defence values stand 60 to the left and right of the total's x: 160 - 60 = 100
// and 160 + 60 = 220.
LayoutNode seasonTopStatus() {
  LayoutNode root("CCBPartsPvpSeasonTopBattleStatus");
  root.contentSize(kDesignWidth, 50)
      .child(label("ccbLabelTotalStatusValue_", 160, 35, 14))
      .child(label("ccbLabelTotalAttackStatusValue_", 100, 15))
      .child(label("ccbLabelTotalDefenceStatusValue_", 220, 15))
      .child(button("CCBPartsButtonSoundTap", "", "pressToDeck:", 0, 280, 25, 60, 40));
  return root;
}

// The three page buttons share one height, so they form a row. The battle button is the same
// sub-file as on the versus panel; its origin is the button's centre, so the battle point names
// the centre too.
LayoutNode seasonTopButtons() {
  LayoutNode root("CCBPartsPvpSeasonTopButtons");
  root.contentSize(kDesignWidth, 60)
      .child(button("CCBPartsButtonSoundTap", "", "pressedRanking:", 0, P::kRankingButtonX, P::kTopButtonY, 70, 40))
      .child(button("CCBPartsButtonSoundTap", "", "pressedReward:", 0, P::kRewardButtonX, P::kTopButtonY, 70, 40))
      .child(button("CCBPartsButtonSoundTap", "", "toShopBtnClicked:", 0, P::kShopButtonX, P::kTopButtonY, 70, 40))
      .child(subFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpSeasonBtnBattleStart.ccb", P::kTopBattleX,
                     P::kTopBattleY));
  return root;
}

// The rank background: the blur cover over the picture, one timeline per background.
LayoutBuilder seasonRankBackground() {
  // The blur cover starts hidden and fills the design size once shown. This helper returns a
  // builder and not a node, because the timelines belong to the layout as a whole; it is therefore
  // registered below without being wrapped again.
  LayoutNode root("CCBPartsPvpSeasonRankBG");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(at("CCLayerColor", "ccbNodeBlur_", 0, 0).contentSize(kDesignWidth, kDesignHeight).visible(false));
  return withTimelines(root, { "BG1", "BG2", "BG3", "BG4", "BG5" });
}

// The tutorial pager: its content, the page circle, and the close button of the last page.
LayoutNode tutorialPager() {
  // The button sits at its node's origin, so showing or moving the node is enough to handle the
  // button on the last page.
  LayoutNode buttons = at("CCNode", "ccbNodeButton_", 160, 60);
  buttons.child(button("CCControlButton", "ccbBtnClose_", "closeBtnClicked:", 0, 0, 0, 120, 40));
  LayoutNode pager = at("CCNode", "ccbNodePager_", 0, 0);
  pager.child(at("CCNode", "ccbNodeContent_", 0, 240))
      .child(subFile("ccbPartsPagerCircle_", "CCBPartsPagerCircle.ccb", 160, 100))
      .child(buttons);
  LayoutNode root("CCBPartsPagerTutorial");
  // The touch guard is centred at (160, 240), takes the full design size and is added before the
  // pager, so the content, the page circle and the close button are drawn over it. Its selector is
  // matched as text, so the spelling must agree with the handler's.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(button("CCControlButton", "ccbBtnTouchGuard_", "touchGuradClicked:", 0, 160, 240, kDesignWidth,
                    kDesignHeight))
      .child(pager);
  return root;
}

}  // namespace

// Gives a fresh list on each call. A layout whose scene code plays an animation by name goes
// through withTimelines(), the others are wrapped as they are; a layout moved from one form to the
// other loses or gains its named timelines. The versus and rank-down entries have no children and
// exist for their size or timelines. The entries are copied out of the braced list into the
// vector, so the caller owns them.
std::vector<std::pair<std::string, LayoutBuilder>> pvpSeasonLayouts() {
  return {
    { "CCBPartsPvpTitleName.ccbi", LayoutBuilder().root(titleName()) },
    { "CCBPartsPvpSeasonUserBelongCrown.ccbi", LayoutBuilder().root(crownBadge()) },
    { "CCBPartsPvpSeasonRankingCell.ccbi", LayoutBuilder().root(rankingCell()) },
    { "CCBPartsPvpSeasonRankingList.ccbi", LayoutBuilder().root(rankingList()) },
    { "CCBPartsPvpSeasonPrepareStatus.ccbi", LayoutBuilder().root(statusPlate()) },
    { "CCBPartsPvpSeasonBtnBattleStart.ccbi", withTimelines(battleStartButton(), { "on", "off" }) },
    { "CCBPartsPvpVs.ccbi", withTimelines(LayoutNode("CCBPartsPvpVs"), { "repeat" }, 0.5f) },
    { "CCBPartsPvpSeasonPrepare.ccbi", withTimelines(versusPanel(), { "blackIn" }, 0.3f) },
    { "CCBPartsPvpSeasonRewardCell.ccbi", LayoutBuilder().root(rewardCell()) },
    { "CCBPartsPvpSeasonRewardCrown.ccbi", LayoutBuilder().root(rewardCrown()) },
    { "CCBPartsPvpSeasonRewardNoticeCell.ccbi", LayoutBuilder().root(rewardNotice()) },
    { "CCBPartsPvpSeasonWinRewardConditionContainer.ccbi", LayoutBuilder().root(rewardCondition()) },
    { "CCBPartsPvpSeasonRewardList.ccbi", LayoutBuilder().root(rewardList()) },
    { "CCBPartsCommonBelt.ccbi",
      LayoutBuilder().root(LayoutNode("CCBPartsCommonBelt").contentSize(P::kRowWidth, 20).child(label("ccbLabelBeltTitle_", 160, 10))) },
    { "CCBPartsPvpSeasonMyUserCell.ccbi", LayoutBuilder().root(ownRow()) },
    { "CCBPartsPvpSeasonTargetUserCell.ccbi", LayoutBuilder().root(opponentRow()) },
    { "CCBPartsPvpSeasonNoticeCell.ccbi",
      LayoutBuilder().root(LayoutNode("CCBPartsPvpSeasonNoticeCell")
                               .contentSize(P::kRowWidth, 50)
                               .child(button("CCBPartsButtonSoundTap", "", "btnClicked:", 0, 160, 25, 200, 40))) },
    { "CCBPartsPvpSeasonSelectTargerUser.ccbi", LayoutBuilder().root(opponentList()) },
    { "CCBScenePvpSeasonTop.ccbi", LayoutBuilder().root(seasonTopScene()) },
    { "CCBPartsPvpSeasonTopView.ccbi", LayoutBuilder().root(seasonTopPage()) },
    { "CCBPartsPvpSeasonTopPeriod.ccbi", LayoutBuilder().root(seasonTopPeriod()) },
    { "CCBPartsPvpSeasonTopRanking.ccbi", LayoutBuilder().root(seasonTopRanking()) },
    { "CCBPartsPvpSeasonScrollView.ccbi", LayoutBuilder().root(seasonRewardScroll()) },
    { "CCBPartsPvpSeasonTopBattleStatus.ccbi", LayoutBuilder().root(seasonTopStatus()) },
    { "CCBPartsPvpSeasonTopButtons.ccbi", LayoutBuilder().root(seasonTopButtons()) },
    { "CCBPartsPvpSeasonRankBG.ccbi", seasonRankBackground() },
    { "CCBPartsPvPRankDown.ccbi", withTimelines(LayoutNode("CCNode").contentSize(100, 100), { "Default Timeline" }) },
    { "CCBPartsPagerTutorial.ccbi", LayoutBuilder().root(tutorialPager()) },
  };
}

}  // namespace devlayouts
