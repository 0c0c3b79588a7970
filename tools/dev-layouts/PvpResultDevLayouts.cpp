// @file The development layouts of the PvP battle preparation and of the PvP result scene, its
// result list and battle log.
#include "tools/dev-layouts/PvpResultDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

// Builds the layouts of the battle preparation, the result scene and their parts in memory and
// returns them as pairs of file name and builder. Small helpers make the shapes that need more
// than one expression; pvpResultLayouts() calls them and writes the plainer parts in place. The
// layouts hang together by name: a scene refers to a sub-file as .ccb, and the entry that supplies
// it has the same stem with .ccbi. No state is kept between calls, so no builder depends on
// another having run. The two numbers here put the result container at y 60 to 390, where the
// inner header is placed.
constexpr float kListY = 60, kListHeight = 330;

// Makes a whole layout from a root class, a size and its direct children, which are added in list
// order. With equal z, cocos2d draws siblings in that order, so a background has to come first in
// the list. An empty list is allowed and gives a bare sized root.
LayoutBuilder part(const char* className, float width, float height, std::initializer_list<LayoutNode> children) {
  LayoutNode root(className);
  root.contentSize(width, height);
  for (const LayoutNode& child : children) root.child(child);
  return LayoutBuilder().root(root);
}

// Fixed text with no member bound to it, so a scene cannot reach it by name; it is shown or hidden
// through the node it is put in.
LayoutNode word(const char* text) {
  LayoutNode made("CCLabelTTF");
  made.propText("string", text).propFloatScale("fontSize", 24, 0);
  return made;
}

// The anchor is moved to the lower left corner because a CCScale9Sprite is centred on its position
// by default; at (0, 0) the plate then covers exactly 0 to width and 0 to height. The property
// name is matched as text by the layout reader, so the spelling "preferedSize" has to stay.
LayoutNode background(const char* member, float width, float height, bool visible = true) {
  LayoutNode made("CCScale9Sprite");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .visible(visible)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  return made;
}

