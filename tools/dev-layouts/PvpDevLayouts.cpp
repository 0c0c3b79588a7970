// @file The development layouts of the PvP top and of the opponent choice.
#include "tools/dev-layouts/PvpDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using P = PvpTopPoints;

// Builds a plain layout without timelines: a root as wide as the design, of the given height, with
// the children added in list order, which is also their drawing order. An empty list is valid and
// gives a bare root.
LayoutBuilder part(const char* className, float height, std::initializer_list<LayoutNode> children) {
  LayoutNode root(className);
  root.contentSize(kDesignWidth, height);
  for (const LayoutNode& child : children) root.child(child);
  return LayoutBuilder().root(root);
}

LayoutBuilder topScene() {
  // The scroll view takes its content from a layout of its own, named by the container property.
  // Direction 1 is vertical in CCScrollView's numbering; 0 would make it scroll sideways.
  LayoutNode view = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  view.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsPvpTopContainer.ccb");
  // The header and footer are added by the shared helper, which gets the two member names the
  // scene binds them to. The rank-down node is only an empty anchor point.
  LayoutNode root("CCBScenePvpTopZv");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(70, 40, 40))
      .child(view)
      .child(documentMember("CCNode", "ccbNodeRankDown_").position(160, 240))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The tooltip sits at y 60, above the 50-point root. That works because a plain node does not clip
// its children, but the root's size does not include the tooltip.
LayoutBuilder battleStartButton() {
  LayoutNode root("CCBPartsPvpBtnBattleStart");
  root.contentSize(120, 50)
      .child(button("CCControlButton", "ccbBtn_", "pressedBattle:", 0, 60, 25, 120, 50))
      .child(label("ccbLabelTooltip_", 60, 60));
  // "on" with enough battle points, "off" without.
  return withTimelines(root, { "on", "off" });
}

// The container is a bare node whose position and size mark out the area for the opponents; no
// target cell is placed in it here.
LayoutBuilder selectTargetScene() {
  LayoutNode root("CCBScenePvpSelectTarget");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 40, 70))
      .child(documentMember("CCNode", "ccbNodeContainer_")
                 .position(0, P::kContainerY)
                 .contentSize(kDesignWidth, P::kContainerHeight))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390))
      // The party button, on the right of the inner header: opens the PvP party screen.
      .child(button("CCControlButton", "", "pressedPvpDeckSetting:", 0, P::kDeckButtonX, P::kDeckButtonY, 70, 30));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The background and the NPC picture share the centre of the 286 by 100 cell. The NPC picture
// starts hidden; once visible it covers the background and the labels, which are added before it,
// but not the thumb. The battle button has no member name, so only its selector reaches it.
LayoutBuilder targetCell() {
  LayoutNode root("CCBPartsPvpCellTarget");
  root.contentSize(286, 100)
      .child(documentMember("CCSprite", "ccbSpriteTargetBackground_").position(143, 50))
      .child(label("ccbLabelTargetName_", 130, 70))
      .child(label("ccbLabelTargetLevel_", 130, 50))
      .child(label("ccbTargetDefenseWinCount_", 130, 30))
      .child(label("ccbTargetDefenseLoseCount_", 170, 30))
      .child(label("ccbLabelDefenseBaseText_", 90, 30))
      .child(documentMember("CCSprite", "ccbSpriteRank_").position(200, 70))
      .child(documentMember("CCSprite", "ccbSpriteNpc_").position(143, 50).visible(false))
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb.ccb", 10, 10))
      .child(button("CCControlButton", "", "pressedBattle:", 0, P::kCellPickX, P::kCellPickY, 60, 60));
  return LayoutBuilder().root(root);
}

// A picture member with a position but no image of its own. The node is returned by value so that
// it can stand directly in a child list.
LayoutNode sprite(const char* member, float x, float y) {
  LayoutNode node = documentMember("CCSprite", member);
  node.position(x, y);
  return node;
}

