// @file The development layouts of the casino's screens.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the casino layouts put their nodes.
struct CasinoPoints {
  static constexpr float kCardWidth = 50;
  static constexpr float kCardHeight = 70;
  static constexpr float kCardsY = 250;
  static constexpr float kButtonsY = 60;
  static constexpr float kDigitWidth = 12;
  static constexpr int kDigits = 9;
};

// The hall "CCBSceneCasinoTop" (dealer and balloon, chips, jackpot, the game list's scroll view,
// the table list's container, the shop node, the labels and buttons 100, 200 and 500) and the
// poker screen "CCBSceneCasinoPoker" (the table part, the title board, the navigator, the chip and
// bet digits, the effect and high-mode nodes, the one-button and two-button rows, back), with the
// parts they read: the table "CCBPartsCasinoPokerGame" (five moves, the double-up cards), the card,
// its move with the timelines of every position, the board, the navigator, the balloon, the game
// button, the bet node with four cells, the bet cell, the chip-shop cell and its head, the frame
// effect and the effects, each playing one timeline by itself.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> casinoLayouts();
// The card faces of every suit and number, the title boards, the dealer's message backing and the
// bet chips.
const std::vector<PlaceholderImage>& casinoImages();

}  // namespace devlayouts
