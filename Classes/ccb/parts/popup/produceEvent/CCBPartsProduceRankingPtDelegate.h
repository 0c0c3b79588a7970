// @file What the ranking-point banner tells its owner.
#pragma once

class CCBPartsProduceRankingPtDelegate {
 public:
  virtual ~CCBPartsProduceRankingPtDelegate() = default;
  // "pointBlue" ended.
  virtual void endRankingPointAnimetion() = 0;
};
