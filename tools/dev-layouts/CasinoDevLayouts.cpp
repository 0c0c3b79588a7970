// @file The development layouts of the casino's screens.
#include "tools/dev-layouts/CasinoDevLayouts.h"

#include <cstdio>
#include <string>

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = CasinoPoints;

namespace {

// Builds the casino's layouts and the list of images that go with them. Small helpers make named
// nodes, digit rows and self-playing effects, and one function per part or scene assembles a root,
// often with named timelines. Layouts refer to each other by file name: the poker scene holds the
// poker game, which holds five card moves, each of which holds a card. Those names, the member
// names and the timeline names are plain strings, so a change to one has to be made wherever it is
// used.
LayoutNode member(const char* className, const std::string& name, float x, float y) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

// A number display: a row of digit sprites, the ones at the right.
LayoutNode digits(const std::string& name, float x, float y) {
  LayoutNode display = member("CCNode", name, x, y);
  // Children run from left to right, so index 0 is the highest digit and index kDigits - 1 the
  // ones. The sprites get neither name nor tag, which leaves their order among the children as the
  // way to address them.
  for (int index = 0; index < P::kDigits; ++index) {
    display.child(LayoutNode("CCSprite").position(P::kDigitWidth * static_cast<float>(index), 0));
  }
  return display;
}

// A layout playing `timeline` by itself, with "out" after it (the jackpot's leaving).
LayoutBuilder selfPlaying(const char* className, const char* timeline, float seconds) {
  LayoutNode root(className);
  root.contentSize(kDesignWidth, 120).child(backdrop(200, 160, 40));
  // The 0 passed to autoPlay matches the last argument of the first sequence, while "out" carries
  // 1. Keep the numbers in step, or the effect would start with its leaving animation.
  return LayoutBuilder().sequence(timeline, seconds, -1, 0).sequence("out", 0.3f, -1, 1).autoPlay(0).root(root);
}

// Sprite and button are both placed at half the card's size, and the button has the full size, so
// the whole card can be pressed.
LayoutBuilder card() {
  LayoutNode root("CCBPartsCasinoCard");
  root.contentSize(P::kCardWidth, P::kCardHeight)
      .child(member("CCSprite", "ccbCardSprite_", P::kCardWidth / 2, P::kCardHeight / 2))
      .child(control("ccbCardButton_", "pressed:", P::kCardWidth / 2, P::kCardHeight / 2, P::kCardWidth,
                     P::kCardHeight));
  // Passes 0.2f as the timeline length; pokerGame() passes 0.3f, and the other layouts that call
  // withTimelines leave the argument out.
  return withTimelines(root, { "backKeep", "open", "hold", "openKeep", "backEffectKeep" }, 0.2f);
}

LayoutBuilder cardMove() {
  LayoutNode root("CCBPartsCasinoCardMove");
  root.contentSize(P::kCardWidth, P::kCardHeight).child(subFile("ccbPartsCard_", "CCBPartsCasinoCard.ccb", 0, 0));
  LayoutBuilder built;
  // "pokerChangeStart01" (leaving), "pokerChangeEnd01" (arriving), "pokerChangeEndSlow01" ... of each position.
  const std::pair<const char*, float> moves[] = { { "Start", 0.2f }, { "End", 0.2f }, { "EndSlow", 0.6f } };
  // Five positions with three moves each give 15 sequences, and "pokerChangeKeep" after the loop
  // makes 16. For tag 3 the names are "pokerChangeStart03", "pokerChangeEnd03" and
  // "pokerChangeEndSlow03", the last one taking 0.6 instead of 0.2 seconds. The %02d keeps the
  // number at two digits, which a lookup by name has to repeat.
  for (int tag = 1; tag <= 5; ++tag) {
    for (const auto& move : moves) {
      char name[64];
      std::snprintf(name, sizeof name, "pokerChange%s%02d", move.first, tag);
      built.sequence(name, move.second);
    }
  }
  return built.sequence("pokerChangeKeep", 0.1f).root(root);
}

LayoutBuilder pokerGame() {
  LayoutNode root("CCBPartsCasinoPokerGame");
  root.contentSize(kDesignWidth, 200);
  // The first slot's name has no number and the second has 2, so the names are listed rather than
  // made from the index.
  const char* moves[] = {
    "ccbPartsCardMove_", "ccbPartsCardMove2_", "ccbPartsCardMove3_", "ccbPartsCardMove4_", "ccbPartsCardMove5_",
  };
  for (int index = 0; index < 5; ++index) {
    // The cards stand 58 points apart, from x = 20 for index 0 to x = 252 for index 4.
    root.child(subFile(moves[index], "CCBPartsCasinoCardMove.ccb", 20 + 58.0f * static_cast<float>(index), 100));
  }
  // The poker node is an empty sibling of the card moves and the two double-up cards, not their
  // parent, so hiding it does not hide them.
  root.child(member("CCNode", "ccbPokerNode_", 0, 0))
      .child(subFile("ccbDoubleUpCardNode_", "CCBPartsCasinoCard.ccb", 70, 10))
      .child(subFile("ccbDoubleUpCardNode2_", "CCBPartsCasinoCard.ccb", 200, 10));
  return withTimelines(root, { "pokerPrepare", "pokerIn", "pokerOut", "doubleIn", "doubleOut", "pokerSlow" }, 0.3f);
}

// Four pictures lie on the same spot. The normal panel is the one visible at first; the high panel
// and the two lights wait hidden.
LayoutBuilder panel() {
  LayoutNode root("CCBPartsCasinoPanel");
  root.contentSize(kDesignWidth, 60)
      .child(member("CCSprite", "ccbNormalPanel_", 160, 30))
      .child(member("CCSprite", "ccbHighPanel_", 160, 30).visible(false))
      .child(member("CCSprite", "ccbSuccessLight_", 160, 30).visible(false))
      .child(member("CCSprite", "ccbSuperSuccessLight_", 160, 30).visible(false));
  return withTimelines(root, { "main01_idle", "PanelSwitchEF", "main02_idle", "main02_RandomLight", "PanelSwitchEFOut" });
}

LayoutBuilder charaNavi() {
  LayoutNode root("CCBPartsCasinoCharaNavi");
  root.contentSize(kDesignWidth, 60)
      .child(member("CCSprite", "ccbBgSprite_", 160, 30))
      .child(member("CCBPartsMessageText", "ccbMessageText_", 20, 10));
  return withTimelines(root, { "IN", "OUT" });
}

LayoutBuilder balloon() {
  LayoutNode root("CCBPartsCharaBalloon");
  root.contentSize(220, 60).child(member("CCBPartsMessageText", "ccbMessageText_", 5, 10));
  return withTimelines(root, { "IN", "OUT" });
}

LayoutBuilder gameButton() {
  LayoutNode root("CCBPartsCasinoGameButton");
  root.contentSize(200, 80).child(button("CCControlButton", "ccbGameButton_", "pressed:", 0, 0, 40, 200, 80));
  return LayoutBuilder().root(root);
}

LayoutBuilder betNode() {
  LayoutNode root("CCBPartsCasinoBetNode");
  root.contentSize(kDesignWidth, 240);
  const char* slots[] = { "ccbBetNode_", "ccbBetNode2_", "ccbBetNode3_", "ccbBetNode4_" };
  // The slots go down from y = 190 in steps of 55, to 135, 80 and 25. A bet cell is 50 high, so
  // cells placed in neighbouring slots stay 5 points apart.
  for (int index = 0; index < 4; ++index) {
    root.child(member("CCNode", slots[index], 40, 190 - 55.0f * static_cast<float>(index)));
  }
  return withTimelines(root, { "in" });
}

LayoutBuilder betCell() {
  LayoutNode root("CCBPartsCasinoBetCell");
  root.contentSize(240, 50)
      .child(label("ccbBetLabel_", 120, 32))
      .child(label("ccbHighScoreLabel_", 120, 14))
      .child(member("CCSprite", "ccbChipSprite_", 20, 25))
      .child(button("CCBPartsButtonSoundTap", "ccbButton_", "pressed:", 0, 120, 25, 240, 50));
  return LayoutBuilder().root(root);
}

LayoutBuilder itemBuyCell() {
  // The count label is a child of the badge, so hiding the badge hides the number too. The badge
  // is added to the root after the button, which keeps it drawn on top where they overlap.
  LayoutNode badge = member("CCNode", "ccbRestBadge_", 230, 40);
  badge.child(label("ccbRestCountLabel_", 0, 0));
  LayoutNode root("CCBPartsItemBuyCell");
  root.contentSize(260, 56)
      .child(member("CCSprite", "ccbCellImage_", 24, 28))
      .child(label("ccbNameLabel_", 120, 38))
      .child(label("ccbDetailLabel_", 120, 18))
      .child(button("CCControlButton", "ccbControlButton_", "pressed:", 0, 220, 28, 60, 36))
      .child(badge);
  return LayoutBuilder().root(root);
}

// The two labels are identified by their tags, 600 for the upper and 800 for the lower, so those
// numbers must not change without the code that looks them up.
LayoutBuilder chipCellHead() {
  LayoutNode root("CCNode");
  root.contentSize(260, 50).child(label("", 130, 34).tag(600)).child(label("", 130, 12).tag(800));
  return LayoutBuilder().root(root);
}

LayoutBuilder topScene() {
  LayoutNode scroll = member("CCScrollView", "ccbGameScroolView_", 40, 110);
  // These groups sit at 0, 0, so their children's coordinates can be read as positions in the
  // scene, and moving a group shifts its whole content.
  scroll.contentSize(240, 120);
  LayoutNode up = member("CCNode", "ccb4inchUpNode_", 0, 0);
  up.child(digits("ccbChipNode_", 150, 440))
      .child(digits("ccbJackPotNode_", 150, 410))
      .child(label("ccbHighScoreLabel_", 80, 440))
      .child(label("ccbTotalChipLabel_", 80, 410));
  LayoutNode down = member("CCNode", "ccb4inchDownNode_", 0, 0);
  // The four buttons share the selector "pressed:" and have no member names, so the tags 100, 200,
  // 400 and 500 are what tells them apart in the handler.
  down.child(button("CCControlButton", "", "pressed:", 100, 50, 30, 80, 36))
      .child(button("CCControlButton", "", "pressed:", 200, 140, 30, 80, 36))
      .child(button("CCControlButton", "", "pressed:", 400, 230, 30, 60, 36))
      .child(button("CCControlButton", "", "pressed:", 500, 290, 30, 40, 36));
  LayoutNode root("CCBSceneCasinoTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 20, 40))
      .child(member("CCNode", "ccb4inchUpNode2_", 0, 0))
      .child(member("CCNode", "ccb4inchDownNode2_", 0, 0))
      .child(member("CCNode", "ccbCharaNode_", 80, 260))
      .child(subFile("ccbCharaBalloon_", "CCBPartsCharaBalloon.ccb", 100, 330))
      .child(member("CCNode", "ccbContainerNode_", 0, 60))
      .child(member("CCNode", "ccbShopScrollNode_", 0, 60))
      .child(scroll)
      .child(up)
      .child(down);
  return withTimelines(root, { "gameIn", "gameOut", "betIn", "betOut", "shopMenuIn", "shopMenuOut" });
}

LayoutBuilder pokerScene() {
  // One-button and two-button rows share the height kButtonsY and take turns: the single button
  // shows at first, and the pair starts hidden. When switching, hide one group and show the other,
  // or they overlap.
  LayoutNode one = member("CCNode", "ccbOneButtonNode_", 0, 0);
  one.child(button("CCControlButton", "ccbTwoButtonOK_", "pressed:", 300, 160, P::kButtonsY, 120, 40))
      .child(label("ccbTwoButtonOkLabel_", 160, P::kButtonsY));
  LayoutNode two = member("CCNode", "ccbTwoButtonNode_", 0, 0);
  // Hiding the group also hides its buttons and labels. The high and low pictures are hidden on
  // their own as well, so showing the group does not reveal them. They lie at the same points as
  // the yes and no buttons.
  two.visible(false)
      .child(button("CCControlButton", "ccbTwoButtonYes_", "pressed:", 200, 90, P::kButtonsY, 120, 40))
      .child(button("CCControlButton", "ccbTwoButtonNo_", "pressed:", 100, 230, P::kButtonsY, 120, 40))
      .child(label("ccbTwoButtonYesLabel_", 90, P::kButtonsY))
      .child(label("ccbTwoButtonNoLabel_", 230, P::kButtonsY))
      .child(member("CCSprite", "ccbTwoButtonHighSprite_", 90, P::kButtonsY).visible(false))
      .child(member("CCSprite", "ccbTwoButtonLowSprite_", 230, P::kButtonsY).visible(false));
  LayoutNode up = member("CCNode", "ccb4inchUpNode_", 0, 0);
  up.child(subFile("ccbPartsCasinoPanel_", "CCBPartsCasinoPanel.ccb", 0, 400))
      .child(control("ccbBackButton_", "pressedBack:", 30, 460, 50, 30))
      .child(digits("ccbChipNode_", 150, 380))
      .child(digits("ccbBetNode_", 150, 360));
  LayoutNode down = member("CCNode", "ccb4inchDownNode_", 0, 0);
  down.child(one).child(two);
  LayoutNode root("CCBSceneCasinoPoker");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(20, 70, 40))
      .child(subFile("ccbPartsPokerGameNode_", "CCBPartsCasinoPokerGame.ccb", 0, 120))
      .child(subFile("ccbPartsCharaNavi_", "CCBPartsCasinoCharaNavi.ccb", 0, 320))
      .child(member("CCNode", "ccbEffectNode_", 0, 200))
      .child(member("CCNode", "ccbHighModeNode_", 0, 0))
      .child(up)
      .child(down);
  return LayoutBuilder().root(root);
}

}  // namespace

