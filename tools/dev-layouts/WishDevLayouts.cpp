// @file The development layouts of the wish event's top page, story list, header, bingo sheets, bingo
// menu and popup contents.
#include "tools/dev-layouts/WishDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/PvpResultDevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = WishPoints;

namespace {

// Gives the top page, the story list and the round history the same inner header at the same
// height. All three add it as their last child, so it is drawn over their content.
LayoutNode innerHeader() { return innerHeaderAt(P::kInnerHeaderY); }

// Builds the top page. The web view's container is an empty node: its position and content size
// are what it contributes, marking the area a web view is to fill.
LayoutBuilder topScene() {
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneWishTop");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(70, 40, 90)).child(area).child(innerHeader());
  return LayoutBuilder().root(root);
}

// The scroll view gets its content through the "container" property, which names the page that
// storyPage() builds. The page can therefore be taller than the view without the scene knowing its
// parts. The round history's scroll view has no such property.
LayoutBuilder storyScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsWishEventStory.ccb");
  LayoutNode root("CCBSceneWishEventStory");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(50, 40, 80)).child(scroll).child(innerHeader());
  return LayoutBuilder().root(root);
}

// Builds the page inside the story scroll view. The opening button has no member name and is known
// by its tag 10; the ending button has both a name and tag 20, so it can be reached directly.
LayoutBuilder storyPage() {
  LayoutNode banner = documentMember("CCSprite", "ccbEventBanner");
  banner.position(160, 250);
  LayoutNode ending = documentMember("CCSprite", "ccbEndingSprite_");
  ending.position(P::kEndingX, P::kButtonY);
  LayoutNode node = documentMember("CCNode", "ccbWishEventStoryNode_");
  // The ending sprite is added after the ending button at the same point, so it is drawn over it.
  // Whoever shows or hides one has to consider the other.
  node.child(banner)
      .child(storyButton(nullptr, 10, P::kOpeningX, P::kButtonY))
      .child(storyButton("ccbEndingButton_", 20, P::kEndingX, P::kButtonY))
      .child(ending);
  // The page's height is its own constant, separate from the scroll view's, since it measures the
  // content and not the visible window.
  LayoutNode root("CCBPartsWishEventStory");
  root.contentSize(kDesignWidth, P::kPageHeight).child(node);
  return LayoutBuilder().root(root);
}

