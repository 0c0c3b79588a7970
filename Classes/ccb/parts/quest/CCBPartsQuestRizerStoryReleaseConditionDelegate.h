// @file What the part of a main mission waiting for its condition tells its owner.
#pragma once

class CCObject;

class CCBPartsQuestRizerStoryReleaseConditionDelegate {
 public:
  virtual ~CCBPartsQuestRizerStoryReleaseConditionDelegate() = default;
  // Show the rewards of the mission.
  virtual void confirmRewardDelegate(CCObject* sender) = 0;
  // Go where the condition can be met.
  virtual void changeSceneBtnDelegate(CCObject* sender) = 0;
};
