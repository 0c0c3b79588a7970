// @file The development layouts of the gacha top, the card opening and the item shops.
#include "tools/dev-layouts/GachaShopDevLayouts.h"

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GachaShopPoints;

// storeRow() uses this for both the row and its frame, so the two stay in step.
constexpr float kStoreRowWidth = 270;

// The node is taken by value, so it must be complete when passed in: children added to the
// caller's variable later do not reach the layout.
LayoutBuilder layoutOf(LayoutNode root) {
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// Anchored at the left edge and half the height, so x is where the text starts and longer strings
// grow to the right only. The string is empty until the code that owns the member fills it.
LayoutNode text(const char* member, float x, float y, float size) {
  LayoutNode label("CCLabelTTF");
  label.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .anchorPoint(0, 0.5f)
      .propText("string", "")
      .propFloatScale("fontSize", size, kCCBScaleTypeAbsolute);
  return label;
}

// At y 390 the header clears the area below it, whose upper edge is 50 + 330 = 380 at full height.
LayoutNode innerHeaderFile() {
  LayoutNode node("CCBFile");
  node.member("ccbPartsInnerHeader_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kInnerHeaderY)
      .propCCBFile("ccbFile", "CCBPartsInnerHeader.ccb");
  return node;
}

// The area hangs on its lower-left corner, so a different height moves only the upper edge: 330
// ends at 380, the web view's 300 at 350.
LayoutNode area(const char* member, float height) {
  LayoutNode node("CCNode");
  node.member(member, kCCBTargetTypeDocumentRoot).position(P::kAreaX, P::kAreaY).contentSize(P::kAreaWidth, height);
  return node;
}

// Backdrop, area and header are added from back to front. Inside this function the parameter
// "area" hides the function of the same name, so the caller has to build the node.
LayoutBuilder sceneWith(const char* className, LayoutNode area, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(r, g, b)).child(area).child(innerHeaderFile());
  return layoutOf(root);
}

// The frame is inset by 2 points on each side, 316 by 60 in a row of 320 by 64, which leaves a gap
// of 4 points between neighbouring rows. It is added first, as otherwise its opaque colour would
// cover the image and the texts.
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

// One article of the shop panels: title, price and rest count, and the buy button on the right.
LayoutBuilder articleCell() {
  LayoutNode frame("CCLayerColor");
  frame.position(2, 2).contentSize(P::kPanelWidth - 4, P::kArticleRowHeight - 4).propColor3("color", 60, 80, 70).propByte("opacity", 255);
  // The button is centred at 270 - 40 = 230 and 64 wide, so it covers 198 to 262. The rest count
  // starts at 110 and has 88 points before it runs under the button.
  LayoutNode buy("CCControlButton");
  buy.member("ccbBtnBuy_", kCCBTargetTypeDocumentRoot)
      .position(P::kPanelWidth - 40, P::kArticleRowHeight / 2)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 64, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedBuy:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsShopArticleCell");
  root.contentSize(P::kPanelWidth, P::kArticleRowHeight)
      .child(frame)
      .child(text("ccbLabelTitle_", 10, 38, 13))
      .child(text("ccbLabelPrice_", 10, 16, 11))
      .child(text("ccbLabelRest_", 110, 16, 11))
      .child(buy);
  return layoutOf(root);
}

// An empty part that only carries a size. A height of 0, as for the shop menu's list, fixes the
// width alone and leaves the height to the code that fills it.
LayoutBuilder sized(const char* className, float width, float height) {
  LayoutNode root(className);
  root.contentSize(width, height);
  return layoutOf(root);
}

// A row of the paid-currency store's list: a frame of the row's size, an image, and its labels.
struct StoreLabel {
  // The field order matters, since the rows are written as brace lists: { "ccbLabelAmount_", 150,
  // 32, 12 } is member, x, y, size. The pointer does not own its text; string literals are used
  // for it.
  const char* member;
  float x, y, size;
};

// Frame, image and labels are added in that order, so the texts lie on top. An empty label list
// without an image gives just the frame, as for the limit setting row.
LayoutBuilder storeRow(const char* className, float height, std::vector<StoreLabel> labels, bool image) {
  LayoutNode frame("CCLayerColor");
  frame.position(2, 2).contentSize(kStoreRowWidth - 4, height - 4).propColor3("color", 90, 70, 40).propByte("opacity", 255);
  LayoutNode root(className);
  root.contentSize(kStoreRowWidth, height).child(frame);
  // The image is centred on half the row's height, for example 42.5 in the 85-point banners.
  if (image) {
    LayoutNode sprite("CCSprite");
    sprite.member("ccbSpriteImage_", kCCBTargetTypeDocumentRoot).position(30, height / 2).anchorPoint(0.5f, 0.5f);
    root.child(sprite);
  }
  for (const StoreLabel& label : labels) root.child(text(label.member, label.x, label.y, label.size));
  return layoutOf(root);
}

// The card opening: a backdrop, the card in the middle, its character's name above and line below.
LayoutBuilder cardOpenScene() {
  using C = GachaCardOpenPoints;
  // The three members of this scene have no trailing underscore, unlike the others here. Members
  // are bound by exact name, so adding one would leave them unbound.
  LayoutNode card("CCSprite");
  card.member("ccbCardSprite", kCCBTargetTypeDocumentRoot).position(C::kCardX, C::kCardY).anchorPoint(0.5f, 0.5f);
  LayoutNode root("CCBSceneGachaAnimeCardOpen");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 30, 80))
      .child(card)
      .child(label("ccbLabelName", C::kCardX, C::kNameY, 16))
      .child(label("ccbLabelComment", C::kCardX, C::kCommentY, 12));
  return layoutOf(root);
}

}  // namespace

