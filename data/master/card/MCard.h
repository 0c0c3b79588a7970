// @file Master row MCard of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a card row and the layout through which the generic loader fills it. The loader sees
// only column names, kinds and byte offsets, so the struct and the list in get() must be changed
// together.
struct MCard {
  int soldPrice {};
  int attribute {};
  int initialOffense {};
  char updateDatetime[64] {};
  int growthPatternType {};
  char insertDatetime[64] {};
  int initialDefense {};
  int maxOffense {};
  // Stays text, cut to 63 bytes: a char array selects the Text kind, and only gameTimeField would
  // convert it to game-clock seconds.
  char releaseDatetime[64] {};
  int cardFeatureId {};
  // An int rather than a bool, so a stored 2 stays 2 instead of becoming true.
  int disabledStrengtheningFlg {};
  int cardId {};
  int cardType {};
  int maxDefense {};
  int characterId {};
  int cost {};
  int badgeId {};
  int finalMaxCardBelovedPoint {};
  int convergeAddMaxCardBelovedPoint {};
  int cardBelovedBonusId {};
  int initialMaxCardBelovedPoint {};
};

namespace Data {

template <>
struct MasterRowLayout<MCard> {
  static const TableLayout& get() {
    // Entries bind by name and offset, so their order need not follow the struct. A member without
    // an entry here keeps its initial 0 or empty text in loaded rows.
    static const TableLayout layout("MCard", {
        field("soldPrice", &MCard::soldPrice),
        field("attribute", &MCard::attribute),
        field("initialOffense", &MCard::initialOffense),
        field("updateDatetime", &MCard::updateDatetime),
        field("growthPatternType", &MCard::growthPatternType),
        field("insertDatetime", &MCard::insertDatetime),
        field("initialDefense", &MCard::initialDefense),
        field("maxOffense", &MCard::maxOffense),
        field("releaseDatetime", &MCard::releaseDatetime),
        field("cardFeatureId", &MCard::cardFeatureId),
        field("disabledStrengtheningFlg", &MCard::disabledStrengtheningFlg),
        field("cardId", &MCard::cardId),
        field("cardType", &MCard::cardType),
        field("maxDefense", &MCard::maxDefense),
        field("characterId", &MCard::characterId),
        field("cost", &MCard::cost),
        field("badgeId", &MCard::badgeId),
        field("finalMaxCardBelovedPoint", &MCard::finalMaxCardBelovedPoint),
        field("convergeAddMaxCardBelovedPoint", &MCard::convergeAddMaxCardBelovedPoint),
        field("cardBelovedBonusId", &MCard::cardBelovedBonusId),
        field("initialMaxCardBelovedPoint", &MCard::initialMaxCardBelovedPoint),
    }, {});
    return layout;
  }
};

}  // namespace Data
