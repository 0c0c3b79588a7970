// @file The create-challenge choice worked out without a scene: count limits, what the other
// choices use, the materials all choices use, and where cells, strips and tabs stand.
#pragma once

#include <array>
#include <vector>

#include "Classes/core/GameDataRecords.h"

class WishChallengeSelectRules {
 public:
  static constexpr int kMaxCount = 99999;
  static constexpr int kFastStepFrom = 11;
  static constexpr int kFastStep = 10;
  static constexpr float kCellGap = 48;
  static constexpr float kCellWidth = 198;
  static constexpr float kCellHeight = 185;
  static constexpr float kCellPitch = kCellWidth + kCellGap;
  static constexpr float kTabPitch = 60;
  static constexpr float kStripOut = 320;

  // One material slot as the cell shows it.
  struct SlotView {
    bool used { false };
    // Stock left for this challenge once the other choices have taken theirs.
    int available { 0 };
    // The stock text: what is left after this choice (or the shortfall stock when not even one fits).
    int shownStock { 0 };
    bool oneMoreFits { false };
  };
  struct CellView {
    std::array<SlotView, Data::TWishChallengeParameter::kSlots> slots {};
    // At least one creation fits every slot.
    bool creatable { true };
    // Every used slot can take one more creation.
    bool oneMoreFits { true };
  };

  static bool slotUsed(const Data::TWishChallengeParameter& parameter, int slot);
  // The largest count the materials allow, 99999 without materials.
  static int maxCount(const Data::TWishChallengeParameter& parameter);
  // The count that a wish of `wanted` becomes: 0 below 0, else at most the material limit.
  static int limitCount(const Data::TWishChallengeParameter& parameter, int wanted);
  // The step of one report of a count button whose press has ticked `tickCount` times.
  static int countStep(int tickCount) { return tickCount < kFastStepFrom ? 1 : kFastStep; }
  static CellView cellView(const Data::TWishChallengeParameter& parameter);

  // Chosen count x need per material, entries in first-seen order (zero entries kept).
  static std::vector<Data::TWishChallengeSelectItem> selectItemList(
      const std::vector<const Data::TWishChallengeParameter*>& parameters);
  static std::vector<Data::TWishChallengeSelectItem> selectItemList(
      const std::vector<Data::TWishChallengeParameter*>& parameters) {
    return selectItemList(std::vector<const Data::TWishChallengeParameter*>(parameters.begin(), parameters.end()));
  }
  // Sets every parameter's counts used by the other choices from all chosen counts.
  static void refreshOtherUses(const std::vector<Data::TWishChallengeParameter*>& parameters);
  static int totalCount(const std::vector<Data::TWishChallengeParameter*>& parameters);

  // x of cell `cell` in a strip that shows cell `shown`.
  static float cellX(int cell, int shown) { return static_cast<float>(cell - shown) * kCellPitch; }
  // x of tab `index` of `count` tabs, a centred row.
  static float tabX(int index, int count) {
    return static_cast<float>(index) * kTabPitch - kTabPitch * static_cast<float>(count - 1) / 2;
  }
  // Where the old strip slides to when the player goes left or right out of it.
  static float stripLeftOutX(int shown) { return kStripOut + static_cast<float>(shown) * kCellPitch; }
  static float stripRightOutX(int cellCount, int shown) {
    return -(static_cast<float>(cellCount - shown - 1) * kCellPitch) - kStripOut;
  }
};
