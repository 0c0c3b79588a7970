// @file The development layouts of the raid party screens.
#include <cstdio>
#include <string>

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using D = RaidDevDeck;

// Creates a document member and places it in one expression, so the result can go straight into a
// child() chain. The coordinates are in points of the parent the node is added to.
LayoutNode at(const char* className, const std::string& member, float x, float y) {
  LayoutNode node = documentMember(className, member);
  node.position(x, y);
  return node;
}

// Places a thumbnail sub-file by zero-based column: index 3 lands at kFirstThumbX + 3 *
// kThumbStep. The height is 0, so a caller with more than one row has to position the node again,
// as frontGroup() does.
LayoutNode thumbAt(const std::string& member, int index) {
  return subFile(member, "CCBPartsThumb.ccb", D::kFirstThumbX + D::kThumbStep * static_cast<float>(index), 0);
}

// Ten thumbnails: slots 1 to 5 on the top row, 6 to 10 below.
LayoutBuilder frontGroup() {
  LayoutNode root("CCBPartsRaidDeckFrontGroup");
  root.contentSize(kDesignWidth, 130);
  for (int slot = 1; slot <= 10; ++slot) {
    char member[32];
    // The two-digit padding is part of the member name: slot 7 gives ccbThumbnailDeck07_ and slot
    // 10 gives ccbThumbnailDeck10_. Each name takes 19 characters, which fits the buffer with its
    // terminator.
    std::snprintf(member, sizeof member, "ccbThumbnailDeck%02d_", slot);
    LayoutNode thumb = thumbAt(member, (slot - 1) % 5);
    // Replaces the height of 0 that thumbAt() set. The column repeats after five slots: slot 5
    // goes to column 4 at height 66, slot 6 back to column 0 at height 0.
    thumb.position(D::kFirstThumbX + D::kThumbStep * static_cast<float>((slot - 1) % 5), slot <= 5 ? 66.0f : 0.0f);
    root.child(thumb);
  }
  return LayoutBuilder().root(root);
}

LayoutBuilder backGroup() {
  LayoutNode root("CCBPartsRaidDeckBackGroup");
  root.contentSize(kDesignWidth, 90);
  // Member names count from 1 without padding, columns from 0: ccbPartsThumb1_ takes column 0 and
  // ccbPartsThumb5_ takes column 4.
  for (int i = 1; i <= 5; ++i) root.child(thumbAt("ccbPartsThumb" + std::to_string(i) + "_", i - 1));
  root.child(label("ccbLabelRestMemberCount_", 290, 75));
  return LayoutBuilder().root(root);
}

LayoutNode bmLabel(const std::string& member, float x, float y) {
  LayoutNode made = at("CCLabelBMFont", member, x, y);
  made.propText("string", "");
  return made;
}

// Builds the party panel once for two layouts: deckCell() passes the cell's own class, while
// reverseDeckCell() passes a plain CCNode and puts the result under another root. A member or
// selector changed here therefore changes in both cells.
LayoutNode deckCellRoot(const char* className) {
  LayoutNode root(className);
  root.contentSize(kDesignWidth, D::kCellHeight)
      .child(label("ccbLabelFrontAtkPoint_", 60, 290))
      .child(label("ccbLabelFrontDefPoint_", 140, 290))
      .child(label("ccbLabelBackAtkPoint_", 60, 275))
      .child(label("ccbLabelBackDefPoint_", 140, 275))
      .child(label("ccbLabelPartyCost_", 260, 290))
      .child(label("ccbLabelSortName_", D::kSortX, 320))
      .child(bmLabel("ccbLabelCoopBonus_", D::kCoopX, 320))
      .child(button("CCBPartsButtonSoundTap", "", "pressedSort:", 0, D::kSortX, D::kButtonsY, 80, 24))
      .child(button("CCBPartsButtonSoundTap", "", "pressedDisplaySwitch:", 0, D::kSwitchX, D::kButtonsY, 60, 24))
      .child(button("CCBPartsButtonSoundTap", "", "pressedCoopBonus:", 0, D::kCoopX, D::kButtonsY, 80, 24))
      .child(subFile("ccbPartsRaidDeckFrontGroup_", "CCBPartsRaidDeckFrontGroup.ccb", 0, D::kFrontY))
      .child(subFile("ccbPartsRaidDeckBackGroup_", "CCBPartsRaidDeckBackGroup.ccb", 0, D::kBackY));
  return root;
}

