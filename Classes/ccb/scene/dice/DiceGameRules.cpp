// @file What the dice game screen decides without a scene.
#include "Classes/ccb/scene/dice/DiceGameRules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/LogGuard.h"

namespace DiceGameRules {

// Turns the dice game's answers and status numbers into plain decisions: points, experience,
// sounds, popups, die animations and the state to resume. The functions keep no state, so a result
// follows from the arguments alone, and the caller carries values from one to the next. A kind
// chosen by retryPendingKind(), for instance, can go on to diceShow(). Several report bad data
// through an engine assertion and then still return a fallback value.
StepPoints stepPoints(const Work::ApiDicegameDiceThrow& answer) {
  // A negative rest is treated as 0, so the walked steps cannot exceed the number thrown.
  const int rest = std::max(0, answer.userDicegameMass.advanceNumberRest);
  const int rankingPoints = answer.advancePoint + answer.advanceSpecialPoint;
  const int squarePoints = answer.massPoint + answer.massSpecialPoint;
  if (rankingPoints < 1 || squarePoints < 0) {
    engine::assertFailed(engine::formatLine("不正な値が含まれています。rankingPt = %d, massRankingPt = %d",
                                            rankingPoints, squarePoints));
    return {};
  }
  const int walked = answer.diceNumber - rest;
  StepPoints points;
  points.valid = true;
  // A throw of 5 with 2 steps left walked 3, so 100 ranking points give 33 a step and the division
  // drops the remaining 1. With no step walked the share is 0, which avoids dividing by zero, and
  // the result still counts as valid.
  points.perStep = walked > 0 ? rankingPoints / walked : 0;
  points.squarePoints = squarePoints;
  return points;
}

int feverExperience(const float* feverEffectValue, const int* mapRaiseExp) {
  // The map is checked first, so a missing map gives 0 without the event's assertion. The product
  // is cut to a whole number: 1.5 times 25 shows 37.
  if (!mapRaiseExp) return 0;
  float effect = 1.0f;
  if (feverEffectValue) {
    effect = *feverEffectValue;
  } else {
    engine::assertFailed("MDicegameEvent get fail");
  }
  return static_cast<int>(effect * static_cast<float>(*mapRaiseExp));
}

// With square experience 30, special experience 10, map experience 10 and an effect of 1.5, the
// gain of 30 is shown as 45. Without a special part the same square shows 20, and the effect is
// not applied.
int shownExperience(int argument, const Work::ApiDicegameDiceThrow& answer, int mapRaiseExp, float feverEffectValue) {
  if (argument >= 1) return argument;
  const int gained = answer.massExp + answer.massSpecialExp - mapRaiseExp;
  if (answer.massSpecialExp > 0) return static_cast<int>(static_cast<float>(gained) * feverEffectValue);
  return gained;
}

namespace {
// A value equal to a bound belongs to the higher sound: 999 points play pt01, 1000 play pt02 and
// 10000 play pt03.
std::string stopSound(int value, int first, int second) {
  if (value < first) return "se_event_growth_stop_pt01.mp3";
  if (value < second) return "se_event_growth_stop_pt02.mp3";
  return "se_event_growth_stop_pt03.mp3";
}
}  // namespace

std::string pointSound(int points) { return stopSound(points, 1000, 10000); }
std::string experienceSound(int experience) { return stopSound(experience, 10, 100); }

bool levelRose(int level, int knownLevel) { return level > knownLevel; }

// The pointer leads into the caller's answer, so it is valid only as long as that answer lives.
const Work::DicegameRankPointCompReward* rankingReward(const Work::ApiDicegameDiceThrow& answer) {
  if (answer.personalRankPointCompReward.count > 0) return &answer.personalRankPointCompReward;
  if (answer.guildRankPointCompReward.count > 0) return &answer.guildRankPointCompReward;
  return nullptr;
}

eMassAction massAction(int currentEventMassType) {
  switch (currentEventMassType) {
    case kMassItemGet: return kActionItemMessage;
    case kMassDiceChallenge: return kActionDiceChallenge;
    case kMassBranch: return kActionBranchChallenge;
    case kMassNovel: return kActionNovel;
    case kMassGoal: return kActionGoal;
    // A square kind without its own case simply finishes, so a new kind needs a case here before
    // it can act.
    default: return kActionFinish;
  }
}

ePopupType challengeResultPopup(int statusType, bool success) {
  if (statusType == kStatusFinished && success) return kPopupChallengeSucceeded;
  return kPopupChallengeFailed;
}

// An answer number of 0 counts as not given, and only then is the number from before the challenge
// used.
int rememberedNumber(int answerDiceNumber, int beforeChallengeDiceNumber) {
  return answerDiceNumber != 0 ? answerDiceNumber : beforeChallengeDiceNumber;
}

bool cancelRetryAtOnce(int rememberedNumber, int conditionValue) {
  // The distance counts in both directions and exactly 6 is still within reach. For a target of
  // 10, a remembered 4 is not cancelled at once, but 3 or 17 is.
  return rememberedNumber > 0 && std::abs(rememberedNumber - conditionValue) > kRetryReach;
}

int retryPendingKind(int pendingKind) {
  if (pendingKind == kPendingNormal || pendingKind == kPendingRetryNormal) return kPendingRetryNormal;
  return kPendingRetryItem;
}

// A retry keeps its own kind, so 8 gives count 2 and kind 8. Kinds without a case show one die
// under their own number.
DiceShow diceShow(int pendingKind) {
  switch (pendingKind) {
    case kPendingChallenge: return { 1, kPendingChallenge };
    case kPendingRetryNormal:
    case kPendingRetryItem: return { 2, pendingKind };
    case kPendingNormalFree: return { 0, kPendingNormal };
    case kPendingShownAsFixed: return { 0, kPendingFixedValue };
    default: return { 0, pendingKind };
  }
}

eRewardPanel rewardPanel(int rewardType) {
  if (rewardType == kRewardTypeRaiseExp) return kPanelNone;
  if (rewardType == kRewardTypeCard) return kPanelCard;
  if (rewardType == kRewardTypeItem) return kPanelItem;
  return kPanelCommon;
}

// Without a challenge reward the result points into the answer's list, so the answer must outlive
// its use.
const Work::DicegameReward* squareReward(const Work::DicegameReward* challengeReward,
                                         const Work::ApiDicegameDiceThrow& answer) {
  if (challengeReward) return challengeReward;
  if (answer.rewardList.empty()) {
    return engine::assertFailedReturn<const Work::DicegameReward*>(
        nullptr, "invalid !!! diceThrowparam_.rewardList.size() is zero");
  }
  return &answer.rewardList.front();
}

bool cancelStatusValid(int statusType) {
  if (statusType == kStatusFinished) return true;
  return engine::assertFailedReturn(false, "キャンセル後、チャレンジステータスが更新されていません。");
}

eResume resumeOnEnter(const Work::ApiDicegameMapGet& map, int currentMassKind) {
  // The challenge status is judged before the square, so an open or retried challenge takes
  // priority over an interrupted walk. A retry of a challenge other than the dice kind goes back
  // to the offer.
  const int status = map.userChallenge.statusType;
  if (status == kStatusOpen) return kResumeOffer;
  if (status == kStatusRetry) return map.dicegameChallenge.type == kChallengeDice ? kResumeRetry : kResumeOffer;
  if (currentMassKind < 0) {
    // A missing square is only logged; the checks below still run, so steps left over can still
    // resume the walk.
    engine::assertFailed(engine::formatLine("MDicegameMass取得失敗 dicegameMapGet.userDicegameMass.currentMassId = %d",
                                            map.userDicegameMass.currentMassId));
  }
  if (currentMassKind == kMassStart) return kResumeStart;
  if (map.userDicegameMass.advanceNumberRest > 0) return kResumeContinue;
  return kResumeNone;
}

// A result code not listed here ends as a plain message.
eErrorRoute errorRoute(int resultCode) {
  if (resultCode == 26103 || resultCode == 26106) return kErrorLeaveToTop;
  if (resultCode == 26105) return kErrorItemPopup;
  return kErrorMessage;
}

// Repeated calls from 1.7 give about 1.4, 1.1 and then exactly 1, since the last step is held at
// the limit.
float zoomBack(float zoom) { return std::max(1.0f, zoom - kPinchStep); }

}  // namespace DiceGameRules