// File name and class name are typed separately for each entry, so renaming a part means changing
// both. The three scenes built by sceneWith() differ only in class, area and backdrop colour.
std::vector<std::pair<std::string, LayoutBuilder>> gachaShopLayouts() {
  return {
    { "CCBSceneGachaTop.ccbi", sceneWith("CCBSceneGachaTop", area("ccbWebViewContainer_", P::kWebViewHeight), 90, 40, 60) },
    { "CCBSceneShopMenu.ccbi", sceneWith("CCBSceneShopMenu", area("ccbListNode_", P::kAreaHeight), 40, 50, 80) },
    { "CCBSceneShopList.ccbi", sceneWith("CCBSceneShopList", area("ccbListNode_", P::kAreaHeight), 40, 70, 70) },
    { "CCBPartsShopListCell.ccbi", listRow() },
    { "CCBPartsCellBuyGold.ccbi",
      storeRow("CCBPartsCellBuyGold", 64,
               { { "ccbLabelName_", 60, 46, 12 }, { "ccbLabelPrice_", 200, 46, 12 }, { "ccbLabelPaidGold_", 60, 28, 11 },
                 { "ccbLabelFreeGold_", 120, 28, 11 }, { "ccbLabelDescription_", 60, 12, 9 } },
               true) },
    { "CCBPartsCellBuyGoldBeginnerBanner.ccbi",
      storeRow("CCBPartsCellBuyGoldBeginnerBanner", 85, { { "ccbLabelCount_", 200, 16, 11 }, { "ccbLabelMaxCount_", 220, 16, 11 } },
               true) },
    { "CCBPartsCellBuyGoldSaleBanner.ccbi",
      storeRow("CCBPartsCellBuyGoldSaleBanner", 85, { { "ccbLabelStartDate_", 10, 16, 9 }, { "ccbLabelEndDate_", 140, 16, 9 } },
               true) },
    { "CCBPartsCellGoldLimitAmount.ccbi", storeRow("CCBPartsCellGoldLimitAmount", 64, { { "ccbLabelAmount_", 150, 32, 12 } }, false) },
    { "CCBPartsCellGoldLimitSetting.ccbi", storeRow("CCBPartsCellGoldLimitSetting", 64, {}, false) },
    { "CCBSceneGachaAnimeCardOpen.ccbi", cardOpenScene() },
    { "CCBPartsShopArticleCell.ccbi", articleCell() },
    { "CCBPartsContainerPopupShop.ccbi", sized("CCBPartsContainerPopupShop", P::kPanelWidth, P::kPanelHeight) },
    { "CCBPartsShopListContainer.ccbi", sized("CCBPartsShopListContainer", P::kPanelWidth, 0) },
  };
}

}  // namespace devlayouts
