// @file The category type of a mini-room gimmick category id: the id's range of a thousand.
#pragma once

namespace Data {

// Gimmick category ids come in ranges of a thousand: 1-1000 are type 1, 1001-2000 type 2 and
// so on up to 5001-6000, type 6; any other id is type 100. The mini-room facade filters
// gimmicks by it and the mini room's own helpers ask it, so the rule lives here once.
class MiniVothGimmickCategory {
 public:
  static constexpr int kIdsPerType = 1000;
  static constexpr int kRangedTypeCount = 6;
  static constexpr int kOtherType = 100;

  static int getGimmickCategoryType(int minivothGimmickCategoryId);
};

}  // namespace Data
