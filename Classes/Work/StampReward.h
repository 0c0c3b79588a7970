// @file The picture of one login-bonus reward: a plain image, an item's image or a card.
#pragma once

#include <string>

namespace Work {

// kind 0 is a plain image; any other kind is the rewardType of the detail row the picture came
// from (2 a card, whose id is then in cardId).
struct StampReward {
  static constexpr int kKindImage = 0;
  static constexpr int kKindCard = 2;

  int kind { kKindImage };
  std::string imagePath;
  int cardId { 0 };
};

}  // namespace Work