// Builds a square control button that reports a touch-up inside to the document root. The tag is 0
// unless given; it matters where several buttons share a selector, as the menu, attack and
// round-history buttons do. Buttons with a selector of their own leave it out.
LayoutNode wishButton(const std::string& member, const char* selector, float x, float y, int tag = 0) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, y)
      .propSize("preferedSize", P::kButtonSize, P::kButtonSize, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Binds a sprite to the document root without giving it an image. The default position is the
// parent's origin.
LayoutNode sprite(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made = documentMember("CCSprite", member);
  made.position(x, y);
  return made;
}

// One small cell of the header's bingo sheet. Its six sprites are stacked on the cell's middle,
// and the order of the names is the drawing order: the cell picture at the bottom, the clear stamp
// on top.
LayoutBuilder headerBingoMass() {
  LayoutNode root("CCBPartsWishHeaderBingoMass");
  root.contentSize(P::kHeaderCell, P::kHeaderCell);
  for (const char* name : { "ccbSpriteMass_", "ccbSpriteNumber_", "ccbSpriteStar_", "ccbSpriteItemIcon_",
                            "ccbSpriteFocusNumber_", "ccbSpriteClearStamp_" }) {
    root.child(sprite(name, P::kHeaderCell / 2, P::kHeaderCell / 2));
  }
  // The clear timelines stand here as "in" before "loop", while bingoMass() lists them the other
  // way round. They should be addressed by name, since an index taken from one cell type means
  // something else in the other.
  return withTimelines(root, { "default", "bingo_clear_in", "bingo_clear_loop", "bingo_focus", "bingo_focus_loop" });
}

// The part has no children, just one timeline for each direction a line can run. It is embedded
// eight times by headerBingo(), and the timeline chosen at run time decides the direction.
LayoutBuilder bingoLine() {
  return withTimelines(LayoutNode("CCBPartsBasicAnim"), { "yoko", "tate", "naname_hidari", "naname_migi" });
}

// Builds the small 3 x 3 sheet of the header: the sheet picture first, then nine cells over it,
// then the line animations on top.
LayoutBuilder headerBingo() {
  LayoutNode root("CCBPartsWishHeaderBingo");
  root.contentSize(3 * P::kHeaderCell, 3 * P::kHeaderCell).child(sprite("ccbSpriteBingoSheet_", 1.5f * P::kHeaderCell, 1.5f * P::kHeaderCell));
  for (int massNo = 1; massNo <= 9; ++massNo) {
    const float x = static_cast<float>((massNo - 1) % 3) * P::kHeaderCell;
    // Cells are numbered from the top left, but y grows upwards, so the row is turned over. Cell 1
    // gets row 2 and lies at (0, 2 cells), cell 5 at (1, 1) and cell 9 at (2, 0). The integer
    // division must stay inside the cast to give whole rows.
    const float y = static_cast<float>(2 - (massNo - 1) / 3) * P::kHeaderCell;
    root.child(subFile("ccbPartsBingoMass" + std::to_string(massNo) + "_", "CCBPartsWishHeaderBingoMass.ccb", x, y));
  }
  // The two numbers in a name are the end cells of a line: 1_3, 4_6 and 7_9 are the rows, 1_7, 2_8
  // and 3_9 the columns, 1_9 and 3_7 the diagonals. That covers the eight lines of the sheet. All
  // are placed on the sheet's origin, so the name is the link between a completed line and its
  // animation.
  for (const char* line : { "ccbPartsWishBingoAnim1_3_", "ccbPartsWishBingoAnim1_7_", "ccbPartsWishBingoAnim1_9_",
                            "ccbPartsWishBingoAnim2_8_", "ccbPartsWishBingoAnim3_7_", "ccbPartsWishBingoAnim3_9_",
                            "ccbPartsWishBingoAnim4_6_", "ccbPartsWishBingoAnim7_9_" }) {
    root.child(subFile(line, "CCBPartsWishBingoLine.ccb", 0, 0));
  }
  return withTimelines(root, { "default", "switch" });
}

// Builds the condition text with its arrows, and stores the wording as custom strings on the root.
// The strings are printf formats: those for challenge and material take a string and then a
// number, the other three a number alone. A changed text must keep its placeholders in that order,
// or the values passed to it no longer fit.
LayoutBuilder sheetProgress() {
  LayoutNode root("CCBPartsWishHeaderSheetProgress");
  root.contentSize(P::kProgressWidth, P::kHeaderHeight)
      .child(label("ccbLabelCondition_", 60, 50, 10))
      .child(label("ccbLabelProgress_", 60, 30, 10))
      .child(sprite("ccbSpriteProgressNum_", 12, 50))
      .child(wishButton("ccbButtonLeft_", "pressedLeft:", 12, 20))
      .child(wishButton("ccbButtonRight_", "pressedRight:", P::kProgressWidth - 12, 20))
      .customString("ccbPropProgressTextPvpWin_", "ライバル生徒に%d回勝利")
      .customString("ccbPropProgressTextPvpExecute_", "ライバル生徒と%d回戦う")
      .customString("ccbPropProgressTextChallenge_", "%sを%d個作る")
      .customString("ccbPropProgressTextMaterial_", "%sを%d個集める")
      .customString("ccbPropProgressTextTreasureHunt_", "宝箱を%d個開く");
  return LayoutBuilder().root(root);
}

// Builds the gauge with its stock count. The count label and the zero sprite share one point, as
// they are two ways to show the same thing.
LayoutBuilder rouletteGauge() {
  LayoutNode bar("CCBPartsGaugeBarSprite");
  // The anchor is on the middle of the left edge, so the bar keeps its left end at x 5 and grows
  // to the right when its width changes. With the usual centre anchor it would grow both ways.
  bar.member("ccbSpriteGauge_", kCCBTargetTypeDocumentRoot).position(5, 10).anchorPoint(0, 0.5f);
  LayoutNode root("CCBPartsWishHeaderRouletteGauge");
  root.contentSize(P::kGaugeWidth, P::kHeaderHeight)
      .child(sprite("ccbSpriteBg_", P::kGaugeWidth / 2, 45))
      .child(bar)
      .child(label("ccbLabelStockCount_", P::kGaugeWidth / 2, 45))
      .child(sprite("ccbSpriteCountZero_", P::kGaugeWidth / 2, 45))
      .child(documentMember("CCNode", "ccbNodeHowTo_").position(P::kGaugeWidth / 2, 70))
      .child(wishButton("ccbButtonRoulette_", "pressedRoulette:", P::kGaugeWidth / 2, 40));
  return withTimelines(root, { "Default Timeline", "gaugeUpEffects", "gaugeMaxEffects" });
}

// Builds the ticker line under the header. The hints are numbered custom strings without a gap,
// from "hintMessage1" to "hintMessage3"; a new one should continue the numbering.
LayoutBuilder messageArea() {
  LayoutNode root("CCBPartsWishHeaderMessageArea");
  root.contentSize(kDesignWidth, P::kTickerHeight)
      .child(label("ccbLabelMessage_", kDesignWidth / 2, P::kTickerHeight / 2, 10))
      .customString("hintMessage1", "宝箱を開けるとビンゴが進みます")
      .customString("hintMessage2", "ゲージが満タンになるとルーレットが回せます")
      .customString("hintMessage3", "ライバル生徒に勝つとビンゴが進みます");
  // Both timelines are given 3.0 instead of the default length, which leaves the message time to
  // be read as it passes.
  return withTimelines(root, { "In", "Flow" }, 3.0f);
}

// The label lies on the part's origin and the root has no content size, so the place given to the
// part in header() is the place of the text.
LayoutBuilder feverTime() {
  LayoutNode root("CCBPartsWishFeverTime");
  root.child(label("ccbLabelTime_", 0, 0, 10));
  return withTimelines(root, { "loop", "TimeOut" });
}

// Assembles the header from its parts. The ticker takes the lowest kTickerHeight points, and the
// other parts are raised by that height to stand on top of it. The root is moved down from the top
// of the screen by both heights together, so its upper edge meets the screen's.
LayoutBuilder header() {
  LayoutNode root("CCBPartsWishHeader");
  // The next bingo sheet starts a full screen width to the left, out of sight, while the current
  // one stands at x 4. The fever node, belt and time start hidden, so the header first appears in
  // its normal state. The buttons come last, above the parts they cover, because the sheet and the
  // ticker are pressed through buttons of the header itself.
  root.contentSize(kDesignWidth, P::kHeaderHeight + P::kTickerHeight)
      .position(0, kDesignHeight - P::kHeaderHeight - P::kTickerHeight)
      .child(subFile("ccbPartsCurrentHeaderBingo_", "CCBPartsWishHeaderBingo.ccb", 4, P::kTickerHeight + 2))
      .child(subFile("ccbPartsNextHeaderBingo_", "CCBPartsWishHeaderBingo.ccb", -kDesignWidth, P::kTickerHeight + 2))
      .child(subFile("ccbPartsHeaderSheetProgress_", "CCBPartsWishHeaderSheetProgress.ccb", 100, P::kTickerHeight))
      .child(subFile("ccbPartsHeaderRouletteGauge_", "CCBPartsWishHeaderRouletteGauge.ccb", 240, P::kTickerHeight))
      .child(subFile("ccbPartsWishMessageArea_", "CCBPartsWishHeaderMessageArea.ccb", 0, 0))
      .child(documentMember("CCNode", "ccbNodeFever_").visible(false))
      .child(subFile("ccbPartsAnimFeverBelt_", "CCBPartsWishFeverBelt.ccb", 160, P::kTickerHeight).visible(false))
      .child(subFile("ccbPartsFeverTime_", "CCBPartsWishFeverTime.ccb", 200, P::kTickerHeight + 8).visible(false))
      .child(sprite("ccbSpriteNoticeIcon_", 306, P::kHeaderHeight + P::kTickerHeight - 6))
      .child(wishButton("ccbButtonMenu_", "pressedMenu:", 296, P::kTickerHeight + 50))
      .child(wishButton("ccbButtonBingo_", "pressedBingo:", 50, P::kTickerHeight + 45))
      .child(wishButton("ccbButtonMessage_", "messaseAreaBtnClicked:", kDesignWidth / 2, P::kTickerHeight / 2));
  // The three timelines belong to the header as a whole; the bingo sheets, gauge and ticker have
  // their own and are played separately.
  return withTimelines(root, { "Default Timeline", "In", "Out" });
}

// The large cell of the bingo menu. Unlike the small header cell it spells out its condition and
// progress, and it has no number or focus sprites, so code for one cell type cannot assume the
// other's members. The clear stamp is the last child and covers the rest.
LayoutBuilder bingoMass() {
  LayoutNode root("CCBPartsWishBingoMass");
  root.contentSize(P::kSheetCell, P::kSheetCell)
      .child(sprite("ccbSpriteMass_", P::kSheetCell / 2, P::kSheetCell / 2))
      .child(label("ccbLabelCondition_", P::kSheetCell / 2, 50, 8))
      .child(label("ccbLabelProgress_", P::kSheetCell / 2, 10, 10))
      .child(documentMember("CCNode", "ccbNodeClear_"))
      .child(sprite("ccbSpriteStar_", 12, 60))
      .child(sprite("ccbSpriteItemIcon_", P::kSheetCell / 2, 32))
      .child(sprite("ccbSpriteClearStamp_", P::kSheetCell / 2, P::kSheetCell / 2));
  return withTimelines(root, { "default", "bingo_clear_loop", "bingo_clear_in" });
}

// The large sheet. The root is 20 points taller than the three rows, and the sheet number is
// centred in that strip at 10 points above them.
LayoutBuilder bingoSheet() {
  LayoutNode root("CCBPartsWishBingo");
  root.contentSize(3 * P::kSheetCell, 3 * P::kSheetCell + 20)
      .child(sprite("ccbSpriteBingoSheet_", 1.5f * P::kSheetCell, 1.5f * P::kSheetCell))
      .child(label("ccbLabelSheetNumber_", 1.5f * P::kSheetCell, 3 * P::kSheetCell + 10));
  for (int massNo = 1; massNo <= 9; ++massNo) {
    const float x = static_cast<float>((massNo - 1) % 3) * P::kSheetCell;
    // Same numbering as in headerBingo(): cell 1 is at the top left and cell 9 at the bottom
    // right. The member names differ, though, as these begin with "ccbPartsWishBingoMass".
    const float y = static_cast<float>(2 - (massNo - 1) / 3) * P::kSheetCell;
    root.child(subFile("ccbPartsWishBingoMass" + std::to_string(massNo) + "_", "CCBPartsWishBingoMass.ccb", x, y));
  }
  return withTimelines(root, { "default", "bingo_complete", "switch", "selectEf" });
}

// Builds the bingo menu with two sets of buttons in one row. The current set is shown first; the
// set for confirming a sheet change starts hidden, and the two overlap, so one must be hidden when
// the other is shown.
LayoutBuilder bingoMenu() {
  LayoutNode current = documentMember("CCNode", "ccbNodeCurrentButtons_");
  // The captions are labels of their own, placed on the same points as their buttons and added
  // after them, so they are drawn over them. The ranking point button has no caption.
  current.child(wishButton("ccbCloseButton_", "pressedClose:", 40, P::kMenuButtonY))
      .child(label("ccbButtonLabelClose_", 40, P::kMenuButtonY))
      .child(wishButton("ccbChangeSheetButton_", "pressedChangeSheet:", 120, P::kMenuButtonY))
      .child(label("ccbButtonLabelChangeSheet_", 120, P::kMenuButtonY))
      .child(wishButton("ccbBBSButton_", "pressedBBS:", 200, P::kMenuButtonY))
      .child(label("ccbButtonLabelBBS_", 200, P::kMenuButtonY))
      .child(wishButton("ccbRankingPointButton_", "pressedRankingPt:", 280, P::kMenuButtonY));
  LayoutNode next = documentMember("CCNode", "ccbNodeNextButtons_");
  next.visible(false)
      .child(wishButton("ccbChangeButton_", "pressedChange:", 110, P::kMenuButtonY))
      .child(label("ccbButtonLabelChange_", 110, P::kMenuButtonY))
      .child(wishButton("ccbCancelButton_", "pressedChangeCancel:", 210, P::kMenuButtonY))
      .child(label("ccbButtonLabelCancel_", 210, P::kMenuButtonY));
  LayoutNode root("CCBPartsWishBingoMenu");
  // Both sheets come from the same file and differ in member name and place. The next one is
  // embedded at half size, as a preview beside the current one.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 30, 70))
      .child(subFile("ccbPartsCurrentWishBingo_", "CCBPartsWishBingo.ccb", 5, 140))
      .child(subFile("ccbPartsNextWishBingo_", "CCBPartsWishBingo.ccb", 165, 140).scale(0.5f, 0.5f))
      .child(current)
      .child(next)
      .child(wishButton("ccbButtonHelp_", "helpClicked:", 296, 440));
  return withTimelines(root, { "Default Timeline" });
}

// The two upper buttons have selectors of their own. The four lower ones share
// "pressedMenuButton:", and their tags are the destinations, so these constants must stay
// different from one another and agree with what the handler expects.
LayoutBuilder containerMenu() {
  LayoutNode root("CCBPartsWishContainerMenu");
  root.contentSize(P::kContainerWidth, 200)
      .child(wishButton("ccbCtlBtnLeftTop_", "pressedWishBtn:", 60, 160))
      .child(wishButton("ccbCtlBtnRightTop_", "pressedBbs:", 200, 160))
      .child(wishButton("ccbCtlBtn1_", "pressedMenuButton:", 40, 60, P::kMenuSceneMyPage))
      .child(wishButton("ccbCtlBtn2_", "pressedMenuButton:", 100, 60, P::kMenuSceneWishTop))
      .child(wishButton("ccbCtlBtn3_", "pressedMenuButton:", 160, 60, P::kMenuSceneEventStory))
      .child(wishButton("ccbCtlBtn4_", "pressedMenuButton:", 220, 60, P::kMenuHelp))
      .child(sprite("ccbSpriteNoticeIcon_", 220, 180));
  return LayoutBuilder().root(root);
}

// The popup content for the ranking points: a single label in the middle of a container 60 points
// high.
LayoutBuilder containerBingo() {
  LayoutNode root("CCBPartsWishContainerBingo");
  root.contentSize(P::kContainerWidth, 60).child(label("ccbLabelRankingPoint_", P::kContainerWidth / 2, 30, 16));
  return LayoutBuilder().root(root);
}

// Holds two alternative views: the one for a single material is laid out and visible, the one for
// several is empty and hidden. Code that receives several materials has to hide the first, show
// the second and fill it.
LayoutBuilder containerMaterialGet() {
  LayoutNode single = documentMember("CCNode", "ccbNodeSingle_");
  // The counts before and after stand side by side at y 20, so the change can be read from left to
  // right.
  single.contentSize(P::kContainerWidth, 90)
      .child(sprite("ccbSpriteThumb_", 40, 45))
      .child(label("ccbLabelMaterialName_", 150, 70))
      .child(label("ccbLabelMaterialCountGet_", 150, 45))
      .child(label("ccbLabelMaterialCountBefore_", 120, 20))
      .child(label("ccbLabelMaterialCountAfter_", 200, 20))
      .child(label("ccbLabelFreeGet_", 150, 5));
  LayoutNode root("CCBPartsWishContainerMaterialGet");
  root.contentSize(P::kContainerWidth, 120).child(single).child(documentMember("CCNode", "ccbNodeMulti_").visible(false));
  return LayoutBuilder().root(root);
}

// The rival panel: the two teams, the banner's node and the footer with its attack buttons tagged
// 1 to 3, the escape and deck buttons and the battle-point gauge.
LayoutBuilder pvpPanel() {
  // The footer is 120 points high from the bottom and the two teams start at y 160, so 40 points
  // stay free between them. The animation node is added last, so a banner put into it is drawn
  // over both.
  LayoutNode root("CCBPartsWishPvp");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsPvpPrepare_", "CCBPartsPvpPrepare.ccb", 0, 160))
      .child(subFile("ccbPartsWishPvpFooter_", "CCBPartsWishPvpFooter.ccb", 0, 0))
      .child(documentMember("CCNode", "ccbNodePvpAnim_").position(0, 300));
  return LayoutBuilder().root(root);
}

LayoutBuilder pvpFooter() {
  LayoutNode root("CCBPartsWishPvpFooter");
  // The three attack buttons share "pressedAttack:", and the tags 1, 2 and 3 carry the kind of
  // attack. Escape and deck have their own selectors and keep tag 0.
  root.contentSize(kDesignWidth, 120)
      .child(wishButton("ccbCtlBtnBattle_", "pressedAttack:", 50, 40, 1))
      .child(wishButton("ccbCtlBtnBattleFull_", "pressedAttack:", 120, 40, 2))
      .child(wishButton("ccbCtlBtnBattleFullTriple_", "pressedAttack:", 190, 40, 3))
      .child(wishButton("ccbCtlBtnEscape_", "pressedEscape:", 270, 40))
      .child(wishButton("ccbCtlBtnDeck_", "pressedDeck:", 270, 95))
      .child(subFile("ccbPartsGaugePvp_", "CCBPartsGaugePvp.ccb", 20, 90));
  return withTimelines(root, { "Default Timeline", "in", "out" });
}

// The rival's banner, with its reward-list button tagged 9999.
LayoutBuilder rivalBanner() {
  // The button has neither a member name nor a selector, so the tag 9999 is the one way to find
  // it. The code that shows the banner has to look it up and attach the action itself.
  LayoutNode rewards("CCControlButton");
  rewards.tag(9999).position(kDesignWidth / 2, 40).propSize("preferedSize", P::kButtonSize, P::kButtonSize,
                                                             kCCBSizeTypeAbsolute);
  return withTimelines(LayoutNode("CCBPartsBasicAnim").contentSize(kDesignWidth, 120).child(rewards), { "show" }, 1.0f);
}

// The potion choice of the triple full attack: two potion buttons and the fifteen pips.
LayoutBuilder potionChoice() {
  // The same potion part is embedded twice under different names. The parts are 120 wide at x 0
  // and 130, which leaves 10 points between them; the gauge below runs from x 10 to 250 and so
  // ends level with the right one.
  LayoutNode root("CCBPartsWishContainerPvpSelectItem");
  root.contentSize(P::kContainerWidth, 240)
      .child(subFile("ccbPartsWishPvpSelectItemLeft_", "CCBPartsWishPvpSelectItem.ccb", 0, 60))
      .child(subFile("ccbPartsWishPvpSelectItemRight_", "CCBPartsWishPvpSelectItem.ccb", 130, 60))
      .child(subFile("ccbPartsGaugeWishPvp_", "CCBPartsGaugeWishPvp.ccb", 10, 10));
  return LayoutBuilder().root(root);
}

// One potion to choose. The selection frame lies on the same middle as the background, is drawn
// over it and starts hidden, so a potion appears unselected until code shows it.
LayoutBuilder potionButton() {
  LayoutNode root("CCBPartsWishPvpSelectItem");
  root.contentSize(120, 170)
      .child(sprite("ccbSpriteBg_", 60, 85))
      .child(label("ccbLabelItemInfo_", 60, 150))
      .child(documentMember("CCNode", "ccbNodeIcon_").position(60, 100))
      .child(label("ccbLabelCount_", 60, 60))
      .child(wishButton("ccbBtnItem_", "itemBtnClicked:", 60, 25))
      .child(sprite("ccbSpriteItemSelect_", 60, 85).visible(false))
      .child(label("ccbLabelItemUseCount_", 100, 130));
  return LayoutBuilder().root(root);
}

LayoutBuilder potionGauge() {
  LayoutNode root("CCBPartsGaugeWishPvp");
  root.contentSize(240, 20);
  for (int pip = 1; pip <= 15; ++pip) {
    // The pips are 15 points apart: pip 1 is at x 8 and pip 15 at x 218, inside the 240-point
    // gauge. The names count from 1, so a pip's number equals the points reached when it is lit.
    root.child(sprite("ccbSpriteBp" + std::to_string(pip) + "_", 8 + 15 * static_cast<float>(pip - 1), 10));
  }
  return LayoutBuilder().root(root);
}

// The rival battle result: the PvP result over its background, the result button, and the
// material view above them.
LayoutBuilder pvpResult() {
  // The order puts the background node lowest, then the battle result, then the material view
  // across the whole screen. The result button comes last and is drawn above that view.
  LayoutNode root("CCBPartsWishPvpResult");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCNode", "ccbNodeBG_"))
      .child(subFile("ccbPartsPvpResult_", "CCBPartsPvpResult.ccb", 0, 140))
      .child(subFile("ccbPartsWishPvpResultGetMaterial_", "CCBPartsWishPvpResultGetMaterial.ccb", 0, 0))
      .child(wishButton("ccbCtlBtnResult_", "pressedResult:", kDesignWidth / 2, 60));
  return LayoutBuilder().root(root);
}

// The material view: six banner slots, the drop grid's scroll view, the win and loss words, the
// skip over the whole screen, the buttons row; "bonus" ends banner n at n x 0.5 s.
LayoutBuilder pvpResultGetMaterial() {
  // Builds the view in which the gained materials appear step by step. The buttons row is one
  // node, so it can be kept back until the steps are over and then shown at once.
  LayoutNode buttons = documentMember("CCNode", "ccbNodeButtons_");
  buttons.child(wishButton("ccbCtlBtnChallenge_", "pressedChallenge:", 50, 40))
      .child(wishButton("ccbCtlBtnBattleDetail_", "pressedBattleDetail:", 130, 40))
      .child(wishButton("ccbCtlBtnNext_", "pressedNext:", 210, 40))
      .child(wishButton("ccbCtlBtnHelpBonus_", "pressedHelpBonus:", 280, 40));
  // Placed on the middle of the screen with the screen's full size, so that a tap anywhere can
  // skip. It becomes the root's first child and is drawn below everything added later.
  LayoutNode skip("CCControlButton");
  skip.member("ccbCtlBtnSkip_", kCCBTargetTypeDocumentRoot)
      .position(kDesignWidth / 2, kDesignHeight / 2)
      .propSize("preferedSize", kDesignWidth, kDesignHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedScreen:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsWishPvpResultGetMaterial");
  root.contentSize(kDesignWidth, kDesignHeight).customFloat("ccbPropItemInDuration_", 0.1f);
  root.child(skip);
  // The banner slots go down in steps of 30, from y 390 for slot 1 to y 240 for slot 6. Their
  // names have no closing underscore, unlike most members here, and must be looked up that way.
  for (int slot = 1; slot <= 6; ++slot) {
    root.child(documentMember("CCNode", "ccbBonusAnime" + std::to_string(slot))
                   .position(kDesignWidth / 2, 420 - 30 * static_cast<float>(slot)));
  }
  // The scroll view starts at y 110 and is 280 high, so it ends at y 390, exactly at the upper
  // line; the lower line at y 100 leaves 10 points below it. The win and loss sprites share one
  // place, and one of them has to be hidden for the outcome.
  root.child(documentMember("CCNode", "ccbNodeResult_").position(0, 430))
      .child(sprite("ccbSpriteWin_", kDesignWidth / 2, 440))
      .child(sprite("ccbSpriteLose_", kDesignWidth / 2, 440))
      .child(documentMember("CCNode", "ccbNodeGetMaterial_").position(0, 400))
      .child(documentMember("CCNode", "ccbNodeLineTop_").position(0, 390))
      .child(documentMember("CCBPartsScrollTemplateView", "ccbScrollView_")
                 .position(20, 110)
                 .contentSize(280, 280)
                 .propIntegerLabeled("direction", 1))
      .child(documentMember("CCNode", "ccbNodeLineBottom_").position(0, 100))
      .child(buttons)
      .child(documentMember("CCNode", "ccbNodeCardBelovedUp_").position(0, 120));
  LayoutBuilder builder;
  for (const char* name : { "in", "loop", "bonus", "in_effects", "out", "bonus_out", "none" }) {
    // The name is turned into a string before the comparison, because comparing two character
    // pointers would compare addresses and not the text. "bonus" gets 3.0 s so that its timed
    // callbacks fit; the others get 0.3 s.
    builder.sequence(name, std::string(name) == "bonus" ? 3.0f : 0.3f);
  }
  // The index of "bonus" in the list above, counted from 0. A name inserted before it moves it,
  // and the callbacks would then be attached to another timeline.
  constexpr int kBonusTimeline = 2;
  for (int n = 1; n <= 5; ++n) {
    // Calls "bonus1End:" at 0.5 s up to "bonus5End:" at 2.5 s, which all lie within the timeline's
    // 3.0 s. The sixth slot has no callback of its own.
    builder.callback(kBonusTimeline, 0.5f * static_cast<float>(n), "bonus" + std::to_string(n) + "End:");
  }
  return builder.root(root);
}

// One item of the drop grid, with its picture centred in a 40-point square.
LayoutBuilder pvpResultItem() {
  LayoutNode root("CCBPartsWishPvpResultItem");
  root.contentSize(40, 40).child(sprite("ccbSpriteThumb_", 20, 20));
  return LayoutBuilder().root(root);
}

// The battle details popup's content and the battle log in its wish form.
LayoutBuilder containerPvpResult() {
  // An empty root that does no more than set the size of the popup's content; what is shown in it
  // is added by code.
  return LayoutBuilder().root(LayoutNode("CCBPartsWishContainerPvpResult").contentSize(290, 300));
}

// The battle log's closing summary: wins and losses in the upper row, the medals before and after
// in the lower one, with matching columns at x 80 and 200.
LayoutBuilder pvpResultText() {
  LayoutNode root("CCBPartsWishPvpResultText");
  root.contentSize(290, 150)
      .child(documentMember("CCNode", "ccbNodeTotalResult_"))
      .child(label("ccbTotalWinCount_", 80, 110))
      .child(label("ccbTotalLoseCount_", 200, 110))
      .child(label("ccbMedalLabelBefore_", 80, 70))
      .child(label("ccbMedalLabelAfter_", 200, 70))
      .child(wishButton("ccbBtnGoToUserData_", "goUserDataClicked:", 145, 25));
  return LayoutBuilder().root(root);
}

// The round history: the scene's scroll view takes the page, whose blocks stack from the bottom:
// the earlier rounds, the two buttons, the current round.
LayoutBuilder roundHistoryScene() {
  // The scroll view names no "container" file, unlike the story scene's, so the round history page
  // has to be loaded and put into it by code.
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  scroll.position(0, P::kScrollY).contentSize(kDesignWidth, P::kScrollHeight).propIntegerLabeled("direction", 1);
  LayoutNode root("CCBSceneWishRoundHistory");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(40, 50, 90)).child(scroll).child(innerHeader());
  return LayoutBuilder().root(root);
}

// One round of the history. The file is used for the current round, which roundHistoryPage()
// embeds by name, and is listed on its own for creating further rows, so a change to it shows in
// both.
LayoutBuilder roundHistoryCell() {
  LayoutNode root("CCBPartsWishRoundHistoryCell");
  root.contentSize(kDesignWidth, P::kRoundCellHeight)
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 10, 15))
      .child(label("ccbLabelRound_", 150, 80))
      .child(label("ccbLabelRank_", 150, 50))
      .child(label("ccbLabelPoint_", 250, 50));
  return LayoutBuilder().root(root);
}