// Serves the plain and the badge variant, which differ only in root class. The point label's text
// is a printf pattern with one %d for the number of points still to go; a replacement text has to
// keep exactly one integer slot.
LayoutBuilder nextRankingReward(const char* className) {
  return part(className, 60,
              { sprite("ccbSpriteReward_", 40, 30), subFile("ccbPartsThumb_", "CCBPartsThumb.ccb", 10, 5),
                label("ccbLabelRewardName_", 180, 40),
                label("ccbLabelNextRewardPoint_", 180, 15).propText("string", "あと%dpt") });
}

LayoutBuilder battlePointGauge() {
  LayoutNode root("CCBPartsGaugePvp");
  root.contentSize(150, 20).child(sprite("ccbSpriteMax_", 140, 10));
  // The five point marks sit at x 20, 40, 60, 80 and 100, leaving the right end to the max mark at
  // 140. The pointer from c_str() is valid only until the end of this statement, so it must not be
  // kept beyond the call.
  for (int i = 1; i <= 5; ++i) root.child(sprite(("ccbSpriteBp" + std::to_string(i) + "_").c_str(), 20.0f * i, 10));
  return LayoutBuilder().root(root);
}

// The battle-point item choice of the PvP top's popup: two item slots and the gauge.
LayoutBuilder battlePointItemChoice() {
  // The selection picture starts at 70, 100, the place of the first item slot. It is added first,
  // so the slots draw over it.
  LayoutNode root("CCBPartsContainerPvpSelectItem");
  root.contentSize(270, 200).child(sprite("ccbSpriteItemSelect", 70, 100));
  // The slot counts from 0 for the button's number and from 1 in the member names. For slot 1, n
  // is "2" and x is 200, giving ccbNodeCell2, ccbNodeItem2Icon, ccbLabelItem2Count,
  // ccbNodeItem2Info and ccbControlButton2, whose button carries the number 1. These names have no
  // trailing underscore, and the Info member is a label despite its Node prefix.
  for (int slot = 0; slot < 2; ++slot) {
    const std::string n = std::to_string(slot + 1);
    const float x = slot == 0 ? 70 : 200;
    root.child(documentMember("CCNode", "ccbNodeCell" + n).position(x, 100))
        .child(documentMember("CCNode", "ccbNodeItem" + n + "Icon").position(x, 110))
        .child(label("ccbLabelItem" + n + "Count", x, 70))
        .child(label("ccbNodeItem" + n + "Info", x, 50))
        .child(button("CCBPartsButtonSoundTap", "ccbControlButton" + n, "pressIcon:", slot, x, 100, 40, 40));
  }
  // The gauge is 150 wide and starts at 60, which leaves 60 points on either side of the 270-point
  // popup. Its member name and its file name are spelled differently, and each is matched as it
  // stands.
  root.child(label("ccbLabelItemUseCount_", 135, 20))
      .child(sprite("ccbSpriteItemUseCountBG_", 135, 20))
      .child(subFile("ccbPartsGaguePvp_", "CCBPartsGaugePvp.ccb", 60, 170));
  return LayoutBuilder().root(root);
}

}  // namespace

