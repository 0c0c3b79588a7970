// @file The development layouts of the wish event's create-challenge parts.
#include "tools/dev-layouts/WishChallengeDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = WishChallengePoints;

namespace {

constexpr float kButtonSize = 40;

LayoutNode control(const char* className, const std::string& member, const char* selector, float x, float y,
                   int tag) {
  LayoutNode made(className);
  if (!member.empty()) made.member(member, kCCBTargetTypeDocumentRoot);
  made.tag(tag).position(x, y).propSize("preferedSize", kButtonSize, kButtonSize, kCCBSizeTypeAbsolute);
  if (selector) made.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

LayoutNode pressButton(const std::string& member, float x, float y, int tag) {
  return control("CCBPartsButtonSoundTap", member, "pressedButton:", x, y, tag);
}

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

LayoutBuilder plain(const LayoutNode& root) {
  LayoutBuilder builder;
  builder.root(root);
  return builder;
}

// The three material slots of a cell or card, side by side under the picture.
void addSlots(LayoutNode& cell) {
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    LayoutNode need = node("ccbNodeNeedItem" + n + "_", 33 + 66 * static_cast<float>(slot - 1), 70);
    need.child(node("ccbNodeNeedItemImage" + n + "_"))
        .child(label("ccbLabelNeedCount" + n + "_", 0, -18))
        .child(label("ccbLabelHaveCount" + n + "_", 0, -32))
        .child(sprite("ccbSpriteShortage" + n + "_", 16, 16));
    cell.child(need);
  }
}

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
  addSlots(cell);
  return plain(cell);
}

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

LayoutBuilder haveCell() {
  LayoutNode line("CCBPartsWishChallengeHaveCell");
  line.contentSize(268, 48)
      .child(node("ccbNodeMaterialItem_", 30, 24))
      .child(label("ccbLabelName_", 120, 24))
      .child(label("ccbLabelCount_", 230, 24));
  return plain(line);
}

LayoutBuilder materialTab() {
  LayoutNode tab("CCBPartsWishChallengeMaterialTab");
  tab.contentSize(56, 56)
      .child(sprite("ccbSpriteOffIcon_"))
      .child(sprite("ccbSpriteOnIcon_"))
      .child(node("ccbNodeImage_"))
      .child(pressButton("ccbButton_", 0, 0, 0));
  return plain(tab);
}

LayoutBuilder selectPanel() {
  LayoutNode buttons = node("ccbNodeButton_");
  buttons.child(pressButton("ccbButtonReset_", 100, P::kPanelButtonY, 100))
      .child(pressButton("ccbButtonCreate_", 220, P::kPanelButtonY, 101));
  LayoutNode offset = node("ccbNodeOffset_");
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

LayoutBuilder result() {
  LayoutNode root = node("ccbNodeRoot_");
  root.child(label("ccbLabelAllPoint_", 160, 300))
      .child(label("ccbLabelGetPoint_", 200, 260))
      .child(label("ccbLabelPointText_", 204, 260))
      .child(label("ccbLabelSpecialTitle_", 100, 230))
      .child(label("ccbLabelSpecial_", 200, 230))
      .child(label("ccbLabelMedalGetText_", 160, 190));
  for (const char* n : { "1", "2" }) {
    LayoutNode medal = node(std::string("ccbNodeMedal") + n + "_", 160, 160);
    medal.child(sprite(std::string("ccbSpriteMedal") + n + "_"))
        .child(label(std::string("ccbLabelMedalCount") + n + "_", 10, 0));
    root.child(medal);
  }
  // The result's layout registers no button loader: plain control buttons.
  for (int tag = 100; tag <= 102; ++tag) {
    root.child(control("CCControlButton", "", "pressedButton:", 60 + 100 * static_cast<float>(tag - 100), 80, tag));
  }
  LayoutNode panel("CCBPartsWishChallengeResult");
  panel.contentSize(320, 400).child(root);
  return plain(panel);
}

LayoutBuilder rankingReward() {
  LayoutNode next = node("ccbNodeNextReward_", 160, 200);
  next.child(node("ccbNodeNextItem1_", -50, 0)).child(node("ccbNodeNextItem2_", 50, 0));
  LayoutNode none = node("ccbNodeNonNextReward_", 160, 200);
  none.child(node("ccbNodeNonNextItem_"));
  LayoutNode panel("CCBPartsWishChallengeRankingReward");
  panel.contentSize(320, 300)
      .child(next)
      .child(none)
      .child(pressButton("", 100, 60, 10))
      .child(pressButton("", 220, 60, 11));
  return plain(panel);
}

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

}  // namespace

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
  };
}

}  // namespace devlayouts
