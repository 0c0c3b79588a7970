// @file What a raid quest row tells its list.
#pragma once

class CCBPartsCellRaidQuest;

class CCBPartsCellRaidQuestDelegate {
 public:
  virtual ~CCBPartsCellRaidQuestDelegate() = default;
  // An open quest's button.
  virtual void pressedQuestButton(CCBPartsCellRaidQuest* cell) = 0;
  // A locked quest's check button.
  virtual void pressedQuestCheckButton(CCBPartsCellRaidQuest* cell) = 0;
};
