// @file The development layouts of the long-login info parts.
#include "tools/dev-layouts/LongLoginStampDevLayouts.h"

#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;
using Points = LongLoginStampPoints;

// The row's edge and body variants share one width and differ only in height: 10 points for the
// top and bottom, 90 for the body.
LayoutNode variant(const std::string& member, float height) {
  LayoutNode node = documentMember("CCNode", member);
  node.contentSize(Points::kCellWidth, height);
  return node;
}

// A reward-list row with its three variants side by side under one root. None of them is given a
// position, so they share the root's origin, and the root's own size is that of the body.
LayoutBuilder stampCell() {
  // "preferedSize" is the spelling cocos2d uses for this property, so it must not be corrected.
  // Setting it stretches the background to the full 300 by 90 body.
  LayoutNode background = documentMember("CCScale9Sprite", "ccbBackground");
  background.propSize("preferedSize", Points::kCellWidth, Points::kBodyHeight, kCCBSizeTypeAbsolute);
  // The icon strip covers y 30 to 80, above the 20-point text strip at the bottom, whose label is
  // placed at half that height.
  LayoutNode icons = documentMember("CCNode", "ccbIconView");
  icons.position(0, 30).contentSize(Points::kIconViewWidth, 50);
  LayoutNode textBackground = documentMember("CCNode", "ccbTextBackground");
  textBackground.position(0, 0).contentSize(Points::kCellWidth, 20);
  LayoutNode inner = documentMember("CCNode", "ccbInnerView");
  inner.contentSize(Points::kCellWidth, Points::kBodyHeight)
      .child(background)
      .child(textLabel("ccbTitleString", 40, 80))
      .child(documentMember("CCNode", "ccbAchievedImage").position(270, 60).contentSize(30, 30))
      .child(icons)
      .child(textBackground)
      .child(textLabel("ccbTextString", 150, 10));
  LayoutNode center = variant("ccbCellCenterView", Points::kBodyHeight);
  center.child(inner);
  LayoutNode root("CCBPartsLongLoginStampCell");
  root.contentSize(Points::kCellWidth, Points::kBodyHeight)
      .child(variant("ccbCellUpView", Points::kEdgeHeight))
      .child(center)
      .child(variant("ccbCellDownView", Points::kEdgeHeight));
  return LayoutBuilder().root(root);
}

// The reward cell is the same one the stamp scene uses. Its middle anchor puts it at x 15 to 65
// here, to the left of the text lines, which go down in steps of 20 points.
LayoutBuilder stampNext() {
  LayoutNode root("CCBPartsLongLoginStampNext");
  root.contentSize(Points::kCellWidth, 100)
      .child(documentMember("CCSprite", "ccbTitleImage").position(150, 90))
      .child(textLabel("ccbTitleString", 150, 90))
      .child(documentSubFile("ccbItemImage", "CCBPartsLoginStampItem.ccb").position(40, 40))
      .child(textLabel("ccbItemText1", 180, Points::kNextText1Y))
      .child(textLabel("ccbItemText2", 180, Points::kNextText2Y))
      .child(textLabel("ccbItemText3", 180, Points::kNextText3Y));
  return LayoutBuilder().root(root);
}

// The card view is shrunk to 0.3 and ends near x = 82, leaving the right side to the column of
// labels, spaced 20 points apart from y = 170 down to 30.
LayoutBuilder stampPickup() {
  LayoutNode root("CCBPartsLongLoginStampPickup");
  root.contentSize(Points::kCellWidth, 200)
      .child(documentMember("CCSprite", "ccbAttributeBelt").position(150, 190))
      .child(documentSubFile("ccbPartsCardFull", "CCBPartsCardFull.ccb").position(10, 10).scale(0.3f, 0.3f))
      .child(textLabel("ccbLabelName", 200, 170))
      .child(textLabel("ccbLabelCv", 200, 150))
      .child(textLabel("ccbLabelRank", 200, 130))
      .child(textLabel("ccbLabelMaxAtk", 200, 110))
      .child(textLabel("ccbLabelMaxDef", 200, 90))
      .child(textLabel("ccbLabelCost", 200, 70))
      .child(textLabel("ccbLabelSkillName", 200, 50))
      .child(textLabel("ccbLabelSkillInfo", 200, 30));
  return LayoutBuilder().root(root);
}

// Sets no sprite frame, so these sprites have no picture from the layout. The middle anchor makes
// x and y their centre.
LayoutNode picture(const std::string& member, float x, float y) {
  LayoutNode sprite = documentMember("CCSprite", member);
  sprite.position(x, y).anchorPoint(0.5f, 0.5f);
  return sprite;
}

