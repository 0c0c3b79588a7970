// @file The development layouts of the card-list parts.
#include "tools/dev-layouts/CardListDevLayouts.h"

#include <cstdio>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControl.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Builds the layouts of the card-list and strengthening parts and returns them paired with their
// .ccbi file names. The node helpers bind members and selectors to the document root, so a
// layout's root object receives both. One function assembles each root, and two of them take a
// class name because two files share the same structure. Children are added in a deliberate order:
// at equal z-order cocos2d draws later siblings over earlier ones.
LayoutNode member(const std::string& className, const std::string& name, float x, float y) {
  LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// The tag matters where several buttons share a selector, as in cardMenu(), because the handler
// can then tell them apart by it. Buttons with a selector of their own pass 0.
LayoutNode button(const std::string& name, const std::string& selector, int tag, float x, float y, float width,
                  float height) {
  LayoutNode made("CCControlButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, y)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The button has the row's full size of 300 by 64 and is placed at its middle, 150 and 32, so the
// whole row reacts to a press. The icon node is 56 high at y = 4, which leaves 4 points above and
// below.
LayoutBuilder materialItem() {
  LayoutNode root("CCBPartsCellMaterialItem");
  root.contentSize(300, 64)
      .child(member("CCNode", "ccbNodeIcon_", 8, 4).contentSize(56, 56))
      .child(label("ccbLabelItemName_", 170, 48))
      .child(label("ccbLabelItemInfo_", 170, 22, 10))
      .child(label("ccbLabelCount_", 270, 48))
      .child(button("ccbControlButton_", "pressedCell:", 0, 150, 32, 300, 64));
  return LayoutBuilder().root(root);
}

LayoutBuilder cardMenu() {
  LayoutNode root("CCBPartsContainerCard");
  root.contentSize(280, 380);
  // Six buttons go down the menu, 60 points apart: i = 0 gives "ccbBtn1_" with tag 1000 at y =
  // 340, and i = 5 gives "ccbBtn6_" with tag 1005 at y = 40. Names count from 1 but tags from
  // 1000, so button n has tag 999 + n. The node with the same number sits beside it at the same
  // height.
  for (int i = 0; i < 6; ++i) {
    const float y = 340 - 60.0f * i;
    root.child(button("ccbBtn" + std::to_string(i + 1) + "_", "cardBtnClicked:", 1000 + i, 120, y, 220, 50))
        .child(member("CCNode", "ccbNode" + std::to_string(i + 1) + "_", 250, y));
  }
  root.child(member("CCNode", "ccbNodeCampaign_", 250, 0));
  return LayoutBuilder().root(root);
}

// Old and new values stand side by side at x = 170 and x = 230, one row per value at 190, 165 and
// 140.
LayoutBuilder belovedUp() {
  LayoutNode root("CCBPartsContainerCardBelovedUp");
  root.contentSize(270, 300)
      .child(member("CCNode", "ccbNodeTitle_", 35, 260).contentSize(200, 30))
      .child(member("CCNode", "ccbNodeCard_", 15, 130).contentSize(110, 110))
      .child(member("CCNode", "ccbNodeUpValue_", 200, 220))
      .child(label("ccbLabelLovedOld_", 170, 190))
      .child(label("ccbLabelLovedNow_", 230, 190))
      .child(label("ccbLabelAttackOld_", 170, 165))
      .child(label("ccbLabelAttackNow_", 230, 165))
      .child(label("ccbLabelDefenseOld_", 170, 140))
      .child(label("ccbLabelDefenseNow_", 230, 140))
      .child(member("CCBPartsGaugeCardBeloved", "ccbPartsGaugeCardBeloved_", 135, 100))
      .child(label("ccbLabelTitle_", 135, 60))
      .child(label("ccbLabelWarning_", 135, 30, 10));
  return LayoutBuilder().root(root);
}

LayoutBuilder belovedUpNumber() {
  // The digits have no member names, so they are found by tag, level by level: first the group
  // with tag 1 under the root, then a digit under the group. Tag 1 occurs at both levels without a
  // clash, since getChildByTag looks at direct children.
  LayoutNode digits("CCNode");
  digits.tag(1);
  for (int tag = 1; tag <= 3; ++tag) {
    LayoutNode digit("CCSprite");
    // Tags count from the right: tag 1 sits at x = 48, tag 2 at 24 and tag 3 at 0. The digits
    // start hidden, so a number shorter than three digits needs just its own sprites shown.
    digit.tag(tag).position(24.0f * (3 - tag), 0).visible(false);
    digits.child(digit);
  }
  LayoutNode root("CCNode");
  root.child(digits);
  return LayoutBuilder().root(root);
}

// The root is an empty area of 320 by 300; the two grids differ in nothing but the class name.
LayoutBuilder cardGrid(const char* className) {
  LayoutNode root(className);
  root.contentSize(320, 300);
  return LayoutBuilder().root(root);
}

// The coin label is a sibling of the centering node at the same point, not its child, so moving
// that node does not carry the label along.
LayoutBuilder askUse(const char* className) {
  LayoutNode root(className);
  root.contentSize(260, 160)
      .child(member("CCNode", "ccbNodeCoinCentering_", 130, 140))
      .child(label("ccbPartsLabelCoin_", 130, 140))
      .child(label("ccbPartsLabelSkillupNumber_", 130, 120))
      .child(label("ccbPartsSelectMessage_", 130, 100))
      .child(label("ccbPartsSelectWarning_", 150, 65, 10))
      .child(label("ccbPartsLabelCoinEtc_", 200, 140));
  return LayoutBuilder().root(root);
}

// The background's position of 29 is half of the 58-point cell. The count label's y of -8 puts it
// below the cell's bottom edge.
LayoutBuilder enhanceItem() {
  LayoutNode root("CCBPartsEnhanceItem");
  root.contentSize(58, 58)
      .child(member("CCSprite", "ccbSpriteBG_", 29, 29))
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 0, 0))
      .child(label("ccbLabelCount_", 29, -8, 10));
  return LayoutBuilder().root(root);
}

LayoutBuilder enhanceContent() {
  LayoutNode root("CCBPartsEnhanceContent");
  root.contentSize(320, 150);
  // Ten items fill two rows of five. For i = 7 the name ends in "08_", the column is 7 % 5 = 2 and
  // the row 7 / 5 = 1, which gives x = 135 and y = 25. The 60-point step leaves 2 points between
  // items 58 wide.
  for (int i = 0; i < 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "ccbPartsEnhanceItem%02d_", i + 1);
    root.child(subFile(name, "CCBPartsEnhanceItem", 15 + 60.0f * (i % 5), 85 - 60.0f * (i / 5)));
  }
  LayoutNode group("CCNode");
  group.member("ccbNodeButtonGroup_", kCCBTargetTypeDocumentRoot)
      .child(button("ccbButtonContent_", "contentBtnClicked:", 0, 60, 10, 100, 20))
      .child(button("ccbButtonCenter_", "contentBtnCenterClicked:", 0, 160, 10, 80, 20))
      .child(button("ccbButtonRight_", "contentBtnRightClicked:", 0, 260, 10, 100, 20));
  // The mask starts hidden and is added to the root last, so that it covers the items and buttons
  // once it is shown.
  LayoutNode mask("CCLayerColor");
  mask.member("ccbLayerColorMask_", kCCBTargetTypeDocumentRoot).visible(false);
  root.child(group)
      .child(button("ccbButtonL_", "pressedArrow:", 10, 8, 75, 16, 40))
      .child(button("ccbButtonR_", "pressedArrow:", 11, 312, 75, 16, 40))
      .child(member("CCNode", "ccbNodeArrowL_", 8, 75))
      .child(member("CCNode", "ccbNodeArrowR_", 312, 75))
      .child(mask);
  return LayoutBuilder().root(root);
}

