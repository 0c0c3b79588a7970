// @file What the student list tells the top screen.
#pragma once

#include "Classes/Work/ElectionRecords.h"

class CCBPartsElectionTabVoteDelegate {
 public:
  virtual ~CCBPartsElectionTabVoteDelegate() = default;
  virtual void pressedTabVoteHeart(const Work::CharacterRanking& row) = 0;
  virtual void pagerClicked(int page) = 0;
  virtual void pressedSortButton() = 0;
};
