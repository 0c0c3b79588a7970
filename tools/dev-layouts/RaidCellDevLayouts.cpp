// @file The development layouts of the raid preparation and result cells.
#include "tools/dev-layouts/RaidCellDevLayouts.h"

#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

namespace {

using Cell = RaidDevResultCell;
// Width given to every label of a chained line, whatever its text, so a line of three labels adds
// up to 120.
constexpr float kLabelWidth = 40;

// The position defaults to the parent's origin. Holders left there, such as ccbNodeLeft_, give
// their children the same coordinates as the cell itself.
LayoutNode memberOf(const char* className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

// A label of a fixed width, anchored at its left, for the chained lines.
LayoutNode lineLabel(const std::string& name, const char* text) {
  // Each label is made at (0, 0), so the labels of one line lie on top of each other until
  // something positions them. With the anchor at the left middle, a label's x is its left edge:
  // placing three in a row needs x 0, 40 and 80, with no half widths to add.
  LayoutNode label = textLabel(name, 0, 0);
  label.propText("string", text).contentSize(kLabelWidth, 16).anchorPoint(0, 0.5f);
  return label;
}

// For cells without any timeline. Layouts that need one, such as bossCell() and bossFigure(), call
// sequence() on their own builder instead.
LayoutBuilder rooted(const LayoutNode& root) { return LayoutBuilder().root(root); }

LayoutBuilder damageRanking() {
  // Three text rows 20 apart, at y 55, 35 and 15, stand to the right of the thumbnail in a cell 70
  // high.
  LayoutNode root("CCBPartsRaidCellDamageRanking");
  root.contentSize(Cell::kWidth, 70)
      .child(memberOf("CCBPartsThumb", "ccbPartsThumb_", 35, 35).contentSize(60, 60))
      .child(textLabel("ccbLabelRank_", 80, 55))
      .child(textLabel("ccbLabelTitle_", 140, 55))
      .child(textLabel("ccbLabelName_", 80, 35))
      .child(textLabel("ccbLabelSkillLevel_", 240, 35))
      .child(textLabel("ccbLabelGuildName_", 80, 15))
      .child(textLabel("ccbLabelDamage_", 220, 15));
  return rooted(root);
}

// The callers here leave the tag at 0, so these buttons are told apart by member name and selector
// rather than by tag. Their size is fixed; a button of another size or class has to call button()
// directly, as bannerCell() and topAndQuest() do.
LayoutNode soundButton(const std::string& member, const char* selector, float x, float y, int tag = 0) {
  return button("CCBPartsButtonSoundTap", member, selector, tag, x, y, Cell::kButtonWidth, Cell::kButtonHeight);
}

LayoutBuilder eventTopButton() {
  // The label shares the button's centre and is added after it, so it is drawn on top of the
  // button.
  LayoutNode root("CCBPartsRaidCellEventTopButton");
  root.contentSize(Cell::kWidth, Cell::kHeight)
      .child(soundButton("ccbButton_", "buttonClicked:", Cell::kWidth / 2, Cell::kHeight / 2))
      .child(textLabel("ccbLabel_", Cell::kWidth / 2, Cell::kHeight / 2));
  return rooted(root);
}

LayoutBuilder resultBelt() {
  LayoutNode root("CCBPartsRaidCellResultBelt");
  root.contentSize(Cell::kWidth, 30).child(textLabel("ccbLabel_", Cell::kWidth / 2, 15));
  return rooted(root);
}

LayoutBuilder getRewardButton() {
  // Built like eventTopButton() and with the same member name and selector, but without a label
  // over the button.
  LayoutNode root("CCBPartsRaidCellGetRewardButton");
  root.contentSize(Cell::kWidth, Cell::kHeight)
      .child(soundButton("ccbButton_", "buttonClicked:", Cell::kWidth / 2, Cell::kHeight / 2));
  return rooted(root);
}

LayoutBuilder raidPoint() {
  LayoutNode root("CCBPartsRaidCellRaidPoint");
  LayoutNode marks = memberOf("CCNode", "ccbNode_", 0, 0);
  // Marks 1 to 5 stand at x 12, 24, 36, 48 and 60. They hang under ccbNode_, so hiding that node
  // hides all five at once.
  for (int i = 1; i <= 5; ++i) {
    marks.child(memberOf("CCSprite", "ccbRaidPoint" + std::to_string(i) + "_", 12.0f * static_cast<float>(i), 10));
  }
  // The button is centred at (40, 10) with the size of the whole 80 x 20 root, so a tap anywhere
  // on the marks reaches it.
  root.contentSize(80, 20).child(marks).child(button("CCBPartsButtonSoundTap", "", "buttonClicked:", 0, 40, 10, 80, 20));
  return rooted(root);
}

LayoutBuilder resultTwoButtons() {
  // Each side's button and label share one holder, so hiding the holder removes both. The holders
  // sit at the origin, which keeps the children's positions in cell coordinates.
  LayoutNode left = memberOf("CCNode", "ccbNodeLeft_");
  left.child(soundButton("ccbButtonLeft_", "pressedButtonRaidBoss:", Cell::kLeftX, Cell::kButtonY))
      .child(textLabel("ccbLabelLeft_", Cell::kLeftX, Cell::kButtonY));
  LayoutNode right = memberOf("CCNode", "ccbNodeRight_");
  right.child(soundButton("ccbButtonRight_", "pressedButtonQuest:", Cell::kRightX, Cell::kButtonY))
      .child(textLabel("ccbLabelRight_", Cell::kRightX, Cell::kButtonY));
  LayoutNode root("CCBPartsRaidCellResultTwoButtons");
  // The "new" sprite is a child of the root, not of the right holder. Hiding ccbNodeRight_
  // therefore does not hide it, and its own visibility, off at the start, has to be handled
  // separately. The point marks come from the layout that raidPoint() builds, so that entry must
  // stay registered under its name.
  root.contentSize(Cell::kWidth, Cell::kHeight + 20)
      .child(left)
      .child(right)
      .child(memberOf("CCSprite", "ccbSpriteNew_", Cell::kRightX + 50, Cell::kButtonY + 15).visible(false))
      .child(testsupport::documentSubFile("ccbRaidPoint_", "CCBPartsRaidCellRaidPoint.ccb").position(110, 60));
  return rooted(root);
}

// A holder for chained labels, as wide as the cell. Label positions are relative to it, so moving
// the holder moves the whole line.
LayoutNode line(const std::string& name, float y) {
  LayoutNode node = memberOf("CCNode", name, 0, y);
  node.contentSize(Cell::kWidth, 20);
  return node;
}

LayoutBuilder raidPtGet() {
  // Three lines, 40 apart, in a cell 120 high: damage at y 100, points gained at 60 and the change
  // of the total at 20. The prefix, unit and arrow have fixed text, and each value has a label of
  // its own, so a value can be set without rebuilding the sentence.
  LayoutNode damage = line("ccbNodeDamageCentering_", 100);
  damage.child(lineLabel("ccbLabelDamagePrefix_", "ダメージ")).child(lineLabel("ccbLabelDamage_", ""));
  LayoutNode points = line("ccbNodePtCentering_", 60);
  points.child(lineLabel("ccbLabelRaidPtPrefix_", "獲得"))
      .child(lineLabel("ccbLabelRaidPtValue_", ""))
      .child(lineLabel("ccbLabelRaidPtConcat_", "pt"));
  LayoutNode change = line("ccbNodeValueChangeCentering_", 20);
  change.child(lineLabel("ccbLabelBeforePoint_", ""))
      .child(lineLabel("ccbLabelArrow_", "→"))
      .child(lineLabel("ccbLabelTotalPoint_", ""));
  LayoutNode root("CCBPartsContainerRaidPtGet");
  root.contentSize(Cell::kWidth, 120).child(damage).child(points).child(change);
  return rooted(root);
}

LayoutBuilder raidPtAchieve() {
  // The value and its unit are separate labels on one line, as in raidPtGet(), with the title
  // label above the line at y 65.
  LayoutNode points = line("ccbNodeCentering_", 30);
  points.child(lineLabel("ccbLabelRaidPtValue_", "")).child(lineLabel("ccbLabelRaidPtConcat_", "pt達成"));
  LayoutNode root("CCBPartsContainerRaidPtAchieve");
  root.contentSize(Cell::kWidth, 80).child(textLabel("ccbLabelAchive_", Cell::kWidth / 2, 65)).child(points);
  return rooted(root);
}

LayoutBuilder rewardList() {
  LayoutNode root("CCBPartsRaidRewardList");
  // The height is 0, so the list takes up no vertical room in a layout until something gives it a
  // size.
  root.contentSize(Cell::kWidth, 0);
  return rooted(root);
}

// Serves the four reward rows, which differ only in height. The title hangs 12 below the top and
// the main row sits at half height: a height of 90 puts them at y 78 and 45, a height of 60 at 48
// and 30. The comment and ccbNodePvpOnly_ stay at y 10, so in a much lower row they would run into
// the main row.
LayoutBuilder rewardItem(float height) {
  LayoutNode card = memberOf("CCNode", "ccbNodeCard_", 250, height / 2);
  // This sprite has no member name or tag, so it can only be reached as a child of ccbNodeCard_.
  card.child(LayoutNode("CCSprite"));
  LayoutNode comment = memberOf("CCNode", "ccbNodeComment_", 60, 10);
  comment.visible(false).child(textLabel("ccbLabelComment_", 0, 0));
  LayoutNode root("CCBPartsPvpRewardItem");
  // The thumbnail and the item sprite share the spot (30, height / 2) and neither is hidden here.
  // When both are visible, the sprite is drawn over the thumbnail.
  root.contentSize(Cell::kWidth, height)
      .child(textLabel("ccbLabelTitle_", 60, height - 12))
      .child(memberOf("CCBPartsThumb", "ccbPartsThumb_", 30, height / 2).contentSize(40, 40))
      .child(memberOf("CCSprite", "ccbSpriteItem_", 30, height / 2))
      .child(textLabel("ccbLabelName_", 60, height / 2))
      .child(textLabel("ccbLabelCount_", 200, height / 2))
      .child(card)
      .child(memberOf("CCNode", "ccbNodePvpOnly_", 200, 10))
      .child(comment);
  return rooted(root);
}

// The boss cell's members; the rescue twin adds its icons, star, balloon and hint.
LayoutNode bossCellRoot(const char* className, bool rescue) {
  LayoutNode escape = memberOf("CCNode", "ccbEscapeTimeNode_", 220, 150);
  escape.child(textLabel("ccbEscapeTimeLabel_", 0, 0));
  LayoutNode root(className);
  // A CCLayer takes the window's size by default. Setting it to zero leaves no anchor offset, so a
  // figure added at the layer's origin lands exactly on the layer's position.
  root.contentSize(Cell::kWidth, 260)
      .child(memberOf("CCLayer", "ccbBossNode_", Cell::kWidth / 2, 240).contentSize(0, 0))
      .child(memberOf("CCBPartsGaugeBarSprite", "ccbBossHitPointBar_", 20, 30).anchorPoint(0, 0.5f))
      .child(memberOf("CCSprite", "ccbRareFlag_", 20, 230).visible(false))
      .child(textLabel("ccbBossName_", 80, 230))
      .child(textLabel("ccbBossLevel_", 220, 230))
      .child(escape)
      .child(textLabel("ccbContributePointLabel_", 220, 10))
      .child(textLabel("ccbBossHpLabel", 150, 30));
  // The rescue form returns from this block, so it never gets ccbNodePoint_; code shared by both
  // forms has to cope with that member being absent. Members wanted in both forms belong in the
  // chain above.
  if (rescue) {
    root.child(memberOf("CCSprite", "ccbSpriteIconTop_", 260, 60))
        .child(memberOf("CCSprite", "ccbSpriteIconCenter_", 260, 80))
        .child(memberOf("CCSprite", "ccbSpriteIconBottom_", 260, 100))
        .child(memberOf("CCSprite", "ccbSpriteSuccess_", 280, 30))
        .child(memberOf("CCSprite", "ccbSpriteHukidashiBG_", 80, 180))
        .child(memberOf("CCSprite", "ccbSpriteHukidashiMessage_", 80, 180))
        .child(memberOf("CCSprite", "ccbSpriteClassHint_", 150, 60).visible(false));
    return root;
  }
  // Hidden as a whole at the start, so its sprite and two labels appear together when the holder
  // is shown. All three lie at the holder's origin until they are positioned.
  LayoutNode point = memberOf("CCNode", "ccbNodePoint_", 20, 60);
  point.visible(false)
      .child(memberOf("CCSprite", "ccbSpritePoint_", 0, 0))
      .child(lineLabel("ccbLabelPoint_", "獲得pt"))
      .child(lineLabel("ccbLabelImportant_", "×2"));
  return root.child(point);
}

// The only timeline is winAnimation, and it is not set to play by itself. The class name is passed
// in because each form has a root class of its own.
LayoutBuilder bossCell(const char* className, bool rescue) {
  return LayoutBuilder().sequence("winAnimation", 0.5f).root(bossCellRoot(className, rescue));
}

// A placeholder boss figure with every timeline of the figure.
LayoutBuilder bossFigure() {
  // The root class is the same for all the raid and rescue figures registered from here, so only
  // the file name tells them apart. The timelines are named, each 0.5 long, and none starts by
  // itself.
  LayoutBuilder figure;
  for (const char* timeline : { "Loop", "In", "Win", "Lose", "Attack", "EnemyAttack", "Loop2", "allVisibleOff" }) {
    figure.sequence(timeline, 0.5f);
  }
  LayoutNode root("CCBPartsQuestBossZv");
  root.contentSize(200, 200).child(LayoutNode("CCSprite").position(100, 100));
  return figure.root(root);
}

// Both fever files are registered with the same class name, so the reverse file also has the root
// class CCBPartsRaidCellFeverMode, unlike the two boss cells.
LayoutBuilder feverCell(const char* className) {
  LayoutNode root(className);
  root.contentSize(Cell::kWidth, 30).child(textLabel("ccbLabelInfo_", 80, 15)).child(textLabel("ccbLabelTime_", 220, 15));
  return rooted(root);
}

LayoutBuilder bannerCell() {
  LayoutNode root("CCBPartsRaidCellBannerButton");
  // The 280 x 70 button is centred at y 40 and reaches from y 5 to 75, so the label at y 10 lies
  // on it and is added later to be drawn above it.
  root.contentSize(Cell::kWidth, 80)
      .child(button("CCBPartsButtonSoundTap", "ccbBtnBanner_", "buttonClicked:", 0, Cell::kWidth / 2, 40, 280, 70))
      .child(textLabel("ccbLabel_", Cell::kWidth / 2, 10));
  return rooted(root);
}

// One cell of the picker, with its children placed around the cell's own centre. Both cells send
// "pressIcon:", and the tag counts from 0: cell 1 sends tag 0 and cell 2 sends tag 1. The number
// sits inside some member names, as in ccbSpriteItem1Bg, so a plain suffix would not match.
// ccbNodeItem1Info is a text label in spite of its name.
LayoutNode pickerCell(int number, float x) {
  const std::string n = std::to_string(number);
  LayoutNode cell = memberOf("CCNode", "ccbNodeCell" + n, x, RaidDevPicker::kCellY);
  cell.child(memberOf("CCSprite", "ccbSpriteItem" + n + "Bg", 0, 0))
      .child(memberOf("CCNode", "ccbNodeItem" + n + "Icon", -20, -20))
      .child(textLabel("ccbLabelItem" + n + "Count", 30, -30))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButton" + n, "pressIcon:", number - 1, 0, 0,
                    RaidDevPicker::kCellSize, RaidDevPicker::kCellSize))
      .child(textLabel("ccbNodeItem" + n + "Info", 0, -50));
  return cell;
}

