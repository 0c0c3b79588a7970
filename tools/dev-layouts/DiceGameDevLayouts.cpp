// @file The development layouts of the dice event's board screen.
#include "tools/dev-layouts/DiceGameDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControl.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::documentSubFile;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = DiceGamePoints;

namespace {

// Makes an empty CCNode bound to a member of the document root, the object that owns the layout.
// The board parts below pair such holders with member-bound sprites, labels and sub-files, so the
// member strings are the contract with the owning class: rename one on one side only and the
// binding is lost. Children added to a holder take coordinates relative to it, so moving or hiding
// the holder carries them along.
LayoutNode holder(const std::string& member, float x, float y) { return documentMember("CCNode", member).position(x, y); }

// The file is passed without its extension, which is added here as ".ccb", while the table in
// diceGameLayouts() lists the same names with ".ccbi". The shared y keeps the three dice items on
// one row; at 100 wide, they cover x from 10 to 110, 110 to 210 and 210 to 310 without
// overlapping.
LayoutNode item(const std::string& member, const std::string& file, float x) {
  return documentSubFile(member, file + ".ccb").position(x, P::kItemY);
}

// The full-screen skip button, hidden until a walk or the start zoom shows it.
LayoutNode skipButton() {
  LayoutNode button("CCControlButton");
  // The button is a bound member as well as a sender, because the owning class has to switch its
  // visibility, not just receive the tap.
  button.member("ccbBtnScreenTab_", kCCBTargetTypeDocumentRoot)
      .position(kDesignWidth / 2, kDesignHeight / 2)
      .contentSize(kDesignWidth, kDesignHeight)
      .visible(false)
      .propBlockCCControl("ccControl", "screenTabClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// Stacks the board screen from back to front: children of equal depth draw in the order they are
// added. The scroll view covers y 60 to 400 and meets the header at 400. The dice items reach up
// to y 100, so they overlap the board's lowest 40 units and must be added after it. The skip
// button comes last so that it lies over everything else once shown.
LayoutBuilder gameScene() {
  LayoutNode view = documentMember("CCScrollView", "ccbScrollView_");
  // The board is not a child but the scroll view's "container" property, so it is the board that
  // moves when the view scrolls.
  view.position(0, P::kBoardY).contentSize(kDesignWidth, P::kBoardHeight).propCCBFile("container", "CCBPartsDiceBackground.ccb");
  LayoutNode root("CCBSceneDiceGame");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(30, 60, 40))
      .child(view)
      .child(documentSubFile("ccbPartsDiceHeader_", "CCBPartsDiceHeader.ccb").position(0, P::kHeaderY))
      .child(documentMember("CCSprite", "ccbSpriteFooterBG_").position(kDesignWidth / 2, 30))
      .child(item("ccbPartsDiceItemNormal_", "CCBPartsDiceItemNormal", P::kNormalItemX))
      .child(item("ccbPartsDiceItemAllScroll_", "CCBPartsDiceItemAllScroll", P::kListItemX))
      .child(item("ccbPartsDiceItemFree_", "CCBPartsDiceItemFree", P::kFreeItemX))
      .child(holder("ccbNodeDiceMotion_", kDesignWidth / 2, 240))
      .child(holder("ccbNodeChallenge_", kDesignWidth / 2, 300))
      .child(holder("ccbNodeChallengeResult_", kDesignWidth / 2, 240))
      .child(holder("ccbNovelTarget_", 0, 0))
      .child(holder("ccbNodeFeverTime_", 260, 380))
      .child(holder("ccbNodeMessage_", 0, P::kBoardY))
      .child(skipButton());
  return LayoutBuilder().root(root);
}

// The root has no size, tiles or squares here, so whatever fills the board has to be added, and
// its size set, by code at run time.
LayoutBuilder board() { return LayoutBuilder().root(LayoutNode("CCBPartsDiceBackground")); }

// The three holders share the centre (30, 20) of the 60 by 40 square and fix the depth:
// background, then the square's own art, then whatever lies over it. Just the background has a
// picture; the two bonus sprites have no frame until one is set.
LayoutBuilder mass() {
  LayoutNode root("CCBPartsDiceMass");
  root.contentSize(60, 40)
      .child(holder("ccbNodeBG_", 30, 20).child(LayoutNode("CCSprite").propSpriteFrame("displayFrame", "", "dev_dice_mass.png")))
      .child(holder("ccbNodeMass_", 30, 20)
                 .child(documentMember("CCSprite", "ccbSpriteBonusRaisePoint_"))
                 .child(documentMember("CCSprite", "ccbSpriteBonusRankingPoint_")))
      .child(holder("ccbNodeOver_", 30, 20));
  return LayoutBuilder().root(root);
}

LayoutBuilder piece() {
  LayoutNode root("CCBPartsDiceComa");
  // The anchor (0.5, 0.25) of a 60 by 80 box is the point (30, 20), so positioning the piece puts
  // that point on the target. The sprite's centre at (30, 40) then stands 20 above it. Changing
  // the size or the anchor alone shifts the piece against its square.
  root.contentSize(60, 80).anchorPoint(0.5f, 0.25f)
      .child(documentMember("CCSprite", "ccbSpriteComa_").position(30, 40).propSpriteFrame("displayFrame", "", "dev_dice_piece.png"))
      .child(holder("ccbNodeMinicharaMoji_", 30, 80))
      .child(documentSubFile("ccbPartsDiceMoveCount_", "CCBPartsDiceMoveCount.ccb").position(30, 90))
      .child(documentSubFile("ccbPartsDiceComaEmotion_", "CCBPartsDiceComaEmotion.ccb").position(50, 80));
  return withTimelines(root, { "comaJump" }, 0.3f);
}

// The number sprite gets no frame here. The three timelines cover appearing, staying and leaving,
// and are played by name, so the strings must match those the playing code uses.
LayoutBuilder moveCount() {
  LayoutNode root("CCBPartsDiceMoveCount");
  root.contentSize(40, 40).child(documentMember("CCSprite", "ccbSpriteMoveNumber_"));
  return withTimelines(root, { "moveIn", "moveLoop", "moveOut" }, 0.3f);
}

LayoutBuilder emotion() {
  LayoutNode root("CCBPartsDiceComaEmotion");
  root.contentSize(30, 30);
  return withTimelines(root, { "Heart", "Cranky" }, 0.5f);
}

// The selector is matched as a string, trailing colon included. No member is bound, so the owning
// class hears of taps but holds no pointer to the button.
LayoutNode headerButton(const char* selector, float x) {
  LayoutNode made("CCControlButton");
  made.position(x, 40).contentSize(60, 40).propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot,
                                                               CCControlEventTouchUpInside);
  return made;
}

LayoutBuilder header() {
  LayoutNode root("CCBPartsDiceHeader");
  // The rest-point and map-name labels sit at (0, 0) inside holders, so a holder can be moved or
  // hidden as a unit with its text. The button at x 30 shares its centre (30, 40) with the card
  // icon, which makes the icon itself the tap target.
  root.contentSize(kDesignWidth, 80)
      .child(documentMember("CCSprite", "ccbSpriteRaiseCardIcon_").position(30, 40))
      .child(label("ccbLabelRaiseCardLevel_", 80, 60))
      .child(documentMember("CCBPartsGauge", "ccbPartsGaugeDice_").position(80, 40))
      .child(holder("ccbNodeRestRaisePoint_", 200, 60).child(label("ccbLabelRaiseCardRestPoint_", 0, 0)))
      .child(holder("ccbNodeMapName_", 200, 20).child(label("ccbLabelMapName_", 0, 0)))
      .child(headerButton("menuBtnClicked:", 290))
      .child(headerButton("raiseCardBtnClicked:", 250))
      .child(headerButton("raiseCardIconBtnClicked:", 30));
  return withTimelines(root, { "LevelUp" }, 0.5f);
}

// A dice item's square: thresholds, the gesture layer over it, background, cube holder (with the
// cube sprite when `cube`), count and guide.
LayoutNode diceItemRoot(const char* className, bool cube) {
  // The holder exists in both variants, so its member is bound even when it stays empty. With
  // `cube` false the cube sprite's member is not part of this layout, and code working on such an
  // item must not count on it.
  LayoutNode dice = holder("ccbNodeDice_", 0, 0);
  if (cube) dice.child(documentMember("CCSprite", "ccbSpriteDiceCube_").position(50, 20));
  LayoutNode root(className);
  // The thresholds are custom properties, handed to the owning class by name when the layout is
  // read, so they can be tuned here without touching that class. The gesture layer is as large as
  // the square, so a drag may start anywhere on it. The sprites and the label added after it are
  // drawn over it.
  root.contentSize(P::kItemSize, P::kItemSize)
      .customFloat("ccbPropThresholdMoveX_", 8)
      .customFloat("ccbPropThresholdMoveY_", 5)
      .customFloat("ccbPropThresholdThrow_", 60)
      .child(holder("ccbNodeBG_", 0, 0).child(documentMember("CCSprite", "ccbSpriteDiceBG_").position(50, 50)))
      .child(dice)
      .child(LayoutNode("CCBPartsGesture")
                 .member("ccbPartsGesture_", kCCBTargetTypeDocumentRoot)
                 .contentSize(P::kItemSize, P::kItemSize))
      .child(documentMember("CCSprite", "ccbSpriteDiceEnable_").position(50, 40))
      .child(label("ccbLabelBelongDice_", 50, 10))
      .child(holder("ccbNodeOver_", 0, 0).child(documentMember("CCSprite", "ccbSpriteDiceInduction_").position(50, 90)))
      .child(holder("ccbNodeDiceNavi_", 0, 0));
  return root;
}

LayoutBuilder diceItem(const char* className) { return LayoutBuilder().root(diceItemRoot(className, true)); }

// The menu item is only the touch area and has no picture; arrowPicture() draws one at the same
// place. Centred on y 50 with a size of 20 by 30, the left arrow takes touches for x 0 to 20 and
// the right one for x 80 to 100, both for y 35 to 65.
LayoutNode arrow(const char* selector, float x) {
  LayoutNode made("CCMenuItemImage");
  made.position(x, P::kArrowY)
      .contentSize(P::kArrowWidth, P::kArrowHeight)
      .anchorPoint(0.5f, 0.5f)
      .propBlock("block", selector, kCCBTargetTypeDocumentRoot);
  return made;
}

LayoutNode arrowPicture(float x) {
  return LayoutNode("CCSprite").position(x, P::kArrowY).propSpriteFrame("displayFrame", "", "dev_dice_arrow.png");
}

// The special-dice item: the item's square with the carousel over it, the effect balloon and
// value, and the arrows left and right (a menu, so that a tap on them is not a drag of the die).
LayoutBuilder specialDiceItem() {
  LayoutNode arrows("CCMenu");
  // A CCMenu places itself at the middle of the screen by default. Setting it to (0, 0) makes its
  // coordinates those of the item, without which the touch areas would lie away from the arrow
  // pictures.
  arrows.position(0, 0)
      .contentSize(P::kItemSize, P::kItemSize)
      .child(arrow("leftBtnClicked:", P::kLeftArrowX))
      .child(arrow("rightBtnClicked:", P::kRightArrowX));
  // No cube is asked for, because the dice shown here come from the carousel, each with its own
  // cube sprite in "CCBPartsDiceItem".
  LayoutNode root = diceItemRoot("CCBPartsDiceItemAllScroll", false);
  // The carousel's offset of (-25, -25) brings its centre die, at (75, 75) in its own layout, to
  // (50, 50), the middle of the 100 by 100 item. The side dice land at (-20, 10) and (120, 10),
  // outside the square. If the centre die moves in rotationView(), this offset must follow.
  root.child(documentSubFile("ccbPartsRotationView_", "CCBPartsRotationView.ccb").position(P::kCarouselX, P::kCarouselY))
      .child(documentMember("CCSprite", "ccbSpriteSpecialDiceEffectBG_").position(40, 80))
      .child(label("ccbLabelSpecialDiceEffectValue_", 24, 82))
      .child(arrowPicture(P::kLeftArrowX))
      .child(arrowPicture(P::kRightArrowX))
      .child(arrows);
  return LayoutBuilder().root(root);
}

// The carousel: its three dice where the code's rules put them at rest (left, centre, right).
LayoutBuilder rotationView() {
  LayoutNode root("CCBPartsRotationView");
  // The side dice start hidden, so just the centre one shows at rest. Left and right mirror each
  // other 70 units either side of x 75.
  root.contentSize(150, 150)
      .child(documentSubFile("ccbPartsDiceItemLeft_", "CCBPartsDiceItem.ccb").position(5, 35).visible(false))
      .child(documentSubFile("ccbPartsDiceItemCenter_", "CCBPartsDiceItem.ccb").position(75, 75))
      .child(documentSubFile("ccbPartsDiceItemRight_", "CCBPartsDiceItem.ccb").position(145, 35).visible(false));
  LayoutBuilder layout;
  // These timelines have a name and a length but no keyframes, so playing one moves nothing by
  // itself; it only marks how long a turn lasts. The dice have to be moved by code over the same
  // time.
  layout.sequence("Default Timeline", 0.1f).sequence("right", P::kArrowSeconds).sequence("left", P::kArrowSeconds);
  return layout.root(root);
}

// One layout serves all three carousel places. The sprite sits at the root's origin, so the
// position given to the sub-file is the centre of the die.
LayoutBuilder carouselDie() {
  LayoutNode root("CCBPartsDiceItem");
  root.child(documentMember("CCSprite", "ccbSpriteDiceCube_").propSpriteFrame("displayFrame", "", "dev_dice_special.png"));
  return LayoutBuilder().root(root);
}

// The root is a plain CCNode, so this layout needs no class of its own; it offers just a size and
// two named timelines.
LayoutBuilder specialRoad() {
  LayoutNode root("CCNode");
  root.contentSize(50, 10);
  return withTimelines(root, { "loop", "make" }, 0.5f);
}

// Groups the three sprites of one banner under a holder, so that start and goal can be shown
// separately. The sprites have no frame and no position here: all three lie on the holder's origin
// until code arranges them.
LayoutNode banner(const char* node, const char* prefix, const char* number, const char* word) {
  return holder(node, kDesignWidth / 2, 240)
      .child(documentMember("CCSprite", prefix))
      .child(documentMember("CCSprite", number))
      .child(documentMember("CCSprite", word));
}

// Both banners occupy the same spot, so code has to see to it that one shows at a time. Timeline
// names are looked up as written, so their spelling must stay exactly as it is.
LayoutBuilder moji() {
  LayoutNode root("CCBPartsDiceMoji");
  root.child(banner("ccbNodeStart_", "ccbSpriteMapStartPrefix_", "ccbSpriteStartNumber001_", "ccbSpriteStart_"))
      .child(banner("ccbNodeGoal_", "ccbSpriteMapGoalPrefix_", "ccbSpriteGoalNumber001_", "ccbSpriteGoal_"));
  return withTimelines(root, { "mapStart", "mapGoal", "tokkkouDaisuKouka" }, 1.0f);
}

// The emotion is the same sub-layout that the piece uses, so a change to emotion() shows in both
// places. The single timeline's 1.5 is longer than the 0.3 and 0.5 given to the piece's parts.
LayoutBuilder message() {
  LayoutNode root("CCBPartsDiceMessage");
  root.contentSize(kDesignWidth, 80)
      .child(documentMember("CCSprite", "ccbSpriteMessageBG_").position(kDesignWidth / 2, 40))
      .child(label("ccbLabelMessage_", kDesignWidth / 2, 40))
      .child(documentSubFile("ccbPartsDiceComaEmotion_", "CCBPartsDiceComaEmotion.ccb").position(30, 60));
  return withTimelines(root, { "Default Timeline" }, 1.5f);
}

// A novel square: the count and story line above, the character, the answers, the stamp and a
// full-screen tap button under them.
LayoutBuilder novel() {
  LayoutNode tap("CCControlButton");
  tap.position(kDesignWidth / 2, kDesignHeight / 2)
      .contentSize(kDesignWidth, kDesignHeight)
      .propBlockCCControl("ccControl", "screenTapped:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsDiceNovel");
  // The tap button goes in right after the background, so the labels, the character, the answers
  // and the stamp are drawn over it. The two labels' positions are relative to their holder at y
  // 420, which puts them at (40, 420) and (180, 420) on the screen.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCSprite", "ccbSpriteBG_").position(kDesignWidth / 2, kDesignHeight / 2))
      .child(tap)
      .child(holder("ccbNodeUp_", 0, 420).child(label("ccbLabelGoodChoiceCount_", 40, 0)).child(label("ccbLabelStoryMsg_", 180, 0)))
      .child(holder("ccbNodeDown_", 0, 0))
      .child(holder("ccbNodeCahracter_", kDesignWidth / 2, 200))
      .child(documentSubFile("ccbPartsDiceNovelChoices_", "CCBPartsDiceNovelChoices.ccb").position(kDesignWidth / 2, 260))
      .child(documentSubFile("ccbPartsDiceMojiNovel_", "CCBPartsDiceMojiNovel.ccb").position(kDesignWidth / 2, 300));
  return withTimelines(root, { "FadeOutMask" }, 0.3f);
}

// Just an empty holder: the answers are separate "CCBPartsDiceNovelChoice" layouts that code has
// to load and add, so their number is not fixed here.
LayoutBuilder novelChoices() {
  return LayoutBuilder().root(LayoutNode("CCBPartsDiceNovelChoices").child(holder("ccbNodeChoices_", 0, 0)));
}

LayoutBuilder novelChoice() {
  LayoutNode button("CCControlButton");
  button.member("ccbCtlBtnChoice_", kCCBTargetTypeDocumentRoot)
      .contentSize(240, 50)
      .propBlockCCControl("ccControl", "choiced:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsDiceNovelChoice");
  // The children are placed around the root's origin. The button, centred there, reaches from x
  // -120 to 120, so the letter sprite at -100 sits 20 units inside its left edge and the text in
  // its middle.
  root.contentSize(240, 50)
      .child(button)
      .child(documentMember("CCSprite", "ccbSpriteAlphabet_").position(-100, 0))
      .child(label("ccbLabelChoice_", 0, 0));
  return withTimelines(root, { "none", "ScaleIn", "ScaleOut", "Selected" }, 0.2f);
}

// The root's class is the general "CCBPartsBasicAnim", not one named after the file
// "CCBPartsDiceMojiNovel.ccbi"; the entry in the table below is what ties the two names together.
LayoutBuilder novelStamp() { return withTimelines(LayoutNode("CCBPartsBasicAnim"), { "goodChoice", "badChoice" }, 0.5f); }

}  // namespace

