// @file What the throw animations decide without a scene: the three faces of a three-dice
// total, the frames and place of the total's digits, and the fever count-down's text.
#pragma once

#include <array>
#include <string>

namespace DiceThrowRules {

constexpr int kLeastSum = 3;
constexpr int kGreatestSum = 18;

// Three faces adding up to `sum`: from (1, 1, 1), one point at a time to a die picked at random
// (Util::createRand) among those still below 6. A sum outside 3 to 18 cannot be split: it logs
// one error and is clamped into that range.
std::array<int, 3> getListFromSum(int sum);

// The total shown after a throw: the ones digit always, the tens digit above 9 (the ones digit
// then moves right to x 32, else it stays at x 2).
struct ResultDigits {
  std::string onesFrame;
  bool showTens { false };
  std::string tensFrame;
  float onesX { 2.0f };
};
ResultDigits resultDigits(int total);

// The frame name of one digit of the remaining-steps sheet ("event_sugoroku_nokoriNumber_%02d").
std::string remainFrame(int digit);

// "mm:ss" of the seconds left; empty (the label keeps its text) past 99 minutes.
std::string feverText(long rest);

}  // namespace DiceThrowRules
