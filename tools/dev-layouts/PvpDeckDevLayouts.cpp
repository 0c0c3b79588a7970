// @file The development layouts of the PvP party screen (2200).
#include "tools/dev-layouts/PvpDeckDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using P = PvpDeckFormPoints;

// A deck tile: its plate, art, leader mark and grey-out.
LayoutBuilder deckTile(const char* className) {
  // The plate is anchored at its bottom left corner, so from position 0, 0 it covers the whole 50
  // by 50 tile; the usual centre anchor would leave only a quarter of it inside the tile.
  LayoutNode plate = documentMember("CCSprite", "ccbSpriteBG_");
  plate.anchorPoint(0, 0).contentSize(P::kTile, P::kTile);
  // The art is bound to the document root by hand, so the object made for the tile's root class
  // receives it as a member.
  LayoutNode art("CCBPartsCardThumbnail");
  art.member("ccbPartsCardThumbnail_", kCCBTargetTypeDocumentRoot).contentSize(P::kTile, P::kTile);
  LayoutNode root(className);
  // Children of equal z-order draw in the order they are added: plate, art, leader mark, then the
  // grey-out over everything. The last two start hidden, so a fresh tile shows neither.
  root.contentSize(P::kTile, P::kTile)
      .child(plate)
      .child(art)
      .child(documentMember("CCSprite", "ccbSpriteReader_").visible(false))
      .child(documentMember("CCLayerColor", "ccbLayerColorGrayOut_").visible(false));
  return LayoutBuilder().root(root);
}

// Leaders on the top row, places 2 and 3 of each group below them.
LayoutBuilder frontGroup() {
  // Two rows of 62 points make the root 124 high. The leaders take the upper row at y 62 and the
  // small thumbs the lower one at y 0.
  LayoutNode root("CCBPartsPvpDeckFrontGroup");
  root.contentSize(P::kPageWidth, P::kTileStep * 2);
  // Columns start at 6, 68, 130, 192 and 254, so the last 50-point tile ends at 304, inside the
  // 320-point page. The literal 0 in the member name holds only while g has one digit.
  for (int g = 1; g <= 5; ++g) {
    root.child(subFile("ccbThumbnailDeck0" + std::to_string(g) + "_", "CCBPartsThumbnailDeckFront.ccb",
                       6 + P::kTileStep * static_cast<float>(g - 1), P::kTileStep));
  }
  // The integer division puts two thumbs in each column: i = 3 and i = 4 both give column 1, at x
  // 68 and, with the even shift of 26, x 94. The cast has to stay outside the division, or the
  // even thumbs would move by another half column.
  for (int i = 1; i <= 10; ++i) {
    root.child(subFile("ccbPartsThumb" + std::to_string(i) + "_", "CCBPartsThumb.ccb",
                       6 + P::kTileStep * static_cast<float>((i - 1) / 2) + (i % 2 == 0 ? 26.0f : 0.0f), 0));
  }
  return LayoutBuilder().root(root);
}

// One row of five tiles on the same 62-point columns as the front group. The thumb members repeat
// names used there, which does not clash because each belongs to its own layout's root.
LayoutBuilder backGroup() {
  LayoutNode root("CCBPartsPvpDeckBackGroup");
  root.contentSize(P::kPageWidth, P::kTile + 20);
  for (int i = 1; i <= 5; ++i) {
    root.child(subFile("ccbPartsThumb" + std::to_string(i) + "_", "CCBPartsThumb.ccb",
                       6 + P::kTileStep * static_cast<float>(i - 1), 10));
  }
  return LayoutBuilder().root(root.child(label("ccbLabelRestMemberCount_", 300, 60)));
}

