// @file The development layouts of the raid parts.
#include "tools/dev-layouts/RaidDevLayouts.h"

#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

namespace {

// Side of the square notice button, in points. The touch area and the NEW mark are both derived
// from it.
constexpr float kBadgeSize = 80;

LayoutNode memberOf(const char* className, const std::string& name, float x, float y) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

// The control is centred at (40, 40) and covers the whole badge. The NEW mark sits 10 points in
// from the upper right corner, at (70, 70), and starts hidden, so it appears only once something
// makes it visible.
LayoutBuilder noticeButton() {
  LayoutNode root("CCBPartsRaidNoticeBtn");
  root.contentSize(kBadgeSize, kBadgeSize)
      .child(control("ccbBtn_", "pressBtn:", kBadgeSize / 2, kBadgeSize / 2, kBadgeSize, kBadgeSize))
      .child(memberOf("CCSprite", "ccbNew_", kBadgeSize - 10, kBadgeSize - 10).visible(false));
  LayoutBuilder layout;
  layout.sequence("in", 0.3f).sequence("out", 0.3f).root(root);
  return layout;
}

// Shared by the normal and the reverse status panel; the reverse entry passes its own class, the
// normal one relies on the default. Both gauges are anchored at their left edge, so a change of
// width grows or shrinks them to the right of x 10 instead of around their middle.
LayoutBuilder userParameter(const char* className = "CCBPartsQuestUserParameter") {
  LayoutNode root(className);
  root.contentSize(320, 60)
      .child(memberOf("CCBPartsGaugeBarSprite", "ccbSpriteQuestGauge", 10, 40).anchorPoint(0, 0.5f))
      .child(memberOf("CCBPartsGaugeBarSprite", "ccbSpriteExpGauge", 10, 20).anchorPoint(0, 0.5f))
      .child(textLabel("ccbLabelKizuna", 200, 40))
      .child(textLabel("ccbLabelCoin", 200, 20))
      .child(textLabel("ccbLabelCard", 270, 20));
  for (int i = 1; i <= 5; ++i) {
    // The five marks stand 12 points apart, starting one step after 200: mark 1 is at x 212 and
    // mark 5 at x 260. Names count from 1.
    root.child(memberOf("CCSprite", "ccbSpriteRP" + std::to_string(i), 200.0f + 12.0f * static_cast<float>(i), 5));
  }
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutBuilder feverTime() {
  LayoutNode root("CCBPartsRaidQuestFeverTime");
  root.contentSize(80, 24).child(textLabel("ccbLabelTime", 40, 12));
  LayoutBuilder layout;
  // Timelines are looked up by name, so the spelling and the mixed capitals matter: "Idle" here is
  // a different name from the "idle" of scenery() and ground().
  layout.sequence("loop", 1.0f).sequence("TimeOut", 0.5f).sequence("Idle", 0.1f).root(root);
  return layout;
}

LayoutBuilder messageWindow() {
  LayoutNode root("CCBPartsRaidQuestMsgWindow");
  root.contentSize(300, 110)
      .child(textLabel("ccbLabelName", 60, 95))
      .child(memberOf("CCBPartsMessageText", "ccbPartsMessageText", 16, 80));
  LayoutBuilder layout;
  layout.sequence("Idle", 0.1f).sequence("In", 0.3f).sequence("Out", 0.3f).root(root);
  return layout;
}

// Makes an effect with a single timeline. Callers that need nodes to fill pass them as the child;
// the others get an empty CCNode, so the root has one child in either case. Timeline names such as
// "Default Timeline" have to be passed exactly as they will be played.
LayoutBuilder basicAnim(const char* timeline, float seconds, const LayoutNode& child = LayoutNode("CCNode")) {
  LayoutBuilder layout;
  layout.sequence(timeline, seconds).root(LayoutNode("CCBPartsBasicAnim").child(child));
  return layout;
}

// Used for the normal and the reverse scenery alike, so both refer to the same
// CCBPartsRaidQuestGround layout. The ground is the first child and is drawn behind the two effect
// holders, which are empty until something is added to them.
LayoutBuilder scenery() {
  LayoutNode root("CCBPartsRadeQuestBG");
  root.contentSize(320, 300)
      .child(testsupport::documentSubFile("ccbGround", "CCBPartsRaidQuestGround.ccb"))
      .child(memberOf("CCNode", "ccbNodeFeverEffect", 160, 220))
      .child(memberOf("CCNode", "ccbNodeRaidIn", 160, 150));
  LayoutBuilder layout;
  layout.sequence("idle", 1.0f).sequence("onestep", 0.5f).sequence("Dash", 0.3f).root(root);
  return layout;
}

// The ground has its own timelines, separate from those of the scenery that contains it: playing
// "onestep" or "Dash" there does not name anything here, where the choices are "go" and "idle".
LayoutBuilder ground() {
  LayoutBuilder layout;
  layout.sequence("go", 0.5f).sequence("idle", 1.0f).root(LayoutNode("CCBPartsBasicAnim"));
  return layout;
}

// These labels have no member names and are reached by tag, from the effect's root to node 10 and
// then to label 1, 2 or 3. A tag search looks at direct children only, so an extra node between
// them would break the lookup.
LayoutNode feverLabels() {
  LayoutNode labels("CCNode");
  labels.tag(10);
  for (int tag = 1; tag <= 3; ++tag) {
    LayoutNode label("CCLabelTTF");
    // The labels start empty at the origin. The absolute scale type keeps the font size at 12
    // instead of multiplying it by the resolution scale.
    label.tag(tag).position(0, 0).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
    labels.child(label);
  }
  return labels;
}

// The nesting is the reverse of feverLabels(): the holder under the effect's root has tag 1 and
// the slot inside it has tag 10. The slot stays empty for the silhouette to be added.
LayoutNode silhouetteHolder() {
  LayoutNode slot("CCNode");
  slot.tag(10);
  LayoutNode holder("CCNode");
  holder.tag(1).child(slot);
  return holder;
}

// Both callers pass the same class, CCBPartsCellRaidQuest, so the reverse file differs from the
// normal one in name only.
LayoutBuilder questRow(const char* className) {
  using R = RaidDevQuestRow;
  LayoutNode root(className);
  // The empty ccbNodeQuestButton and the quest button share one centre, so whatever is put on the
  // node lines up with the touch area. The check icon shares its centre with the check button in
  // the same way and is added after it, which draws it on top.
  root.contentSize(R::kWidth, R::kHeight)
      .child(memberOf("CCSprite", "ccbSpriteQuestRank", 30, R::kHeight / 2))
      .child(textLabel("ccbLabelTitle", 120, 45))
      .child(textLabel("ccbLabelQuestP", 80, 20))
      .child(textLabel("ccbLabelExp", 130, 20))
      .child(textLabel("ccbLabelBoss", 180, 20))
      .child(memberOf("CCNode", "ccbNodeQuestButton", R::kQuestButtonX, R::kHeight / 2))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonQuest", "pressedButtonQuest:", 0, R::kQuestButtonX,
                    R::kHeight / 2, R::kButtonWidth, R::kButtonHeight))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonCheck", "pressedButtonCheck:", 0, R::kCheckButtonX,
                    R::kHeight / 2, R::kButtonWidth, R::kButtonHeight))
      .child(memberOf("CCSprite", "ccbSpriteCheckIcon", R::kCheckButtonX, R::kHeight / 2));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutBuilder eventMenu() {
  LayoutNode root("CCBPartsProduceEventContainerMenu");
  root.contentSize(260, 200);
  for (int slot = 0; slot < 4; ++slot) {
    // All four buttons send the same selector, so the slot number is what tells them apart. It
    // counts from 0 while the member names count from 1: slot 0 is ccbControllButton1 at height
    // 170, slot 3 is ccbControllButton4 at height 35. The 45-point step leaves 9 points between
    // buttons 36 points high.
    root.child(button("CCBPartsButtonSoundTap", "ccbControllButton" + std::to_string(slot + 1), "pressedButton:", slot,
                      130, 170.0f - 45.0f * static_cast<float>(slot), 200, 36));
  }
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The out-of-points popup's item choice: three item slots with their counts and names, the
// quest-point and experience gauges.
LayoutBuilder questSelectItem() {
  // Both gauges are anchored at the left edge, so they keep their start at x 20 when their width
  // changes.
  LayoutNode root("CCBPartsContainerQuestSelectItem");
  root.contentSize(270, 200)
      .child(memberOf("CCSprite", "ccbSpriteItemSelect", 0, 0))
      .child(memberOf("CCSprite", "ccbSpriteQuestPGauge", 20, 30).anchorPoint(0, 0.5f))
      .child(memberOf("CCSprite", "ccbSpriteExpGauge", 20, 15).anchorPoint(0, 0.5f));
  for (int slot = 0; slot < 3; ++slot) {
    const std::string n = std::to_string(slot + 1);
    // The columns are at x 50, 135 and 220. With buttons 70 points wide this leaves a gap of 15
    // points between neighbours.
    const float x = 50.0f + 85.0f * static_cast<float>(slot);
    // The parts of a slot are siblings under the root, not children of ccbNodeCell, so hiding or
    // moving that node leaves the icon, labels and button as they are. The member names end in 1
    // to 3 while the button is given the zero-based slot: ccbControlButton3 carries 2.
    root.child(memberOf("CCNode", "ccbNodeCell" + n, x, 120))
        .child(memberOf("CCNode", "ccbNodeItem" + n + "Icon", x, 130))
        .child(textLabel("ccbLabelItem" + n + "Count", x + 25, 100))
        .child(textLabel("ccbLabelItem" + n + "Name", x, 80))
        .child(memberOf("CCNode", "ccbSelectCountNode" + n, x, 150).visible(false))
        .child(textLabel("ccbSelectCountLabel" + n, x, 150))
        .child(button("CCBPartsButtonSoundTap", "ccbControlButton" + n, "pressIcon:", slot, x, 120, 70, 70));
  }
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutBuilder storyRelease() {
  // This label is built by hand because it is reached by tag 1 directly under the root and has no
  // member name, unlike the labels made with textLabel().
  LayoutNode label("CCLabelTTF");
  label.tag(1).position(130, 40).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  LayoutNode root("CCBPartsRaidStoryReleaseContainer");
  root.contentSize(260, 80).child(label);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The guide's hint in a popup: its text, a second line and a picture.
LayoutBuilder naviContent() {
  LayoutNode root("CCBPartsContainerNavi");
  root.contentSize(260, 120)
      .child(textLabel("ccbLabelText", 130, 70))
      .child(textLabel("ccbLabelSubText", 130, 30))
      .child(memberOf("CCSprite", "ccbSpriteImage", 130, 70));
  return LayoutBuilder().root(root);
}

LayoutBuilder questSelectScene(const char* className) {
  using S = RaidDevQuestSelect;
  // The sprite sits at the origin of its holder, so moving ccbNodeBanner moves the picture with
  // it, and other content can be added to the holder around the same point.
  LayoutNode banner = memberOf("CCNode", "ccbNodeBanner", 160, S::kBannerY);
  banner.child(memberOf("CCSprite", "ccbSpriteBanner", 0, 0));
  LayoutNode scroll = testsupport::documentMember("CCBPartsScrollTemplateView", "ccbScrollView");
  scroll.position(0, S::kScrollY).contentSize(kDesignWidth, S::kScrollHeight).propIntegerLabeled("direction", 1);
  // The root class is the only difference between the two selection scenes. The header and footer
  // names have to be spelled as the classes declare them, and they are not the names that the raid
  // party screens use.
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(70, 40, 60))
      .child(banner)
      .child(memberOf("CCNode", "ccbNodeTitle", 160, S::kTitleY))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonBack", "pressedButton:", 200, S::kBackX, S::kTitleY, 60, 30))
      .child(scroll);
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbPatrsHeader", "ccbPatrsFooter"));
}


// The quest button's roll: its four timelines and the three images the scene fills.
LayoutBuilder questButtonRoll() {
  LayoutNode root("CCBPartsBasicAnim");
  // The three sprites have tags and no image; they are found by tag under the root, so the tags 1
  // to 3 have to stay unique among its children.
  for (int tag = 1; tag <= 3; ++tag) {
    LayoutNode sprite("CCSprite");
    sprite.tag(tag);
    root.child(sprite);
  }
  LayoutBuilder layout;
  // Five timelines of half a second each. Adding a name to this list is enough to add a timeline,
  // as the loop treats them alike.
  for (const char* timeline : { "NormalAdvance", "PushAdvance", "NormalRecovery", "PushRecovery", "PushingAdvance" }) {
    layout.sequence(timeline, 0.5f);
  }
  layout.root(root);
  return layout;
}

// The two quest scenes differ in class and in the status panel. The member name and the file are
// passed separately and have to be changed together: the member must exist in the scene class, and
// the file must match an entry of raidLayouts().
LayoutBuilder questScene(const char* className, const char* parameterMember, const char* parameterFile) {
  using Q = RaidDevQuestScene;
  // The touch area is built by hand because it needs its own set of events, which the control()
  // and button() calls here do not take. The one selector is sent on touch down, on dragging
  // inside and on release inside, so its handler has to tell these apart by the event. A release
  // outside the area is not in the set and does not reach it.
  LayoutNode screen = testsupport::documentMember("CCControlButton", "ccbControllButtonScreen");
  screen.position(kDesignWidth / 2, Q::kScreenY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", kDesignWidth, Q::kScreenHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedScreen:", kCCBTargetTypeDocumentRoot,
                          CCControlEventTouchDown | CCControlEventTouchDragInside | CCControlEventTouchUpInside);
  LayoutNode root(className);
  // The order of the children is the drawing order, back to front: scenery and character first,
  // then the button art, the status panel and the message window, then the effect holders, and the
  // menu and auto buttons last. The button art node shares the centre of the touch area. A new
  // part belongs at the place in this chain where it should be covered or cover others.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 60, 90))
      .child(memberOf("CCNode", "ccbPartsRadeQuestBG", 0, 120))
      .child(testsupport::documentSubFile("ccbPartsCommonChara", "CCBPartsCommonChara.ccb").position(220, 200))
      .child(screen)
      .child(memberOf("CCNode", "ccbNodeQuestButton", kDesignWidth / 2, Q::kScreenY))
      .child(testsupport::documentSubFile(parameterMember, parameterFile).position(0, Q::kParameterY))
      .child(testsupport::documentSubFile("ccbRaidQuestMsgWindow", "CCBPartsRaidQuestMsgWindow.ccb").position(0, 60))
      .child(memberOf("CCSprite", "ccbSpriteTopBar", kDesignWidth / 2, kDesignHeight - 10))
      .child(memberOf("CCNode", "ccbNodeFeverTime", kDesignWidth / 2, 400))
      .child(memberOf("CCNode", "ccbNodeStartFever", kDesignWidth / 2, 300))
      .child(memberOf("CCNode", "ccbNodeRaidEffect", kDesignWidth / 2, 260))
      .child(memberOf("CCNode", "ccbNodeEffect", kDesignWidth / 2, 240))
      .child(memberOf("CCNode", "ccbNodeCharaCutin", kDesignWidth / 2, 240))
      .child(memberOf("CCNode", "ccbNodeRaidIcon", 40, 380))
      .child(control("ccbControlButtonMenu", "pressedUnderMenuButton:", Q::kMenuX, Q::kButtonsY, 60, 30))
      .child(control("ccbButtonAuto_", "pressedAutoButton:", Q::kAutoX, Q::kButtonsY, 60, 30));
  return LayoutBuilder().root(root);
}

// The small drop window: "Open", "Idle" and "Close" around a scroll view for its content.
LayoutBuilder dropWindow() {
  // The view spans x 30 to 290 and y 160 to 280. Its 260 by 120 points are the size of the card
  // contents in questGetCard(), and the 100-point commonGet() fits as well, so neither needs
  // scrolling.
  LayoutNode scroll = testsupport::documentMember("CCScrollView", "ccbScrollView");
  scroll.position(30, 160).contentSize(260, 120);
  // The root class is CCBPartsPopupWindow although the entry is named CCBPartsPopupWindowSmall;
  // the file name and the class are independent of each other.
  LayoutNode root("CCBPartsPopupWindow");
  root.child(memberOf("CCNode", "ccbNodeBase", 0, 0))
      .child(memberOf("CCSprite", "ccbSpritePopup", 160, 240))
      .child(memberOf("CCSprite", "ccbSpriteButton", 160, 140))
      .child(scroll);
  LayoutBuilder layout;
  layout.sequence("Open", 0.2f).sequence("Idle", 1.0f).sequence("Close", 0.2f).root(root);
  return layout;
}

// What a drop brought: the amount, its kind, and the figure before and after.
LayoutBuilder commonGet() {
  // ccbLabelGetText and ccbLabelGetKizunaText share the place (130, 40), so texts set in both at
  // once would overlap. The old value, the arrow and the new value form the row at height 20.
  LayoutNode root("CCBPartsContainerCommonGet");
  root.contentSize(260, 100)
      .child(memberOf("CCNode", "ccbNodeTitle", 130, 90))
      .child(textLabel("ccbLabelGetValue", 100, 60))
      .child(textLabel("ccbLabelGetType", 160, 60))
      .child(textLabel("ccbLabelGetText", 130, 40))
      .child(textLabel("ccbLabelOldValue", 80, 20))
      .child(textLabel("ccbLabelArrow", 130, 20))
      .child(textLabel("ccbLabelNowValue", 180, 20))
      .child(textLabel("ccbLabelGetKizunaText", 130, 40));
  return LayoutBuilder().root(root);
}

// A dropped card: its icon, its name, and the note shown when the box is full.
LayoutBuilder questGetCard() {
  // The note about the full box starts hidden, so the code that fills the popup has to show it
  // when it applies.
  LayoutNode root("CCBPartsContainerQuestGetCard");
  root.contentSize(260, 120)
      .child(memberOf("CCNode", "ccbNodeIcon", 60, 60))
      .child(memberOf("CCNode", "ccbNodeTitle", 130, 110))
      .child(textLabel("ccbLabelGetName", 160, 70))
      .child(textLabel("ccbLabelOverName", 160, 30).visible(false))
      .child(memberOf("CCSprite", "ccbSpriteMessageBg", 130, 30));
  return LayoutBuilder().root(root);
}

// The preparation's rows: three attack slots over the raid-point marks, two relief buttons, and
// the navigation row with its NEW mark.
LayoutNode rowButton(const std::string& member, const char* selector, float x) {
  using Row = RaidDevPreparationRow;
  // The height and size come from the shared row constants, so a caller chooses only the column.
  // The labels and sprites below are placed relative to the same kButtonY and follow when it
  // changes.
  return button("CCBPartsButtonSoundTap", member, selector, 0, x, Row::kButtonY, Row::kButtonWidth, Row::kButtonHeight);
}

// The side is spliced into four member names: "Mid" gives ccbNodeMid_, ccbButtonMid_, ccbLabelMid_
// and ccbSpriteMid_. It must therefore match the capitals used in the class.
LayoutNode attackSlot(const std::string& side, const char* selector, float x) {
  using Row = RaidDevPreparationRow;
  // The slot node stays at the origin, so its children can use the coordinates of the row. Hiding
  // this one node hides the button, the label 15 points below it and the sprite 15 points above it
  // together.
  LayoutNode slot = memberOf("CCNode", "ccbNode" + side + "_", 0, 0);
  slot.child(rowButton("ccbButton" + side + "_", selector, x))
      .child(textLabel("ccbLabel" + side + "_", x, Row::kButtonY - 15))
      .child(memberOf("CCSprite", "ccbSprite" + side + "_", x, Row::kButtonY + 15));
  return slot;
}

LayoutBuilder preparationAttackRow(const char* className) {
  using Row = RaidDevPreparationRow;
  LayoutNode root(className);
  // Each slot has a selector of its own, and the spelling "pressedNomalAttack:" has to stay as the
  // class registers it. The raid-point marks come from a layout that RaidCellDevLayouts.h lists,
  // so those layouts have to be available wherever this row is loaded.
  root.contentSize(Row::kWidth, Row::kHeight)
      .child(attackSlot("Left", "pressedNomalAttack:", Row::kLeftX))
      .child(attackSlot("Mid", "pressedFirstAttack:", Row::kMidX))
      .child(attackSlot("Right", "pressedButton:", Row::kRightX))
      .child(testsupport::documentSubFile("ccbRaidPoint_", "CCBPartsRaidCellRaidPoint.ccb").position(120, 70));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutBuilder preparationReliefRow() {
  using Row = RaidDevPreparationRow;
  // The two buttons use the outer columns of the attack row, so they line up with its left and
  // right slots when the rows are stacked. The middle column stays empty.
  LayoutNode root("CCBPartsRaidCellPreparationReliefTwoButtons");
  root.contentSize(Row::kWidth, 60)
      .child(rowButton("ccbButtonLeft_", "pressedButtonLeft:", Row::kLeftX))
      .child(rowButton("ccbButtonRight_", "pressedButtonRight:", Row::kRightX));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// Both callers pass the normal class, so the reverse row has the same root class. Each side has a
// holder at the origin, which lets one side be hidden with its label while the other stays.
LayoutBuilder preparationNavigationRow(const char* className) {
  using Row = RaidDevPreparationRow;
  LayoutNode left = memberOf("CCNode", "ccbNodeLeft_", 0, 0);
  left.child(rowButton("ccbButtonLeft_", "pressedButtonQuest:", Row::kLeftX))
      .child(textLabel("ccbLabelLeft_", Row::kLeftX, Row::kButtonY));
  LayoutNode right = memberOf("CCNode", "ccbNodeRight_", 0, 0);
  right.child(rowButton("ccbButtonRight_", "pressedButtonRaidBoss:", Row::kRightX))
      .child(textLabel("ccbLabelRight_", Row::kRightX, Row::kButtonY));
  LayoutNode root(className);
  // The NEW mark is placed by the right button, 40 points to the right and 15 up, but is a child
  // of the root. Hiding ccbNodeRight_ does not hide it, so the two have to be switched separately.
  // It starts hidden.
  root.contentSize(Row::kWidth, 60)
      .child(left)
      .child(right)
      .child(memberOf("CCSprite", "ccbSpriteNew_", Row::kRightX + 40, Row::kButtonY + 15).visible(false));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The preparation scene: the inner header at the top, the battle-history button under it, the
// scroll area and the picker's holder.
LayoutBuilder preparationScene(const char* className) {
  using S = RaidDevPreparationScene;
  // A plain node that only marks the place and size of the scroll area; the scrolling view itself
  // is not in the layout and has to be added to it.
  LayoutNode scroll = memberOf("CCNode", "ccbScrollNode_", 0, S::kScrollY);
  scroll.contentSize(kDesignWidth, S::kScrollHeight);
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 30, 50))
      .child(scroll)
      .child(memberOf("CCNode", "ccbScrollPickerNode_", 0, 0))
      .child(button("CCBPartsButtonSoundTap", "ccbBtnBattleHistory_", "battleHistoryClicked:", 0, S::kHistoryX,
                    S::kHistoryY, 80, 30))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, S::kHeaderY));
  return LayoutBuilder().root(root);
}

// A raid top: the web view's area under the inner header, and the battle-history button.
LayoutBuilder topScene(const char* className) {
  using S = RaidDevPreparationScene;
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, S::kScrollY)
      .contentSize(kDesignWidth, S::kScrollHeight);
  // The history button here has another class, member name and selector than in the preparation
  // and result scenes ("battleHistoryBtnClicked:" against "battleHistoryClicked:"), so the three
  // scenes cannot share one button definition.
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(70, 40, 40))
      .child(area)
      .child(button("CCControlButton", "ccbButtonBattleHistory_", "battleHistoryBtnClicked:", 0, S::kHistoryX,
                    S::kHistoryY, 80, 30))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, S::kHeaderY));
  return LayoutBuilder().root(root);
}

