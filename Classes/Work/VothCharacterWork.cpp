// @file The mini characters' facing names and costume items.
#include "Classes/Work/VothCharacterWork.h"

#include "data/work/MiniVothDataWork.h"

namespace Work {

namespace {

// Translates facings between numbers, names and interior tags, and picks the costume items out of
// the master list. The array order must match the eVector values, since a facing is used directly
// as its index.
constexpr const char* kVectorNames[] = { "FR", "FL", "BR", "BL" };
constexpr int kVectorCount = 4;

// Digit 1 becomes 0 (FR) and digit 4 becomes 3 (BL); 0 or 5 gives kVectorNone.
int vectorOfDigit(int digit) { return digit >= 1 && digit <= kVectorCount ? digit - 1 : VothCharacterWork::kVectorNone; }

}  // namespace

std::string VothCharacterWork::getVectorName(int vector) {
  if (vector < 0 || vector >= kVectorCount) return std::string();
  return kVectorNames[vector];
}

int VothCharacterWork::getVectorType(const std::string& name) {
  for (int vector = 0; vector < kVectorCount; ++vector) {
    if (name == kVectorNames[vector]) return vector;
  }
  return kVectorNone;
}

void VothCharacterWork::getCharaVectorFromInteriorTag(int tag, int* first, int* second) {
  if (!first || !second) return;
  if (tag < 1 || tag > 99) {
    *first = kVectorNone;
    *second = kVectorNone;
    return;
  }
  // Tag 3 sets first to 2 (BR) and leaves second untouched, so the caller must initialise it. Tag
  // 23 gives 1 (FL) and 2 (BR).
  if (tag < 10) {
    *first = vectorOfDigit(tag);
    return;
  }
  *first = vectorOfDigit(tag / 10);
  *second = vectorOfDigit(tag % 10);
}

std::vector<MMinivothItem> VothCharacterWork::getMinivothCostumeItemList() {
  std::vector<MMinivothItem> costumes;
  for (const MMinivothItem& item : Data::MiniVothDataWork().getMMinivothItemListAll()) {
    if (item.minivothItemType1 == kCostumeItemType || item.minivothItemType2 == kCostumeItemType ||
        item.minivothItemType3 == kCostumeItemType) {
      costumes.push_back(item);
    }
  }
  return costumes;
}

}  // namespace Work
