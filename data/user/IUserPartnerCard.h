// @file Cached user row IUserPartnerCard: the player's partner card, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserPartnerCard {
  char userPartnerCardUpdateDatetime[64] {};
  char insertDatetime[64] {};
  char userPartnerCardId[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserPartnerCard> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserPartnerCard", {
        field("userPartnerCardUpdateDatetime", &IUserPartnerCard::userPartnerCardUpdateDatetime),
        field("insertDatetime", &IUserPartnerCard::insertDatetime),
        field("userPartnerCardId", &IUserPartnerCard::userPartnerCardId),
        field("updateDatetime", &IUserPartnerCard::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
