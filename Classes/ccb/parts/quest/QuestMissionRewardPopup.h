// @file The popup listing a main mission's rewards with a notice, shared by the story panel and the chapter top page.
#pragma once

#include <string>

class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;

class QuestMissionRewardPopup {
 public:
  static constexpr int kMissionTypeMain = 1;

  // "・name x count\n" for each reward of the main mission, in table order.
  static std::string rewardText(int missionId);
  // "閉じる" around the reward container with the notice and the rewards, added to the running
  // scene; null when the popup cannot be read.
  static CCBPartsPopupMaster* open(int missionId, const char* notice, CCBPartsPopupMasterDelegate* delegate);
};
