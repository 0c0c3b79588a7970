// @file The development layouts of the dice event's screens.
#include "tools/dev-layouts/DiceDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DiceAnimationDevLayouts.h"
#include "tools/dev-layouts/DiceGameDevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = DicePoints;

namespace {

LayoutBuilder topScene() {
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneDiceEventTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 70, 60))
      .child(area)
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The raise level-up result: the level and points lines, and the card line below them.
LayoutBuilder raiseLevelUp() {
  LayoutNode levelUp = testsupport::documentMember("CCNode", "ccbNodeLevelUp_");
  levelUp.position(0, P::kLevelUpY)
      .child(label("ccbLabelOldValueRaiseLevel_", 90, 30))
      .child(label("ccbLabelNowValueRaiseLevel_", 190, 30))
      .child(label("ccbLabelOldValueRaisePt_", 90, 0))
      .child(label("ccbLabelNowValueRaisePt_", 190, 0));
  LayoutNode card = testsupport::documentMember("CCNode", "ccbNodeLevelForCard_");
  card.position(0, 20).child(label("ccbLabelLevelForCard_", 130, 0));
  LayoutNode root("CCBPartsDiceContainerRaiseLevelUp");
  root.contentSize(260, 160).child(levelUp).child(card);
  return LayoutBuilder().root(root);
}

// The card notice: the level line over the card's name.
LayoutBuilder cardGetNotice() {
  LayoutNode root("CCBPartsDiceContainerCardGetNotice");
  root.contentSize(260, 100).child(label("ccbLabelLv_", 130, 70)).child(label("ccbLabelCard_", 130, 40));
  return LayoutBuilder().root(root);
}

// The event menu: the dice game, the raise card, the stories and the help page, top to bottom.
LayoutBuilder eventMenu() {
  LayoutNode root("CCBPartsDiceContainerMenu");
  root.contentSize(260, 200);
  const int tags[] = { 26003, 26001, 26002, -1 };
  for (int slot = 0; slot < 4; ++slot) {
    root.child(button("CCBPartsButtonSoundTap", "ccbCtlBtn" + std::to_string(slot + 1) + "_", "pressedMenuButton:",
                      tags[slot], 130, 170.0f - 45.0f * static_cast<float>(slot), 200, 36));
  }
  return LayoutBuilder().root(root);
}

// One raise type's row: the type picture, the number and text views with their after values,
// the points label with its shortage badge, minus and plus.
LayoutBuilder raiseAllocateCell() {
  LayoutNode changed = testsupport::documentMember("CCNode", "ccbNodeValueChanged_");
  changed.position(120, 20).child(label("ccbLabelNumberAfter_", 0, 0));
  LayoutNode numbers = testsupport::documentMember("CCNode", "ccbNodeNumberView_");
  numbers.child(label("ccbLabelNumberBefore_", 80, 20)).child(changed);
  LayoutNode texts = testsupport::documentMember("CCNode", "ccbNodeStringView_");
  texts.child(label("ccbLabelSkill_", 80, 20)).child(label("ccbLabelSkillChanged_", 200, 20));
  LayoutNode type = testsupport::documentMember("CCSprite", "ccbSpriteRaiseType");
  type.position(30, 20);
  LayoutNode badge = testsupport::documentMember("CCSprite", "ccbSpriteShortageBadge_");
  badge.position(250, 30);
  LayoutNode root("CCBPartsRaiseAllocateCell");
  root.contentSize(300, P::kAllocateCellHeight)
      .child(type)
      .child(numbers)
      .child(texts)
      .child(label("ccbLabelRaisePoint_", 250, 20))
      .child(badge)
      .child(button("CCBPartsButtonSoundTap", "ccbCtlBtnMinus_", "pressedMinus:", 0, P::kMinusX, 20, 30, 30))
      .child(button("CCBPartsButtonSoundTap", "ccbCtlBtnPlus_", "pressedPlus:", 0, P::kPlusX, 20, 30, 30));
  return LayoutBuilder().root(root);
}