LayoutBuilder itemPicker() {
  LayoutNode root("CCBPartsContainerRaidSelectItem");
  // The selection mark is one sprite for both cells. It starts hidden over cell 1, and marking
  // cell 2 means moving it to kCell2X. It is added after the cells so that it is drawn over them.
  root.contentSize(Cell::kWidth, 200)
      .child(pickerCell(1, RaidDevPicker::kCell1X))
      .child(pickerCell(2, RaidDevPicker::kCell2X))
      .child(memberOf("CCSprite", "ccbSpriteItemSelect", RaidDevPicker::kCell1X, RaidDevPicker::kCellY).visible(false))
      .child(memberOf("CCBPartsGaugePvp", "ccbPartsGagueRaid_", 100, 30))
      .child(memberOf("CCSprite", "ccbSpriteItemUseCountBG_", 250, 30))
      .child(textLabel("ccbLabelItemUseCount_", 250, 30));
  return rooted(root);
}

// A 300 x 120 row of the appeared-boss list.
LayoutBuilder appearedBossItem() {
  LayoutNode root("CCBPartsRaidAppearedBossItem");
  // The launch label lies over its button and the needed points stand 20 above it. The gauge is
  // anchored at its left middle, which keeps its left end at x 80.
  root.contentSize(Cell::kWidth, 120)
      .child(memberOf("CCNode", "ccbNodeBossNode_", 10, 40))
      .child(textLabel("ccbLabelUserNameDiscovered_", 150, 105))
      .child(textLabel("ccbLabelBossName_", 150, 85))
      .child(textLabel("ccbLabelRestTime_", 150, 65))
      .child(textLabel("ccbLabelLevel_", 100, 85))
      .child(textLabel("ccbLabelBossHp_", 150, 45))
      .child(memberOf("CCBPartsGaugeBarSprite", "ccbPartsGaugeHp_", 80, 30).anchorPoint(0, 0.5f))
      .child(soundButton("ccbButtonLaunch_", "launchBtnClicked:", 240, 15))
      .child(textLabel("ccbLabelLaunch_", 240, 15))
      .child(textLabel("ccbLabelPointOfNeeded_", 240, 35))
      .child(memberOf("CCSprite", "ccbSpriteNew_", 20, 100));
  return rooted(root);
}

