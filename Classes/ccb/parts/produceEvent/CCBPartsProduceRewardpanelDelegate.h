// @file What the produce play's reward panel tells its owner.
#pragma once

class CCBPartsProduceRewardpanel;

class CCBPartsProduceRewardpanelDelegate {
 public:
  virtual ~CCBPartsProduceRewardpanelDelegate() = default;
  // A timeline of the panel ended.
  virtual void endRewardPanelAnimation(CCBPartsProduceRewardpanel* part, const char* name) = 0;
};