// A parameter block cell: the single view with one row, the double view with two, and the lock
// (hidden until a cell is locked).
LayoutBuilder raiseCell() {
  LayoutNode single = testsupport::documentMember("CCNode", "ccbNodeSingleView_");
  single.child(subFile("ccbCellSingle_", "CCBPartsRaiseAllocateCell.ccb", 0, 0));
  LayoutNode twoRows = testsupport::documentMember("CCNode", "ccbNodeDoubleView_");
  twoRows.child(subFile("ccbCellDoubleTop_", "CCBPartsRaiseAllocateCell.ccb", 0, P::kAllocateCellHeight))
      .child(subFile("ccbCellDoubleBottom_", "CCBPartsRaiseAllocateCell.ccb", 0, 0));
  LayoutNode lock = testsupport::documentMember("CCNode", "ccbNodeLock_");
  lock.visible(false).child(label("ccbLabelLock_", 150, 40));
  LayoutNode root("CCBPartsRaiseCell");
  root.contentSize(300, 2 * P::kAllocateCellHeight).child(single).child(twoRows).child(lock);
  return LayoutBuilder().root(root);
}

// A line of the raise confirmation: the type's text, the number view and the text view, each
// with its after value, and the text view's line.
LayoutBuilder raiseConfirmCell() {
  LayoutNode numberChanged = testsupport::documentMember("CCNode", "ccbNodeNumberChanged_");
  numberChanged.child(label("ccbLabelNumberAfter_", 220, 10));
  LayoutNode numbers = testsupport::documentMember("CCNode", "ccbNodeNumberView_");
  numbers.child(label("ccbLabelNumberBefore_", 150, 10)).child(numberChanged);
  LayoutNode stringChanged = testsupport::documentMember("CCNode", "ccbNodeStringChanged_");
  stringChanged.child(label("ccbLabelStringAfter_", 150, 15));
  LayoutNode line = testsupport::documentMember("CCSprite", "ccbSpriteStringLine_");
  line.position(20, 10).contentSize(2, 60);
  LayoutNode texts = testsupport::documentMember("CCNode", "ccbNodeStringView_");
  texts.child(label("ccbLabelStringBefore_", 150, 50)).child(stringChanged).child(line);
  LayoutNode root = testsupport::documentMember("CCNode", "ccbNodeRoot_");
  root.child(label("ccbLabelRaiseType_", 60, 10)).child(numbers).child(texts);
  LayoutNode cell("CCBPartsRaiseConfirmCell");
  cell.contentSize(260, 75).child(root);
  return LayoutBuilder().root(cell);
}

// The raise confirmation: the points label, the two backgrounds and the node the lines go into.
LayoutBuilder raiseConfirm() {
  LayoutNode root = testsupport::documentMember("CCNode", "ccbNodeRoot_");
  root.position(0, 90)
      .child(testsupport::documentMember("CCScale9Sprite", "ccbScale9ContainerBG_").contentSize(260, 90))
      .child(testsupport::documentMember("CCScale9Sprite", "ccbScale9ParamaterBG_").contentSize(240, 10))
      .child(label("ccbLabelPoint_", 130, -20))
      .child(testsupport::documentMember("CCNode", "ccbNodeAddTarget_").position(0, -40));
  LayoutNode part("CCBPartsDiceContainerRaiseConfirm");
  part.contentSize(260, 90).child(root);
  return LayoutBuilder().root(part);
}

// The point belt: the free points and the points allocated on screen.
LayoutBuilder raisePointBelt() {
  LayoutNode root("CCBPartsRaisePointBelt");
  root.contentSize(kDesignWidth, 30).child(label("ccbLabelRemain_", 100, 15)).child(label("ccbLabelAllocating_", 240, 15));
  return LayoutBuilder().root(root);
}

// The help banner: one button over the banner's width.
LayoutBuilder raiseHelp() {
  LayoutNode root("CCBPartsRaiseVuduzirHelp");
  root.contentSize(kDesignWidth, 60).child(button("CCBPartsButtonSoundTap", "", "helpClicked:", 0, 160, 30, 300, 50));
  return LayoutBuilder().root(root);
}

