// @file Text, colour and awakened flag of a card rarity.
#include "Classes/core/RarityUtil.h"

#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardRarity.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Serves text, colour and awakened flag from one constant table, so a rarity's properties stay
// together in a row. Lookups by number go through rowOf, while getRarityType searches the same
// rows by text.
struct RarityRow {
  int rarityType;
  const char* text;
  bool awakened;
  ccColor3B color;
};

// Each plain rarity is followed by its awakened form, one number higher and in the same colour.
// The first row also serves as the fallback, so its place matters.
constexpr RarityRow kRarities[] = {
  { 1, "N", false, { 85, 86, 86 } },      { 2, "N+", true, { 85, 86, 86 } },
  { 11, "R", false, { 0, 122, 208 } },    { 12, "R+", true, { 0, 122, 208 } },
  { 21, "SR", false, { 88, 143, 35 } },   { 22, "SR+", true, { 88, 143, 35 } },
  { 31, "SSR", false, { 240, 47, 84 } },  { 32, "SSR+", true, { 240, 47, 84 } },
  { 41, "LG", false, { 243, 149, 0 } },   { 42, "LG+", true, { 243, 149, 0 } },
};

// The reference points into the constant table and so stays valid after the call.
const RarityRow& rowOf(int rarityType) {
  for (const RarityRow& row : kRarities) {
    if (row.rarityType == rarityType) return row;
  }
  engine::assertFailed(engine::formatLine("Illegal rearity=%d", rarityType));
  return kRarities[0];
}

}  // namespace

std::string RarityUtil::getRarityString(int rarityType) { return rowOf(rarityType).text; }

std::string RarityUtil::getRarityString(const MCardRarity& rarity) { return getRarityString(rarity.rarityType); }

int RarityUtil::getRarityType(const std::string& text) {
  for (const RarityRow& row : kRarities) {
    if (text == row.text) return row.rarityType;
  }
  // The match is exact and case-sensitive, so "sr" ends here. The 0 returned is no table entry;
  // passing it to getRarityString would log again and give "N".
  engine::assertFailed(engine::formatLine("Illegal rearity= %s", text.c_str()));
  return 0;
}

bool RarityUtil::isAwaking(int rarityType) { return rowOf(rarityType).awakened; }

bool RarityUtil::isAwaking(const MCardEvolution& evolution) { return isAwaking(evolution.rarityType); }

ccColor3B RarityUtil::getRarityColorFrom(int rarityType) { return rowOf(rarityType).color; }
