// @file The development layouts of the mini room.
#include "tools/dev-layouts/MiniVothDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

namespace {

constexpr float kRoomSize = 960;
constexpr float kHeaderY = 440;
// The room and visit footers stand above the school-map footer.
constexpr float kFooterY = 50;
constexpr float kMenuButtonWidth = 56;

LayoutNode member(const char* className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

LayoutNode colour(unsigned char r, unsigned char g, unsigned char b, float width, float height, float x, float y) {
  LayoutNode layer("CCLayerColor");
  layer.position(x, y).contentSize(width, height).propColor3("color", r, g, b).propByte("opacity", 255);
  return layer;
}

LayoutBuilder scene() {
  LayoutNode view("CCBPartsScrollTemplateView");
  view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
      .contentSize(kDesignWidth, kDesignHeight)
      .propCCBFile("container", "CCBPartsRoom.ccb");
  LayoutNode root("CCBSceneVothRoom");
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
    const float x = kMenuButtonWidth / 2 + 8 + kMenuButtonWidth * tag;
    root.child(colour(250, 240, 220, kMenuButtonWidth - 4, 36, x - (kMenuButtonWidth - 4) / 2, 2)).child(menuButton(tag, x));
  }
  return root;
}

LayoutBuilder roomFooter() {
  LayoutNode root = footerStrip("CCBPartsVothRoomFooter", 5, 90, 120, 160);
  for (const char* badge : { "ccbNodeNewInvite_", "ccbNodeNewItem_", "ccbNodeNewInterior_" }) {
    root.child(member("CCNode", badge));
  }
  return withTimelines(root, { "in", "out" });
}

LayoutBuilder otherRoomFooter() { return withTimelines(footerStrip("CCBPartsVothOtherRoomFooter", 3, 120, 90, 140), { "in", "out" }); }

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
  LayoutNode map = member("CCNode", "ccbNodeMap_", kRoomSize / 2 - 240, 120);
  map.contentSize(480, 480).child(colour(200, 170, 120, 480, 480, 0, 0));
  LayoutNode left = member("CCNode", "ccbNodeWallLeft_", 0, 600);
  left.contentSize(480, 240).child(colour(230, 220, 200, 480, 240, 0, 0));
  LayoutNode right = member("CCNode", "ccbNodeWallRight_", kRoomSize / 2, 600);
  right.contentSize(480, 240).child(colour(215, 205, 185, 480, 240, 0, 0));
  LayoutNode root("CCBPartsRoom");
  root.contentSize(kRoomSize, kRoomSize).child(colour(120, 160, 110, kRoomSize, kRoomSize, 0, 0));
  root.child(map).child(left).child(right);
  for (const char* name : { "ccbNodeLandscape_", "ccbNodeInnerWall_", "ccbNodeOuterWall_", "ccbNodeFloor_", "ccbNodeTree_",
                            "ccbNodeWeather_", "ccbNodeDecoration_" }) {
    root.child(member("CCNode", name));
  }
  return LayoutBuilder().root(root);
}

LayoutBuilder interiorHolder() {
  LayoutNode skew = member("CCNode", "ccbNodeInteriorSkew_");
  skew.child(member("CCNode", "ccbNodeInteriorParent_"));
  LayoutNode root("CCBPartsVothInterior");
  return LayoutBuilder().root(root.child(skew));
}

LayoutBuilder roomMoji() {
  return LayoutBuilder().root(LayoutNode("CCBPartsVothRoomMoji"));
}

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

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> miniVothLayouts() {
  return {
    { "CCBSceneVothRoom.ccbi", scene() },
    { "CCBPartsRoom.ccbi", room() },
    { "CCBPartsVothInterior.ccbi", interiorHolder() },
    { "CCBPartsVothInteriorWall.ccbi", interiorHolder() },
    { "CCBPartsVothRoomMoji.ccbi", roomMoji() },
    { "CCBPartsVothGreeting.ccbi", greeting() },
    { "CCBPartsVothRoomFooter.ccbi", roomFooter() },
    { "CCBPartsVothOtherRoomFooter.ccbi", otherRoomFooter() },
    { "CCBPartsVothLikeButton.ccbi", likeButton() },
  };
}

}  // namespace devlayouts