// The parameter block: its background, the six cells (the code places them) and the button row
// of automatic allocation, reset, decision and the board.
LayoutBuilder raiseParameters() {
  LayoutNode buttons = testsupport::documentMember("CCNode", "ccbNodeBtns_");
  buttons.contentSize(kDesignWidth, P::kParameterButtonsHeight)
      .child(button("CCBPartsButtonSoundTap", "", "pressedAuto:", 0, P::kAutoX, 25, 70, 36))
      .child(button("CCBPartsButtonSoundTap", "ccbCtlBtnReset_", "pressedReset:", 0, P::kResetX, 25, 70, 36))
      .child(button("CCBPartsButtonSoundTap", "ccbCtlBtnDecision_", "pressedDecision:", 0, P::kDecisionX, 25, 70, 36))
      .child(button("CCBPartsButtonSoundTap", "ccbCtlBtnMap_", "pressedMap:", 0, P::kMapX, 25, 60, 36));
  LayoutNode root = testsupport::documentMember("CCNode", "ccbNodeRoot_");
  root.child(testsupport::documentMember("CCScale9Sprite", "ccbScale9SpriteBG_").contentSize(310, 80));
  const char* const cells[] = { "ccbCellOffense_", "ccbCellDefense_", "ccbCellSkill1_",
                                "ccbCellSkill2_", "ccbCellSupportSkill1_", "ccbCellSupportSkill2_" };
  for (const char* cell : cells) root.child(subFile(cell, "CCBPartsRaiseCell.ccb", 10, 0));
  root.child(buttons);
  LayoutNode part("CCBPartsRaiseParameters");
  part.contentSize(kDesignWidth, 200).child(root);
  return LayoutBuilder().root(part);
}

// The card header: the card's picture under a button, its name and rarity, the experience
// gauge and its label, and the level (the level node, or "MAX" at the top).
LayoutBuilder raiseHeader() {
  LayoutNode level = testsupport::documentMember("CCNode", "ccbNodeLevel_");
  level.position(200, 20).child(label("ccbLabelLevel_", 0, 0)).child(label("ccbLabelMaxLevel_", 60, 0));
  LayoutNode root("CCBPartsRaiseHeader");
  root.contentSize(kDesignWidth, P::kRaiseHeaderHeight)
      .child(testsupport::documentMember("CCBPartsThumbnail", "ccbPartsThumb_").position(10, 10).contentSize(65, 65))
      .child(button("CCBPartsButtonSoundTap", "", "pressedCard:", 0, 42, 42, 65, 65))
      .child(label("ccbLabelRarity_", 100, 70))
      .child(label("ccbLabelName_", 160, 70))
      .child(testsupport::documentMember("CCBPartsGaugeBarSprite", "ccbPartsGauge_").position(100, 45).anchorPoint(0, 0.5f))
      .child(label("ccbLabelExp_", 250, 45))
      .child(level)
      .child(label("ccbLabelMax_", 230, 20));
  return LayoutBuilder().root(root);
}

// The raise card screen: the list's scroll view, the pinned belt over it and the inner header.
LayoutBuilder raiseCardScene() {
  LayoutNode view = testsupport::documentMember("CCScrollView", "ccbScrollView_");
  view.position(0, P::kRaiseListY).contentSize(kDesignWidth, P::kRaiseListHeight).propIntegerLabeled("direction", 1);
  LayoutNode root("CCBSceneDiceRaiseCard");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(50, 60, 40))
      .child(view)
      .child(subFile("ccbPartsRaiseBeltFixed_", "CCBPartsRaisePointBelt.ccb", 0, P::kRaiseListY + P::kRaiseListHeight - 30))
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The story list scene: its scroll view under the inner header.
LayoutBuilder storyScene() {
  LayoutNode view = testsupport::documentMember("CCScrollView", "ccbScrollView_");
  view.position(0, P::kRaiseListY).contentSize(kDesignWidth, P::kRaiseListHeight).propIntegerLabeled("direction", 1);
  LayoutNode root("CCBSceneDiceEventStory");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(60, 40, 50)).child(view).child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The story list's balloon: its picture and message.
LayoutBuilder storyBaloon() {
  LayoutNode root("CCBPartsDiceEventStoryBaloon");
  root.contentSize(kDesignWidth, 50)
      .child(testsupport::documentMember("CCSprite", "ccbSpriteBaloon_").position(160, 25))
      .child(label("ccbLabelMsg_", 160, 25));
  return LayoutBuilder().root(root);
}

