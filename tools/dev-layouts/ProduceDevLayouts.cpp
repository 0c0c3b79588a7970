// @file The development layouts of the produce event's top page and story list.
#include "tools/dev-layouts/ProduceDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using P = ProducePoints;
using S = ProduceStoryPoints;

namespace {

// With the default size of zero the node is a bare attachment point, to which other nodes are
// added at run time. A size is passed only where the area itself counts, as for the scroll view or
// the header strips of a cell.
LayoutNode holder(const std::string& member, float x, float y, float width = 0, float height = 0) {
  LayoutNode node = documentMember("CCNode", member);
  node.position(x, y).contentSize(width, height);
  return node;
}

// No picture is set here, unlike in the home screen's helper of the same name; only the member and
// the place are fixed. The anchor is left alone too, so callers that need a left edge, such as the
// footer's gauges, set it on the returned node.
LayoutNode sprite(const std::string& member, float x, float y) {
  LayoutNode node = documentMember("CCSprite", member);
  node.position(x, y);
  return node;
}

// This builds the same touch wiring as an ordinary control button but with the class
// CCBPartsButtonSoundTap, for members that expect that type. The selector goes to the document
// root on release inside, and the tag tells buttons with a shared selector apart.
LayoutNode soundButton(const std::string& member, const char* selector, int tag, float x, float y, float width,
                       float height) {
  LayoutNode node = documentMember("CCBPartsButtonSoundTap", member);
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder topScene() {
  // The member is bound by hand to the document root. The area runs from y 60 to 380, which leaves
  // 20 points below the inner header at 400.
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneProduceEventTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(90, 50, 70))
      .child(area)
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The layout's scroll view is hidden; the scene hangs its own from 40 points below its top.
LayoutBuilder storyScene() {
  // The scroll view reaches from -40 to 376, so its lower edge lies below the screen and its top
  // stays under the inner header at 400.
  LayoutNode root("CCBSceneEventStory");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 40, 80))
      .child(holder("ccbScrollView_", 0, S::kLayoutViewY, kDesignWidth, S::kLayoutViewHeight))
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The fixed head: banner, tabs and message above the student list's start; the ranking box and
// the opening and ending buttons below it, over the main-story list's start.
LayoutBuilder storyPart() {
  // The student list and the main-story list each get a holder of their own at the origin. Hiding
  // one holder removes its whole side, and the children's coordinates still count from the bottom
  // of the head.
  LayoutNode memory = holder("ccbMemoryNode_", 0, 0);
  memory.child(holder("ccbEventStoryMemoryCellNode_", 0, S::kMemoryListY));
  // The opening button has no member and is known by its tag 10 alone, while the ending button has
  // one besides its tag 20. The ending sprite is added after the button at the same centre, so it
  // is drawn over it.
  LayoutNode ranking = holder("ccbRankingNode_", 0, 0);
  ranking.child(subFile("ccbPartsRankingPtNode_", "CCBPartsEventStoryRanking.ccb", 0, S::kRankingY))
      .child(storyButton(nullptr, 10, S::kOpeningX, S::kStoryButtonsY))
      .child(soundButton("ccbEndingButton_", "pressedButton:", 20, S::kEndingX, S::kStoryButtonsY, 140, 40))
      .child(sprite("ccbEndingSprite_", S::kEndingX, S::kStoryButtonsY))
      .child(holder("ccbEventStoryCellNode_", 0, 0));
  // From the top down the head holds the banner at 270, the tabs at 215, the message at 195 and
  // the start of the student list at 180, which is 0.6 of the height of 300. If the height
  // changes, the list's start has to follow to keep that share.
  LayoutNode root("CCBPartsEventStory");
  root.contentSize(kDesignWidth, S::kHeadHeight)
      .child(sprite("ccbEventBanner", 160, S::kBannerY))
      .child(subFile("ccbPartsTwoTabs", "CCBPartsTwoTabs.ccb", 0, S::kTabsY))
      .child(label("ccbEventMessageLabel_", 160, S::kMessageY, 10))
      .child(memory)
      .child(ranking);
  return LayoutBuilder().root(root);
}

// At 60 points high and placed at y 120 by storyPart(), the box ends at 180, just below the
// message line at 195.
LayoutBuilder rankingPart() {
  LayoutNode root("CCBPartsEventStoryRanking");
  root.contentSize(kDesignWidth, 60)
      .child(label("ccbRankingPointLabel_", 160, 40))
      .child(label("ccbNextNobelMessage_", 160, 15, 10));
  return LayoutBuilder().root(root);
}

LayoutBuilder storyCell() {
  // The ranking reward and the memory reward use the same spot, 240 and 45, and would cover each
  // other if both were shown. Each pair of plate and text therefore has its own holder, so one
  // switch hides both nodes of a pair.
  LayoutNode ranking = holder("ccbRankingRewardNode_", 0, 0);
  ranking.child(sprite("ccbRewardBackGround_", 240, 45)).child(label("ccbRewardText_", 240, 45, 9));
  LayoutNode memory = holder("ccbMemoryRewardNode_", 0, 0);
  memory.child(sprite("ccbMemoryRewardBackGround_", 240, 45)).child(label("ccbMemoryRewardText_", 240, 45, 9));
  // The strips at the top and bottom are 4 points high, from 56 to 60 and from 0 to 4, and the
  // header and footer sprites sit on their middle lines at 58 and 2. The read button covers 5 to
  // 35 in height and so stays below the reward text at 45.
  LayoutNode root("CCBPartsEventStoryCell");
  root.contentSize(kDesignWidth, S::kCellHeight)
      .child(sprite("ccbSpriteHeader_", 160, S::kCellHeight - 2))
      .child(holder("ccbHeaderDummy_", 0, S::kCellHeight - 4, kDesignWidth, 4))
      .child(sprite("ccbInnerBackGround_", 160, 30))
      .child(sprite("ccbNovelIcon_", 30, 30))
      .child(sprite("ccbNewIcon_", 60, 50))
      .child(label("ccbNovelTitle_", 130, 25))
      .child(ranking)
      .child(memory)
      .child(soundButton("ccbReadButton_", "pressed:", 0, S::kReadX, 20, 80, 30))
      .child(sprite("ccbSpriteFooter_", 160, 2))
      .child(holder("ccbFooterDummy_", 0, 0, kDesignWidth, 4));
  return LayoutBuilder().root(root);
}

// The node for the cells sits at the bottom edge of the heading, so cells added to it count their
// position from there. It has the same member name as the one in storyPart(), but each belongs to
// a different document root.
LayoutBuilder charaCell() {
  LayoutNode root("CCBPartsEventStoryCharaCell");
  root.contentSize(kDesignWidth, S::kCharaHeadHeight)
      .child(sprite("ccbCharaImage_", 40, 60))
      .child(label("ccbMemoryHeaderTitle_", 160, 80))
      .child(label("ccbMemoryLevel_", 260, 40))
      .child(holder("ccbEventStoryCellNode_", 0, 0));
  return LayoutBuilder().root(root);
}


// ---- the play screen (13001) ----

using Q = ProducePlayPoints;

// The result has a timeline of the wanted name and length but no keyframes, so playing it takes
// time and moves nothing. Callers may chain further sequence() calls, which come after this first
// one.
LayoutBuilder effect(const char* timeline, float seconds) {
  LayoutBuilder layout;
  layout.sequence(timeline, seconds).root(LayoutNode("CCBPartsBasicAnim").child(LayoutNode("CCNode")));
  return layout;
}

// Every named holder of the screen, the parts it places in its layout, the full-screen button and
// the auto button; the scene's ten timelines.
LayoutBuilder playScene() {
  // This button listens for the press as well as for the release, while the others in these
  // layouts react to the release only. Its handler is therefore called twice for one tap and has
  // to look at the event. Around y 240 with a height of 300 it covers 90 to 390.
  LayoutNode screen = documentMember("CCControlButton", "ccbControllButtonScreen");
  screen.position(kDesignWidth / 2, Q::kScreenY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", kDesignWidth, Q::kScreenHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedScreen:", kCCBTargetTypeDocumentRoot,
                          CCControlEventTouchDown | CCControlEventTouchUpInside);
  // The outer node stays at the origin and the inner one holds the student's place at 160, 120. A
  // movement applied to the outer node can thus start from zero and return to zero without the
  // place being lost.
  LayoutNode charaAnime = holder("ccbNodeCharaAnime", 0, 0);
  LayoutNode chara = holder("ccbNodeChara", 160, Q::kCharaY);
  chara.child(subFile("ccbPartsCommonChara", "CCBPartsCommonChara.ccb", 0, 0));
  charaAnime.child(chara);
  // Children of equal z order are drawn in the order they are added, so this chain is also the
  // stacking: backdrop, background part, high-tension node, student, guide character and then the
  // screen button.
  LayoutNode root("CCBSceneProduceEvent");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(120, 70, 110))
      .child(subFile("ccbPartsProduceBG", "CCBPartsProduceBG.ccb", 0, 0))
      .child(holder("ccbNodeHighTension", 160, 240))
      .child(charaAnime)
      .child(holder("ccbNodeNaviChara", 160, Q::kCharaY))
      .child(screen);
  // All ten holders share the screen's middle, so only their order separates them. The blind comes
  // ninth and covers the eight before it, while the medal holder and everything added after this
  // loop is drawn above it.
  for (const char* name : { "ccbNodeHighTensionInHeart", "ccbNodeSuccess", "ccbNodeAddHeart", "ccbNodeEffect",
                            "ccbNodeRankingTitle", "ccbNodeInChanceEffect", "ccbNodeItemWipe",
                            "ccbNodeChangeImageEffect", "ccbNodeBlind", "ccbNodeGetMedal_" }) {
    root.child(holder(name, 160, 240));
  }
  // The footer and the item panel each have an animation holder beside the plain one. These are
  // siblings, unlike the nested pair of the student, so moving the animation holder does not move
  // the other.
  root.child(holder("ccbNodeRewardPanel", 160, 260))
      .child(holder("ccbNodeResultBox", 160, 240))
      .child(holder("ccbNodeQuestFooterAnime", 0, 0))
      .child(holder("ccbNodeQuestFooter", 0, 0))
      .child(holder("ccbNodeItemPanelAnime", 0, 0))
      .child(holder("ccbNodeItemPanel", 0, 0))
      .child(subFile("ccbPartsProduceSerifWindow", "CCBPartsProduceSerifWindow.ccb", 10, Q::kSerifY))
      .child(subFile("ccbPartsNovelMsgWindow", "CCBPartsNovelMsgWindow.ccb", 0, 0))
      .child(subFile("ccbPartsProduceTimelimit", "CCBPartsProduceTimelimit.ccb", 250, Q::kTimelimitY))
      .child(subFile("ccbPartsProduceEventGlobalHeader", "CCBPartsProduceEventGlobalHeader.ccb", 0, Q::kHeaderY))
      .child(control("ccbButtonAuto_", "pressedAutoButton:", Q::kAutoX, Q::kAutoY, 60, 30));
  // The sequences hold names and lengths but no keyframes, so the scene can wait for the end of
  // each one while the nodes stay where they are. The two chance timelines use the same constant
  // as the chance effects in playLayouts(), which keeps scene and effect equally long.
  LayoutBuilder layout;
  layout.sequence("Standard", 0.5f)
      .sequence("Standard-Communication", 0.5f)
      .sequence("ChanceNormal", Q::kChanceSeconds)
      .sequence("ChanceHitention", Q::kChanceSeconds)
      .sequence("HitensionStart", 1.0f)
      .sequence("OmoideRewardIn", 0.5f)
      .sequence("OmoideRewardOut", 0.5f)
      .sequence("returnQuest", 0.5f)
      .sequence("costumeChange", 1.5f)
      .sequence("ResultPanel", 0.5f)
      .root(root);
  return layout;
}