// Builds every layout afresh on each call and returns them by value. A file named in a
// documentSubFile() or "container" property above needs an entry here under the same base name:
// "CCBPartsDiceMoveCount.ccb" in piece(), for example, is the entry "CCBPartsDiceMoveCount.ccbi".
std::vector<std::pair<std::string, LayoutBuilder>> diceGameLayouts() {
  return {
    { "CCBSceneDiceGame.ccbi", gameScene() },
    { "CCBPartsDiceBackground.ccbi", board() },
    { "CCBPartsDiceMass.ccbi", mass() },
    { "CCBPartsDiceComa.ccbi", piece() },
    { "CCBPartsDiceMoveCount.ccbi", moveCount() },
    { "CCBPartsDiceComaEmotion.ccbi", emotion() },
    { "CCBPartsDiceHeader.ccbi", header() },
    { "CCBPartsDiceItemNormal.ccbi", diceItem("CCBPartsDiceItemNormal") },
    { "CCBPartsDiceItemFree.ccbi", diceItem("CCBPartsDiceItemFree") },
    { "CCBPartsDiceItemAllScroll.ccbi", specialDiceItem() },
    { "CCBPartsRotationView.ccbi", rotationView() },
    { "CCBPartsDiceItem.ccbi", carouselDie() },
    { "CCBPartsDiceSpecialRoad.ccbi", specialRoad() },
    { "CCBPartsDiceMoji.ccbi", moji() },
    { "CCBPartsDiceMessage.ccbi", message() },
    { "CCBPartsDiceNovel.ccbi", novel() },
    { "CCBPartsDiceNovelChoices.ccbi", novelChoices() },
    { "CCBPartsDiceNovelChoice.ccbi", novelChoice() },
    { "CCBPartsDiceMojiNovel.ccbi", novelStamp() },
  };
}