// One member of a round's group. It has a height of its own, so lists of members and lists of
// rounds must not share a row height.
LayoutBuilder roundMemberCell() {
  LayoutNode root("CCBPartsWishRoundMemberCell");
  root.contentSize(kDesignWidth, P::kRoundMemberCellHeight)
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 10, 5))
      .child(label("ccbLabelName_", 150, 55))
      .child(label("ccbLabelNowPoint_", 150, 25))
      .child(label("ccbLabelAllPoint_", 250, 25));
  return LayoutBuilder().root(root);
}

// Builds the three blocks of the page without giving them positions: in the file they all lie on
// the page's origin. Their content heights are what code has to go by when it stacks them, and the
// root's own height is that of a single cell, not of the finished stack.
LayoutBuilder roundHistoryPage() {
  LayoutNode now = documentMember("CCNode", "ccbNodeNowRound_");
  // The 30 points above the cell's height leave room over the embedded cell.
  now.contentSize(kDesignWidth, P::kRoundCellHeight + 30)
      .child(subFile("ccbPartsNowCell_", "CCBPartsWishRoundHistoryCell.ccb", 0, 0));
  LayoutNode buttons = documentMember("CCNode", "ccbNodeButton_");
  // The two buttons share "pressedButton:" and are told apart by the tags 1 and 2.
  buttons.contentSize(kDesignWidth, P::kRoundButtonsHeight)
      .child(wishButton("ccbButtonMember_", "pressedButton:", 80, P::kRoundButtonsHeight / 2, 1))
      .child(wishButton("ccbButtonBbs_", "pressedButton:", 240, P::kRoundButtonsHeight / 2, 2));
  LayoutNode old = documentMember("CCNode", "ccbNodeOldRound_");
  // The belt and title are centred 15 points above this block's content height, so whatever is
  // stacked over it needs to leave space for them.
  old.contentSize(kDesignWidth, P::kRoundCellHeight)
      .child(sprite("ccbSpriteOldBelt_", 160, P::kRoundCellHeight + 15))
      .child(label("ccbLabelOldTitle_", 160, P::kRoundCellHeight + 15));
  LayoutNode root("CCBPartsWishRoundHistory");
  root.contentSize(kDesignWidth, P::kRoundCellHeight).child(now).child(buttons).child(old);
  return LayoutBuilder().root(root);
}