LayoutBuilder playHeader() {
  // The anchor on the left edge keeps the bar's start at x 60 when its width changes, so it grows
  // to the right only.
  LayoutNode bar = documentMember("CCBPartsGaugeBarSprite", "ccbSpriteGauge");
  bar.position(60, 30).anchorPoint(0, 0.5f);
  // The bar is 60 points high and the scene puts it at 420, so it ends at 480. The button around
  // 290 is 50 wide and covers 265 to 315.
  LayoutNode root("CCBPartsProduceEventGlobalHeader");
  root.contentSize(kDesignWidth, 60)
      .child(holder("ccbNodeAddAnime", 200, 40))
      .child(label("ccbLabelLv", 30, 30))
      .child(label("ccbLabelNextLv", 30, 12))
      .child(label("ccbLabelGaugeValue", 140, 12))
      .child(bar)
      .child(control("ccbControllButton", "pressedButton:", 290, 30, 50, 40));
  LayoutBuilder layout;
  layout.sequence("LvUp", 0.5f).root(root);
  return layout;
}

LayoutBuilder playFooter() {
  // Both gauges are anchored at their left edge and start at x 20, so they shrink and grow from
  // the same line. The sprite for the disabled state starts hidden and is the last child, which
  // draws it over the rest once it is shown.
  LayoutNode root("CCBPartsProduceEventQuestFooter");
  root.contentSize(kDesignWidth, Q::kFooterHeight)
      .child(sprite("ccbSpriteQuestGauge", 20, 50).anchorPoint(0, 0.5f))
      .child(sprite("ccbSpriteExpGauge", 20, 30).anchorPoint(0, 0.5f))
      .child(label("ccbLabelCoin", 200, 50))
      .child(label("ccbLabelCard", 280, 50))
      .child(label("ccbLabelDownQuest", 200, 30))
      .child(label("ccbLabelUpExp", 280, 30))
      .child(subFile("ccbPartsQuestBtnEffect", "CCBPartsQuestBtnEffect.ccb", 160, 10))
      .child(sprite("ccbSpriteTapDisabled", 160, 40).visible(false));
  LayoutBuilder layout;
  layout.sequence("Default Timeline", 0.5f).sequence("Tap", 0.3f).root(root);
  return layout;
}