LayoutBuilder deckCell() { return LayoutBuilder().root(deckCellRoot("CCBPartsRaidCellDeckForm")); }

LayoutBuilder reverseDeckCell() {
  // The anchor moves to the lower left corner because a sprite is centred on its position by
  // default, which would leave three quarters of it outside the cell.
  LayoutNode background = at("CCSprite", "ccbSpriteCellDeckBG_", 0, 0);
  background.anchorPoint(0, 0).contentSize(kDesignWidth, D::kCellHeight);
  LayoutNode root("CCBPartsRaidReverseCellDeckForm");
  // The background goes in before the panel, since siblings of equal order are drawn in the order
  // they were added. The panel's root is a CCNode so that the cell class appears once, on the
  // outer root.
  root.contentSize(kDesignWidth, D::kCellHeight).child(background).child(deckCellRoot("CCNode"));
  // The panel's own members sit on a plain node above the background.
  return LayoutBuilder().root(root);
}

LayoutBuilder deckFormScene() {
  LayoutNode root("CCBSceneRaidDeckForm");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(50, 36, 60))
      .child(subFile("ccbDeckCell_", "CCBPartsRaidCellDeckForm.ccb", 0, D::kCellY))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, D::kHeaderY))
      .child(button("CCBPartsButtonSoundTap", "ccbHelpBtn_", "pressedButton:", 0, D::kHelpX, D::kHelpY, 40, 24))
      .child(at("CCNode", "ccbNodeHint_", 160, 395))
      .child(at("CCNode", "ccbScrollPickerNode_", 0, 0));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// Both card selection scenes share this layout and differ only in the root class, so each of the
// two classes has to offer the same members and selectors.
LayoutBuilder selectCardScene(const char* className) {
  LayoutNode list = documentMember("CCBPartsRaidContainerDeckCardSelect", "ccbPartsRaidContainerDeckCardSelect_");
  list.position(0, D::kPickerListY).contentSize(kDesignWidth, D::kPickerListHeight);
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(36, 50, 60))
      .child(list)
      .child(subFile("ccbPartsTwoButtons_", "CCBPartsTwoButtons.ccb", 0, 4))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, D::kHeaderY))
      .child(button("CCControlButton", "ccbButtonTouchGuard_", nullptr, 0, 160, D::kBarY + 15, kDesignWidth, 8))
      .child(button("CCControlButton", "ccbButtonTouchGuard2_", nullptr, 0, 160, D::kPickerListY - 4, kDesignWidth, 4))
      .child(label("ccbDisplayLabel_", D::kDisplayX, D::kBarY))
      .child(label("ccbSortLabel_", D::kSortButtonX, D::kBarY))
      .child(label("ccbLabelPartyPoint_", 280, D::kBarY))
      .child(button("CCBPartsButtonSoundTap", "ccbDisplayButton_", "pressedDisplay:", 0, D::kDisplayX, D::kBarY, 70, 20))
      .child(button("CCBPartsButtonSoundTap", "ccbSortButton_", "pressedSort:", 0, D::kSortButtonX, D::kBarY, 70, 20))
      .child(button("CCBPartsButtonSoundTap", "ccbButtonChangeInfo_", "pressedInfoSwitch:", 0, D::kInfoX, D::kBarY, 40, 20))
      .child(at("CCSprite", "ccbSpriteCardCount_", 240, D::kBarY))
      .child(at("CCSprite", "ccbSpriteInfo_", D::kInfoX, D::kBarY))
      .child(at("CCNode", "ccbScrollPickerNode_", 0, 0));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// One layout for both skill scenes. The container is an empty area from x 18 to x 303; the scene's
