// @file The use conditions of one item, one slot per condition type.
#pragma once

#include "data/master/item/MConsumeItemCondition.h"

namespace Data {

struct ItemConditionInfo {
  static constexpr int kConditionTypes = 4;
  // Slot k holds the condition of type k + 1; a slot without a row is all zero.
  MConsumeItemCondition conditions[kConditionTypes];
};

}  // namespace Data
