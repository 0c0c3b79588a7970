// @file What the chance-zone confirmation tells its owner.
#pragma once

class CCBPartsContainerQuestChanceConfirmDelegate {
 public:
  virtual ~CCBPartsContainerQuestChanceConfirmDelegate() = default;
  // The chance zone's time has run out; told once.
  virtual void endChanceTimeLimit() = 0;
};
