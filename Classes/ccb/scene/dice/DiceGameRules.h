// @file What the dice game screen decides without a scene: its states, the points a step and
// the experience shown, which popup or state follows an answer, the retry-cancel rule, the
// resume on entering, the error routes and the pinch's zoom-back.
#pragma once

#include <string>

#include "Classes/Work/DicegameRecords.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackgroundDelegate.h"
#include "Classes/ccb/parts/dice/mass/DiceMassKind.h"

namespace DiceGameRules {

// The screen's states; entering a state stores it first.
enum eDicegameState {
  kStateNone = 0,
  kStateStart = 1,        // start banner and zoom
  kStateMessage = 2,      // play-start message
  kStateResume = 3,       // an interrupted walk goes on, else as kStateReady
  kStateMoving = 4,       // the piece walks
  kStateExp = 5,          // the header counts the experience in
  kStateLevel = 6,        // level and points written; a level-up shows its banner
  kStateCardGain = 7,     // a higher distributed card count shows its banner
  kStateRankReward = 8,   // ranking-point rewards
  kStateReward = 9,       // reward of the square
  kStateMassAction = 10,  // the square acts by the answer's square kind
  kStateFeverEnd = 11,    // a deferred fever end
  kStateReady = 12,       // items and board free
};

// Popups carry their kind as node tag.
using ePopupType = CCBPartsDiceBackgroundDelegate::eDicegamePopupType;
constexpr ePopupType kPopupChallengeFailed = CCBPartsDiceBackgroundDelegate::kPopupChallengeFailed;
constexpr ePopupType kPopupChallengeSucceeded = CCBPartsDiceBackgroundDelegate::kPopupChallengeSucceeded;

// The die kinds of a pending throw; 1 to 5 are the dice items' kinds.
enum ePendingDice {
  kPendingNormal = 1,
  kPendingSpecialEffect = 2,
  kPendingFixedValue = 3,
  kPendingChallenge = 4,
  kPendingNormalFree = 5,
  kPendingShownAsFixed = 6,
  kPendingRetryNormal = 7,
  kPendingRetryItem = 8,
  kPendingContinue = 9,
};

// The challenge kinds in play (`DicegameChallenge::type`).
enum eChallengeKind { kChallengeNone = 0, kChallengeDice = 4, kChallengeBranch = 5, kChallengeNovel = 6 };

// The challenge statuses of `UserDicegameChallenge::statusType`.
constexpr int kStatusOpen = 1;
constexpr int kStatusFinished = 2;
constexpr int kStatusRetry = 3;

using namespace DiceMassKind;

constexpr int kRewardTypeRaiseExp = 70;
constexpr int kRewardTypeItem = 1;
constexpr int kRewardTypeCard = 2;
constexpr int kRetryReach = 6;
constexpr float kPinchStep = 0.3f;

// ---- a throw's points ----
// What the board is given for a throw: the ranking points a step walked, the square points.
// `valid` false (one assertion line logged) when the ranking points are below 1 or the square
// points below 0; the board is then given nothing.
struct StepPoints {
  bool valid { false };
  int perStep { 0 };
  int squarePoints { 0 };
};
StepPoints stepPoints(const Work::ApiDicegameDiceThrow& answer);

// The experience a fever throw shows: the event's effect value times the map's raise
// experience; 0 without the map; an effect value of 1 (logged) without the event.
int feverExperience(const float* feverEffectValue, const int* mapRaiseExp);

// The experience a growth square's banner shows: `argument` when at least 1, else the throw's
// square experience above the map's own, multiplied by the fever effect when a special part
// was earned.
int shownExperience(int argument, const Work::ApiDicegameDiceThrow& answer, int mapRaiseExp, float feverEffectValue);

// The gain banner's sound: points below 1000, 10000 or above; experience below 10, 100 or above.
std::string pointSound(int points);
std::string experienceSound(int experience);

// ---- what follows ----
// State 6: a level above the one known on screen shows the level-up banner, else state 8.
bool levelRose(int level, int knownLevel);

// State 8: the ranking reward shown (personal first); null when neither has a count above 0.
const Work::DicegameRankPointCompReward* rankingReward(const Work::ApiDicegameDiceThrow& answer);

// State 10: what the square does by `currentEventMassType`.
enum eMassAction {
  kActionFinish,         // state 11
  kActionItemMessage,    // message 3006
  kActionDiceChallenge,
  kActionBranchChallenge,
  kActionNovel,
  kActionGoal,
};
eMassAction massAction(int currentEventMassType);

// The challenge result popup 2.0 s after the roll: 928118 unless finished and won.
ePopupType challengeResultPopup(int statusType, bool success);

// A failed challenge in retry status is cancelled without asking when the remembered number
// (the answer's, else the map answer's `beforeChallengeDiceNumber`) is positive and more than
// 6 away from the target.
int rememberedNumber(int answerDiceNumber, int beforeChallengeDiceNumber);
bool cancelRetryAtOnce(int rememberedNumber, int conditionValue);

// A dice challenge answered in retry status: a normal or retry-normal die becomes the normal
// retry (7), any other the item retry (8).
int retryPendingKind(int pendingKind);

// The die animation of a pending kind: its die count (0 one die, 1 many dice, 2 a retry), the
// kind it is shown as (5 as 1, 6 as 3).
struct DiceShow {
  int count { 0 };
  int kind { 0 };
};
DiceShow diceShow(int pendingKind);

// The reward popup of one reward: type 70 is an experience banner and no popup.
enum eRewardPanel { kPanelNone, kPanelCard, kPanelItem, kPanelCommon };
eRewardPanel rewardPanel(int rewardType);

// The reward a reward popup shows after a square or a challenge: the challenge answer's when
// given, else the first of the throw's list; null (logged) when that list is empty.
const Work::DicegameReward* squareReward(const Work::DicegameReward* challengeReward,
                                         const Work::ApiDicegameDiceThrow& answer);

// A cancel answer must carry the finished status; false logs its assertion.
bool cancelStatusValid(int statusType);

// ---- entering ----
enum eResume {
  kResumeNone,          // nothing to resume
  kResumeOffer,         // an open challenge's offer is shown again
  kResumeRetry,         // the dice challenge's retry view
  kResumeStart,         // on the start square: skip button
  kResumeContinue,      // the interrupted walk goes on (throw of kind 9, no dice id)
};
// `currentMassKind` is the current square's kind, or a negative value when the square is missing.
eResume resumeOnEnter(const Work::ApiDicegameMapGet& map, int currentMassKind);

// ---- errors of the dice work ----
enum eErrorRoute { kErrorMessage, kErrorLeaveToTop, kErrorItemPopup };
eErrorRoute errorRoute(int resultCode);

// ---- camera ----
// One frame of the zoom back after a pinch: down by 0.3, never below 1.
float zoomBack(float zoom);

}  // namespace DiceGameRules