LayoutBuilder playButtonEffect() {
  LayoutBuilder layout;
  // The loops add the looping states first and the push states after them, giving the order
  // NormalAdvance, NormalRecovery, PushAdvance, PushRecovery. A push lasts 0.3 seconds against 1
  // second for a normal state.
  for (const char* name : { "NormalAdvance", "NormalRecovery" }) layout.sequence(name, 1.0f);
  for (const char* name : { "PushAdvance", "PushRecovery" }) layout.sequence(name, 0.3f);
  layout.root(LayoutNode("CCNode"));
  return layout;
}

LayoutBuilder playSerifWindow() {
  // The message is a part of its own class, not a plain label, and has to be given its area here:
  // 280 by 40 points inside the window of 300 by 80.
  LayoutNode message = documentMember("CCBPartsMessageText", "ccbPartsMessageText");
  message.position(10, 40).contentSize(280, 40);
  LayoutNode root("CCBPartsProduceSerifWindow");
  root.contentSize(300, 80).child(label("ccbLabelName", 40, 70)).child(message);
  LayoutBuilder layout;
  layout.sequence("SerifIn", 0.2f).sequence("Null", 0.1f).root(root);
  return layout;
}

// The root has no size and the label sits at its origin, so the place given by playScene() is the
// label's own place.
LayoutBuilder playTimelimit() {
  LayoutNode root("CCBPartsProduceTimelimit");
  root.child(label("ccbLabelTime", 0, 0));
  LayoutBuilder layout;
  layout.sequence("loop", 1.0f).sequence("TimeOut", 1.0f).root(root);
  return layout;
}

