// @file The development layouts of the gacha top and the item shops.
#include "tools/dev-layouts/GachaShopDevLayouts.h"

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GachaShopPoints;

LayoutBuilder layoutOf(LayoutNode root) {
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutNode text(const char* member, float x, float y, float size) {
  LayoutNode label("CCLabelTTF");
  label.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .anchorPoint(0, 0.5f)
      .propText("string", "")
      .propFloatScale("fontSize", size, kCCBScaleTypeAbsolute);
  return label;
}

LayoutNode innerHeaderFile() {
  LayoutNode node("CCBFile");
  node.member("ccbPartsInnerHeader_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kInnerHeaderY)
      .propCCBFile("ccbFile", "CCBPartsInnerHeader.ccb");
  return node;
}

LayoutNode area(const char* member, float height) {
  LayoutNode node("CCNode");
  node.member(member, kCCBTargetTypeDocumentRoot).position(P::kAreaX, P::kAreaY).contentSize(P::kAreaWidth, height);
  return node;
}

LayoutNode background(unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode block("CCLayerColor");
  block.contentSize(kDesignWidth, kDesignHeight).propColor3("color", r, g, b).propByte("opacity", 255);
  return block;
}

LayoutBuilder sceneWith(const char* className, LayoutNode area, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight).child(background(r, g, b)).child(area).child(innerHeaderFile());
  return layoutOf(root);
}

LayoutBuilder innerHeader() {
  LayoutNode guard("CCControlButton");
  guard.member("ccbInnerTapGuard_", kCCBTargetTypeDocumentRoot)
      .position(200, 20)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  LayoutNode back("CCControlButton");
  back.member("ccbBackButton_", kCCBTargetTypeDocumentRoot)
      .position(20, 20)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "backButtonClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsInnerHeader");
  root.contentSize(kDesignWidth, 40)
      .child(LayoutNode("CCLabelBMFont").member("ccbLabelHeader_", kCCBTargetTypeDocumentRoot).position(30, 16.3f))
      .child(guard)
      .child(back);
  return layoutOf(root);
}

LayoutBuilder listRow() {
  LayoutNode image("CCSprite");
  image.member("ccbSpriteImage_", kCCBTargetTypeDocumentRoot).position(32, P::kRowHeight / 2).anchorPoint(0.5f, 0.5f);
  LayoutNode frame("CCLayerColor");
  frame.position(2, 2).contentSize(P::kAreaWidth - 4, P::kRowHeight - 4).propColor3("color", 70, 60, 90).propByte("opacity", 255);
  LayoutNode root("CCBPartsShopListCell");
  root.contentSize(P::kAreaWidth, P::kRowHeight)
      .child(frame)
      .child(image)
      .child(text("ccbLabelTitle_", 64, 44, 14))
      .child(text("ccbLabelPrice_", 64, 20, 11))
      .child(text("ccbLabelHeld_", 160, 20, 11))
      .child(text("ccbLabelRest_", 240, 20, 11));
  return layoutOf(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> gachaShopLayouts() {
  return {
    { "CCBSceneGachaTop.ccbi", sceneWith("CCBSceneGachaTop", area("ccbWebViewContainer_", P::kWebViewHeight), 90, 40, 60) },
    { "CCBSceneShopMenu.ccbi", sceneWith("CCBSceneShopMenu", area("ccbListNode_", P::kAreaHeight), 40, 50, 80) },
    { "CCBSceneShopList.ccbi", sceneWith("CCBSceneShopList", area("ccbListNode_", P::kAreaHeight), 40, 70, 70) },
    { "CCBPartsShopListCell.ccbi", listRow() },
    { "CCBPartsInnerHeader.ccbi", innerHeader() },
  };
}

}  // namespace devlayouts