// The circle's activity log: a list over the part with a transparent listener button on top.
LayoutBuilder guildMemberLog() {
  LayoutNode listener = documentMember("CCControlButton", "ccbCtlBtnTapListener_");
  // A control button is normally centred on its position. With the anchor at the lower left and no
  // position given, it covers the part exactly, from the origin to its full width and height.
  listener.anchorPoint(0, 0)
      .propSize("preferedSize", kDesignWidth, P::kGuildListHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "tapEnded:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsWishGuildMember");
  // The threshold and offset are custom properties of the root, so the loading of further entries
  // can be tuned in the layout. The listener is added after the root node and therefore lies over
  // the list.
  root.contentSize(kDesignWidth, P::kGuildListHeight)
      .customFloat("ccbPropMoreLoadThresholdY_", P::kGuildMoreLoadThresholdY)
      .customInt("ccbPropOffsetValue_", 10)
      .child(documentMember("CCNode", "ccbNodeRoot_"))
      .child(listener);
  return LayoutBuilder().root(root);
}

// One entry of the activity log: who, what and when, beside the thumbnail. Its height of 76 is
// written out here, so a list that works with a fixed row height must use the same number.
LayoutBuilder guildMemberCell() {
  LayoutNode root("CCBPartsWishGuildMemberCell");
  root.contentSize(kDesignWidth, 76)
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 10, 5))
      .child(label("ccbLabelUserName_", 120, 55))
      .child(label("ccbLabelAction_", 180, 30))
      .child(label("ccbLabelTime_", 290, 55, 10));
  return LayoutBuilder().root(root);
}

