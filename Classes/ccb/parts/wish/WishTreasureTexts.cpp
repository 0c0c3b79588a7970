// @file The treasure chance's texts.
#include "Classes/ccb/parts/wish/WishTreasureTexts.h"

// Joins plain decimal numbers, without thousands separators, to fixed wording; a reward shown as a
// card thumbnail gets an empty count label instead.
std::string WishTreasureTexts::freeLine(int freeOpenings) {
  return std::to_string(freeOpenings) + "回はクエP消費0";
}

std::string WishTreasureTexts::costLine(int ratePercent) {
  return "クエP" + std::to_string(ratePercent) + "%消費で1つ開けられるよ";
}

std::string WishTreasureTexts::countLabel(const Work::Reward& reward) {
  if (showsCardThumb(reward)) return std::string();
  return "x" + std::to_string(reward.count);
}
