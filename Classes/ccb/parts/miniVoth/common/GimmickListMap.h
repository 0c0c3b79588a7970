// @file The gimmicks one mini character may play, grouped by gimmick category, and one entry of them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

// One playable gimmick. The voice entry is {2001, 0, -1, 0, -1}; item id 0 marks a
// character-wide gimmick, -1 a furniture or voice entry; the rate weighs item gimmicks.
struct TLotteryGimmick {
  int32_t minivothGimmickCategoryId { 0 };
  int32_t minivothGimmickId { 0 };
  int32_t minivothItemId { 0 };
  int32_t rate { 0 };
  int32_t mapNumber { -1 };  // the tag (16·x + y) of the furniture that brings it
};

struct GimmickListMap {
  std::map<int, std::vector<TLotteryGimmick>> gimmickMap;  // by gimmick category id
  std::vector<int> voiceIdList;
  std::vector<int> itemIdList;  // equipped items of first item type 2 or 6
  int lastCategoryId { 0 };

  void init() { *this = GimmickListMap {}; }
};