// A month page of 30 reward cells in 6 columns and 5 rows, with the overlays, rewards, message
// window and buttons around it, and the step timelines that lead from one page to the next.
LayoutBuilder calendarScene() {
  LayoutNode panel = documentMember("CCNode", "ccbPanelNode");
  panel.position(10, 200).contentSize(300, 240);
  for (int k = 0; k < 30; ++k) {
    // Columns are 50 points apart and rows 48, which adds up to the panel's 300 by 240. The row
    // comes from whole-number division before the cast: k = 29 gives column 5 and row 4, so the
    // last cell is at (275, 23).
    const float x = 25.0f + 50.0f * static_cast<float>(k % 6);
    const float y = 215.0f - 48.0f * static_cast<float>(k / 6);
    // Made directly as a "CCBFile" node without a member name. The tag is the cell's only handle:
    // 101 for k = 0 up to 130 for k = 29.
    LayoutNode cell("CCBFile");
    cell.propCCBFile("ccbFile", "CCBPartsLoginStampItem.ccb");
    panel.child(cell.position(x, y).tag(101 + k));
  }
  // The holder contains one sprite, to be reached by its tag 1 since it has no member name.
  LayoutNode icon = documentMember("CCNode", "ccbCharaIcon");
  icon.position(40, 60).child(LayoutNode("CCSprite").tag(1));
  LayoutNode root("CCBSceneLongLoginStamp");
  // Drawing follows this order, so the background has to come first, and the overlays must come
  // after the panel to lie over its cells.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(picture("ccbBackground", kDesignWidth / 2, kDesignHeight / 2))
      .child(control("ccbScreenButton", "screenClicked:", kDesignWidth / 2, kDesignHeight / 2, kDesignWidth,
                     kDesignHeight))
      .child(panel)
      .child(documentMember("CCNode", "ccbNoSprite1").position(10, 200))
      .child(documentMember("CCNode", "ccbNoSprite31").position(10, 200))
      .child(picture("ccbTodayItem", 100, 150))
      .child(picture("ccbNextItem", 220, 150))
      .child(picture("ccbPRSprite", 160, 100))
      .child(icon)
      .child(documentSubFile("ccbPartsNovelMsgWindow", "CCBPartsNovelMsgWindow.ccb").position(160, 50))
      .child(control("ccbSkipButton", "pressedSkipButton:", LongLoginStampPoints::kSkipX, LongLoginStampPoints::kSkipY,
                     50, 30));
  LayoutBuilder builder;
  constexpr float kSeconds = LongLoginStampPoints::kTimelineSeconds;
  // Ids count up from 0 in this order, which makes "NextCalender" number 5. That number is used
  // twice, as what "ChangeCalender" runs on into and as the timeline that makes the callback at
  // time 0. A sequence inserted before it would require changing both.
  builder.sequence("open", kSeconds)
      .sequence("stampIn", kSeconds)
      .sequence("TodaysBonus", kSeconds)
      .sequence("ChangeCalender", kSeconds, 5)
      .sequence("NextBonus", kSeconds)
      .sequence("NextCalender", kSeconds)
      .sequence("PRpanel", kSeconds)
      .callback(5, 0, "animationStart:");
  return builder.root(root);
}

// The label sits at (150, 15), the middle of the 300 by 30 title row. A change to the title height
// needs the 15 changed with it.
LayoutBuilder noticeTitle() {
  LayoutNode root("CCBPartsCommonNoticeTitle");
  root.contentSize(Points::kCellWidth, LongLoginStampPoints::kNoticeTitleHeight)
      .child(textLabel("ccbLabelTitle_", 150, 15));
  return LayoutBuilder().root(root);
}

// A content line of 20 points, lower than the title row, with its label again at the middle.
LayoutBuilder noticeItem() {
  LayoutNode root("CCBPartsCommonNoticeItem");
  root.contentSize(Points::kCellWidth, 20).child(textLabel("ccbLabelContent_", 150, 10));
  return LayoutBuilder().root(root);
}

// A button centred on the origin of its root, so the embedding scene's position is the button's
// centre. The press goes to the root of this document, not to the scene that embeds it, and fires
// when the finger lifts inside the button.
LayoutBuilder commonButton() {
  LayoutNode button = documentMember("CCControlButton", "ccbButton");
  button.anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 120, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutBuilder layout;
  layout.sequence("active", 0.5f).sequence("active_anim", 1.0f).root(LayoutNode("CCBPartsButtonCommon").child(button));
  return layout;
}

// The list area spans y 60 to 420, which keeps it clear of the header starting at 440 and of the
// decide button, whose 36-point height around y = 30 reaches 48.
LayoutBuilder infoScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView");
  scroll.position(0, LongLoginStampPoints::kScrollY)
      .contentSize(kDesignWidth, LongLoginStampPoints::kScrollHeight)
      .propIntegerLabeled("direction", 1);
  LayoutNode header = documentMember("CCNode", "ccbHeader");
  header.position(0, 440).contentSize(kDesignWidth, 40).child(textLabel("ccbHeaderTitle", 160, 20));
  LayoutNode root("CCBSceneLongLoginStampInfo");
  // The header, footer and button are added after the scroll view, so they draw above its
  // contents.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(picture("ccbBackground", kDesignWidth / 2, kDesignHeight / 2))
      .child(scroll)
      .child(header)
      .child(picture("ccbFooter", kDesignWidth / 2, 20))
      .child(documentSubFile("ccbDecideButton", "CCBPartsButtonCommon.ccb")
                 .position(LongLoginStampPoints::kDecideX, LongLoginStampPoints::kDecideY));
  return LayoutBuilder().root(root);
}

}  // namespace

// These layouts also refer to the stamp cell, the full card and the message window, which
// loginStampLayouts() provides. The calendar, next-day and pickup parts therefore need both sets
// available.
std::vector<std::pair<std::string, LayoutBuilder>> longLoginStampLayouts() {
  return {
    { "CCBPartsLongLoginStampCell.ccbi", stampCell() },
    { "CCBPartsLongLoginStampNext.ccbi", stampNext() },
    { "CCBPartsLongLoginStampPickup.ccbi", stampPickup() },
    { "CCBSceneLongLoginStamp.ccbi", calendarScene() },
    { "CCBSceneLongLoginStampInfo.ccbi", infoScene() },
    { "CCBPartsCommonNoticeTitle.ccbi", noticeTitle() },
    { "CCBPartsCommonNoticeItem.ccbi", noticeItem() },
    { "CCBPartsButtonCommon.ccbi", commonButton() },
  };
}

}  // namespace devlayouts
