// @file What the election podium tells the screen that holds it.
#pragma once

class CCBPartsElectionPodiumDelegate {
 public:
  virtual ~CCBPartsElectionPodiumDelegate() = default;
  // A heart of the podium: view 1 (the top podium) or 2 (one student).
  virtual void pressedPodiumHeart(int viewType, int characterId) = 0;
  // The vote's result popup closed.
  virtual void voteSucceed() {}
  // The curtain began to play.
  virtual void curtainAnimationStart() {}
};
