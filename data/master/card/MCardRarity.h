// @file Master row MCardRarity of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Gathers the per-rarity numbers in one flat row and lists its twelve members in a layout for
// generic table code. A row that has not been filled reads as zero throughout, so a zero price or
// cost cannot be told apart from a missing value by looking at the row alone.
struct MCardRarity {
  int kizunaBurstBelovedPointUp {};
  int excellentExchangeTicketNum {};
  int kizunaBurstCost {};
  int powerupRarityPoint {};
  char insertDatetime[64] {};
  // The one float among the row's numbers; the points, costs and prices around it are ints.
  float kizunaBurstEffect {};
  int powerupRarityCorrectPoint {};
  char updateDatetime[64] {};
  // MCardRarityBelovedPointCost and MCardEvolution have an int member of this name too, so a type
  // change here should be weighed against those rows.
  int rarityType {};
  int successExchangeTicketNum {};
  int limitbreakCoinPrice {};
  int convergeCoinPrice {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardRarity> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardRarity", {
        field("kizunaBurstBelovedPointUp", &MCardRarity::kizunaBurstBelovedPointUp),
        field("excellentExchangeTicketNum", &MCardRarity::excellentExchangeTicketNum),
        field("kizunaBurstCost", &MCardRarity::kizunaBurstCost),
        field("powerupRarityPoint", &MCardRarity::powerupRarityPoint),
        field("insertDatetime", &MCardRarity::insertDatetime),
        field("kizunaBurstEffect", &MCardRarity::kizunaBurstEffect),
        field("powerupRarityCorrectPoint", &MCardRarity::powerupRarityCorrectPoint),
        field("updateDatetime", &MCardRarity::updateDatetime),
        field("rarityType", &MCardRarity::rarityType),
        field("successExchangeTicketNum", &MCardRarity::successExchangeTicketNum),
        field("limitbreakCoinPrice", &MCardRarity::limitbreakCoinPrice),
        field("convergeCoinPrice", &MCardRarity::convergeCoinPrice),
    }, {});
    return layout;
  }
};

}  // namespace Data