// A 270 x 84 row of the defeat history (the rescue form is of the same class).
LayoutBuilder subjugationHistoryRow() {
  LayoutNode root("CCBPartsCellRaidSubjugationHistory");
  // The failed and success badges share one spot and both start visible, so showing one result
  // means hiding the other. ccbTouchableCell spans the full 270 x 84 of the row, so its bounds can
  // stand for the whole cell in a touch test.
  root.contentSize(270, 84)
      .child(memberOf("CCNode", "ccbTouchableCell", 135, 42).contentSize(270, 84))
      .child(memberOf("CCSprite", "ccbRaidBossIcon", 35, 42))
      .child(memberOf("CCSprite", "ccbBattleFailedBadge", 240, 60))
      .child(memberOf("CCSprite", "ccbBattleSuccessBadge", 240, 60))
      .child(textLabel("ccbRaidBossName", 120, 70))
      .child(textLabel("ccbRaidBossLevel", 80, 70))
      .child(textLabel("ccbDiscovererName", 120, 50))
      .child(textLabel("ccbSubjugationDateTime", 200, 30))
      .child(textLabel("ccbMVPUserName", 120, 10));
  return rooted(root);
}

// A 270 x 64 row of a battle's attacks.
LayoutBuilder campaignsRow() {
  LayoutNode root("CCBPartsCellRaidCampaigns");
  // As in the history row, ccbTouchableCell covers the whole row; if the row's size changes, its
  // size and centre must change too.
  root.contentSize(270, 64)
      .child(memberOf("CCNode", "ccbTouchableCell", 135, 32).contentSize(270, 64))
      .child(memberOf("CCBPartsThumb", "ccbUserThumbnail", 32, 32).contentSize(60, 60))
      .child(textLabel("ccbUserName", 120, 50))
      .child(textLabel("ccbUserLevel", 80, 50))
      .child(textLabel("ccbUserAttackDamage", 120, 30))
      .child(textLabel("ccbUserAttackDateTime", 200, 10));
  return rooted(root);
}