LayoutBuilder deckPage() {
  // The bar's background has no member name, only tag 0. The property is spelled "preferedSize"
  // because that is the name CocosBuilder's CCScale9Sprite loader matches; another spelling would
  // not set the size.
  LayoutNode barBackground("CCScale9Sprite");
  barBackground.tag(0).anchorPoint(0, 0).propSize("preferedSize", P::kNameBackgroundWidth, 30, kCCBSizeTypeAbsolute);
  LayoutNode bar = documentMember("CCNode", "ccbNameEditBarNode_");
  bar.position(10, 350).contentSize(P::kNameBackgroundWidth, 30).child(barBackground);
  // Same corner and size as the name bar, so the two cover each other exactly.
  LayoutNode background = documentMember("CCSprite", "ccbSpriteBG_");
  background.anchorPoint(0, 0).contentSize(P::kNameBackgroundWidth, 30).position(10, 350);
  // The groups are stacked from the bottom: the back one starts at y 30 and is 70 high, ending at
  // 100, and the front one starts at 110 and ends at 234. The point and cost labels begin at 280,
  // so a taller group must stay below that.
  LayoutNode root("CCBPartsCellPvpDeckForm");
  root.contentSize(P::kPageWidth, P::kPageHeight)
      .child(background)
      .child(documentMember("CCSprite", "ccbSelectMarkSprite_").position(300, 370))
      .child(bar)
      .child(label("ccbLabelDeckName_", 20, 360))
      .child(button("CCControlButton", "ccbButtonChangeName_", "changeNameClicked:", 0, 10, 350, P::kNameBackgroundWidth, 30))
      .child(button("CCControlButton", "ccbButtonSort_", "pressedSort:", 0, P::kSortX, P::kSortY, 50, 30))
      .child(button("CCControlButton", "ccbButtonSwitch_", "pressedDisplaySwitch:", 0, P::kSwitchX, 320, 50, 30))
      .child(label("ccbLabelFrontAtkPoint_", 60, 300))
      .child(label("ccbLabelFrontDefPoint_", 140, 300))
      .child(label("ccbLabelBackAtkPoint_", 60, 280))
      .child(label("ccbLabelBackDefPoint_", 140, 280))
      .child(label("ccbLabelPartyCost_", 260, 290))
      .child(subFile("ccbPartsPvpDeckFrontGroup_", "CCBPartsPvpDeckFrontGroup.ccb", 0, P::kFrontGroupY))
      .child(subFile("ccbPartsDeckBackGroup_", "CCBPartsPvpDeckBackGroup.ccb", 0, P::kBackGroupY));
  return LayoutBuilder().root(root);
}

// Both the root and the scroll content are exactly one page in size, and the content starts empty.
// The member name has no trailing underscore and is matched as written.
LayoutBuilder deckList() {
  LayoutNode content = documentMember("CCLayer", "ccbScrollContent");
  content.contentSize(P::kPageWidth, P::kPageHeight);
  LayoutNode root("CCBPartsListPvpDeckForm");
  return LayoutBuilder().root(root.contentSize(P::kPageWidth, P::kPageHeight).child(content));
}

LayoutBuilder deckContainer() {
  LayoutNode root("CCBPartsDeckContainer");
  root.contentSize(300, 120)
      .child(documentMember("CCSprite", "ccbDisplayNumber_").position(20, 100))
      .child(label("ccbAttackLabel_", 200, 100))
      .child(label("ccbDefenceLabel_", 260, 100))
      .child(button("CCControlButton", "ccbHelpButton_", "presseHelp:", 0, 60, 100, 30, 20));
  // The four skill labels run downwards 15 points apart, at y 65, 50, 35 and 20.
  for (int i = 1; i <= 4; ++i) root.child(label("ccbSkillLabel" + std::to_string(i) + "_", 230, 80.0f - 15 * static_cast<float>(i)));
  // Tiles start at x 0, 62 and 124, and the cancel node of each at 48, 110 and 172, which is 2
  // points short of the tile's right edge and level with its top. It is added after the tile, so
  // it draws over the art.
  for (int slot = 1; slot <= 3; ++slot) {
    LayoutNode cancel = documentMember("CCNode", "ccbCloseButton" + std::to_string(slot) + "_");
    // The three cancel buttons share one selector and have no member name; the numbers 10, 20 and
    // 30 are what tells them apart.
    cancel.position(P::kTileStep * static_cast<float>(slot) - 14, 50)
        .child(button("CCControlButton", "", "presseCancelButton:", slot * 10, 0, 0, 20, 20));
    root.child(subFile("ccbPartsThumbnailDeckCard" + std::to_string(slot) + "_", "CCBPartsThumbnailDeckCard.ccb",
                       P::kTileStep * static_cast<float>(slot - 1), 0))
        .child(cancel);
  }
  return LayoutBuilder().root(root);
}

