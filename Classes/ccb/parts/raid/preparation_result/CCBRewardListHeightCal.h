// @file The height of a raid reward block of n rows, for owners that place the block before it is made.
#pragma once

class CCBRewardListHeightCal {
 public:
  // 0, 86, 155, then 60 n + 35.
  static float getContentHeight(int n);
};
