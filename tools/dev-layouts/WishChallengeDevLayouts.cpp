// @file The development layouts of the wish event's create-challenge parts.
#include "tools/dev-layouts/WishChallengeDevLayouts.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = WishChallengePoints;

namespace {

// Side, in design points, of the square that control() gives its buttons. The two screen buttons
// replace it with a wider size after control() returns.
constexpr float kButtonSize = 40;

// Builds a button whose member and selector, when given, are both bound to the document root. An
// empty member leaves the button unnamed, so it can then be told apart by its tag or its selector;
// a null selector leaves it without an action in the layout. The key "preferedSize" is spelled the
// way CocosBuilder spells it and must stay so to be recognised.
LayoutNode control(const char* className, const std::string& member, const char* selector, float x, float y,
                   int tag) {
  LayoutNode made(className);
  if (!member.empty()) made.member(member, kCCBTargetTypeDocumentRoot);
  made.tag(tag).position(x, y).propSize("preferedSize", kButtonSize, kButtonSize, kCCBSizeTypeAbsolute);
  // The count buttons of the selector cell pass null here, so their layout carries a member and a
  // tag but no touch action.
  if (selector) made.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Buttons made here share the selector "pressedButton:", so one handler receives them all and has
// to go by the tag. Within one layout the tags must therefore differ, as 100, 101, 1 and 2 do in
// the selector.
LayoutNode pressButton(const std::string& member, float x, float y, int tag) {
  return control("CCBPartsButtonSoundTap", member, "pressedButton:", x, y, tag);
}

// Binds a plain node to the document root. With the default position it sits on its parent's
// origin, which suits nodes that merely group or receive others.
LayoutNode node(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made = documentMember("CCNode", member);
  made.position(x, y);
  return made;
}

LayoutNode sprite(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made = documentMember("CCSprite", member);
  made.position(x, y);
  return made;
}

// Wraps a root without adding any sequence. Layouts whose timelines are played by name go through
// withTimelines() or fill a builder themselves, as createdItems() does.
LayoutBuilder plain(const LayoutNode& root) {
  LayoutBuilder builder;
  builder.root(root);
  return builder;
}

// The three material slots of a cell or card, side by side under the picture.
void addSlots(LayoutNode& cell) {
  // Slots are counted from 1 because the number is part of the member names. The x positions are
  // 33, 99 and 165, the middles of three 66-point columns, which together fill the cell's width of
  // 198. The 268-point card uses the same columns and keeps 70 points free on its right.
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    LayoutNode need = node("ccbNodeNeedItem" + n + "_", 33 + 66 * static_cast<float>(slot - 1), 70);
    // These children are placed relative to the slot's node at y 70, so the needed count lands at
    // y 52 and the owned count at y 38. Moving the slot node moves its picture, counts and
    // shortage mark together.
    need.child(node("ccbNodeNeedItemImage" + n + "_"))
        .child(label("ccbLabelNeedCount" + n + "_", 0, -18))
        .child(label("ccbLabelHaveCount" + n + "_", 0, -32))
        .child(sprite("ccbSpriteShortage" + n + "_", 16, 16));
    cell.child(need);
  }
}

// Builds the large selector cell around its middle, x 99. The count buttons at 40 and 158 are both
// 59 points from it, with the count between them. Nothing here hides the grey cover or the two
// text sprites, so whoever shows the cell has to set their visibility.
LayoutBuilder selectCell() {
  LayoutNode cell("CCBPartsWishChallengeSelectCell");
  cell.contentSize(P::kCellWidth, P::kCellHeight)
      .child(sprite("ccbSpriteBg_", 99, 92))
      .child(sprite("ccbSpriteRarity_", 99, 140))
      .child(node("ccbNodeKadaiItem_", 99, 140))
      .child(sprite("ccbSpriteStar_", 30, 170))
      .child(label("ccbLabelName_", 99, 110))
      .child(label("ccbLabelPoint_", 170, 170))
      .child(sprite("ccbSpriteGray_", 99, 92))
      .child(sprite("ccbSpriteText1_", 99, 140))
      .child(sprite("ccbSpriteText2_", 99, 140))
      .child(label("ccbLabelSelectCount_", 99, P::kCountButtonY))
      .child(control("CCBPartsLongTapCountButton", "ccbButtonDown_", nullptr, P::kDownX, P::kCountButtonY, 100))
      .child(control("CCBPartsLongTapCountButton", "ccbButtonUp_", nullptr, P::kUpX, P::kCountButtonY, 101));
  // The slots come last, which puts them after the grey cover in child order; siblings of equal
  // z-order are drawn in that order.
  addSlots(cell);
  return plain(cell);
}

// The card repeats the cell's member names for background, rarity, item, star, name and slots, but
// has no point label, grey cover, text sprites or count buttons. Code shared by both must not
// expect those members here.
LayoutBuilder selectCard() {
  LayoutNode card("CCBPartsWishChallengeSelectCell2");
  card.contentSize(268, 106)
      .child(sprite("ccbSpriteBg_", 134, 53))
      .child(sprite("ccbSpriteRarity_", 40, 60))
      .child(node("ccbNodeKadaiItem_", 40, 60))
      .child(sprite("ccbSpriteStar_", 14, 92))
      .child(label("ccbLabelName_", 160, 92));
  addSlots(card);
  return plain(card);
}

// One line of the material list; its three parts are centred on y 24, half of the 48-point height.
LayoutBuilder haveCell() {
  LayoutNode line("CCBPartsWishChallengeHaveCell");
  line.contentSize(268, 48)
      .child(node("ccbNodeMaterialItem_", 30, 24))
      .child(label("ccbLabelName_", 120, 24))
      .child(label("ccbLabelCount_", 230, 24));
  return plain(line);
}

// All parts of the tab lie on its origin, not on the middle of its 56-point content size. The on
// and off icons overlap, so the selected state depends on which of them is shown.
LayoutBuilder materialTab() {
  LayoutNode tab("CCBPartsWishChallengeMaterialTab");
  tab.contentSize(56, 56)
      .child(sprite("ccbSpriteOffIcon_"))
      .child(sprite("ccbSpriteOnIcon_"))
      .child(node("ccbNodeImage_"))
      .child(pressButton("ccbButton_", 0, 0, 0));
  return plain(tab);
}

// Assembles the selector as a background and title that stay put, and an offset node that carries
// the rest. Moving the offset node shifts cells, tabs, arrows and buttons as one.
LayoutBuilder selectPanel() {
  LayoutNode buttons = node("ccbNodeButton_");
  // The reset and create buttons have a node of their own, so the pair can be hidden in one step.
  // The text sprite at x 160 lies midway between them, at the same height.
  buttons.child(pressButton("ccbButtonReset_", 100, P::kPanelButtonY, 100))
      .child(pressButton("ccbButtonCreate_", 220, P::kPanelButtonY, 101));
  LayoutNode offset = node("ccbNodeOffset_");
  // The cell group starts at x 61 so that a 198-point cell is centred on the panel: 61 + 99 = 160.
  // The arrow pictures and the arrow buttons are separate nodes at equal points, so a change to
  // one position needs the same change to the other.
  offset.child(node("ccbNodeCellGroup_", P::kCellX, P::kCellY))
      .child(node("ccbNodeTab_", 160, P::kTabY))
      .child(buttons)
      .child(sprite("ccbSpriteText_", 160, P::kPanelButtonY))
      .child(node("ccbPartsArrowL_", 20, 290))
      .child(node("ccbPartsArrowR_", 300, 290))
      .child(pressButton("ccbButtonL_", 20, 290, 1))
      .child(pressButton("ccbButtonR_", 300, 290, 2));
  LayoutNode panel("CCBPartsWishChallengeSelect");
  panel.contentSize(320, 480)
      .child(backdrop(40, 36, 60).member("ccbLayerColorBg_", kCCBTargetTypeDocumentRoot))
      .child(sprite("ccbSpriteSelectTitle_", 160, 460))
      .child(offset);
  return plain(panel);
}

// Everything in the result hangs under one root node inside the panel, so it can be moved or
// hidden without touching the panel itself.
LayoutBuilder result() {
  LayoutNode root = node("ccbNodeRoot_");
  root.child(label("ccbLabelAllPoint_", 160, 300))
      .child(label("ccbLabelGetPoint_", 200, 260))
      .child(label("ccbLabelPointText_", 204, 260))
      .child(label("ccbLabelSpecialTitle_", 100, 230))
      .child(label("ccbLabelSpecial_", 200, 230))
      .child(label("ccbLabelMedalGetText_", 160, 190));
  for (const char* n : { "1", "2" }) {
    // Each medal node carries its sprite and its count, so hiding the node for a medal that was
    // not won takes both away.
    LayoutNode medal = node(std::string("ccbNodeMedal") + n + "_", 160, 160);
    medal.child(sprite(std::string("ccbSpriteMedal") + n + "_"))
        .child(label(std::string("ccbLabelMedalCount") + n + "_", 10, 0));
    root.child(medal);
  }
  // The result's layout registers no button loader: plain control buttons.
  for (int tag = 100; tag <= 102; ++tag) {
    // The tags 100, 101 and 102 give x 60, 160 and 260. The buttons have no member name and share
    // a selector, so the tag is what tells them apart.
    root.child(control("CCControlButton", "", "pressedButton:", 60 + 100 * static_cast<float>(tag - 100), 80, tag));
  }
  LayoutNode panel("CCBPartsWishChallengeResult");
  panel.contentSize(320, 400).child(root);
  return plain(panel);
}

// The panel holds two alternative blocks at one point: the next reward with two items, 50 points
// left and right of the middle, and the block for when there is none. Both are visible in the
// layout, so the code that fills it has to hide one. The two buttons are unnamed and are known by
// their tags 10 and 11.
LayoutBuilder rankingReward() {
  LayoutNode next = node("ccbNodeNextReward_", 160, 200);
  next.child(node("ccbNodeNextItem1_", -50, 0)).child(node("ccbNodeNextItem2_", 50, 0));
  LayoutNode none = node("ccbNodeNonNextReward_", 160, 200);
  none.child(node("ccbNodeNonNextItem_"));
  LayoutNode panel("CCBPartsWishChallengeRankingReward");
  // Centred on where the result scene places it.
  panel.contentSize(320, 300)
      .anchorPoint(0.5f, 0.5f)
      .child(next)
      .child(none)
      .child(pressButton("", 100, 60, 10))
      .child(pressButton("", 220, 60, 11));
  return plain(panel);
}

// Name, count and points are children of the text node, so they move as a group; from its place at
// (60, 14) they land at x 60, 180 and 240, all at y 22. The special label belongs to the row and
// stays where it is when the group moves.
LayoutBuilder pointCell() {
  LayoutNode text = node("ccbNodeText_", 60, 14);
  text.child(label("ccbLabelName_", 0, 8)).child(label("ccbLabelCount_", 120, 8)).child(label("ccbLabelPoint_", 180, 8));
  LayoutNode row("CCBPartsWishChallengePointCell");
  row.contentSize(254, 40)
      .child(sprite("ccbSpriteLine_", 127, 40))
      .child(node("ccbNodeImage_", 20, 20))
      .child(sprite("ccbSpriteStar_", 40, 30))
      .child(text)
      .child(label("ccbLabelSpecial_", 150, 6));
  return plain(row);
}

// The scroll view is 270 wide at x 5 in a 280-point root, which leaves 5 points on both sides. It
// ends at y 310 and the tabs start at 314; the root's extra 50 points of height make room for
// them, so these offsets change together.
LayoutBuilder haveMaterialContainer() {
  LayoutNode view("CCScrollView");
  view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
      .position(5, 10)
      .contentSize(270, P::kViewHeight)
      .propIntegerLabeled("direction", 1);
  LayoutNode root("CCBPartsWishHaveMaterialContainer");
  root.contentSize(280, P::kViewHeight + 50)
      .child(view)
      .child(subFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb", 0, P::kViewHeight + 14));
  return plain(root);
}


// One material icon with its four count digits side by side under it.
LayoutBuilder conversionItem() {
  LayoutNode all = node("ccbNodeAll_");
  all.child(sprite("ccbSpriteIcon_"));
  // The digits stand at x -12, -4, 4 and 12, so the group is centred under the icon. Digit 1 is
  // the leftmost one.
  for (int k = 1; k <= 4; ++k) all.child(sprite("ccbSpriteNumber" + std::to_string(k) + "_", -12 + 8 * static_cast<float>(k - 1), -22));
  LayoutNode root("CCBPartsWishItemConversionItem");
  root.child(all);
  return plain(root);
}

// Eighteen places in two rows of nine; the three arrangements' timelines do not move them here.
LayoutBuilder conversion() {
  LayoutNode root("CCBPartsWishItemConversion");
  root.contentSize(kDesignWidth, kDesignHeight).child(node("ccbNodeIcon_", 160, 240));
  for (int k = 1; k <= 18; ++k) {
    // The remainder restarts the column after nine places: place 9 is at x 296 in the upper row,
    // place 10 at x 24 again in the lower one.
    const float x = 24 + 34 * static_cast<float>((k - 1) % 9);
    const float y = (k <= 9) ? 320 : 250;
    root.child(subFile("ccbItem" + std::to_string(k) + "_", "CCBPartsWishItemConversionItem.ccb", x, y));
  }
  // The names are the keys by which an arrangement is chosen, one each for up to 5, 12 and 18
  // places, so they must be kept as written.
  return withTimelines(root, { "item_5", "item_12", "item_18" });
}

// Twelve created items in three rows of four.
LayoutBuilder createdItems() {
  LayoutNode root("CCBPartsWishItemLayout");
  root.contentSize(kDesignWidth, kDesignHeight);
  for (int k = 1; k <= 12; ++k) {
    const float x = 40 + 80 * static_cast<float>((k - 1) % 4);
    // The division is done on integers before the cast, which gives whole rows: item 6 has row 5 /
    // 4 = 1 and column 1, so it lies at (120, 250). Casting first would give row 1.25 and slant
    // the grid.
    const float y = 340 - 90 * static_cast<float>((k - 1) / 4);
    root.child(sprite("ccbSpriteItem" + std::to_string(k) + "_", x, y));
  }
  LayoutBuilder builder;
  for (int k = 1; k <= 12; ++k) {
    char name[16];
    // The number is padded to two digits, giving "Layout01" to "Layout12". A name looked up
    // without the zero would not match. The longest takes nine bytes with its terminator, well
    // within the buffer.
    std::snprintf(name, sizeof name, "Layout%02d", k);
    builder.sequence(name, 0.2f);
  }
  builder.root(root);
  return builder;
}

// Nine digit sprites, the units on the right.
LayoutBuilder rankingDigits() {
  LayoutNode root("CCBPartsWishMojiRanking");
  // Counted from the right, 18 points apart: digit 1 is at x 304 and digit 9 at x 160. A number is
  // therefore filled in from its lowest digit upwards.
  for (int k = 1; k <= 9; ++k) root.child(sprite("ccbSpriteNumber" + std::to_string(k) + "_", 304 - 18 * static_cast<float>(k - 1), 300));
  return plain(root);
}

// The fever effect: "in" once, then "loop".
LayoutBuilder feverEffect() {
  // The root's class is the general animation part, while the file is registered as
  // "CCBPartsWishFeverEffect.ccbi". It has no children: the timelines can be played and waited
  // for, but nothing is drawn.
  LayoutNode root("CCBPartsBasicAnim");
  root.contentSize(kDesignWidth, kDesignHeight);
  return withTimelines(root, { "in", "loop" });
}

// The create-challenge result: skip at the top right, the screen button over the middle, the
// message window at the bottom and the header at the top.
LayoutBuilder animationScene() {
  LayoutNode skip = node("ccbNodeSkip_");
  // The button itself is unnamed; its parent node is the handle for hiding it and the tag 10
  // identifies its press.
  skip.child(pressButton("", P::kSkipX, P::kSkipY, 10));
  LayoutNode screen = control("CCBPartsButtonSoundTap", "ccbButtonScreen_", "pressedButton:", 160, P::kScreenY, 11);
  // Must follow control(), which has already set the 40-point square. Centred on y 220, the button
  // covers y 120 to 320, and the skip button at y 340 covers 320 to 360, so the two touch without
  // overlapping.
  screen.propSize("preferedSize", kDesignWidth, 200, kCCBSizeTypeAbsolute);
  LayoutNode message = node("ccbNodeMessage_");
  message.child(subFile("ccbPartsMessageWindow_", "CCBPartsNovelMsgWindow.ccb", 160, 60));
  LayoutNode up = node("ccbNodeUp_");
  up.child(subFile("ccbPartsWishHeader_", "CCBPartsWishHeader.ccb", 0, kDesignHeight - 116));
  // The child order is the drawing order: background, character and animation lie below the
  // message and buttons, the header comes above those, and the fever node is last so that its
  // effect covers the scene.
  LayoutNode root("CCBSceneWishChallengeAnimation");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 40, 80))
      .child(node("ccbNodeBg_", 160, 0))
      .child(node("ccbNodeChara_", 160, 100))
      .child(node("ccbNodeAnim_"))
      .child(message)
      .child(skip)
      .child(screen)
      .child(up)
      .child(node("ccbNodeFeverAnim_"));
  return plain(root);
}