// The boss result: the preparation's scroll place, inner header and battle-history button.
LayoutBuilder resultScene(const char* className) {
  using S = RaidDevPreparationScene;
  LayoutNode scroll = memberOf("CCNode", "ccbScrollNode_", 0, S::kScrollY);
  scroll.contentSize(kDesignWidth, S::kScrollHeight);
  // Uses the member name and selector of the preparation scene's history button, but has no
  // ccbScrollPickerNode_, so a class moved here from the preparation cannot count on a holder for
  // a picker.
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(50, 40, 30))
      .child(scroll)
      .child(button("CCBPartsButtonSoundTap", "ccbBtnBattleHistory_", "battleHistoryClicked:", 0, S::kHistoryX,
                    S::kHistoryY, 80, 30))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, S::kHeaderY));
  return LayoutBuilder().root(root);
}

// The appeared-boss list: the inner header over the list's container.
LayoutBuilder appearedBossListScene(const char* className) {
  using S = RaidDevPreparationScene;
  // The container takes the same area as the scroll place of the preparation, so a change to those
  // constants resizes this list too.
  LayoutNode container = memberOf("CCNode", "ccbNodeContainer_", 0, S::kScrollY);
  container.contentSize(kDesignWidth, S::kScrollHeight);
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 30, 60))
      .child(container)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, S::kHeaderY));
  return LayoutBuilder().root(root);
}

}  // namespace