// Collects 14 listed layouts, then appends 7 effects and 3 role effects, 24 in total. The file
// name is the key under which a layout is found, and it need not match the root's class: the chip
// cell's root is a CCNode, and the effects share the root class CCBPartsBasicAnim.
std::vector<std::pair<std::string, LayoutBuilder>> casinoLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts {
    { "CCBSceneCasinoTop.ccbi", topScene() },
    { "CCBSceneCasinoPoker.ccbi", pokerScene() },
    { "CCBPartsCasinoPokerGame.ccbi", pokerGame() },
    { "CCBPartsCasinoCard.ccbi", card() },
    { "CCBPartsCasinoCardMove.ccbi", cardMove() },
    { "CCBPartsCasinoPanel.ccbi", panel() },
    { "CCBPartsCasinoCharaNavi.ccbi", charaNavi() },
    { "CCBPartsCharaBalloon.ccbi", balloon() },
    { "CCBPartsCasinoGameButton.ccbi", gameButton() },
    { "CCBPartsCasinoBetNode.ccbi", betNode() },
    { "CCBPartsCasinoBetCell.ccbi", betCell() },
    { "CCBPartsItemBuyCell.ccbi", itemBuyCell() },
    { "CCBPartsCasinoChipCell.ccbi", chipCellHead() },
    { "CCBPartsCasinoFrameEffect.ccbi", selfPlaying("CCBPartsBasicAnim", "loop", 1.0f) },
  };
  // These effects differ in nothing but the file name: each plays "in" for 0.8 seconds by itself.
  // The frame effect above uses "loop" and 1.0 instead.
  const char* const effects[] = {
    "CCBPartsCasinoPokerWinEffect", "CCBPartsCasinoPokerSPWinEffect", "CCBPartsCasinoPokerLoseEffect",
    "CCBPartsCasinoPokerDrawEffect", "CCBPartsCasinoPokerJackPotEffect", "CCBPartsCasinoPokerdoubleUpChanceEffect",
    "CCBPartsCasinoPokerHiChance",
  };
  for (const char* effect : effects) layouts.emplace_back(std::string(effect) + ".ccbi", selfPlaying("CCBPartsBasicAnim", "in", 0.8f));
  for (const char* roles : { "CCBPartsCasinoPokerRoleEffect01", "CCBPartsCasinoPokerRoleEffect02",
                             "CCBPartsCasinoPokerRoleEffect03" }) {
    layouts.emplace_back(std::string(roles) + ".ccbi", selfPlaying("CCBPartsBasicAnim", "in", 0.8f));
  }
  return layouts;
}

