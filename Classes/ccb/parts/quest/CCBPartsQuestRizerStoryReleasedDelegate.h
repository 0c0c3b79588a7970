// @file What the part of a main mission whose condition is met tells its owner.
#pragma once

class CCObject;

class CCBPartsQuestRizerStoryReleasedDelegate {
 public:
  virtual ~CCBPartsQuestRizerStoryReleasedDelegate() = default;
  // Read the second half.
  virtual void showAfterNovelBtnDelegate(CCObject* sender) = 0;
  // Show the rewards of the mission.
  virtual void confirmRewardBtnDelegate(CCObject* sender) = 0;
};
