// @file The popups of a raid boss fight's answer.
#include "Classes/ccb/parts/raid/preparation_result/RaidPointPopups.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtAchieve.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtGet.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPreparationRules.h"
#include "Classes/popup/PopupUtil.h"

namespace RaidPointPopups {

namespace {

// Builds the popups that follow a raid boss fight and adds them to the running scene. The two show
// functions take the same path: make the popup with the caller's delegate, tag it, read the
// content from the given layout, fill it, hand it over with setContainer and only then add the
// popup to the scene. Nothing is kept here between calls; the returned pointer and the tag are the
// caller's means of recognising a popup.
constexpr const char* kClose = "閉じる";
constexpr const char* kReceive = "受け取る";
constexpr int kRewardTypeCircle = 2;

}  // namespace

CCBPartsPopupMaster* showPointsEarned(const Work::APIRaidBossExecuteParam& battle, const char* layout, int tag,
                                      CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup, delegate);
  if (!popup) return nullptr;
  popup->setTag(tag);
  // A layout that cannot be read costs only the content: the popup is still added and returned,
  // with its button but without a body.
  if (CCBPartsContainerRaidPtGet* body = CCBPartsContainerRaidPtGet::createFromCCB(layout)) {
    CCBPartsContainerRaidPtGet::TRaidPtGet values;
    values.damage = battle.thisTimeDamage;
    values.getPoint = battle.getSubjugationPoint;
    // The answer carries the total after the fight, so the earlier one is derived: 120 in total
    // with 30 earned gives 90.
    values.beforePoint = RaidPreparationRules::pointsBefore(battle);
    values.totalPoint = battle.subjugationPoint;
    body->setRaidPtGet(values);
    popup->setContainer(body);
  }
  RaidCellSupport::addToRunningScene(popup);
  return popup;
}

CCBPartsPopupMaster* showAchievement(const Work::SubjugationPointCompReward& reward, const char* layout, bool reverse,
                                     int tag, CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup(kReceive, kClose, "", PopupUtil::kSmallPopup, delegate);
  if (!popup) return nullptr;
  popup->setTag(tag);
  if (CCBPartsContainerRaidPtAchieve* body = CCBPartsContainerRaidPtAchieve::createFromCCB(layout)) {
    // Held at 0 or above before the cast, as a negative int would turn into a huge unsigned
    // number.
    body->setAchievePoint(static_cast<unsigned>(reward.rewardTargetPoint > 0 ? reward.rewardTargetPoint : 0));
    body->setTitleTextType(reward.rewardTargetType == kRewardTypeCircle, reverse);
    popup->setContainer(body);
  }
  RaidCellSupport::addToRunningScene(popup);
  return popup;
}

void openPresentBox(CCBPartsPopupGiftDelegate* delegate) {
  CCBPartsPopupMaster* gift = PopupUtil::giftPopup(delegate);
  // The reload belongs to the gift class, hence the cast; for a null popup or one of another class
  // it is skipped.
  if (auto* presents = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(gift)) presents->reAccessGiftUnOpen();
  RaidCellSupport::addToRunningScene(gift);
}

}  // namespace RaidPointPopups
