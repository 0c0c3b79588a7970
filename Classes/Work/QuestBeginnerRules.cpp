// @file The quest values shown in the beginner period.
#include "Classes/Work/QuestBeginnerRules.h"

#include "Classes/Work/MyUserWork.h"
#include "data/work/CommonDataWork.h"

namespace Work {

// Supplies the factor behind both shown values, with 0 as the sign to leave a value unchanged,
// which also keeps vitalCost from dividing by zero.
int QuestBeginnerRules::beginnerFactor(const char* key) {
  if (!Data::CommonDataWork::getMConfigValue(key)) return 0;
  if (!MyUserWork().isBeginnerQuest()) return 0;
  return Data::CommonDataWork::getMConfigValueInt(key);
}

QuestBeginnerRules::Shown QuestBeginnerRules::vitalCost(int cost) {
  const int divisor = beginnerFactor(kVitalDivisorKey);
  if (divisor == 0) return { cost, false };
  // Cost 5 with divisor 2 shows 2; divisor 1 leaves 5 and no highlight.
  const int shown = cost / divisor;
  return { shown, shown != cost };
}

QuestBeginnerRules::Shown QuestBeginnerRules::experience(int exp) {
  const int magnification = beginnerFactor(kExpMagnificationKey);
  if (magnification == 0) return { exp, false };
  return { exp * magnification, true };
}

}  // namespace Work