// Each entry pairs a file name with a builder whose root class has the same name without the
// extension. With part() that class is typed again as the first argument, so a rename has to
// change both strings and each .ccb reference.
std::vector<std::pair<std::string, LayoutBuilder>> pvpLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> out;
  out.emplace_back("CCBScenePvpTopZv.ccbi", topScene());
  // This is the content layout the top scene's scroll view names. It starts with zero height and
  // no children, so it takes up no scroll length until it is filled and sized.
  out.emplace_back("CCBPartsPvpTopContainer.ccbi", part("CCBPartsPvpTopContainer", 0, {}));
  // The two buttons are given only a position and so take the helper's default size. The event
  // info node starts hidden.
  out.emplace_back("CCBPartsPvpTopView.ccbi",
                   part("CCBPartsPvpTopView", P::kPanelHeight,
                        { button("CCControlButton", "", "rankListClicked:", 0, 60, 35),
                          button("CCControlButton", "", "top10Clicked:", 0, 260, 35),
                          documentMember("CCNode", "ccbNodePvpEventInfo_").visible(false),
                          label("ccbLabelPvpEventLimit_", 160, 10) }));
  // The battle button's layout is 120 by 50 with its button at 60, 25. Taking off those same
  // amounts here makes the button itself land exactly on kBattleX, kBattleY; if that layout
  // changes size, these offsets must follow.
  out.emplace_back("CCBPartsPvpRewardAndBattle.ccbi",
                   part("CCBPartsPvpRewardAndBattle", P::kStripHeight,
                        { button("CCControlButton", "", "pressedReward:", 0, 60, 45),
                          subFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpBtnBattleStart.ccb", P::kBattleX - 60,
                                  P::kBattleY - 25) }));
  out.emplace_back("CCBPartsPvpBtnBattleStart.ccbi", battleStartButton());
  out.emplace_back("CCBPartsPvpBattleHistory.ccbi",
                   part("CCBPartsPvpBattleHistory", P::kPanelHeight,
                        { label("ccbLabelOffense_", 80, 40), label("ccbLabelDefense_", 240, 40),
                          label("ccbLabelRankCount_", 160, 15) }));
  // Two columns, rank at x 80 and points at 240. From the top, the rows are the personal values,
  // the personal next border, the guild values and the guild next border, at y 90, 70, 50 and 30,
  // with the buttons below at 10.
  out.emplace_back("CCBPartsEventRankingInfo.ccbi",
                   part("CCBPartsEventRankingInfo", 110,
                        { label("ccbLabelPersonalRank_", 80, 90), label("ccbLabelPersonalPoint_", 240, 90),
                          label("ccbLabelPersonalRankNextBorder_", 80, 70),
                          label("ccbLabelPersonalPointNextBorder_", 240, 70), label("ccbLabelGuildRank_", 80, 50),
                          label("ccbLabelGuildPoint_", 240, 50), label("ccbLabelGuildRankNextBorder_", 80, 30),
                          label("ccbLabelGuildPointNextBorder_", 240, 30),
                          button("CCControlButton", "", "pressedRanking:", 0, 80, 10, 80, 20),
                          button("CCControlButton", "", "pressedReward:", 0, 240, 10, 80, 20) }));
  // The target node is an empty anchor near the bottom centre; no medal is placed in it here.
  out.emplace_back("CCBPartsEventMedalChallenge.ccbi",
                   part("CCBPartsEventMedalChallenge", 90,
                        { label("ccbLabelTitle_", 160, 75), documentMember("CCNode", "ccbNodeAddTarget_").position(160, 10),
                          button("CCControlButton", "", "pressedMedalChallenge:", 0, 290, 75, 50, 24) }));
  // The medal and its count sit around x 30, yet part() makes the root as wide as the whole
  // design. Anything that lines up several medals cannot take their spacing from the root's width.
  out.emplace_back("CCBPartsEventMedal.ccbi",
                   part("CCBPartsEventMedal", 60,
                        { documentMember("CCSprite", "ccbSpriteMedal_").position(30, 35), label("ccbLabelCount_", 30, 5) }));
  // No members at all, just 20 points of height.
  out.emplace_back("CCBPartsEventNotice.ccbi", part("CCBPartsEventNotice", 20, {}));
  out.emplace_back("CCBPartsEventStoryBtn.ccbi",
                   part("CCBPartsEventStoryBtn", 50, { button("CCControlButton", "", "pressedEventStory:", 0, 160, 25) }));
  out.emplace_back("CCBPartsEventAbout.ccbi",
                   part("CCBPartsEventAbout", 50, { button("CCControlButton", "", "pressedEventHowTo:", 0, 160, 25) }));
  // Two rows, each a picture with its effect text, at y 55 and 25, with the dividing line halfway
  // between them at 40.
  out.emplace_back("CCBPartsPvpEventAdvantageous.ccbi",
                   part("CCBPartsPvpEventAdvantageous", 80,
                        { sprite("ccbSpriteAdvantageous1_", 40, 55), sprite("ccbSpriteAdvantageous2_", 40, 25),
                          label("ccbLabelAdvantageousEffect1_", 180, 55), label("ccbLabelAdvantageousEffect2_", 180, 25),
                          sprite("ccbSpriteLine_", 160, 40), label("ccbLabelAdvantageousStudent_", 160, 70),
                          label("ccbLabelDay_", 280, 70),
                          button("CCControlButton", "", "pressedAdvantageousDetail:", 0, 290, 10, 50, 20) }));
  out.emplace_back("CCBPartsEventNextRankingReward.ccbi", nextRankingReward("CCBPartsEventNextRankingReward"));
  out.emplace_back("CCBPartsEventNextRankingRewardBadge.ccbi", nextRankingReward("CCBPartsEventNextRankingRewardBadge"));
  out.emplace_back("CCBPartsEventRecommendItem.ccbi",
                   part("CCBPartsEventRecommendItem", 30, { sprite("ccbSpriteInfo_", 160, 15) }));
  // The tap area is 50 points high in a 53-point row, so rows stacked at their own height keep 3
  // points between their buttons.
  out.emplace_back("CCBPartsEventRecommendItemContent.ccbi",
                   part("CCBPartsEventRecommendItemContent", 53,
                        { sprite("ccbSpriteItem_", 30, 26), label("ccbLabelItemName_", 160, 35),
                          label("ccbLabelItemRemain_", 160, 15),
                          button("CCControlButton", "", "pressedItemCell:", 0, 160, 26, 300, 50) }));
  // The banner's text and button sit at 0, 0 inside their node, so moving or hiding the node takes
  // both along.
  out.emplace_back("CCBPartsPvpNextRank.ccbi",
                   part("CCBPartsPvpNextRank", 80,
                        { sprite("ccbSpriteBgCenter_", 160, 45), sprite("ccbSpriteBgBottom_", 160, 5),
                          sprite("ccbSpriteLine_", 160, 40), label("ccbLabelRankBounusNext_", 200, 55),
                          subFile("ccbPartsPvpTitleNameNext_", "CCBPartsPvpTitleName.ccb", 60, 55),
                          documentMember("CCNode", "ccbNodeBanner_")
                              .position(160, 20)
                              .child(label("ccbLabelBannerText_", 0, 0))
                              .child(button("CCControlButton", "", "pressedBanner:", 0, 0, 0, 200, 24)) }));
  // These two member names have no trailing underscore, unlike the label of the reward list's hint
  // further down, so the two hint layouts cannot swap their names.
  out.emplace_back("CCBPartsHintMessage.ccbi",
                   part("CCBPartsHintMessage", 60,
                        { label("ccbLabelHint", 140, 30),
                          button("CCControlButton", "ccbHintButton", "showHelpPopup:", 0, 290, 30, 40, 30) }));
  out.emplace_back("CCBPartsGaugePvp.ccbi", battlePointGauge());
  out.emplace_back("CCBPartsContainerPvpSelectItem.ccbi", battlePointItemChoice());
  out.emplace_back("CCBScenePvpSelectTarget.ccbi", selectTargetScene());
  out.emplace_back("CCBPartsPvpCellTarget.ccbi", targetCell());
  // One centred label and no button, so unlike the general hint message it opens no help.
  out.emplace_back("CCBPartsPvpRewardListHintMessage.ccbi",
                   part("CCBPartsPvpRewardListHintMessage", 75, { label("ccbLabelHint_", 160, 37) }));
  out.emplace_back("CCBPartsPvpUserStatus.ccbi",
                   part("CCBPartsPvpUserStatus", 100,
                        { label("ccbLabelName_", 120, 80), label("ccbLabelLevel_", 240, 80),
                          label("ccbLabelWinLose_", 120, 55), label("ccbLabelRankCount_", 240, 55),
                          label("ccbLabelPromotion_", 120, 30), label("ccbLabelPower_", 240, 30),
                          button("CCControlButton", "", "pressedMyData:", 0, 280, 10, 60, 20) }));
  // The title shares the button's centre and is added after it, so the text draws on top of the
  // button.
  out.emplace_back("CCBPartsPvpBtnGoToTop.ccbi",
                   part("CCBPartsPvpBtnGoToTop", 30,
                        { button("CCControlButton", "", "pressedGoToTop:", 0, 80, 15, 160, 30),
                          label("ccbLabelTitle_", 80, 15) }));
  out.emplace_back("CCBPartsPvpPromotionBar.ccbi",
                   part("CCBPartsPvpPromotionBar", 25, { button("CCControlButton", "", "retireBtnClicked:", 0, 270, 12, 60, 24) }));
  return out;
}

}  // namespace devlayouts
