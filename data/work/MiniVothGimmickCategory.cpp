// @file The category type of a mini-room gimmick category id: the id's range of a thousand.
#include "data/work/MiniVothGimmickCategory.h"

namespace Data {

int MiniVothGimmickCategory::getGimmickCategoryType(int minivothGimmickCategoryId) {
  if (minivothGimmickCategoryId < 1 || minivothGimmickCategoryId > kIdsPerType * kRangedTypeCount) return kOtherType;
  return (minivothGimmickCategoryId - 1) / kIdsPerType + 1;
}

}  // namespace Data