// Collects the raid parts under the file names they are loaded by. Reverse entries either pass
// their own class to the shared builder, as the scenes do, or reuse the normal class under another
// file name, as the quest rows do. The result is a plain vector, so a name entered twice is kept
// twice and not reported here.
std::vector<std::pair<std::string, LayoutBuilder>> raidLayouts() {
  // The silhouette is a bare root without children or timelines; only its class matters to the
  // code that loads it.
  LayoutBuilder silhouette;
  silhouette.root(LayoutNode("CCBPartsRaidBossAction"));
  std::vector<std::pair<std::string, LayoutBuilder>> layouts {
    { "CCBPartsRaidNoticeBtn.ccbi", noticeButton() },
    { "CCBPartsQuestUserParameter.ccbi", userParameter() },
    { "CCBPartsRaidQuestFeverTime.ccbi", feverTime() },
    { "CCBPartsRaidQuestMsgWindow.ccbi", messageWindow() },
    { "CCBPartsRadeQuestBG501.ccbi", scenery() },
    { "CCBPartsRaidQuestGround.ccbi", ground() },
    { "CCBPartsRadeQuestKaishingekiEF.ccbi", basicAnim("loop", 1.0f) },
    { "CCBPartsRaidQuestMojiKaishingekiUI.ccbi", basicAnim("in", 0.5f, feverLabels()) },
    { "CCBPartsRadeQuestBossIn.ccbi", basicAnim("in", 1.0f, silhouetteHolder()) },
    { "CCBPartsRaidBossbrack1.ccbi", silhouette },
    { "CCBPartsCellRaidQuest.ccbi", questRow("CCBPartsCellRaidQuest") },
    { "CCBPartsCellRaidReverseQuest.ccbi", questRow("CCBPartsCellRaidQuest") },
    { "CCBPartsProduceEventContainerMenu.ccbi", eventMenu() },
    { "CCBPartsRaidStoryReleaseContainer.ccbi", storyRelease() },
    { "CCBPartsContainerQuestSelectItem.ccbi", questSelectItem() },
    { "CCBPartsContainerNavi.ccbi", naviContent() },
    { "CCBSceneRaidQuestSelect.ccbi", questSelectScene("CCBSceneRaidQuestSelect") },
    { "CCBSceneRaidReverseQuestSelect.ccbi", questSelectScene("CCBSceneRaidReverseQuestSelect") },
    { "CCBSceneRaidQuest.ccbi", questScene("CCBSceneRaidQuest", "ccbPartsQuestUserParameter", "CCBPartsQuestUserParameter.ccb") },
    { "CCBPartsQuestBtnEffectRoll.ccbi", questButtonRoll() },
    { "CCBPartsPopupWindowSmall.ccbi", dropWindow() },
    { "CCBSceneRaidReverseQuest.ccbi", questScene("CCBSceneRaidReverseQuest", "ccbPartsRaidReverseUserParameter",
                                                  "CCBPartsRaidReverseUserParameter.ccb") },
    { "CCBPartsRaidReverseUserParameter.ccbi", userParameter("CCBPartsRaidReverseUserParameter") },
    { "CCBPartsRaidReverseQuestFeverTime.ccbi", feverTime() },
    { "CCBPartsRadeReverseQuestBG501.ccbi", scenery() },
    { "CCBPartsRaidReverseQuestMojiKaishingekijyoutai.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaidReverseQuestMojiRaidBoss.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaidReverseQuestMojiRareBoss.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRadeReverseQuestKaishingekiEF.ccbi", basicAnim("loop", 1.0f) },
    { "CCBPartsRaidReverseQuestMojiKaishingekiUI.ccbi", basicAnim("in", 0.5f, feverLabels()) },
    { "CCBPartsRadeReverseQuestBossIn.ccbi", basicAnim("in", 1.0f, silhouetteHolder()) },
    { "CCBPartsContainerCommonGet.ccbi", commonGet() },
    { "CCBPartsContainerQuestGetCard.ccbi", questGetCard() },
    { "CCBPartsQuestMojiLevelUp.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaideQuestCutin.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaidQuestMojiKaishingekijyoutai.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaidQuestMojiRaidBoss.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaidQuestMojiRareBoss.ccbi", basicAnim("Default Timeline", 0.5f) },
    { "CCBPartsRaidCellPreparationAttackButton.ccbi", preparationAttackRow("CCBPartsRaidCellPreparationAttackButton") },
    { "CCBPartsRaidReverseCellPreparationAttackButton.ccbi",
      preparationAttackRow("CCBPartsRaidCellPreparationAttackButton") },
    { "CCBPartsRaidCellPreparationReliefTwoButtons.ccbi", preparationReliefRow() },
    { "CCBPartsRaidCellPreparationTwoButtons.ccbi", preparationNavigationRow("CCBPartsRaidCellPreparationTwoButtons") },
    { "CCBPartsRaidReverseCellPreparationTwoButtons.ccbi",
      preparationNavigationRow("CCBPartsRaidCellPreparationTwoButtons") },
    { "CCBSceneRaidPreparation.ccbi", preparationScene("CCBSceneRaidPreparation") },
    { "CCBSceneRaidReversePreparation.ccbi", preparationScene("CCBSceneRaidReversePreparation") },
    { "CCBSceneRaidTop.ccbi", topScene("CCBSceneRaidTop") },
    { "CCBSceneRaidReverseTop.ccbi", topScene("CCBSceneRaidReverseTop") },
    { "CCBSceneRaidBossResult.ccbi", resultScene("CCBSceneRaidBossResult") },
    { "CCBSceneRaidReverseBossResult.ccbi", resultScene("CCBSceneRaidReverseBossResult") },
    { "CCBSceneRaidApperedBossList.ccbi", appearedBossListScene("CCBSceneRaidApperedBossList") },
    { "CCBSceneRaidReverseAppearedBossList.ccbi", appearedBossListScene("CCBSceneRaidReverseAppearedBossList") },
  };
  // Each call returns a temporary vector that lives until its loop ends, so its entries can be
  // moved out instead of copied. The party, boss and story layouts follow the entries above in
  // that order.
  for (auto& layout : raidDeckLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : raidBossLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : raidStoryLayouts()) layouts.push_back(std::move(layout));
  return layouts;
}

}  // namespace devlayouts
