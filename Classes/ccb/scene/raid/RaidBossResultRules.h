// @file The raid boss result's decisions that need no scene: where each cell of the scroll list
// stands, when the boss cell is shown and which popup follows in the chain after the points.
#pragma once

#include <cstddef>
#include <vector>

namespace RaidBossResultRules {

constexpr float kCellGap = 5.0f;
constexpr int kTagRaidPointPopup = 100;
constexpr int kTagAchievementPopup = 200;

// Heights of the cells as their layouts give them.
struct CellHeights {
  float eventTopButton { 0 };
  float rankingRow { 0 };
  float belt { 0 };
  float getRewardButton { 0 };
  float rewardList { 0 };
  float twoButtons { 0 };
  float fever { 0 };
  float boss { 0 };
};

// Bottom edges of the cells, filled from the bottom up. `ranking[k]` is the row of rank k + 1.
struct Stack {
  float eventTopButton { 0 };
  std::vector<float> ranking;
  float belt { 0 };
  float getRewardButton { 0 };
  float rewardList { 0 };
  float twoButtons { 0 };
  bool hasFever { false };
  float fever { 0 };
  float boss { 0 };
  float contentHeight { 0 };
};

// Each cell 5 above the one below; the fever cell only with fever and with no gap above it.
Stack stackOf(const CellHeights& heights, std::size_t rankingCount, bool fever);

// The boss cell shows while it is not wholly above the view: |minimum offset| - |offset| below
// its height, and the offset below 0.
bool isBossCellVisible(float minimumOffsetY, float offsetY, float bossHeight);

// What the chain shows next after a popup closes.
enum class Next { kAchievement, kQuestUnlocked, kNothing };

// The walk over the achievement rewards; each is shown once per visit.
class PopupChain {
 public:
  explicit PopupChain(std::size_t achievementCount) : count_(achievementCount) {}
  // The next achievement (its index in `index`), else the unlock notice when there is one.
  Next next(bool questUnlocked, std::size_t* index);

 private:
  std::size_t count_;
  std::size_t next_ { 0 };
};

}  // namespace RaidBossResultRules