LayoutBuilder enhanceCardInfo() {
  // The card's details hang under one node that starts hidden, so a single visibility change shows
  // them together. The picture for choosing a base card and the button stay outside it and are
  // there from the start.
  LayoutNode info("CCNode");
  info.member("ccbNodeCardInfo_", kCCBTargetTypeDocumentRoot)
      .visible(false)
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 10, 30))
      .child(label("ccbLabelRarity_", 100, 100))
      .child(label("ccbLabelName_", 180, 100))
      .child(member("CCBPartsGaugeCardBeloved", "ccbGaugeBeloved_", 200, 80))
      .child(member("CCBPartsGaugeBarSprite", "ccbPartsGaugeBarSprite_", 100, 60))
      .child(label("ccbLabelLevel_", 100, 40))
      .child(label("ccbLabelPercent_", 160, 40))
      .child(label("ccbLabelCost_", 220, 40))
      .child(label("ccbLabelAttack_", 100, 20))
      .child(label("ccbLabelDefense_", 180, 20))
      .child(label("ccbLabelSkillLevelAndName_", 200, 4, 10))
      .child(member("CCSprite", "ui_common_leader_000_", 12, 90));
  LayoutNode root("CCBPartsEnhanceCardInfo");
  root.contentSize(320, 120)
      .child(member("CCSprite", "ccbSpriteChooseBase_", 160, 60))
      .child(info)
      .child(button("ccbControlButton_", "chooseBaseClicked:", 0, 160, 60, 320, 120));
  return LayoutBuilder().root(root);
}

LayoutBuilder enhanceMoneyInfo() {
  LayoutNode root("CCBPartsEnhanceMoneyInfo");
  root.contentSize(320, 40)
      .child(label("ccbLabelCurrentCoin_", 80, 20))
      .child(label("ccbLabelConsumeCoin_", 180, 20))
      .child(label("ccbLabelPercent_", 280, 20));
  return LayoutBuilder().root(root);
}

}  // namespace

// File names match the root's class name except for the bond number, whose root is a plain CCNode.
// The layouts are built anew on each call.
std::vector<std::pair<std::string, LayoutBuilder>> cardListLayouts() {
  return {
    { "CCBPartsCellMaterialItem.ccbi", materialItem() },
    { "CCBPartsContainerCard.ccbi", cardMenu() },
    { "CCBPartsContainerCardBelovedUp.ccbi", belovedUp() },
    { "CCBPartsCardBelovedPopUpNumber.ccbi", belovedUpNumber() },
    { "CCBPartsContainerCardListSelect.ccbi", cardGrid("CCBPartsContainerCardListSelect") },
    { "CCBPartsContainerCardSellSelect.ccbi", cardGrid("CCBPartsContainerCardSellSelect") },
    { "CCBPartsEnhanceAskUseCardContainer.ccbi", askUse("CCBPartsEnhanceAskUseCardContainer") },
    { "CCBPartsEnhanceAskUseItemContainer.ccbi", askUse("CCBPartsEnhanceAskUseItemContainer") },
    { "CCBPartsEnhanceItem.ccbi", enhanceItem() },
    { "CCBPartsEnhanceContent.ccbi", enhanceContent() },
    { "CCBPartsEnhanceCardInfo.ccbi", enhanceCardInfo() },
    { "CCBPartsEnhanceMoneyInfo.ccbi", enhanceMoneyInfo() },
  };
}

}  // namespace devlayouts