// A novel cell: background, icon, title, the GOOD CHOICE plate and count, and the read button
// over the cell (a locked cell's button calls "pressedDisableButton:").
LayoutBuilder storyCell() {
  LayoutNode goodChoice = testsupport::documentMember("CCNode", "ccbNodeGoodChoice_");
  goodChoice.position(200, 15)
      .child(testsupport::documentMember("CCSprite", "ccbSpriteGoodChoice_"))
      .child(label("ccbLabelGoodChoice_", 0, 0));
  LayoutNode root("CCBPartsDiceEventStoryCell");
  root.contentSize(300, P::kStoryCellHeight)
      .child(testsupport::documentMember("CCSprite", "ccbInnerBackGround_").position(150, 25))
      .child(testsupport::documentMember("CCSprite", "ccbNovelIcon_").position(25, 25))
      .child(label("ccbNovelTitle_", 130, 35))
      .child(goodChoice)
      .child(button("CCBPartsButtonSoundTap", "", "pressedDisableButton:", 0, 150, 25, 300, 50))
      .child(button("CCBPartsButtonSoundTap", "ccbReadButton_", "pressed:", 0, 270, 25, 50, 40));
  return LayoutBuilder().root(root);
}

// One student's list: name, icon, GOOD CHOICE count in the title, and the node the cells hang from.
LayoutBuilder storyCharaList() {
  LayoutNode title = testsupport::documentMember("CCNode", "ccbNodeTitleHeader_");
  title.position(0, 10)
      .child(testsupport::documentMember("CCSprite", "ccbSpriteCharaIcon_").position(25, 20))
      .child(label("ccbLabelCharaName_", 110, 20));
  LayoutNode goodChoice = testsupport::documentMember("CCNode", "ccbNodeGoodChoice_");
  goodChoice.position(250, 30).child(label("ccbLabelGoodChoice_", 0, 0));
  LayoutNode root("CCBPartsDiceEventStoryCharaList");
  root.contentSize(kDesignWidth, 50)
      .child(testsupport::documentMember("CCNode", "ccbInnerBackGround_"))
      .child(testsupport::documentMember("CCSprite", "ccbSpriteFooter_").position(160, 0))
      .child(title)
      .child(goodChoice)
      .child(testsupport::documentMember("CCNode", "ccbNodeCell_").position(10, 0));
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> diceLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts {
    { "CCBSceneDiceEventTop.ccbi", topScene() },
    { "CCBPartsDiceContainerRaiseLevelUp.ccbi", raiseLevelUp() },
    { "CCBPartsDiceContainerCardGetNotice.ccbi", cardGetNotice() },
    { "CCBPartsDiceContainerMenu.ccbi", eventMenu() },
    { "CCBPartsRaiseAllocateCell.ccbi", raiseAllocateCell() },
    { "CCBPartsRaiseCell.ccbi", raiseCell() },
    { "CCBPartsRaiseConfirmCell.ccbi", raiseConfirmCell() },
    { "CCBPartsDiceContainerRaiseConfirm.ccbi", raiseConfirm() },
    { "CCBPartsRaisePointBelt.ccbi", raisePointBelt() },
    { "CCBPartsRaiseVuduzirHelp.ccbi", raiseHelp() },
    { "CCBPartsRaiseParameters.ccbi", raiseParameters() },
    { "CCBPartsRaiseHeader.ccbi", raiseHeader() },
    { "CCBSceneDiceRaiseCard.ccbi", raiseCardScene() },
    { "CCBSceneDiceEventStory.ccbi", storyScene() },
    { "CCBPartsDiceEventStoryBaloon.ccbi", storyBaloon() },
    { "CCBPartsDiceEventStoryCell.ccbi", storyCell() },
    { "CCBPartsDiceEventStoryCharaList.ccbi", storyCharaList() },
  };
  for (auto& layout : diceGameLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : diceAnimationLayouts()) layouts.push_back(std::move(layout));
  return layouts;
}

}  // namespace devlayouts