// Both lists are built once, on the first call, and the caller gets a reference to the second.
const std::vector<PlaceholderImage>& casinoImages() {
  // Every card face "ui_casino_card_<suit><number>.png", a colour per suit, then the boards.
  static const std::vector<std::string> s_cardNames = [] {
    std::vector<std::string> names;
    for (const char* suit : { "s", "h", "d", "c" }) {
      for (int number = 1; number <= 13; ++number) names.push_back(std::string("ui_casino_card_") + suit + std::to_string(number) + ".png");
    }
    return names;
  }();
  // This list must come after the names, because its initialiser reads them. It takes c_str()
  // pointers into those strings, which stay valid because the names are static and are not changed
  // once built.
  static const std::vector<PlaceholderImage> s_images = [] {
    // The rows follow the order of the suits in the name loop: s, h, d, c. Reordering one list
    // without the other would give the suits each other's colours.
    const unsigned char suitColours[4][3] = { { 60, 60, 70 }, { 210, 60, 70 }, { 230, 120, 60 }, { 40, 120, 80 } };
    std::vector<PlaceholderImage> images;
    const int width = static_cast<int>(P::kCardWidth), height = static_cast<int>(P::kCardHeight);
    for (size_t index = 0; index < s_cardNames.size(); ++index) {
      // With 13 names per suit, index / 13 is the suit's row and index % 13 the number less one.
      // Index 27 is row 2 and remainder 1, so "ui_casino_card_d2.png" gets the colour 230, 120, 60
      // with a shade of 10, making its blue 70.
      const unsigned char* colour = suitColours[index / 13];
      const auto shade = static_cast<unsigned char>(10 * (index % 13));
      // The shade is at most 120 and the largest blue value is 80, so the sum stays within 200 and
      // fits an unsigned char. The cast is needed because the addition yields an int.
      images.push_back({ s_cardNames[index].c_str(), width, height, colour[0], colour[1],
                         static_cast<unsigned char>(colour[2] + shade) });
    }
    images.push_back({ "ui_casino_titleplate_poker_001.png", 300, 50, 200, 160, 60 });
    images.push_back({ "ui_casino_titleplate_poker_001_high.png", 300, 50, 230, 90, 60 });
    images.push_back({ "ui_casino_message_bg_001.png", 280, 50, 240, 230, 210 });
    images.push_back({ "ui_casino_chip_bet10.png", 30, 30, 60, 140, 220 });
    images.push_back({ "ui_casino_chip_bet100.png", 30, 30, 220, 60, 60 });
    return images;
  }();
  return s_images;
}

}  // namespace devlayouts
