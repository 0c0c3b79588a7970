// @file The rows of the owned-materials popup worked out without a scene: the distinct materials
// with their owned counts, and where each row of either list stands.
#pragma once

#include <vector>

#include "Classes/core/GameDataRecords.h"

class WishHaveMaterialRows {
 public:
  static constexpr float kRowX = 1;
  static constexpr float kFirstRowY = 4;
  static constexpr float kChallengeFirstHeight = 114;
  static constexpr float kChallengeStep = 110;
  static constexpr float kMaterialFirstHeight = 59;
  static constexpr float kMaterialStep = 50;

  // One row to place: the challenge (or the material's index) and its y.
  struct Placed {
    int index { 0 };
    float y { 0 };
  };

  // Every distinct used material, the first challenge naming it deciding the owned count; largest id first.
  static std::vector<Data::TWishChallengeSelectItem> materials(const std::vector<Data::TWishChallengeParameter>& challenges);
  // The content height of `rows` rows: the first row's height and a step for each further one.
  static float height(int rows, float firstHeight, float step);
  // The challenge rows from the bottom up: groups and their ids from the last, each found id
  // (index into `challenges`) one step higher; ids without a challenge place nothing.
  static std::vector<Placed> challengeRows(const std::vector<Data::TWishChallengeGroupData>& groups,
                                           const std::vector<Data::TWishChallengeParameter>& challenges);
  // The number of challenge ids of all groups.
  static int challengeIdCount(const std::vector<Data::TWishChallengeGroupData>& groups);
};