// The footer used by both the party screen and the back picker. Both buttons send the same
// selector, so a handler has to go by 301 for the left one and 302 for the right one.
LayoutBuilder twoButtons() {
  LayoutNode root("CCBPartsTwoButtons");
  root.contentSize(P::kPageWidth, 40)
      .child(button("CCControlButton", "ccbLeftButton_", "buttonClicked:", 301, 20, 4, 130, 32))
      .child(button("CCControlButton", "ccbRightButton_", "buttonClicked:", 302, 170, 4, 130, 32));
  return LayoutBuilder().root(root);
}

// A cooperation skill: its name over its effect, on a background the cell sizes.
LayoutBuilder cooperationSkillCell() {
  // A scale-9 sprite takes its size from the preferred size, so the cell can stretch it without
  // distorting the corners. The bottom left anchors keep the name and effect lined up at x 10
  // whatever their length.
  LayoutNode background = documentMember("CCScale9Sprite", "ccbBackGround_");
  background.anchorPoint(0, 0).propSize("preferedSize", P::kSkillCellWidth, 40, kCCBSizeTypeAbsolute);
  LayoutNode root("CCBPartsCellPvpDeckCooperationSkill");
  root.contentSize(P::kSkillCellWidth, 40)
      .child(background)
      .child(label("ccbSkillName_", 10, 24).anchorPoint(0, 0))
      .child(label("ccbSkillEffect_", 10, 6, 10).anchorPoint(0, 0))
      .child(documentMember("CCNode", "ccbNodeSuperCooperation_").position(240, 20).visible(false));
  return LayoutBuilder().root(root);
}

LayoutBuilder deckFormScene() {
  // The arrow node moves into the deck list, so it sits the list's height lower to keep the
  // arrows where they are drawn here.
  LayoutNode arrows = documentMember("CCNode", "ccbNodeArrow_");
  // Worked through: directly in the scene the arrows come out at 240 - 44 = 196. Under a parent
  // placed at y 44 the node's own offset cancels out and they land at 240.
  arrows.position(0, -P::kListY)
      .child(subFile("ccbPartsArrowL_", "CCBPartsArrowL.ccb", 10, 240))
      .child(subFile("ccbPartsArrowR_", "CCBPartsArrowR.ccb", 310, 240));
  // The page dots, the skill-list button row and the pages are stacked into the scroll view.
  LayoutNode dots = documentMember("CCNode", "ccbPageControl_");
  dots.contentSize(P::kPageWidth, P::kPageDotsHeight);
  // Five dots at x 128, 144, 160, 176 and 192, centred on the 320-point page. They have no
  // selector, so the layout wires no tap to them, and their member names count from 0, unlike the
  // 1-based names of the groups.
  for (int i = 0; i < 5; ++i) {
    dots.child(button("CCControlButton", "ccbButtonDeck" + std::to_string(i) + "_", nullptr, 0,
                      128 + 16 * static_cast<float>(i), P::kPageDotsHeight / 2, 10, 10));
  }
  // Like the dots, the row gets a size but no position, since its place depends on the stacking.
  // Its height counts there, and the button sits at the middle of it.
  LayoutNode buttonRow = documentMember("CCNode", "ccbBtnNode_");
  buttonRow.contentSize(P::kPageWidth, P::kButtonRowHeight)
      .child(button("CCControlButton", "", "pressedBtnSkillList:", 0, P::kPageWidth / 2, P::kButtonRowY, 120, 28));
  // The view spans y 44 to 402, above the 40-point footer and below the header at 434. One page,
  // the dots and the button row already add up to 388 + 16 + 40 = 444 points, more than the 358
  // visible, so the content has to scroll.
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScroll_");
  scroll.position(0, P::kScrollY).contentSize(P::kPageWidth, P::kScrollHeight);
  // The backdrop comes first so that everything else draws over it. The two help buttons have no
  // member name and can be reached only through their selectors.
  LayoutNode root("CCBScenePvpDeckForm");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(46, 40, 70))
      .child(scroll)
      .child(subFile("ccbDeckList_", "CCBPartsListPvpDeckForm.ccb", 0, P::kListY))
      .child(dots)
      .child(buttonRow)
      .child(subFile("ccbPartsTwoButtons_", "CCBPartsTwoButtons.ccb", 0, 0))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, P::kHeaderY))
      .child(documentMember("CCNode", "ccbScrollPickerNode_"))
      .child(arrows)
      .child(subFile("ccbPartsVothCharaEditButton_", "CCBPartsVothCharaEditButton.ccb", 225, 35))
      .child(button("CCControlButton", "", "pressedBtnHelpSkill:", 0, P::kHelpSkillX, P::kHelpY, 30, 20))
      .child(button("CCControlButton", "", "pressedBtnHelpParty:", 0, P::kHelpPartyX, P::kHelpY, 30, 20));
  return LayoutBuilder().root(root);
}