// The create challenge: the selector over the whole screen, the footer with the back and help
// buttons and the next reward, the screen button over the message window, the header at the top.
LayoutBuilder challengeScene() {
  // The next-point and all-obtained labels share one place, and the second starts hidden; showing
  // it means hiding the first. The back and help buttons both have tag 0, since their different
  // selectors already tell them apart.
  LayoutNode footer = node("ccbNodeFooter_");
  footer.child(sprite("ccbSpriteFooterBg_", 160, 20))
      .child(node("ccbNodeNextItem_", 120, 20))
      .child(label("ccbLabelNextPoint_", 200, 20))
      .child(label("ccbLabelAllGet_", 200, 20).visible(false))
      .child(control("CCBPartsButtonSoundTap", "", "pressedButton:", P::kBackX, P::kFooterButtonY, 0))
      .child(control("CCBPartsButtonSoundTap", "", "helpClicked:", P::kHelpX, P::kFooterButtonY, 0));
  LayoutNode screen = control("CCBPartsButtonSoundTap", "", "pressedScreen:", 160, P::kScreenTapY, 0);
  // Centred on y 80, the widened button covers y 60 to 100. The footer buttons reach up to y 40,
  // so a tap on them does not fall within it.
  screen.propSize("preferedSize", kDesignWidth, 40, kCCBSizeTypeAbsolute);
  LayoutNode message = node("ccbNodeMessage_");
  message.child(subFile("ccbPartsMessageWindow_", "CCBPartsNovelMsgWindow.ccb", 160, 60));
  LayoutNode up = node("ccbNodeUp_");
  up.child(subFile("ccbPartsWishHeader_", "CCBPartsWishHeader.ccb", 0, kDesignHeight - 116));
  // The selector comes before the footer, message and screen button and is thus drawn under them,
  // while the animation and roulette nodes follow and cover them. The header is last and stays on
  // top.
  LayoutNode root("CCBSceneWishChallenge");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(50, 40, 70).member("ccbLayerBgColor_", kCCBTargetTypeDocumentRoot))
      .child(node("ccbNodeBg_", 160, 0))
      .child(node("ccbNodeChara_", 160, 100))
      .child(node("ccbNodeSelect_"))
      .child(footer)
      .child(message)
      .child(screen)
      .child(node("ccbNodeAnim_"))
      .child(node("ccbNodeRoulette_"))
      .child(up);
  return plain(root);
}

}  // namespace

