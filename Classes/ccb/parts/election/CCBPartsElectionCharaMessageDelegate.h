// @file What the student's speech bubble tells its owner.
#pragma once

class CCBPartsElectionCharaMessageDelegate {
 public:
  virtual ~CCBPartsElectionCharaMessageDelegate() = default;
  // The line has been shown for its time and the bubble is closing (or stays, when asked).
  virtual void endElectionMessage() = 0;
};