// One sprite serves both states. The layout sets no picture for it, and the timelines "normal" and
// "hitension" have only a name and a length.
LayoutBuilder playBackground() {
  LayoutNode root("CCBPartsProduceBG");
  root.contentSize(kDesignWidth, kDesignHeight).child(sprite("ccbSpriteBG", 160, 240));
  LayoutBuilder layout;
  layout.sequence("normal", 1.0f).sequence("hitension", 1.0f).root(root);
  return layout;
}

LayoutBuilder panelButton() {
  LayoutNode root("CCBPartsProducePanelBtn");
  root.contentSize(150, 60)
      .child(label("ccbLabelCount", 75, 10))
      .child(sprite("ccbBadge", 130, 50).visible(false))
      .child(sprite("ccbSpriteButtonLight", 75, 30));
  // The three buttons lie exactly on top of each other, so the code that owns them must choose
  // which one can be seen. The type is in both the member name and the tag: type 2 is
  // ccbControllButton2 with tag 2, and all three call the same selector.
  for (int type = 0; type < 3; ++type) {
    root.child(button("CCControlButton", "ccbControllButton" + std::to_string(type), "pressedButton:", type, 75, 30, 140,
                      50));
  }
  LayoutBuilder layout;
  layout.sequence("UseItem", 0.3f).sequence("yell", 0.3f).sequence("GetItem", 0.3f).root(root);
  return layout;
}