// content is not part of the layout.
LayoutBuilder skillScene(const char* className) {
  LayoutNode container = at("CCNode", "ccbNodeContainer_", 18, D::kSkillY);
  container.contentSize(285, D::kSkillHeight);
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(36, 40, 66))
      .child(container)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, D::kHeaderY));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

LayoutBuilder classTotalPoint() {
  LayoutNode root("CCBPartsRaidReverseClassTotalPoint");
  root.contentSize(kDesignWidth, 30)
      .child(label("ccbLabelClassTotalPoint1_", 60, 15))
      .child(label("ccbLabelClassTotalPoint2_", 160, 15))
      .child(label("ccbLabelClassTotalPoint3_", 260, 15));
  return LayoutBuilder().root(root);
}

// Stacks the scrolled page from the bottom up: the party cell at 0, the 30-point totals row from
// 335 to 365, the hint from 365 and the tabs from 410, inside a height of 440. Changing the height
// of one part means moving those above it.
LayoutBuilder reverseDeck() {
  LayoutNode root("CCBPartsRaidReverseDeck");
  root.contentSize(kDesignWidth, 440)
      .child(subFile("ccbPartsRaidReverseCellDeckForm_", "CCBPartsRaidReverseCellDeckForm.ccb", 0, 0))
      .child(subFile("ccbPartsRaidReverseClassTotalPoint_", "CCBPartsRaidReverseClassTotalPoint.ccb", 0, 335))
      .child(subFile("ccbPartsHintMessage_", "CCBPartsHintMessage.ccb", 0, 365))
      .child(subFile("ccbPartsThreeTabs_", "CCBPartsThreeTabs.ccb", 0, 410));
  return LayoutBuilder().root(root);
}

LayoutBuilder reverseDeckFormScene() {
  // The view takes its content from a separate layout, CCBPartsRaidReverseDeck, rather than from
  // child nodes. Its visible height ends at kHeaderY, so a longer page has to be scrolled.
  LayoutNode view = documentMember("CCScrollView", "ccbScrollView_");
  view.position(0, 0).contentSize(kDesignWidth, D::kHeaderY).propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsRaidReverseDeck.ccb");
  // Unlike deckFormScene(), this scene is not wrapped in the common header and footer, and its
  // inner header stands 40 points higher.
  LayoutNode root("CCBSceneRaidReverseDeckForm");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 36, 50))
      .child(view)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, D::kHeaderY + 40))
      .child(at("CCNode", "ccbScrollPickerNode_", 0, 0));
  return LayoutBuilder().root(root);
}

}  // namespace

// The names end in .ccbi while the sub-file references above say .ccb, so the part before the
// extension has to agree. The reverse scene needs a whole chain of entries: its page, the party
// cell in that page, and the front and back groups in that cell.
std::vector<std::pair<std::string, LayoutBuilder>> raidDeckLayouts() {
  return {
    { "CCBPartsRaidDeckFrontGroup.ccbi", frontGroup() },
    { "CCBPartsRaidDeckBackGroup.ccbi", backGroup() },
    { "CCBPartsRaidCellDeckForm.ccbi", deckCell() },
    { "CCBSceneRaidDeckForm.ccbi", deckFormScene() },
    { "CCBSceneRaidDeckSelectCard.ccbi", selectCardScene("CCBSceneRaidDeckSelectCard") },
    { "CCBSceneRaidReverseDeckSelectCard.ccbi", selectCardScene("CCBSceneRaidReverseDeckSelectCard") },
    { "CCBSceneRaidDeckSkill.ccbi", skillScene("CCBSceneRaidDeckSkill") },
    { "CCBSceneRaidReverseDeckSkill.ccbi", skillScene("CCBSceneRaidReverseDeckSkill") },
    { "CCBPartsRaidReverseCellDeckForm.ccbi", reverseDeckCell() },
    { "CCBPartsRaidReverseClassTotalPoint.ccbi", classTotalPoint() },
    { "CCBPartsRaidReverseDeck.ccbi", reverseDeck() },
    { "CCBSceneRaidReverseDeckForm.ccbi", reverseDeckFormScene() },
  };
}

}  // namespace devlayouts
