// @file What the ranking tab tells the top screen.
#pragma once

#include "Classes/Work/ElectionRecords.h"
#include "engine/base/CCGeometry.h"

class CCBPartsElectionTabRankingDelegate {
 public:
  virtual ~CCBPartsElectionTabRankingDelegate() = default;
  virtual void pressedTabRankingHeart(const Work::CharacterRanking& row) = 0;
  // The part's height changed (a sub-tab chose the other list).
  virtual void changeTabRankingSize(const CCSize& size) = 0;
  // 2100 daily, 2101 overall.
  virtual void rankingTabClicked(int tab) = 0;
};
