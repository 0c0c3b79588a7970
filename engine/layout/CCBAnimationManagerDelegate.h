// @file The interface told when a timeline of a layout ends.
#pragma once

class CCBAnimationManagerDelegate {
 public:
  virtual ~CCBAnimationManagerDelegate() = default;

  // Called at every end of a sequence (every round of a looping one); it may start another.
  virtual void completedAnimationSequenceNamed(const char* name) = 0;
};
