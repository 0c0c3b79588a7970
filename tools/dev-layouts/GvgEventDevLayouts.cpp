// @file The development layouts of the guild battle's hub page and story list.
#include "tools/dev-layouts/GvgEventDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GvgEventPoints;

namespace {

// Builds the screens of the guild-battle event: hub, story, record list, match result and grade
// entry. A scene function lays a backdrop, then its content, then this shared header, so the
// header is drawn last, over the rest. Scrolling scenes don't hold their content themselves but
// name a part file as the scroll view's container, and rows are separate parts again. Positions
// come mostly from the shared points, so a change there moves the nodes here with it. Buttons send
// their selectors to the root of the document they stand in, which must answer them.
LayoutNode innerHeader() { return innerHeaderAt(P::kInnerHeaderY); }

LayoutBuilder topScene() {
  LayoutNode frame("CCNode");
  // The frame is an empty node that gives only a place and a size for the web page. It spans y 60
  // to 380 and so ends below the header at 400.
  frame.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneGvgEventTop");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(40, 60, 100)).child(frame).child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder storyScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  // Direction 1 is the vertical one in cocos2d-x. The view is 330 high, the same as the story
  // part, so the content is no taller than the window.
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsGvgEventStory.ccb");
  LayoutNode root("CCBSceneGvgEventStory");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(40, 50, 90)).child(scroll).child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder storyPart() {
  LayoutNode banner = documentMember("CCSprite", "ccbEventBanner");
  banner.position(160, 250);
  LayoutNode ending = documentMember("CCSprite", "ccbEndingSprite_");
  ending.position(P::kEndingX, P::kButtonY);
  LayoutNode node = documentMember("CCNode", "ccbGvgEventStoryNode_");
  // The opening button has no member name, so its tag 10 is what tells it from the ending button
  // with tag 20. The ending's picture shares the ending button's centre and is added later, which
  // draws it over the button.
  node.child(banner)
      .child(storyButton(nullptr, 10, P::kOpeningX, P::kButtonY))
      .child(storyButton("ccbEndingButton_", 20, P::kEndingX, P::kButtonY))
      .child(ending);
  LayoutNode root("CCBPartsGvgEventStory");
  root.contentSize(kDesignWidth, P::kStoryHeight).child(node);
  return LayoutBuilder().root(root);
}

LayoutBuilder recordScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsGvgCampaignsList.ccb");
  LayoutNode notice("CCLabelTTF");
  // The notice has no member name and is found by tag 333, so the tag must stay unique among the
  // scene's children. It stands beside the scroll view, not inside it, and therefore doesn't move
  // with the list.
  notice.tag(333)
      .position(kDesignWidth / 2, P::kNoticeY)
      .visible(false)
      .propText("string", "戦歴はありません")
      .propFloatScale("fontSize", 14, kCCBScaleTypeAbsolute);
  LayoutNode root("CCBSceneGvgCampaignsList");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 50, 70))
      .child(scroll)
      .child(notice)
      .child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder recordList() {
  LayoutNode rows = documentMember("CCNode", "ccbGvgCampaignsListCellNode_");
  LayoutNode root("CCBPartsGvgCampaignsList");
  // The row node is left empty at the origin; the rows have a layout of their own. The part is as
  // high as the scroll view's window, 330.
  root.contentSize(kDesignWidth, P::kScrollHeight)
      .child(rows)
      .child(subFile("ccbPartsPager_", "CCBPartsPager.ccb", 0, P::kPagerY));
  return LayoutBuilder().root(root);
}

LayoutBuilder recordRow() {
  LayoutNode press = documentMember("CCControlButton", "ccbGvgResultButton");
  // With its anchor in the middle, the button centred at (145, 30) covers the whole 290 by 60 row.
  // It is added before the texts and the icon so that they are drawn over it. The spelling
  // "preferedSize" is the property name that cocos2d-x reads and must stay as it is.
  press.position(P::kRecordRowWidth / 2, P::kRecordRowHeight / 2)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", P::kRecordRowWidth, P::kRecordRowHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode icon = documentMember("CCScale9Sprite", "ccbResultIcon");
  icon.position(250, 40);
  LayoutNode root("CCBPartsCellGvgCampaignsList");
  root.contentSize(P::kRecordRowWidth, P::kRecordRowHeight)
      .child(press)
      .child(label("ccbGvgMatchTime", 10, 48))
      .child(label("ccbOpponentsGuildName", 10, 30))
      .child(label("ccbMyGuildGP", 60, 12))
      .child(label("ccbOpponentsGP", 180, 12))
      .child(icon);
  return LayoutBuilder().root(root);
}