LayoutBuilder itemPanel() {
  // The panel buttons are 150 wide and start at 10 and 160, so they meet at 160 and end at 310.
  // The same part is used twice, and the two member names are what separates left from right.
  LayoutNode root("CCBPartsProduceItemPanel");
  root.contentSize(kDesignWidth, Q::kPanelHeight)
      .child(label("ccbLabelRate", 160, 100))
      .child(button("CCControlButton", "ccbControllButtonHelp", "pressedHelp:", 0, 290, 100, 40, 30))
      .child(subFile("ccbPanelBtnL", "CCBPartsProducePanelBtn.ccb", Q::kPanelLeftX, Q::kPanelButtonY))
      .child(subFile("ccbPanelBtnR", "CCBPartsProducePanelBtn.ccb", Q::kPanelRightX, Q::kPanelButtonY));
  LayoutBuilder layout;
  layout.sequence("OpenPanelNormal", 0.3f).sequence("OpenPanelHitention", 0.3f).root(root);
  return layout;
}

// All three sprites sit at the origin, so the wipe appears wherever its holder is. The four
// timeline names are looked up as spelled, and "omoideRewardout" differs in its capitals from the
// scene's "OmoideRewardOut".
LayoutBuilder itemWipe() {
  LayoutNode root("CCBPartsProduceItemWipe");
  root.child(sprite("ccbSpritePresentItem", 0, 0))
      .child(sprite("ccbSpriteRewardItem", 0, 0))
      .child(sprite("ccbSpriteRewardItemFrame", 0, 0));
  LayoutBuilder layout;
  for (const char* name : { "Item", "yell", "omoideReward", "omoideRewardout" }) layout.sequence(name, 0.5f);
  layout.root(root);
  return layout;
}

LayoutBuilder rewardPanel() {
  LayoutNode root("CCBPartsProduceRewardpanel");
  root.child(holder("ccbNodeNextPoint", 0, -40)).child(label("ccbLabelNextPt", 0, -40));
  // The order matters for drawing: both item sprites are added before the two frames, so a frame
  // is never hidden behind an item.
  for (const char* name : { "ccbSpriteNextItem", "ccbSpriteGetItem", "ccbSpriteGetItemFrame", "ccbSpriteNextItemFrame" }) {
    root.child(sprite(name, 0, 0));
  }
  LayoutBuilder layout;
  for (const char* name : { "get_item_in", "get_item_out", "next_item_in", "next_item_out" }) layout.sequence(name, 0.5f);
  layout.root(root);
  return layout;
}

// Positions inside this node count from 150, 95. The total at 54 thus lies at 149 in the box, and
// the check button at -40 lies at 55, covering 40 to 70 in height.
LayoutBuilder resultBox() {
  LayoutNode top = holder("ccbNodeTop_", 150, 95);
  // These labels all start at the node's origin and cover each other until the box spreads them
  // out. That suits lines joined from several labels, where the place of one depends on the width
  // of the text before it.
  for (const char* name : { "ccbLabelResultStatus_", "ccbLabelResultStatusConcat_", "ccbLabelRankingPointGet_",
                            "ccbLabelRankingPointGetConcat_", "ccbLabelRankingPointGetConcat2_", "ccbLabelCardPoint_",
                            "ccbLabelCardPoint2_", "ccbLabelCheckReward_" }) {
    top.child(label(name, 0, 0));
  }
  top.child(label("ccbLabelTotalRankingPoint_", 0, 54)).child(sprite("ccbSpriteRankingPtBG_", 0, 54));
  top.child(control("ccbButtonCheckReward_", "checkRewardClicked:", 0, -40, 120, 30));
  LayoutNode root("CCBPartsProduceEventResultBox");
  root.contentSize(300, 200).child(top);
  return LayoutBuilder().root(root);
}

