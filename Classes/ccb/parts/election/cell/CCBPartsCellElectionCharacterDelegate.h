// @file The interface through which a student row of the election lists tells its owner of a pressed heart.
#pragma once

#include "Classes/Work/ElectionRecords.h"

class CCBPartsCellElectionCharacterDelegate {
 public:
  virtual ~CCBPartsCellElectionCharacterDelegate() = default;
  virtual void pressedCellHeart(const Work::CharacterRanking& row) = 0;
};