// The mini-room shortcut: its plate, the round icon of the leader, the deck total and the button.
LayoutBuilder vothCharaEditButton() {
  // The plate and the button are both centred in the 90 by 50 root. The icon and the status label
  // are added after the button, so they draw on top of it.
  LayoutNode root("CCBPartsVothCharaEditButton");
  root.contentSize(90, 50)
      .child(documentMember("CCSprite", "ccbSpriteBg_").position(45, 25))
      .child(button("CCBPartsButtonSoundTap", "ccbButton_", "pressedButton:", 0, 45, 25, 90, 50))
      .child(subFile("ccbPartsCircleIcon_", "CCBPartsVothCharaCircleIcon.ccb", 5, 5))
      .child(label("ccbLabelStatus_", 65, 25));
  return LayoutBuilder().root(root);
}

// The back picker: its card table fills the middle of the screen.
LayoutBuilder selectCardScene() {
  // The table spans y 44 to 384. The front/back button at 370 and the info sprite at 380 reach
  // into that range, so they must stay after the table in the child order to draw over it.
  LayoutNode table = documentMember("CCBPartsContainerPvpDeckCardSelect", "ccbPartsContainerPvpDeckCardSelect_");
  table.position(0, P::kPickerTableY).contentSize(P::kPageWidth, P::kPickerTableHeight);
  LayoutNode root("CCBScenePvpDeckSelectCard");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 46, 70))
      .child(table)
      .child(subFile("ccbPartsTwoButtons_", "CCBPartsTwoButtons.ccb", 0, 0))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, P::kHeaderY))
      .child(label("ccbDisplayLabel_", 60, 410))
      .child(label("ccbSortLabel_", 160, 410))
      .child(label("ccbLabelSelectedCount_", 240, 410))
      .child(label("ccbLabelPartyPoint_", 290, 410))
      .child(button("CCControlButton", "ccbDisplayButton_", "pressedDisplay:", 0, 30, 400, 60, 24))
      .child(button("CCControlButton", "ccbSortButton_", "pressedSort:", 0, 130, 400, 60, 24))
      .child(button("CCControlButton", "ccbButtonChangeInfo_", "pressedInfoSwitch:", 0, 200, 400, 30, 24))
      .child(button("CCControlButton", "ccbButtonInnerHaeader_", "frontBackChangeBtnClicked:", 0, 270, 370, 80, 30))
      .child(documentMember("CCSprite", "ccbSpriteCardCount_").position(220, 410))
      .child(documentMember("CCSprite", "ccbSpriteInfo_").position(150, 380))
      .child(documentMember("CCNode", "ccbScrollPickerNode_"));
  return LayoutBuilder().root(root);
}

}  // namespace

// Each file name repeats the class its builder gives the root. Layouts refer to each other by the
// .ccb name while the entries here end in .ccbi, so renaming a part means changing its entry, its
// root class and each reference to it.
std::vector<std::pair<std::string, LayoutBuilder>> pvpDeckLayouts() {
  return {
    { "CCBScenePvpDeckForm.ccbi", deckFormScene() },
    { "CCBPartsListPvpDeckForm.ccbi", deckList() },
    { "CCBPartsCellPvpDeckForm.ccbi", deckPage() },
    { "CCBPartsPvpDeckFrontGroup.ccbi", frontGroup() },
    { "CCBPartsPvpDeckBackGroup.ccbi", backGroup() },
    { "CCBPartsDeckContainer.ccbi", deckContainer() },
    { "CCBPartsThumbnailDeckFront.ccbi", deckTile("CCBPartsThumbnailDeckFront") },
    { "CCBPartsThumbnailDeckCard.ccbi", deckTile("CCBPartsThumbnailDeckCard") },
    { "CCBPartsTwoButtons.ccbi", twoButtons() },
    { "CCBPartsCellPvpDeckCooperationSkill.ccbi", cooperationSkillCell() },
    { "CCBScenePvpDeckSelectCard.ccbi", selectCardScene() },
    { "CCBPartsVothCharaEditButton.ccbi", vothCharaEditButton() },
  };
}

}  // namespace devlayouts