LayoutNode pressButton(const char* member, const char* selector, const char* title, float x, float y) {
  // A null member name gives a button that the document root has no variable for; it can still
  // send its selector.
  LayoutNode node = member ? documentMember("CCControlButton", member) : LayoutNode("CCControlButton");
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propString("title|1", title)
      .propSize("preferedSize", 90, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder resultScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsGvgResult.ccb");
  LayoutNode root("CCBSceneGvgResult");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(50, 40, 60)).child(scroll).child(innerHeader());
  return LayoutBuilder().root(root);
}

// The match's own texts, card and buttons stand in the ranking node, which the part puts above the
// ranking's cells.
LayoutBuilder resultPart() {
  // The match's texts are measured down from this upper edge, while the buttons and the ranking
  // title are measured up from the bottom. With 330 the banner is at 280, the time at 215, the
  // points at 165 and the card at 140. A smaller height would push the card towards the buttons at
  // 60.
  const float top = P::kRankingNodeHeight;
  LayoutNode banner = documentMember("CCSprite", "ccbEventBanner");
  banner.position(kDesignWidth / 2, top - 50).visible(false);
  LayoutNode title("CCLabelTTF");
  title.position(kDesignWidth / 2, 15)
      .propText("string", "ポイントランキング")
      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  LayoutNode ranking = documentMember("CCNode", "ccbGvgRankingNode_");
  ranking.contentSize(kDesignWidth, top)
      .child(banner)
      .child(label("ccbGvgMatchTime_", 20, top - 115))
      .child(label("ccbOpponentsGuildName_", 90, top - 140))
      .child(label("ccbMyGuildGP_", 90, top - 165))
      .child(label("ccbOpponentsGP_", 200, top - 165))
      .child(subFile("ccbOpponentsThumbnail_", "CCBPartsThumb", 20, top - 190))
      .child(pressButton("ccbGvgCampaignsDetailButton_", "pressedBattleHistory:", "戦歴", 60, P::kResultButtonY))
      .child(pressButton("ccbEventTopButton_", "pressedEventTop:", "イベントTOP", 160, P::kResultButtonY))
      .child(pressButton("ccbGuildBBSButton_", "pressedGuildBBS:", "掲示板", 260, P::kResultButtonY))
      .child(title);
  LayoutNode more = documentMember("CCNode", "ccbMoreShowButtonNode_");
  more.contentSize(kDesignWidth, P::kMoreHeight)
      .child(pressButton("ccbMoreShow_", "pressedMoreShow:", "もっと見る", kDesignWidth / 2, P::kMoreHeight / 2));
  LayoutNode root("CCBPartsGvgResult");
  // The ranking, cell and "more" nodes get no position here and so share the origin until the part
  // spreads them out. The height counts the ranking and "more" nodes but no ranking cells, so it
  // has to grow with the cells.
  root.contentSize(kDesignWidth, top + P::kMoreHeight)
      .child(ranking)
      .child(documentMember("CCNode", "ccbGvgRankingCellNode_"))
      .child(more);
  return LayoutBuilder().root(root);
}

LayoutBuilder rankingRow() {
  LayoutNode root("CCBPartsCellGvgRankingList");
  // Three lines of text stand beside the card at x 90, with the rank to its left and the points to
  // the right.
  root.contentSize(P::kRankingRowWidth, P::kRankingRowHeight)
      .child(label("ccbRank_", 10, 30))
      .child(subFile("ccbCharThumbnail_", "CCBPartsThumb", 30, 5))
      .child(label("ccbUserName_", 90, 42))
      .child(label("ccbGuildName_", 90, 24))
      .child(label("ccbUserLevel_", 90, 8))
      .child(label("ccbUserGuildPoint_", 230, 30));
  return LayoutBuilder().root(root);
}

LayoutBuilder gradeScene() {
  // The list starts at 10 and is 340 high, so it ends at 350, just under the hint at 360. Raising
  // its height by more than 10 would run it into the hint.
  LayoutNode grades = subFile("ccbPartsGvgSelectGrade_", "CCBPartsGvgSelectGrade.ccb", 0, P::kGradesY);
  LayoutNode root("CCBSceneGvgSelectGrade");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 60, 80))
      .child(grades)
      .child(subFile("ccbPartsHintMessage_", "CCBPartsHintMessage.ccb", 0, P::kHintY))
      .child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder gradeList() {
  LayoutNode root("CCBPartsGvgSelectGrade");
  // Only the size matters here: the grade rows come from "CCBPartsGvgGradeCell". At 140 each, two
  // rows fit in 340 and a third shows 60 of its height.
  root.contentSize(kDesignWidth, P::kGradesHeight);
  return LayoutBuilder().root(root);
}

