// @file The quest values shown in the beginner period: the divided quest-point cost and the multiplied experience.
#pragma once

namespace Work {

class QuestBeginnerRules {
 public:
  static constexpr const char* kVitalDivisorKey = "BEGINNER_QUEST_USE_VITAL_DIVISOR";
  static constexpr const char* kExpMagnificationKey = "BEGINNER_QUEST_EXP_MAGNIFICATIONS";

  // A shown value, and whether it takes the beginner highlight.
  struct Shown {
    int value { 0 };
    bool boosted { false };
  };

  // In the beginner period with a divisor set and not 0: cost / divisor (integer division),
  // highlighted when it differs from the cost. Otherwise the cost as it is.
  static Shown vitalCost(int cost);
  // In the beginner period with a magnification set and not 0: exp × it, highlighted even when
  // the magnification is 1. Otherwise the experience as it is.
  static Shown experience(int exp);

 private:
  // The configuration value when it exists and the player is in the beginner period; else 0.
  static int beginnerFactor(const char* key);
};

}  // namespace Work