// Pairs each file name with a freshly built layout. Parts embedded with subFile() are referred to
// by their ".ccb" name but listed here as ".ccbi", so a renamed part needs both places changed.
// The file name does not always equal the root's class: the fever effect and the nothing-to-create
// notice use general classes.
std::vector<std::pair<std::string, LayoutBuilder>> wishChallengeLayouts() {
  return {
    { "CCBPartsWishChallengeSelectCell.ccbi", selectCell() },
    { "CCBPartsWishChallengeSelectCell2.ccbi", selectCard() },
    { "CCBPartsWishChallengeHaveCell.ccbi", haveCell() },
    { "CCBPartsWishChallengeMaterialTab.ccbi", materialTab() },
    { "CCBPartsWishChallengeSelect.ccbi", selectPanel() },
    { "CCBPartsWishChallengeResult.ccbi", result() },
    { "CCBPartsWishChallengeRankingReward.ccbi", rankingReward() },
    { "CCBPartsWishChallengePointCell.ccbi", pointCell() },
    { "CCBPartsWishHaveMaterialContainer.ccbi", haveMaterialContainer() },
    { "CCBPartsWishItemConversionItem.ccbi", conversionItem() },
    { "CCBPartsWishItemConversion.ccbi", conversion() },
    { "CCBPartsWishItemLayout.ccbi", createdItems() },
    { "CCBPartsWishMojiRanking.ccbi", rankingDigits() },
    { "CCBPartsWishFeverEffect.ccbi", feverEffect() },
    { "CCBSceneWishChallengeAnimation.ccbi", animationScene() },
    { "CCBSceneWishChallenge.ccbi", challengeScene() },
    { "CCBPartsWishChallengeNonCreateContainer.ccbi", plain(LayoutNode("CCNode").contentSize(260, 80)) },
  };
}

}  // namespace devlayouts
