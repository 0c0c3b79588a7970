// @file Text, colour and awakened flag of a card rarity.
#pragma once

#include <string>

#include "engine/base/ccTypes.h"

struct MCardEvolution;
struct MCardRarity;

class RarityUtil {
 public:
  // A rarity not in the table logs an assertion and is served by the first row ("N").
  static std::string getRarityString(int rarityType);
  static std::string getRarityString(const MCardRarity& rarity);
  // The rarity whose text is exactly `text`; 0 (logged) when none.
  static int getRarityType(const std::string& text);
  static bool isAwaking(int rarityType);
  static bool isAwaking(const MCardEvolution& evolution);
  static ccColor3B getRarityColorFrom(int rarityType);
};
