// @file The popup listing a main mission's rewards.
#include "Classes/ccb/parts/quest/QuestMissionRewardPopup.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/school/MMissionReward.h"
#include "data/work/SchoolDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

// Builds the reward text of one main mission by filtering the whole reward table, and opens a
// one-button popup on the running scene that shows this text under a notice. A mission without
// rewards gives an empty text, and the popup still opens. A reward counted 3 gives the line "・name
// x 3", ended by a newline.
std::string QuestMissionRewardPopup::rewardText(int missionId) {
  std::string lines;
  for (const MMissionReward& reward : Data::SchoolDataWork().getMMissionRewardListAll()) {
    if (reward.missionType != kMissionTypeMain || reward.missionId != missionId) continue;
    const std::string name = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).name;
    lines += "・" + name + " x " + std::to_string(reward.count) + "\n";
  }
  return lines;
}

CCBPartsPopupMaster* QuestMissionRewardPopup::open(int missionId, const char* notice,
                                                   CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, delegate);
  if (!popup) return nullptr;
  // If the container cannot be loaded, the popup still opens, only without notice and rewards.
  if (CCBPartsQuestRizerRewardContainer* container = CCBPartsQuestRizerRewardContainer::createFromCCB()) {
    container->setNoticeString(notice);
    container->setRewardDetailString(rewardText(missionId).c_str());
    popup->setContainer(container);
  }
  // Without a running scene the popup is returned unattached, so a non-null result does not prove
  // that it is on screen.
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
  return popup;
}
