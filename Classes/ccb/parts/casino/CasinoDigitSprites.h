// @file The casino's number displays: a row of digit sprites filled from a silver or gold sheet.
#pragma once

#include <string>
#include <vector>

class CCNode;
class CCSprite;

// The sprites are given ones first (the rightmost digit first). Each digit takes the frame
// "ui_casino_number_silver_<d>.png" of "ui_casino_number_silver.plist" (gold: "…_gold_…" of
// "ui_casino_number_gold.plist"); the sprites beyond the number's digits are hidden.
class CasinoDigitSprites {
 public:
  static constexpr const char* kSilverSheet = "ui_casino_number_silver.plist";
  static constexpr const char* kGoldSheet = "ui_casino_number_gold.plist";

  static std::string frameName(char digit, bool gold);
  static void show(const std::vector<CCSprite*>& onesFirst, int count, bool gold);
  // The digit sprites of a number display: the node's sprite children, rightmost first.
  static std::vector<CCSprite*> digitsOf(CCNode* display);
};
