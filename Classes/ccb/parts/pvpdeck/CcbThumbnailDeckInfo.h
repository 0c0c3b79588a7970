// @file One shown slot of a deck group part: the card's ids and whether it is the player's partner.
#pragma once

#include <string>

struct CcbThumbnailDeckInfo {
  std::string userCardId;
  int cardId { 0 };  // 0 for an empty slot
  bool partner { false };
};