LayoutBuilder storyReleased() {
  // The node lies at the middle of the 260 by 80 container. Its three labels share one point, so
  // they have to be lined up after their texts are set.
  LayoutNode center = holder("ccbNodeCenter_", 130, 40, 10, 20);
  for (const char* name : { "ccbLabelFrendShip_", "ccbLabelFrendShipLevel_", "ccbLabelFrendShipLevelConcat_" }) {
    center.child(label(name, 0, 0));
  }
  LayoutNode root("CCBPartsProduceEventStoryReleasedContainer");
  root.contentSize(260, 80).child(center);
  return LayoutBuilder().root(root);
}

// Digit parts: the points counter of the header and the ranking number of the points banner.
LayoutBuilder digits(const char* className, int count, std::vector<std::string> timelines) {
  // Digits are numbered from 1 and stand 14 points apart, so a count of 4 gives x 14, 28, 42 and
  // 56. Each digit has a light sprite at the same spot, added after it and so drawn over it. The
  // member names must keep this numbering, because they are built from k.
  LayoutNode root(className);
  for (int k = 1; k <= count; ++k) {
    const float x = 14.0f * static_cast<float>(k);
    root.child(sprite("ccbSpriteNo" + std::to_string(k), x, 0)).child(sprite("ccbSpriteLightNo" + std::to_string(k), x, 0));
  }
  LayoutBuilder layout;
  for (const std::string& name : timelines) layout.sequence(name, 0.5f);
  layout.root(root);
  return layout;
}

LayoutBuilder rankingNumber() {
  std::vector<std::string> names;
  // The names run from "2-digit" to "9-digit", so there are eight timelines for nine digit places
  // and none for a single digit. The first one added belongs to two digits, so a timeline's
  // position in the list is its digit count less two.
  for (int n = 2; n <= 9; ++n) names.push_back(std::to_string(n) + "-digit");
  return digits("CCBPartsProduceNumRanking", 9, names);
}

LayoutBuilder rankingBanner() {
  // The number part is moved 60 to the left to bring its digits around the banner's origin: digit
  // 1 at 14 lands on -46 and digit 9 at 126 on 66.
  LayoutNode root("CCBPartsProduceRankingPt");
  root.child(subFile("ccbPartsProduceNumRanking", "CCBPartsProduceNumRanking.ccb", -60, 0));
  LayoutBuilder layout;
  layout.sequence("pointBlue", 1.5f).root(root);
  return layout;
}

LayoutBuilder medalCounter() {
  // Each icon sits at the origin of its own holder, and the holders stand 40 points to either side
  // of the middle. Moving a holder takes its icon along.
  LayoutNode root("CCBPartsProduceGetMedal");
  root.child(holder("ccbNodeMedalA_", -40, 0).child(sprite("ccbSpriteMedalIconA_", 0, 0)))
      .child(holder("ccbNodeMedalB_", 40, 0).child(sprite("ccbSpriteMedalIconB_", 0, 0)));
  LayoutBuilder layout;
  layout.sequence("anim", 0.5f).root(root);
  return layout;
}

