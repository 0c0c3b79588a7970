// @file The dice banners' digit rows, difficulty and condition titles.
#include "Classes/ccb/parts/dice/DiceMojiRules.h"

#include <cstdio>

namespace DiceMojiRules {

// Digits are taken from the low end: 305 with at most 2 digits gives 5 and 0, and the 3 left over
// sets the overflow.
DigitRow digitRow(int value, int maxDigits) {
  DigitRow row;
  if (value < 0) value = 0;
  if (maxDigits < 1) maxDigits = 1;
  // The test comes after the first digit so that 0 still gives a row of one digit.
  do {
    row.digits.push_back(value % 10);
    value /= 10;
  } while (value > 0 && static_cast<int>(row.digits.size()) < maxDigits);
  row.overflow = value > 0;
  return row;
}

std::string digitFrame(const char* format, int digit) {
  char name[96];
  // snprintf cuts a longer name to 95 characters and still ends it with a null.
  std::snprintf(name, sizeof(name), format, digit);
  return name;
}

int difficulty(int value, const std::array<int, 5>& thresholds) {
  int reached = 0;
  for (int threshold : thresholds) {
    // Each threshold is counted without stopping at the first one missed, so their order does not
    // matter. With 10, 20, 30, 40 and 50, a value of 35 gives 3, and a value of 5 reaches none and
    // is raised to 1.
    if (value >= threshold) ++reached;
  }
  return reached < 1 ? 1 : reached;
}

ConditionTitle conditionTitle(int conditionType) {
  switch (conditionType) {
    case 1: return { true, "event_sugoroku_bunkiChallenge", "sugoroku_material.plist", 0.92f };
    case 2: return { true, "event_sugoroku_dasou", "sugoroku_material03.plist", 1.0f };
    case 4: return { true, "event_sugoroku_koeyou", "sugoroku_material.plist", 1.0f };
    case 5: return { true, "event_sugoroku_miman", "sugoroku_material03.plist", 1.0f };
    default: return {};
  }
}

// The formats pad differently: digit 7 becomes "ikusei_7" for difficulty 2 but
// "event_sugoroku_bunkiChallenge07" for 3. Both pointers refer to string literals, so the caller
// has nothing to free.
DifficultyDigits difficultyDigits(int difficulty) {
  switch (difficulty) {
    case 2: return { "ikusei_%d", "sugoroku_material.plist" };
    case 3: return { "event_sugoroku_bunkiChallenge%02d", "sugoroku_material.plist" };
    case 4: return { "dicenumber_silver_%d", "sugoroku_material02.plist" };
    case 5: return { "dicenumber_gold_%d", "sugoroku_material02.plist" };
    default: return { "dicenumber_blue_%d", "sugoroku_material02.plist" };
  }
}

}  // namespace DiceMojiRules
