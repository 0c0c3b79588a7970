// @file The development layouts of the start-up road.
#include "tools/dev-layouts/DevLayouts.h"

#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

LayoutNode colourBlock(const std::string& member, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode block("CCLayerColor");
  block.member(member, kCCBTargetTypeDocumentRoot)
      .contentSize(kDesignWidth, kDesignHeight)
      .anchorPoint(0.5f, 0.5f)
      .ignoreAnchorPointForPosition(false)
      .propColor3("color", r, g, b)
      .propByte("opacity", 255);
  return block;
}

LayoutNode button(const char* className, const std::string& member, float x, const std::string& selector) {
  LayoutNode made(className);
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, TitlePoints::kButtonsY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 90, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

LayoutNode pageButton(const std::string& member, float x, float y, const std::string& selector) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 110, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

LayoutNode label(const std::string& member, float x, float y) {
  LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propText("string", "")
      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

LayoutBuilder page(LayoutNode root) {
  root.contentSize(AccountShiftPoints::kWidth, AccountShiftPoints::kHeight);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

}  // namespace

LayoutBuilder accountShiftNavigator() {
  return page(LayoutNode("CCBPartsAccountShiftNaviController"));
}

LayoutBuilder accountShiftTop() {
  LayoutNode mark("CCSprite");
  mark.member("ccbSpriteGetCode_", kCCBTargetTypeDocumentRoot).position(AccountShiftPoints::kLeftX, 80);
  LayoutNode root("CCBPartsAccountShiftTop");
  root.child(pageButton("ccbBtnCodeGet_", AccountShiftPoints::kLeftX, AccountShiftPoints::kButtonsY, "codeGetBtnClicked:"))
      .child(pageButton("ccbBtnCodeSend_", AccountShiftPoints::kRightX, AccountShiftPoints::kButtonsY, "codeSendBtnClicked:"))
      .child(mark);
  return page(root);
}

LayoutBuilder accountShiftGetCode() {
  LayoutNode root("CCBPartsAccountShiftGetCode");
  root.child(pageButton("ccbBtnBack_", AccountShiftPoints::kLeftX, AccountShiftPoints::kButtonsY, "pressedBack:"))
      .child(pageButton("ccbBtnCopy_", AccountShiftPoints::kRightX, AccountShiftPoints::kButtonsY, "copyToClipBoard:"))
      .child(label("ccbLabelCode_", 135, 200))
      .child(label("ccbLabelExpirationDate_", 135, 160))
      .child(label("ccbLabelNotice_", 135, 120));
  return page(root);
}

LayoutBuilder accountShiftSendCode() {
  LayoutNode field("CCScale9Sprite");
  field.member("ccbScale9SpriteCode_", kCCBTargetTypeDocumentRoot)
      .position(AccountShiftPoints::kFieldX, AccountShiftPoints::kFieldY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 200, 36, kCCBSizeTypeAbsolute);
  LayoutNode input("CCNode");
  input.member("ccbNodeInput_", kCCBTargetTypeDocumentRoot).contentSize(AccountShiftPoints::kWidth, AccountShiftPoints::kHeight);
  LayoutNode root("CCBPartsAccountShiftSendCode");
  root.child(input)
      .child(field)
      .child(label("ccbLabelSendCode_", AccountShiftPoints::kFieldX, AccountShiftPoints::kFieldY))
      .child(pageButton("ccbBtnConfirm_", AccountShiftPoints::kRightX, AccountShiftPoints::kButtonsY, "confirmBtnClicked:"))
      .child(pageButton("ccbBtnBackSend_", AccountShiftPoints::kLeftX, AccountShiftPoints::kButtonsY, "backSendBtnClicked:"));
  return page(root);
}

LayoutBuilder titleScene() {
  LayoutNode item("CCMenuItemImage");
  item.position(TitlePoints::kStartX, TitlePoints::kStartY - 100)
      .contentSize(kDesignWidth, 240)
      .anchorPoint(0.5f, 0.5f)
      .propBlock("block", "pressedStart:", kCCBTargetTypeDocumentRoot);
  LayoutNode menu("CCMenu");
  menu.position(0, 0).contentSize(kDesignWidth, 300).child(item);
  LayoutNode start("CCBScenePartsTitleStart");
  start.member("_ccbMenuPushStart", kCCBTargetTypeDocumentRoot).position(0, 100).contentSize(kDesignWidth, 300).child(menu);

  LayoutNode background("CCNode");
  background.member("changeBackImageNode_", kCCBTargetTypeDocumentRoot).contentSize(kDesignWidth, kDesignHeight);
  LayoutNode version("CCLabelTTF");
  version.member("_ccbVerLabel", kCCBTargetTypeDocumentRoot)
      .position(280, 12)
      .propText("string", "")
      .propFloatScale("fontSize", 10, kCCBScaleTypeAbsolute);

  LayoutNode root("CCBSceneTitle");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(background)
      .child(start)
      .child(version)
      .child(button("CCBPartsButtonSoundTap", "ccbCacheButton", TitlePoints::kCacheX, "cacheClear"))
      .child(button("CCBPartsButtonSoundTap", "ccbContactButton", TitlePoints::kContactX, "contact"))
      .child(button("CCControlButton", "ccbDataTransitionButton", TitlePoints::kTransferX, "pressed:"));
  LayoutBuilder layout;
  layout.sequence("Default Timeline", 0.1f).sequence("SceneOut", 0.5f).root(root);
  return layout;
}

LayoutBuilder titleBackImageParent() {
  LayoutNode root("CCBPartsTitleBackImageParent");
  root.child(colourBlock("child1", 40, 60, 120)).child(colourBlock("child2", 120, 40, 60)).child(colourBlock("child3", 40, 120, 60));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

std::vector<std::pair<std::string, LayoutBuilder>> all() {
  return {
    { "CCBSceneTitle.ccbi", titleScene() },
    { "CCBPartsTitleBackImageParent.ccbi", titleBackImageParent() },
    { "CCBPartsAccountShiftNaviController.ccbi", accountShiftNavigator() },
    { "CCBPartsAccountShiftTop.ccbi", accountShiftTop() },
    { "CCBPartsAccountShiftGetCode.ccbi", accountShiftGetCode() },
    { "CCBPartsAccountShiftSendCode.ccbi", accountShiftSendCode() },
  };
}

}  // namespace devlayouts