// The circle menu: tab sprites and buttons in its header, the board and the log nodes below.
LayoutNode tabButton(const std::string& member, const char* selector, float x) {
  // Differs from wishButton() in its class, its fixed height of y 20 and the lack of a tag. The
  // tabs have a selector each, so none is needed.
  LayoutNode made("CCBPartsButtonSoundTap");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, 20)
      .propSize("preferedSize", P::kButtonSize, P::kButtonSize, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

LayoutBuilder guildMenu() {
  // The close button has no member name; its selector is its sole link to the code. As a child of
  // the header it is placed relative to the header and not to the screen.
  LayoutNode closeButton("CCControlButton");
  closeButton.position(P::kGuildCloseX, P::kGuildCloseY)
      .propSize("preferedSize", P::kButtonSize, P::kButtonSize, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedCloseButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode header = documentMember("CCNode", "ccbNodeHeader_");
  // The tab sprites come before the buttons at the same x, so they lie under them. They are
  // separate members because the selected look is changed on the sprite while the button stays the
  // same.
  header.position(0, P::kGuildHeaderY)
      .child(sprite("ccbSpriteTabLeft_", 80, 20))
      .child(sprite("ccbSpriteTabRight_", 240, 20))
      .child(tabButton("ccbBtnBbs_", "pressedBbs:", 80))
      .child(tabButton("ccbBtnMember_", "pressedMember:", 240))
      .child(closeButton);
  LayoutNode root("CCBPartsWishGuildMenu");
  // The board and the log fill the same area, so one of them is to be shown at a time. The header
  // is the last child and stays visible above either.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCNode", "ccbNodeBbs_"))
      .child(documentMember("CCNode", "ccbNodeMember_").position(0, 40))
      .child(header);
  return LayoutBuilder().root(root);
}

// Reuses the community's topic list and message bar for the circle's board. Both start at the
// origin; the bar is added second, so it is drawn over the lower end of the list.
LayoutBuilder guildBbs() {
  LayoutNode root("CCBPartsWishGuildBbs");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbTableViewContainer_", "CCBPartsListCommunityTopicBBS.ccb", 0, 0))
      .child(subFile("ccbPartsMessageBar_", "CCBPartsCommunityMessageBar.ccb", 0, 0));
  return LayoutBuilder().root(root);
}

}  // namespace

// Collects the wish event's layouts by file name in two steps: a fixed table, then renamed copies
// taken from the PvP result layouts. Parts are embedded by their ".ccb" name but listed as
// ".ccbi", so renaming one means changing both.
std::vector<std::pair<std::string, LayoutBuilder>> wishLayouts() {
  // Several rows have a root class that differs from the file name, such as the fever belt, the
  // bingo line and the rival banner with the general animation class. The two result backgrounds
  // are empty nodes of screen size, so they can be loaded without drawing anything.
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBSceneWishTop.ccbi", topScene() },
    { "CCBSceneWishEventStory.ccbi", storyScene() },
    { "CCBPartsWishEventStory.ccbi", storyPage() },
    { "CCBPartsWishHeaderBingoMass.ccbi", headerBingoMass() },
    { "CCBPartsWishBingoLine.ccbi", bingoLine() },
    { "CCBPartsWishHeaderBingo.ccbi", headerBingo() },
    { "CCBPartsWishHeaderSheetProgress.ccbi", sheetProgress() },
    { "CCBPartsWishHeaderRouletteGauge.ccbi", rouletteGauge() },
    { "CCBPartsWishHeaderMessageArea.ccbi", messageArea() },
    { "CCBPartsWishFeverTime.ccbi", feverTime() },
    { "CCBPartsWishFeverBelt.ccbi", withTimelines(LayoutNode("CCBPartsBasicAnim"), { "loop" }) },
    { "CCBPartsWishHeader.ccbi", header() },
    { "CCBPartsWishBingoMass.ccbi", bingoMass() },
    { "CCBPartsWishBingo.ccbi", bingoSheet() },
    { "CCBPartsWishBingoMenu.ccbi", bingoMenu() },
    { "CCBPartsWishContainerMenu.ccbi", containerMenu() },
    { "CCBPartsWishContainerBingo.ccbi", containerBingo() },
    { "CCBPartsWishContainerMaterialGet.ccbi", containerMaterialGet() },
    { "CCBPartsWishPvp.ccbi", pvpPanel() },
    { "CCBPartsWishPvpFooter.ccbi", pvpFooter() },
    { "CCBPartsWishMojiRival.ccbi", rivalBanner() },
    { "CCBPartsWishContainerPvpSelectItem.ccbi", potionChoice() },
    { "CCBPartsWishPvpSelectItem.ccbi", potionButton() },
    { "CCBPartsGaugeWishPvp.ccbi", potionGauge() },
    { "CCBPartsWishPvpResult.ccbi", pvpResult() },
    { "CCBPartsWishPvpResultGetMaterial.ccbi", pvpResultGetMaterial() },
    { "CCBPartsWishPvpResultItem.ccbi", pvpResultItem() },
    { "CCBPartsWishPvpWinBG.ccbi", LayoutBuilder().root(LayoutNode("CCNode").contentSize(kDesignWidth, kDesignHeight)) },
    { "CCBPartsWishPvpLoseBG.ccbi", LayoutBuilder().root(LayoutNode("CCNode").contentSize(kDesignWidth, kDesignHeight)) },
    { "CCBPartsWishContainerPvpResult.ccbi", containerPvpResult() },
    { "CCBPartsWishPvpResultText.ccbi", pvpResultText() },
    { "CCBSceneWishRoundHistory.ccbi", roundHistoryScene() },
    { "CCBPartsWishRoundHistory.ccbi", roundHistoryPage() },
    { "CCBPartsWishRoundHistoryCell.ccbi", roundHistoryCell() },
    { "CCBPartsWishRoundMemberCell.ccbi", roundMemberCell() },
    { "CCBPartsWishGuildMember.ccbi", guildMemberLog() },
    { "CCBPartsWishGuildMemberCell.ccbi", guildMemberCell() },
    { "CCBPartsWishGuildMenu.ccbi", guildMenu() },
    { "CCBPartsWishGuildBbs.ccbi", guildBbs() },
  };
  // The battle details show the PvP battle log and its tabs in files of their own, of the same shape.
  for (auto& [name, layout] : pvpResultLayouts()) {
    // The inner loop tests each PvP layout against the three wanted endings. A layout that matches
    // none is passed over, and if a wanted one is absent from the PvP set, no wish entry is made
    // for it and no error is raised.
    for (const char* log : { "PvpResultListContainer.ccbi", "PvpResultListContainerSkill.ccbi",
                             "PvpResultListContainerTurn.ccbi" }) {
      // The whole name is compared, extension included, so the plain list container does not also
      // match its "Skill" and "Turn" variants. For example, "CCBPartsPvpResultListContainer.ccbi"
      // is added again as "CCBPartsWishPvpResultListContainer.ccbi". Adding to the local table is
      // fine during the loop, because the loop runs over a different collection.
      if (name == std::string("CCBParts") + log) layouts.emplace_back(std::string("CCBPartsWish") + log, layout);
    }
  }
  return layouts;
}

}  // namespace devlayouts
