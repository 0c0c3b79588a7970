// @file The mini characters' facing names and the costume items they can wear.
#pragma once

#include <string>
#include <vector>

#include "data/master/minivoth/MMinivothItem.h"

namespace Work {

class VothCharacterWork {
 public:
  // Facings of the character renderer.
  enum eVector { kVectorFR = 0, kVectorFL = 1, kVectorBR = 2, kVectorBL = 3, kVectorNone = 4 };
  // The item type that marks a costume.
  static constexpr int kCostumeItemType = 2;

  // "FR", "FL", "BR", "BL"; empty for none or any other value.
  static std::string getVectorName(int vector);
  // The facing of a name; kVectorNone for any other text.
  static int getVectorType(const std::string& name);
  // An interior's animation tag read as one or two digits 1..4, each a facing + 1: a one-digit
  // tag sets `first`, a two-digit tag both; a digit outside 1..4 gives none, as does a tag below
  // 1 or of more than two digits (then both).
  static void getCharaVectorFromInteriorTag(int tag, int* first, int* second);
  // Every master item with the costume type in one of its three item types.
  static std::vector<MMinivothItem> getMinivothCostumeItemList();
};

}  // namespace Work
