// @file The development layouts of the mini room.
#include "tools/dev-layouts/MiniVothDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

namespace {

// The room is square. Its walls and floor are placed from this size, though their own sizes are
// written out as numbers in room().
constexpr float kRoomSize = 960;
constexpr float kHeaderY = 440;
// The room and visit footers stand above the school-map footer.
constexpr float kFooterY = 50;
// This is the step from one button to the next; the button and its patch are drawn 4 narrower,
// which leaves the gap.
constexpr float kMenuButtonWidth = 56;

// Nodes default to the origin, which suits the many empty holders. The node is returned by value,
// so a caller can go on chaining properties.
LayoutNode member(const char* className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

// Gives an opaque rectangle whose x and y are its lower left corner. Callers that know a centre
// must therefore take off half the size first.
LayoutNode colour(unsigned char r, unsigned char g, unsigned char b, float width, float height, float x, float y) {
  LayoutNode layer("CCLayerColor");
  layer.position(x, y).contentSize(width, height).propColor3("color", r, g, b).propByte("opacity", 255);
  return layer;
}

// The view loads the room by file name, so the room's own layout must stay in the list under the
// same base name. The room is 960 on a side and is moved about inside the view.
LayoutBuilder scene() {
  LayoutNode view("CCBPartsScrollTemplateView");
  view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
      .contentSize(kDesignWidth, kDesignHeight)
      .propCCBFile("container", "CCBPartsRoom.ccb");
  LayoutNode root("CCBSceneVothRoom");
  // The backdrop comes first among the children, and the view comes before the header, footer and
  // overlays, so these are drawn above the room. The tutorial and scroll-picker nodes are empty
  // holders.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(70, 90, 120))
      .child(view)
      .child(subFile("ccbSchoolMapHeader_", "CCBPartsSchoolMapHeader.ccb", 0, kHeaderY))
      .child(subFile("ccbSchoolMapFooter_", "CCBPartsSchoolMapFooter.ccb", 0, 0))
      .child(member("CCBPartsVothRoomEtc", "ccbPartsRoomEtc_", 0, kFooterY))
      .child(subFile("ccbPartsRoomMoji_", "CCBPartsVothRoomMoji.ccb", 160, 300))
      .child(member("CCNode", "ccbNodeTutorial_"))
      .child(member("CCNode", "ccbScrollPickerNode_"))
      .child(subFile("ccbPartsLikeButton_", "CCBPartsVothLikeButton.ccb", 280, 400));
  return LayoutBuilder().root(root);
}

// A coloured menu button of the room footers (tag 0..), calling "pressedButton:".
LayoutNode menuButton(int tag, float x) {
  LayoutNode button("CCControlButton");
  // Height 20 is the middle of the 40-high strip. Nothing here gives the button a picture, so
  // footerStrip puts a coloured patch of the same size under it.
  button.position(x, 20)
      .anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", kMenuButtonWidth - 4, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// `count` menu buttons in a row on a strip of the footer's colour.
LayoutNode footerStrip(const char* className, int count, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode root(className);
  root.contentSize(kDesignWidth, 40).child(colour(r, g, b, kDesignWidth, 40, 0, 0));
  for (int tag = 0; tag < count; ++tag) {
    // The first centre is 28 + 8 = 36 and each further one lies 56 to the right, so tag 4 is at
    // 260.
    const float x = kMenuButtonWidth / 2 + 8 + kMenuButtonWidth * tag;
    // The patch takes a corner and the button a centre, hence the half width taken off. For tag 0
    // the patch runs from 10 to 62. It is added before its button, so it lies underneath.
    root.child(colour(250, 240, 220, kMenuButtonWidth - 4, 36, x - (kMenuButtonWidth - 4) / 2, 2)).child(menuButton(tag, x));
  }
  return root;
}

// Adds three empty badge nodes to a strip of five buttons with tags 0 to 4. The badges stay at the
// origin, as no position is given.
LayoutBuilder roomFooter() {
  LayoutNode root = footerStrip("CCBPartsVothRoomFooter", 5, 90, 120, 160);
  for (const char* badge : { "ccbNodeNewInvite_", "ccbNodeNewItem_", "ccbNodeNewInterior_" }) {
    root.child(member("CCNode", badge));
  }
  return withTimelines(root, { "in", "out" });
}

// Has three buttons, tags 0 to 2, and no badges. Its timelines bear the same names as those of the
// room's own footer.
LayoutBuilder otherRoomFooter() { return withTimelines(footerStrip("CCBPartsVothOtherRoomFooter", 3, 120, 90, 140), { "in", "out" }); }

// The coloured patch runs from -20 to 20 both ways, so the part is centred on its own origin. The
// (280, 400) given in the scene is thus the middle of the patch, not a corner.
LayoutBuilder likeButton() {
  LayoutNode button("CCControlButton");
  button.member("ccbButton_", kCCBTargetTypeDocumentRoot)
      .position(-20, -20)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedLikeButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsVothLikeButton");
  root.child(colour(230, 120, 150, 40, 40, -20, -20))
      .child(button)
      .child(member("CCSprite", "ccbSpriteButton_"))
      .child(member("CCLabelBMFont", "ccbLabelCount_", 0, -14).propText("string", ""));
  return LayoutBuilder().root(root);
}

LayoutBuilder room() {
  // The floor starts at 480 - 240 = 240 and is centred across the room. It ends at height 120 +
  // 480 = 600, where both walls begin.
  LayoutNode map = member("CCNode", "ccbNodeMap_", kRoomSize / 2 - 240, 120);
  map.contentSize(480, 480).child(colour(200, 170, 120, 480, 480, 0, 0));
  LayoutNode left = member("CCNode", "ccbNodeWallLeft_", 0, 600);
  left.contentSize(480, 240).child(colour(230, 220, 200, 480, 240, 0, 0));
  // The two walls meet at x = 480 and together span the room's width. Their slightly different
  // shades keep the corner visible.
  LayoutNode right = member("CCNode", "ccbNodeWallRight_", kRoomSize / 2, 600);
  right.contentSize(480, 240).child(colour(215, 205, 185, 480, 240, 0, 0));
  LayoutNode root("CCBPartsRoom");
  root.contentSize(kRoomSize, kRoomSize).child(colour(120, 160, 110, kRoomSize, kRoomSize, 0, 0));
  root.child(map).child(left).child(right);
  // These nodes are empty holders at the room's origin, so whatever is put into them is placed in
  // room coordinates.
  for (const char* name : { "ccbNodeLandscape_", "ccbNodeInnerWall_", "ccbNodeOuterWall_", "ccbNodeFloor_", "ccbNodeTree_",
                            "ccbNodeWeather_", "ccbNodeDecoration_" }) {
    root.child(member("CCNode", name));
  }
  return LayoutBuilder().root(root);
}

// Used for both the interior file and the wall file, so both have the same root class. The parent
// lies inside the skew node, so a transform set on the outer node also acts on whatever the inner
// one holds.
LayoutBuilder interiorHolder() {
  LayoutNode skew = member("CCNode", "ccbNodeInteriorSkew_");
  skew.child(member("CCNode", "ccbNodeInteriorParent_"));
  LayoutNode root("CCBPartsVothInterior");
  return LayoutBuilder().root(root.child(skew));
}

// Consists of the root alone, with no size, members or children.
LayoutBuilder roomMoji() {
  return LayoutBuilder().root(LayoutNode("CCBPartsVothRoomMoji"));
}

// The background layer gets a size but no colour or opacity here, unlike the layers made by
// colour(). The title hangs on the header node, so it moves along with it.
LayoutBuilder greeting() {
  LayoutNode head = member("CCNode", "ccbNodeHeader_", 0, kHeaderY);
  head.child(label("ccbLabelHeaderTitle_", 160, 20));
  LayoutNode root("CCBPartsVothGreeting");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(member("CCLayerColor", "ccbLayerColorBg_").contentSize(kDesignWidth, kDesignHeight))
      .child(head)
      .child(member("CCNode", "ccbNodeGreeting_", 20, 60));
  return withTimelines(root, { "in", "out" });
}

// ---- the item setting panel

// An item thumbnail: the picture, the add mark, the number badge, grey cover, parameter badge,
// in-deck mark and the tap button over it.
LayoutBuilder itemThumb() {
  using P = VothItemSettingPoints;
  // The badge sits near the upper right corner of the 58-point square, the in-deck mark near the
  // upper left, and the parameter badge at the middle of the bottom edge.
  LayoutNode number = member("CCSprite", "ccbSpriteNumber_", 44, 44);
  number.child(label("ccbLabelSelectedNumber_", 0, 0, 10));
  LayoutNode param = member("CCNode", "ccbNodeParam_", P::kThumbSize / 2, 6);
  param.child(label("ccbLabelParam_", 0, 0, 9));
  LayoutNode button("CCControlButton");
  button.member("ccbBtnThumb_", kCCBTargetTypeDocumentRoot)
      .position(P::kThumbSize / 2, P::kThumbSize / 2)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", P::kThumbSize, P::kThumbSize, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedVothItemThumb:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsVothItemThumb");
  // The patch is inset by 2 on each side, so thumbnails set edge to edge still show a gap of 4.
  // The button is as large as the whole square and is added last, which keeps it above the
  // pictures.
  root.contentSize(P::kThumbSize, P::kThumbSize)
      .child(colour(240, 225, 190, P::kThumbSize - 4, P::kThumbSize - 4, 2, 2))
      .child(member("CCSprite", "ccbSpriteItem_", P::kThumbSize / 2, P::kThumbSize / 2))
      .child(member("CCSprite", "ccbSpriteAdd_", P::kThumbSize / 2, P::kThumbSize / 2))
      .child(number)
      .child(member("CCNode", "ccbNodeGray_"))
      .child(param)
      .child(member("CCSprite", "ccbSpriteInDeck_", 10, 44))
      .child(button);
  return LayoutBuilder().root(root);
}

// Every thumbnail goes through here, so the file name is written once. The thumbnail's parts are
// laid out from its lower left corner, and x and y refer to that corner.
LayoutNode thumbFile(const std::string& name, float x, float y) {
  return subFile(name, "CCBPartsVothItemThumb.ccb", x, y);
}

// An item cell, its class the layout's name: its thumbnail, name, the three parameters, the sum,
// up to three category badges and the skill text. The main tab and the slot popup read it.
LayoutBuilder itemCell(const char* className) {
  LayoutNode root(className);
  root.contentSize(300, 110).child(colour(250, 240, 215, 300, 110, 0, 0)).child(member("CCNode", "ccbNodeRoot_"));
  // The thumbnail covers 8 to 66 across and 50 to 108 upwards, inside the cell's height of 110.
  // The label columns start to the right of it.
  root.child(thumbFile("ccbPartsVothItemThumb_", 8, 50))
      .child(label("ccbLabelName_", 150, 95))
      .child(label("ccbLabelLove_", 100, 70))
      .child(label("ccbLabelTrust_", 160, 70))
      .child(label("ccbLabelFriendShip_", 220, 70))
      .child(label("ccbLabelTotal_", 270, 70))
      .child(label("ccbLabelSkill_", 150, 20, 10));
  float x = 90;
  // The badges stand at x = 90, 120 and 150, between the parameter row and the skill text.
  for (const char* badge : { "ccbSpriteCategory1_", "ccbSpriteCategory2_", "ccbSpriteCategory3_" }) {
    root.child(member("CCSprite", badge, x, 45));
    x += 30;
  }
  return LayoutBuilder().root(root);
}

// The sub page: the three summed parameters, the recommendation's name and its menu button,
// and ten slots in two rows of five.
LayoutBuilder itemSubNode() {
  using P = VothItemSettingPoints;
  LayoutNode menu("CCControlButton");
  menu.position(P::kDeckMenuX, P::kDeckMenuY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 90, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedDeckMenu:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsVothItemSubNode");
  // The page hangs below its origin: the patch runs from -200 up to 0, and every other child has a
  // negative y. The page can thus be attached by its top left corner, as the tab container needs.
  root.contentSize(300, 200)
      .child(colour(250, 240, 215, 300, 200, 0, -200))
      .child(label("ccbLabelLove_", 50, -20))
      .child(label("ccbLabelTrust_", 120, -20))
      .child(label("ccbLabelFriendShip_", 190, -20))
      .child(colour(200, 170, 120, 90, 30, P::kDeckMenuX - 45, P::kDeckMenuY - 15))
      .child(label("ccbLabelAutoDeck_", P::kDeckMenuX, P::kDeckMenuY, 10))
      .child(menu);
  for (int slot = 0; slot < 10; ++slot) {
    // Slots count from 0 but member names from 1. Slot 7 is column 2 of the second row, at x = 5 +
    // 116 = 121 and y = -100 - 58 = -158, and is named "ccbPartsThumb8_".
    const float x = 5 + P::kThumbSize * static_cast<float>(slot % 5);
    const float y = -100 - P::kThumbSize * static_cast<float>(slot / 5);
    root.child(thumbFile("ccbPartsThumb" + std::to_string(slot + 1) + "_", x, y));
  }
  return LayoutBuilder().root(root);
}

// The text labels share one info node, so they can be shown or hidden together, while the pictures
// and the gauge stay on the root. The four point labels are 60 apart.
LayoutBuilder charaStatus() {
  LayoutNode info = member("CCNode", "ccbNodeVothInfo_", 0, 0);
  info.child(label("ccbCharaLevelLabel_", 90, 70))
      .child(label("ccbAttributeLabel_", 150, 70))
      .child(label("ccbCharaName_", 200, 70))
      .child(label("ccbExpLabel_", 200, 50, 10))
      .child(label("ccbLovePointLabel_", 90, 25))
      .child(label("ccbTrustPointLabel_", 150, 25))
      .child(label("ccbFriendPontLabel_", 210, 25))
      .child(label("ccbSumPointLabel_", 270, 25));
  LayoutNode root("CCBPartsVothCharaStatus");
  root.contentSize(kDesignWidth, 90)
      .child(colour(235, 225, 245, kDesignWidth, 90, 0, 0))
      .child(member("CCSprite", "ccbCharaSprite_", 40, 45))
      .child(member("CCSprite", "ccbClassBadgeSprite_", 20, 75))
      .child(member("CCBPartsGaugeBarSprite", "ccbPartsGaugeBarSprite_", 150, 40).anchorPoint(0, 0.5f))
      .child(member("CCSprite", "ccbSpriteGrowth_", 300, 75))
      .child(info);
  return LayoutBuilder().root(root);
}

LayoutBuilder itemSetting() {
  using P = VothItemSettingPoints;
  // The status part is 90 tall, so it runs from 305 to 395 and ends just under the header at 400.
  LayoutNode up = member("CCNode", "ccbNodeUp_", 0, P::kStatusY);
  up.child(subFile("ccbPartsVothCharaStatus_", "CCBPartsVothCharaStatus.ccb", 0, 0));
  LayoutNode header = member("CCNode", "ccbNodeInnerHeader_", 0, P::kHeaderY);
  header.child(colour(60, 70, 110, kDesignWidth, 30, 0, 0));
  LayoutNode root("CCBPartsVothItemSetting");
  // The backdrop fills only the stretch from the buttons at 40 to the header at 400. The tab
  // container's content hangs downwards from 265: a sub page 200 tall ends at 65, above the
  // buttons' origin.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(colour(225, 215, 195, kDesignWidth, P::kHeaderY - P::kButtonsY, 0, P::kButtonsY))
      .child(header)
      .child(up)
      .child(subFile("ccbPartsTab_", "CCBPartsTwoTabs.ccb", 0, P::kTabsY))
      .child(member("CCNode", "ccbNodeTabContainer_", P::kTabContainerX, P::kTabContainerY))
      .child(subFile("ccbPartsTwoButtons_", "CCBPartsTwoButtons.ccb", 0, P::kButtonsY));
  // The names are spelled "In" and "Out" here, whereas the footers and the greeting use "in" and
  // "out". Code that plays them by name has to use the right spelling.
  return withTimelines(root, { "Default Timeline", "In", "Out" });
}

// ---- the walking mini character

LayoutNode pose(const char* className) {
  LayoutNode root(className);
  // Two patches make the figure, one from height 0 to 22 and one from 22 to 34. Both are centred
  // on x = 0, so the origin is the point where the figure stands.
  root.customInt("faceTriggerType1", 0)
      .child(colour(90, 70, 150, 16, 22, -8, 0))
      .child(colour(250, 220, 200, 14, 12, -7, 22));
  // The sprites get names but no picture or position, so until they are filled only the two
  // patches show.
  for (const char* part : { "ccbSpriteHead_", "ccbSpriteBang_", "ccbSpriteBackHair_", "ccbSpriteFrontHut_",
                            "ccbSpriteBackHut_", "ccbSpriteBody_", "ccbSpriteSkirt_", "ccbSpriteShoulderR_",
                            "ccbSpriteShoulderL_", "ccbSpriteArmR_", "ccbSpriteArmL_", "ccbSpriteThighR_",
                            "ccbSpriteThighL_", "ccbSpriteShinR_", "ccbSpriteShinL_", "ccbSpriteFace_" }) {
    root.child(member("CCSprite", part));
  }
  return root;
}

// Sets its sequence and autoplay directly on the builder instead of going through withTimelines.
// The same result serves the base file and all directional files.
LayoutBuilder charaPose() { return LayoutBuilder().sequence("Default Timeline", 0.5f).autoPlay(0).root(pose("CCBPartsVothCharaBase")); }

// Holds five empty nodes and refers to no pose file, so the figure is not part of this layout.
LayoutBuilder chara() {
  LayoutNode root("CCBPartsVothChara");
  for (const char* holder : { "ccbNodeChara_", "ccbNodeSerif_", "ccbNodeEffect_", "ccbNodeAbsent_", "ccbNodeMojiAnime_" }) {
    root.child(member("CCNode", holder));
  }
  return LayoutBuilder().root(root);
}

// The button covers -15 to 15 across and -4 to 36 upwards, slightly more than the 34-high figure
// of pose(). It is added after the character's holder and so lies above it.
LayoutBuilder walker() {
  LayoutNode button("CCControlButton");
  button.member("ccbCtlBtnChara_", kCCBTargetTypeDocumentRoot)
      .position(0, 16)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 30, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "charaObjClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsVothMove");
  root.customInt("schoolUniformRate_", 3)
      .child(member("CCSprite", "ccbSpriteShadow_"))
      .child(member("CCNode", "ccbNodeCharaParent_"))
      .child(button);
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> miniVothLayouts() {
  // Kept in a variable because the directional poses are appended below. A layout reached by
  // reference, such as the thumbnail, needs its entry here under the same base name.
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBSceneVothRoom.ccbi", scene() },
    { "CCBPartsRoom.ccbi", room() },
    { "CCBPartsVothInterior.ccbi", interiorHolder() },
    { "CCBPartsVothInteriorWall.ccbi", interiorHolder() },
    { "CCBPartsVothRoomMoji.ccbi", roomMoji() },
    { "CCBPartsVothGreeting.ccbi", greeting() },
    { "CCBPartsVothRoomFooter.ccbi", roomFooter() },
    { "CCBPartsVothOtherRoomFooter.ccbi", otherRoomFooter() },
    { "CCBPartsVothLikeButton.ccbi", likeButton() },
    { "CCBPartsVothItemSetting.ccbi", itemSetting() },
    { "CCBPartsVothCharaStatus.ccbi", charaStatus() },
    { "CCBPartsVothItemMainNode.ccbi", itemCell("CCBPartsVothItemMainNode") },
    { "CCBPartsVothItemContainer.ccbi", itemCell("CCBPartsVothItemContainer") },
    { "CCBPartsVothItemSubNode.ccbi", itemSubNode() },
    { "CCBPartsVothItemThumb.ccbi", itemThumb() },
    { "CCBPartsVothMove.ccbi", walker() },
    { "CCBPartsVothChara.ccbi", chara() },
    { "CCBPartsVothCharaBase.ccbi", charaPose() },
  };
  // The idle poses facing front and the walks in the four directions.
  for (const char* direction : { "Idle_FR", "Idle_FL", "Walk_FR", "Walk_FL", "Walk_BR", "Walk_BL" }) {
    // Gives names such as "CCBPartsMinivothCharaIdle_FR.ccbi". The six files differ in name only,
    // so every direction shows the same figure.
    layouts.emplace_back(std::string("CCBPartsMinivothChara") + direction + ".ccbi", charaPose());
  }
  return layouts;
}

}  // namespace devlayouts