const std::vector<PlaceholderImage>& diceGameImages() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Picture names used in the layouts above, such as "dev_dice_mass.png" and
  // "dev_dice_arrow.png", must match an entry letter for letter. In a tile name the column comes
  // first: "dice_tile_3_1.jpg" is the third tile of the first row. At two pixels a point, the
  // 400-pixel tiles are 200 points wide, and three of them span 600.
  static const std::vector<PlaceholderImage> s_images = {
    { "dice_tile_1_1.jpg", 400, 400, 90, 140, 90 },  { "dice_tile_2_1.jpg", 400, 400, 100, 150, 90 },
    { "dice_tile_3_1.jpg", 400, 400, 90, 140, 100 }, { "dice_tile_1_2.jpg", 400, 400, 100, 140, 90 },
    { "dice_tile_2_2.jpg", 400, 400, 90, 150, 100 }, { "dice_tile_3_2.jpg", 400, 400, 100, 140, 100 },
    { "dice_tile_1_3.jpg", 400, 400, 90, 140, 90 },  { "dice_tile_2_3.jpg", 400, 400, 100, 150, 90 },
    { "dice_tile_3_3.jpg", 400, 400, 90, 140, 100 },
    // The squares, the piece, the roads and the normal die's faces.
    { "dev_dice_mass.png", 56, 36, 230, 220, 150 },    { "dev_dice_piece.png", 30, 50, 220, 70, 70 },
    { "ui_sugoroku_event_mapline_yoko_001.png", 60, 8, 250, 250, 250 },
    { "ui_sugoroku_event_mapline_yoko_arrow_001.png", 10, 10, 250, 200, 60 },
    { "ui_sugoroku_event_btn_blue.png", 90, 90, 60, 110, 220 },
    { "ui_sugoroku_event_btn_blue_text1.png", 70, 20, 240, 240, 255 },
    { "ui_sugoroku_event_btn_desable.png", 90, 90, 120, 120, 120 },
    { "ui_sugoroku_event_btn_blue_text1_desable.png", 70, 20, 180, 180, 180 },
    // The special dice, their carousel's arrows, the rolling cubes and the points' plus signs.
    { "dev_dice_special.png", 40, 40, 200, 60, 200 },  { "dev_dice_arrow.png", 16, 24, 250, 250, 250 },
    { "dev_dice_cube_normal.png", 40, 40, 245, 245, 245 }, { "dev_dice_cube_gold.png", 40, 40, 240, 200, 40 },
    { "dev_dice_cube_red.png", 40, 40, 220, 50, 50 },  { "dev_dice_plus.png", 10, 10, 255, 230, 90 },
  };
  return s_images;
}

}  // namespace devlayouts