// Layouts that need only timing come straight from effect(), with chained calls where a part has
// several timelines, such as the three success grades of the heart effect. The timeline names
// differ from part to part ("anim", "start", "loop", "Default Timeline") and must stay as they
// are, since a part is played by name.
std::vector<std::pair<std::string, LayoutBuilder>> playLayouts() {
  return {
    { "CCBSceneProduceEvent.ccbi", playScene() },
    { "CCBPartsProduceEventGlobalHeader.ccbi", playHeader() },
    { "CCBPartsProduceAddpoint.ccbi", digits("CCBPartsProduceAddpoint", 4, { "digit1", "digit2", "digit3", "digit4" }) },
    { "CCBPartsProduceNumRanking.ccbi", rankingNumber() },
    { "CCBPartsProduceRankingPt.ccbi", rankingBanner() },
    { "CCBPartsProduceGetMedal.ccbi", medalCounter() },
    { "CCBPartsProduceRewardTitle.ccbi", effect("titleIn", 0.5f).sequence("titleOut", 0.5f) },
    { "CCBPartsProduceEventQuestFooter.ccbi", playFooter() },
    { "CCBPartsQuestBtnEffect.ccbi", playButtonEffect() },
    { "CCBPartsProduceSerifWindow.ccbi", playSerifWindow() },
    { "CCBPartsProduceTimelimit.ccbi", playTimelimit() },
    { "CCBPartsProduceBG.ccbi", playBackground() },
    { "CCBPartsProducePanelBtn.ccbi", panelButton() },
    { "CCBPartsProduceItemPanel.ccbi", itemPanel() },
    { "CCBPartsProduceItemWipe.ccbi", itemWipe() },
    { "CCBPartsProduceRewardpanel.ccbi", rewardPanel() },
    { "CCBPartsProduceEventResultBox.ccbi", resultBox() },
    { "CCBPartsProduceEventStoryReleasedContainer.ccbi", storyReleased() },
    { "CCBPartsProduceBlind.ccbi", effect("in", 0.2f).sequence("out", 0.2f) },
    { "CCBPartsProduceEncountStudent.ccbi", effect("Default Timeline", 0.5f) },
    { "CCBPartsProduceCostumechange.ccbi", effect("Default Timeline", 1.5f) },
    { "CCBPartsProduceChanceNormal.ccbi", effect("Default Timeline", Q::kChanceSeconds) },
    { "CCBPartsProduceChanceHi.ccbi", effect("Default Timeline", Q::kChanceSeconds) },
    { "CCBPartsProduceSuccessEffect1.ccbi", effect("anim", 0.5f) },
    { "CCBPartsProduceSuccessEffect2.ccbi", effect("anim", 0.5f) },
    { "CCBPartsProduceSuccessEffect3.ccbi", effect("anim", 0.5f) },
    { "CCBPartsProduceHeartAdd.ccbi", effect("Success", 0.5f).sequence("bigSuccess", 0.5f).sequence("superSuccess", 0.5f) },
    { "CCBPartsProduceHitensionBG.ccbi", effect("start", 0.5f) },
    { "CCBPartsProduceHitension.ccbi", effect("Default Timeline", 0.5f) },
    { "CCBPartsProduceEffectHitension.ccbi", effect("loop", 1.0f).sequence("timeout", 0.5f) },
  };
}

}  // namespace

// No layout above names these pictures, as the sprites here are created without one. The entries
// serve code that sets a picture by its name, so the spelling, "desable" included, is part of the
// key. The table is built once and shared by reference.
const std::vector<PlaceholderImage>& produceImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_produce_event_baloon_001.png", 560, 100, 110, 100, 120 },
    { "ui_produce_event_baloon_002.png", 560, 100, 240, 200, 225 },
    { "ui_produce_event_listparts_blue_001.png", 240, 44, 70, 110, 210 },
    { "ui_produce_event_listparts_blue_002.png", 240, 44, 70, 110, 210 },
    { "ui_produce_event_listparts_desable_001.png", 240, 44, 128, 128, 128 },
    { "ui_produce_event_listparts_desable_002.png", 240, 44, 128, 128, 128 },
    { "ui_produce_event_list_text_003.png", 280, 80, 90, 90, 90 },
  };
  return s_images;
}

std::vector<std::pair<std::string, LayoutBuilder>> produceLayouts() {
  // The pages of the story list come first and the play screen's layouts are added behind them.
  // Nothing here checks for duplicate file names, so a new entry needs a name that neither list
  // has.
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBSceneProduceEventTop.ccbi", topScene() },
    { "CCBSceneEventStory.ccbi", storyScene() },
    { "CCBPartsEventStory.ccbi", storyPart() },
    { "CCBPartsEventStoryRanking.ccbi", rankingPart() },
    { "CCBPartsEventStoryCell.ccbi", storyCell() },
    { "CCBPartsEventStoryCharaCell.ccbi", charaCell() },
  };
  // The vector returned by playLayouts() lives until the loop ends and nobody else holds it, so
  // its entries can be moved out instead of copying every node tree.
  for (auto& layout : playLayouts()) layouts.push_back(std::move(layout));
  return layouts;
}

}  // namespace devlayouts