// The raid top and quest list buttons, side by side in a 300 x 50 strip.
LayoutBuilder topAndQuest() {
  LayoutNode root("CCBPartsRaidTopAndQuest");
  // These are plain CCControlButton nodes, which soundButton() cannot make because it fixes the
  // class. They have no member name, so the selectors and the tags 0 and 1 are what distinguish
  // them.
  root.contentSize(Cell::kWidth, 50)
      .child(button("CCControlButton", "", "eventTopBtnClicked:", 0, Cell::kLeftX, 25, Cell::kButtonWidth,
                    Cell::kButtonHeight))
      .child(button("CCControlButton", "", "eventQuestBtnClicked:", 1, Cell::kRightX, 25, Cell::kButtonWidth,
                    Cell::kButtonHeight));
  return rooted(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> raidCellLayouts() {
  // Each entry pairs a file name with a freshly built layout. Several reverse files reuse the
  // builder of their normal twin and so share its root class and members: a change in raidPtGet(),
  // for example, alters both CCBPartsContainerRaidPtGet.ccbi and
  // CCBPartsContainerRaidReversePtGet.ccbi.
  return {
    { "CCBPartsRaidCellDamageRanking.ccbi", damageRanking() },
    { "CCBPartsRaidCellEventTopButton.ccbi", eventTopButton() },
    { "CCBPartsRaidCellResultBelt.ccbi", resultBelt() },
    { "CCBPartsRaidCellGetRewardButton.ccbi", getRewardButton() },
    { "CCBPartsRaidCellRaidPoint.ccbi", raidPoint() },
    { "CCBPartsRaidCellResultTwoButtons.ccbi", resultTwoButtons() },
    { "CCBPartsRaidReverseCellResultTwoButtons.ccbi", resultTwoButtons() },
    { "CCBPartsContainerRaidPtGet.ccbi", raidPtGet() },
    { "CCBPartsContainerRaidPtAchieve.ccbi", raidPtAchieve() },
    { "CCBPartsRaidRewardList.ccbi", rewardList() },
    { "CCBPartsPvpRewardItem.ccbi", rewardItem(90) },
    { "CCBPartsPvpRewardItemTop.ccbi", rewardItem(85) },
    { "CCBPartsPvpRewardItemCenter.ccbi", rewardItem(60) },
    { "CCBPartsPvpRewardItemBottom.ccbi", rewardItem(70) },
    { "CCBPartsRaidCellBoss.ccbi", bossCell("CCBPartsRaidCellBoss", false) },
    { "CCBPartsRaidReverseCellBoss.ccbi", bossCell("CCBPartsRaidReverseCellBoss", true) },
    { "CCBPartsRaidBoss001.ccbi", bossFigure() },
    { "CCBPartsRescueBoss001_0.ccbi", bossFigure() },
    { "CCBPartsRescueBoss001_1.ccbi", bossFigure() },
    { "CCBPartsRescueBoss001_2.ccbi", bossFigure() },
    { "CCBPartsRescueBoss001_3.ccbi", bossFigure() },
    { "CCBPartsRaidCellFeverMode.ccbi", feverCell("CCBPartsRaidCellFeverMode") },
    { "CCBPartsRaidReverseCellFeverMode.ccbi", feverCell("CCBPartsRaidCellFeverMode") },
    { "CCBPartsRaidCellBannerButton.ccbi", bannerCell() },
    { "CCBPartsContainerRaidSelectItem.ccbi", itemPicker() },
    { "CCBPartsContainerRaidReversePtGet.ccbi", raidPtGet() },
    { "CCBPartsContainerRaidReversePtAchieve.ccbi", raidPtAchieve() },
    { "CCBPartsRaidAppearedBossItem.ccbi", appearedBossItem() },
    { "CCBPartsRaidReverseAppearedBossItem.ccbi", appearedBossItem() },
    { "CCBPartsCellRaidSubjugationHistory.ccbi", subjugationHistoryRow() },
    { "CCBPartsCellRaidReverseSubjugationHistory.ccbi", subjugationHistoryRow() },
    { "CCBPartsCellRaidCampaigns.ccbi", campaignsRow() },
    { "CCBPartsRaidTopAndQuest.ccbi", topAndQuest() },
  };
}

}  // namespace devlayouts