LayoutNode faceButton(const char* member, const char* selector, float x, float width, float height) {
  // The button carries no title, since its face or label is a node of its own. Its y is fixed at
  // 30, the height at which the grade row puts its labels.
  LayoutNode node = documentMember("CCControlButton", member);
  node.position(x, 30)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder gradeRow() {
  LayoutNode picture = documentMember("CCSprite", "ccbSpriteBg_");
  // The picture's centre is 140 / 2 + 10 = 80, raised by 10 above the row's middle to leave room
  // for the buttons at 30.
  picture.position(kDesignWidth / 2, P::kGradeRowHeight / 2 + 10);
  LayoutNode rewardFace = documentMember("CCScale9Sprite", "ccScaleSpriteBtnReward_");
  // The same 103 by 33 is given to the reward button below; change both together. The face is a
  // child of that button and moves with it.
  rewardFace.contentSize(103, 33);
  LayoutNode selectLabel = documentMember("CCLabelBMFont", "ccbLabelSelect_");
  selectLabel.position(230, 30);
  LayoutNode entered("CCLabelTTF");
  entered.member("ccbLabelNowEntried_", kCCBTargetTypeDocumentRoot)
      .position(230, 30)
      .visible(false)
      .propText("string", "エントリー中")
      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  LayoutNode root("CCBPartsGvgGradeCell");
  root.contentSize(kDesignWidth, P::kGradeRowHeight)
      .child(picture)
      .child(faceButton("ccbBtnReward_", "rewardBtnClicked:", 80, 103, 33).child(rewardFace))
      .child(faceButton("ccbBtnSelect_", "entryBtnClicked:", 230, 120, 36))
      .child(selectLabel)
      .child(entered);
  return LayoutBuilder().root(root);
}

LayoutBuilder areaRow() {
  LayoutNode entry = documentMember("CCControlButton", "ccbBtnEntry_");
  // Centred at (220, 25), the button spans x 180 to 260 and y 7 to 43, inside the 270 by 50 row.
  // The selector has the same name as the one in the grade row, but each goes to its own document
  // root, so they don't meet.
  entry.position(220, P::kAreaRowHeight / 2)
      .anchorPoint(0.5f, 0.5f)
      .propString("title|1", "選択")
      .propSize("preferedSize", 80, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "entryBtnClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsGvgAreaCell");
  root.contentSize(P::kAreaRowWidth, P::kAreaRowHeight)
      .child(label("ccbLabelAreaName_", 10, 25))
      .child(label("ccbLabelEntryCount_", 140, 25))
      .child(entry);
  return LayoutBuilder().root(root);
}

}  // namespace

const std::vector<PlaceholderImage>& gvgEventImages() {
  // The list is built on the first call and lives until the program ends, so callers may keep the
  // reference. The header only declares the element type; building the entries here needs its full
  // definition.
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_pvp_icon_win.png", 41, 20, 220, 180, 60 },
    { "ui_pvp_icon_lose.png", 47, 22, 90, 90, 160 },
    { "ui_gvgevent_bg_result_win.jpg", 300, 100, 200, 160, 60 },
    { "ui_gvgevent_bg_result_lose.jpg", 280, 90, 70, 70, 120 },
    { "ui_common_btn_nomal_desable.png", 96, 30, 128, 128, 128 },
  };
  return s_images;
}

// Each call builds the layouts anew, and the caller owns the result. The keys end in ".ccbi" while
// the references inside the layouts end in ".ccb" or have no ending, so a rename must change the
// stem in both. The pager, card and hint parts are named by layouts here but are not in this list,
// so they have to be supplied beside it.
std::vector<std::pair<std::string, LayoutBuilder>> gvgEventLayouts() {
  return {
    { "CCBSceneGvgEventTop.ccbi", topScene() },
    { "CCBSceneGvgEventStory.ccbi", storyScene() },
    { "CCBPartsGvgEventStory.ccbi", storyPart() },
    { "CCBSceneGvgCampaignsList.ccbi", recordScene() },
    { "CCBPartsGvgCampaignsList.ccbi", recordList() },
    { "CCBPartsCellGvgCampaignsList.ccbi", recordRow() },
    { "CCBSceneGvgResult.ccbi", resultScene() },
    { "CCBPartsGvgResult.ccbi", resultPart() },
    { "CCBPartsCellGvgRankingList.ccbi", rankingRow() },
    { "CCBSceneGvgSelectGrade.ccbi", gradeScene() },
    { "CCBPartsGvgSelectGrade.ccbi", gradeList() },
    { "CCBPartsGvgGradeCell.ccbi", gradeRow() },
    { "CCBPartsGvgAreaCell.ccbi", areaRow() },
  };
}

}  // namespace devlayouts