LayoutBuilder resultScene() {
  LayoutNode root("CCBScenePvpResult");
  // The backdrop is added first and the inner header last, so the result container and the card
  // node are drawn between them. The header and footer are added by withHeaderAndFooter() once the
  // scene's own children are in place.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(50, 30, 60))
      .child(documentMember("CCNode", "ccbNodeSeasonBG_"))
      .child(subFile("ccbPartsPvpResultContainer_", "CCBPartsPvpResultContainer.ccb", 0, kListY))
      .child(documentMember("CCNode", "ccbNodeCardBelovedUp_").position(160, 240))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The log cell and the HP cell share their members.
LayoutBuilder logCell(const char* className) {
  // The two plates cover the same 270 by 60 area and the enemy one starts hidden, so a cell looks
  // like the player's until its code swaps them. The class name is the one thing that differs
  // between the two layouts made here.
  return part(className, 270, 60,
              { background("ccbScaleSpriteBGPlayer_", 270, 60), background("ccbScaleSpriteBGEnemy_", 270, 60, false),
                subFile("ccbPartsThumb_", "CCBPartsThumb.ccb", 3, -1),
                documentMember("CCSprite", "ccbSpriteStatus_").position(10, 30), label("ccbLabelName_", 65, 49.5f, 11),
                label("ccbLabelDetail_", 65, 38, 11), documentMember("CCSprite", "ccbSpriteBottomLine_").position(135, 2),
                documentMember("CCSprite", "ccbSpriteTopLine_").position(160, 42) });
}

LayoutBuilder skillsTab() {
  LayoutNode root("CCBPartsPvpResultListContainerSkill");
  root.contentSize(300, 163);
  // One row per section: its background, the node for added content, its list button and the label
  // for having no such skill. Row i belongs to tags[i], so rows and tags must be reordered
  // together.
  const char* sections[][4] = {
    { "ccbCooperationSkillNode_", "ccbCooperationSkillAddNode_", "ccbShowCooperationSkillList_",
      "ccbNotCooperationSkillLabel_" },
    { "ccbSupportSkillNode_", "ccbSupportSkillAddNode_", "ccbShowSupportSkillList_", "ccbNotSupportSkillLabel_" },
    { "ccbSkillNode_", "ccbSkillAddNode_", "ccbShowSkillList_", "ccbNotSkillLabel_" },
  };
  // The three buttons send the same selector, so the tag is the number that sets them apart.
  const int tags[] = { 10, 15, 20 };
  for (int i = 0; i < 3; ++i) {
    // Sections are stacked upwards from the bottom: i = 0, 1, 2 gives y = 10, 60, 110. A plate is
    // 45 high, which leaves a gap of 5, and the last one ends at 155, inside the root's height of
    // 163.
    const float y = 10.0f + 50.0f * static_cast<float>(i);
    root.child(background(sections[i][0], 300, 45).position(0, y))
        .child(documentMember("CCNode", sections[i][1]).position(0, y))
        .child(button("CCControlButton", sections[i][2], "presseButton:", tags[i], 270, y + 30, 50, 20))
        .child(label(sections[i][3], 150, y + 20));
  }
  root.child(documentMember("CCNode", "ccbHeaderPositionNode_").position(0, 150))
      .child(documentMember("CCNode", "ccbCenterPositionNode_").position(0, 80));
  return LayoutBuilder().root(root);
}

// The paging controls appear twice, at y 85 and y 12. The upper and lower button of a pair carry
// the same tag (10 for before, 20 for after), so both reach the handler as the same request; a
// changed tag has to change in both places. The two page labels are separate members and need the
// same text set on each.
LayoutBuilder turnPage() {
  return part("CCBPartsPvpResultListContainerTurn", 300, 100,
              { background("ccbBackGroundNode_", 300, 100), documentMember("CCNode", "ccbPagingNode_").position(0, 75),
                documentMember("CCNode", "ccbTurnNode_").position(0, 30),
                button("CCControlButton", "ccbBeforeButton_", "presseButton:", 10, 40, 85, 60, 24),
                button("CCControlButton", "ccbAfterButton_", "presseButton:", 20, 260, 85, 60, 24),
                button("CCControlButton", "ccbBeforeButtonUnder_", "presseButton:", 10, 40, 12, 60, 24),
                button("CCControlButton", "ccbAfterButtonUnder_", "presseButton:", 20, 260, 12, 60, 24),
                label("ccbCurrentPageLabel_", 150, 85), label("ccbCurrentPageLabelUnder_", 150, 12) });
}

// Two alternative contents share one part: the normal result and the season result overlap from
// the same origin, and the season one starts hidden. Code that shows one has to hide the other.
LayoutBuilder resultTexts() {
  LayoutNode normal = documentMember("CCNode", "ccbNodePvpResultNormal_");
  // The rank-up, winning-streak and user-data nodes are given no position, so their children keep
  // the coordinates of the normal node, and hiding such a node hides its whole line at once.
  normal.contentSize(300, 130)
      .child(label("ccbTotalWinCount_", 120, 110))
      .child(label("ccbTotalLoseCount_", 200, 110))
      .child(label("ccbAttackWinCount_", 120, 90))
      .child(label("ccbAttackLoseCount_", 200, 90))
      .child(documentMember("CCNode", "ccbNodeRankup_")
                 .child(label("ccbRankUpPoint_", 120, 70))
                 .child(label("ccbRankUpText_", 150, 70)))
      .child(documentMember("CCNode", "ccbNodeConsecutiveWin_").child(label("ccbConsecutiveVictories_", 150, 50)))
      .child(label("ccbMedalLabelBefore_", 120, 30))
      .child(label("ccbMedalLabelAfter_", 200, 30))
      .child(documentMember("CCNode", "ccbShowUserDataNode_")
                 .child(button("CCControlButton", "", "goUserDataClicked:", 0, 260, 10, 60, 20)));
  // The arrow's layout is CCBPartsBasicAnim, built further down in pvpResultLayouts(), while the
  // title name's layout comes from pvpSeasonLayouts(). This part therefore needs both sets of
  // layouts to be available.
  LayoutNode season = documentMember("CCNode", "ccbNodePvpResultSeason_");
  season.contentSize(300, 160)
      .visible(false)
      .child(label("ccbLabelCrownBefore_", 120, 140))
      .child(label("ccbLabelCrownAfter_", 200, 140))
      .child(label("ccbLabelMedalBefore_", 120, 120))
      .child(label("ccbLabelMedalAfter_", 200, 120))
      .child(label("ccbLabelSeasonRank_", 150, 100))
      .child(label("ccbLabelSeasonWin_", 120, 80))
      .child(label("ccbLabelSeasonLose_", 200, 80))
      .child(subFile("ccbPartsSeasonArrow_", "CCBPartsBasicAnim.ccb", 250, 100))
      .child(subFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb", 40, 100));
  return part("CCBPartsPvpResultText", 300, 160, { normal, season });
}

// Scene 6001, the battle preparation: both teams and the battle button (the event's two attack
// buttons hidden until an event runs).
LayoutBuilder prepareScene() {
  // Hiding the parent hides both attack buttons. They are 120 wide, so they cover x 40 to 160 and
  // 180 to 300 on the row y 80. The normal battle button starts at x 100 on that same row, so the
  // two choices overlap if shown together.
  LayoutNode eventButtons = documentMember("CCNode", "ccbNodeNormalAndFullBtn_");
  eventButtons.visible(false)
      .child(subFile("ccbPartsPvpBtnNormalAttack_", "CCBPartsPvpBtnNormalAttack.ccb", 40, 80))
      .child(subFile("ccbPartsPvpBtnFullAttack_", "CCBPartsPvpBtnFullAttack.ccb", 180, 80));
  LayoutNode root("CCBScenePvpPrepare");
  // The team part starts at y 150 and is 220 high, so it ends at 370, below the inner header at
  // 390.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 60, 50))
      .child(subFile("ccbPartsPvpPrepare_", "CCBPartsPvpPrepare.ccb", 0, 150))
      .child(subFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpBtnBattleStart.ccb", 100, 80))
      .child(eventButtons)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The button is centred at (60, 25) and so fills the 120 by 50 root, while the tooltip sits 10
// above its top edge, outside the root's size. The "on" and "off" timelines are there to be played
// by name, so renaming one breaks the code that plays it.
LayoutBuilder attackButton(const char* className) {
  LayoutNode root(className);
  root.contentSize(120, 50)
      .child(button("CCControlButton", "ccbBtn_", "pressedBattle:", 0, 60, 25, 120, 50))
      .child(label("ccbLabelTooltip_", 60, 60));
  return withTimelines(root, { "on", "off" });
}

}  // namespace

// An entry's file name must match the name used by the layouts that include it, and its root class
// must be the one the scene code expects. The vector does not reject a repeated name, so a new
// entry needs a name not yet in the list.
std::vector<std::pair<std::string, LayoutBuilder>> pvpResultLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> out;
  out.emplace_back("CCBScenePvpResult.ccbi", resultScene());
  // A bare sized root: its content is added at run time.
  out.emplace_back("CCBPartsPvpResultContainer.ccbi", part("CCBPartsPvpResultContainer", kDesignWidth, kListHeight, {}));
  // Each colour layer covers one half, the player's x 0 to 160 and the enemy's 160 to 320, and the
  // names sit at the middle of the halves, 80 and 240. The two words stand at the same point, so
  // they cover each other if both are shown.
  out.emplace_back("CCBPartsPvpResult.ccbi",
                   part("CCBPartsPvpResult", kDesignWidth, 194,
                        { documentMember("CCSprite", "ccbSpriteResultBG_").position(160, 97),
                          documentMember("CCLayerColor", "ccbLayerColorEnemy_").position(160, 0).contentSize(160, 194)
                              .visible(false),
                          documentMember("CCLayerColor", "ccbLayerColorPlayer_").contentSize(160, 194).visible(false),
                          label("ccbUserNameLabel_", 80, 20), label("ccbTargetNameLabel_", 240, 20),
                          documentMember("CCNode", "ccbPartsWordWin_").position(160, 150)
                              .child(word("WIN")),
                          documentMember("CCNode", "ccbPartsWordLose_").position(160, 150)
                              .child(word("LOSE")) }));
  out.emplace_back("CCBPartsPvpReplayAndBattle.ccbi",
                   part("CCBPartsPvpReplayAndBattle", 300, 72,
                        { button("CCControlButton", "", "replayBtnClicked:", 0, 50, 36, 80, 36),
                          button("CCControlButton", "", "toShopBtnClicked:", 0, 140, 36, 80, 36),
                          subFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpBtnBattleStart.ccb", 180, 11) }));
  out.emplace_back("CCBPartsPvpPromotionResult.ccbi",
                   part("CCBPartsPvpPromotionResult", kDesignWidth, 70,
                        { documentMember("CCNode", "ccbNodeCenter_").position(160, 35).contentSize(10, 30),
                          label("ccbLabelRank_", 100, 35), label("ccbLabelRankConcat_", 160, 35) }));
  out.emplace_back("CCBPartsPvpResultText.ccbi", resultTexts());
  // The header node is raised by 5, so its tabs end up at y 15 and the belt name at y 45 of the 55
  // high root. A tab 300 wide put in the container node at x 10 spans 10 to 310, centred on 160
  // like the belt name.
  out.emplace_back("CCBPartsPvpResultListContainer.ccbi",
                   part("CCBPartsPvpResultListContainer", kDesignWidth, 55,
                        { documentMember("CCNode", "ccbResultContainerNode_").position(10, 0),
                          documentMember("CCNode", "ccbHeaderNode_")
                              .position(0, 5)
                              .child(subFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb", 0, 10))
                              .child(label("ccbBeltName_", 160, 40)) }));
  out.emplace_back("CCBPartsPvpResultListContainerSkill.ccbi", skillsTab());
  out.emplace_back("CCBPartsPvpResultListContainerTurn.ccbi", turnPage());
  out.emplace_back("CCBPartsPvpBattleResultCell.ccbi", logCell("CCBPartsPvpBattleResultCell"));
  out.emplace_back("CCBPartsPvpBattleResultStatusCell.ccbi", logCell("CCBPartsPvpBattleResultStatusCell"));
  // The label for the next reward sits in a node of its own with no position, so hiding that node
  // removes the line without moving anything else.
  out.emplace_back("CCBPartsContainerPvpEvent.ccbi",
                   part("CCBPartsContainerPvpEvent", 270, 160,
                        { label("ccbAddPoint_", 135, 140), label("ccbBeforePoint_", 80, 110),
                          label("ccbTotalPoint_", 190, 110), documentMember("CCNode", "ccbNodeMedal_").position(135, 40),
                          documentMember("CCNode", "ccbNodeNext_").child(label("ccbLabelNext_", 135, 80)) }));
  out.emplace_back("CCBPartsCellGetMedal.ccbi",
                   part("CCBPartsCellGetMedal", 60, 50,
                        { documentMember("CCSprite", "ccbSpriteMedal_").position(30, 30), label("ccbLabelCount_", 30, 5) }));
  out.emplace_back("CCBPartsContainerRewardBadgeGet.ccbi",
                   part("CCBPartsContainerRewardBadgeGet", 270, 150,
                        { label("ccbLabelTitle_", 135, 135), documentMember("CCSprite", "ccbSpriteBadge_").position(135, 80),
                          label("ccbLabelPoint_", 135, 35), label("ccbLabelName_", 135, 15) }));
  out.emplace_back("CCBPartsPvpSeasonCrownRewardGetContainer.ccbi",
                   part("CCBPartsPvpSeasonCrownRewardGetContainer", 270, 120, { label("ccbLabelReward_", 135, 60) }));
  out.emplace_back("CCBPartsPvpSeasonCrownReleasedContainer.ccbi",
                   part("CCBPartsPvpSeasonCrownReleasedContainer", 270, 120,
                        { label("ccbLabelDeckNo_", 135, 80), label("ccbLabelCrown_", 135, 40) }));
  out.emplace_back("CCBScenePvpPrepare.ccbi", prepareScene());
  // The same team layout is used twice. Each copy is 100 high, so the enemy's covers y 0 to 100
  // and the user's 110 to 210 of the 220. Each icon is 60 above the bottom of its own team: 110 +
  // 60 = 170 on the left, 0 + 60 = 60 on the right.
  out.emplace_back("CCBPartsPvpPrepare.ccbi",
                   part("CCBPartsPvpPrepare", kDesignWidth, 220,
                        { subFile("ccbPartsPvpTeamUser_", "CCBPartsPvpTeam.ccb", 0, 110),
                          subFile("ccbPartsPvpTeamEnemy_", "CCBPartsPvpTeam.ccb", 0, 0),
                          subFile("ccbPartsUserCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb", 10, 170),
                          subFile("ccbPartsEnemyCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb", 270, 60) }));
  out.emplace_back("CCBPartsPvpTeam.ccbi",
                   part("CCBPartsPvpTeam", kDesignWidth, 100,
                        { label("ccbLabelName_", 160, 80), label("ccbLabelPower_", 160, 60),
                          label("ccbLabelWin_", 100, 40), label("ccbLabelLose_", 220, 40) }));
  out.emplace_back("CCBPartsPvpBtnNormalAttack.ccbi", attackButton("CCBPartsPvpBtnNormalAttack"));
  out.emplace_back("CCBPartsPvpBtnFullAttack.ccbi", attackButton("CCBPartsPvpBtnFullAttack"));
  LayoutNode arrow("CCBPartsBasicAnim");
  // The calls change the node in place, so the child is already there when the timelines are added
  // below. One glyph serves both "rankUp" and "rankDown".
  arrow.contentSize(30, 30).child(word("↑"));
  out.emplace_back("CCBPartsBasicAnim.ccbi", withTimelines(arrow, { "rankUp", "rankDown" }));
  // Same size and button places as CCBPartsPvpReplayAndBattle, but the first place returns to the
  // top and replay moves to the second, at x 140.
  out.emplace_back("CCBPartsPvpTopAndBattle.ccbi",
                   part("CCBPartsPvpTopAndBattle", 300, 72,
                        { button("CCControlButton", "", "toTopBtnClicked:", 0, 50, 36, 80, 36),
                          button("CCControlButton", "", "replayBtnClicked:", 0, 140, 36, 80, 36) }));
  return out;
}

}  // namespace devlayouts
