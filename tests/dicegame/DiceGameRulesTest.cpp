// @file The dice game screen's decisions without a scene: points a step, experience shown, the
// popup or state that follows, the retry-cancel rule, the resume on entering and error routes.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/dice/DiceGameRules.h"
#include "engine/base/CCLog.h"

namespace {

using namespace DiceGameRules;

// The rules are plain functions, so the fixture just manages the log: some of them report bad
// values through it, and the tests count those lines.
class DiceGameRulesTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so it is emptied here to count just this test's lines.
  // Echo is off because several cases log assertions on purpose.
  void SetUp() override {
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
  }
  void TearDown() override { engine::LogRecorder::getInstance()->setEcho(true); }
  static size_t logged(const char* text) { return engine::LogRecorder::getInstance()->countContaining(text); }
};

// Fills the fields that stepPoints() is tested on and leaves the others at their defaults. The
// steps still left sit in the nested square record, not beside the die's number.
Work::ApiDicegameDiceThrow throwOf(int diceNumber, int rest, int advance, int advanceSpecial, int mass, int massSpecial) {
  Work::ApiDicegameDiceThrow answer;
  answer.diceNumber = diceNumber;
  answer.userDicegameMass.advanceNumberRest = rest;
  answer.advancePoint = advance;
  answer.advanceSpecialPoint = advanceSpecial;
  answer.massPoint = mass;
  answer.massSpecialPoint = massSpecial;
  return answer;
}

TEST_F(DiceGameRulesTest, PointsAStepAreTheRankingPointsOverTheStepsWalked) {
  struct Case {
    int diceNumber, rest, advance, advanceSpecial, mass, massSpecial;
    bool valid;
    int perStep, squarePoints;
  };
  // The steps walked are diceNumber minus rest, and the ranking points are advance plus
  // advanceSpecial. For the first row that is (90 + 10) / (4 - 0) = 25 a step, and 30 + 5 = 35 for
  // the square.
  const Case cases[] = {
    { 4, 0, 90, 10, 30, 5, true, 25, 35 },    // 100 over 4 steps
    { 5, 2, 10, 0, 0, 0, true, 3, 0 },        // integer division over 3 steps walked
    { 3, 3, 50, 0, 7, 0, true, 0, 7 },        // no step walked: 0 a step
    { 3, -4, 30, 0, 1, 0, true, 10, 1 },      // a negative rest counts as 0
    { 4, 0, 0, 0, 10, 0, false, 0, 0 },       // no ranking points: the board gets nothing
    { 4, 0, 40, 0, 5, -6, false, 0, 0 },      // negative square points
  };
  for (const Case& c : cases) {
    // Cleared in each pass, so the assertion count below belongs to one case.
    engine::LogRecorder::getInstance()->clear();
    const StepPoints points = stepPoints(throwOf(c.diceNumber, c.rest, c.advance, c.advanceSpecial, c.mass, c.massSpecial));
    EXPECT_EQ(points.valid, c.valid) << c.diceNumber << "/" << c.rest;
    EXPECT_EQ(points.perStep, c.perStep) << c.diceNumber << "/" << c.rest;
    EXPECT_EQ(points.squarePoints, c.squarePoints) << c.diceNumber << "/" << c.rest;
    // A refused answer logs one assertion and a valid one logs none, including the case where no
    // step was walked.
    EXPECT_EQ(logged("Assert failed: 不正な値が含まれています。rankingPt = "), c.valid ? 0u : 1u);
  }
  // The log still holds the last case: 40 + 0 ranking points and 5 - 6 = -1 square points.
  EXPECT_EQ(logged("rankingPt = 40, massRankingPt = -1"), 1u);
}

TEST_F(DiceGameRulesTest, FeverExperienceIsTheEffectTimesTheMapExperience) {
  const float effect = 1.5f;
  const int raiseExp = 40;
  // 1.5 * 40 = 60. Without the map's experience the result is 0, and without the event's effect it
  // is the map's 40 unchanged.
  EXPECT_EQ(feverExperience(&effect, &raiseExp), 60);
  EXPECT_EQ(feverExperience(&effect, nullptr), 0);
  EXPECT_EQ(feverExperience(nullptr, &raiseExp), 40);
  // One line for the three calls together, so a missing value is not reported in both null cases.
  EXPECT_EQ(logged("Assert failed: MDicegameEvent get fail"), 1u);
}

TEST_F(DiceGameRulesTest, ExperienceShownFromTheArgumentOrTheSquareAboveTheMap) {
  Work::ApiDicegameDiceThrow answer;
  answer.massExp = 50;
  answer.massSpecialExp = 0;
  // A non-zero first argument is shown as it is, and the answer's square is not looked at.
  EXPECT_EQ(shownExperience(12, answer, 20, 2.0f), 12);
  // With 0 as the argument the square's 50 counts, less the map's 20, which leaves 30.
  EXPECT_EQ(shownExperience(0, answer, 20, 2.0f), 30);
  answer.massSpecialExp = 10;  // fever part earned: multiplied by the effect
  // The special part joins in and the effect applies: (50 + 10 - 20) * 2 = 80.
  EXPECT_EQ(shownExperience(0, answer, 20, 2.0f), 80);
}

TEST_F(DiceGameRulesTest, GainSoundsByPointsAndExperience) {
  struct Case { int value; const char* points; const char* experience; };
  // The values sit on the limits. Experience changes its sound at 10 and 100, points at 1000 and
  // 10000, so 100 gives the third experience sound but still the first point sound.
  const Case cases[] = {
    { 9, "se_event_growth_stop_pt01.mp3", "se_event_growth_stop_pt01.mp3" },
    { 10, "se_event_growth_stop_pt01.mp3", "se_event_growth_stop_pt02.mp3" },
    { 100, "se_event_growth_stop_pt01.mp3", "se_event_growth_stop_pt03.mp3" },
    { 1000, "se_event_growth_stop_pt02.mp3", "se_event_growth_stop_pt03.mp3" },
    { 10000, "se_event_growth_stop_pt03.mp3", "se_event_growth_stop_pt03.mp3" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pointSound(c.value), c.points) << c.value;
    EXPECT_EQ(experienceSound(c.value), c.experience) << c.value;
  }
}

TEST_F(DiceGameRulesTest, RankingRewardPersonalFirstElseGuildElseNone) {
  Work::ApiDicegameDiceThrow answer;
  // A reward with count 0 counts as no reward, so a fresh answer gives null.
  EXPECT_EQ(rankingReward(answer), nullptr);
  answer.guildRankPointCompReward.count = 2;
  // The result points into the answer itself, so it is valid just as long as that answer lives.
  EXPECT_EQ(rankingReward(answer), &answer.guildRankPointCompReward);
  answer.personalRankPointCompReward.count = 1;
  EXPECT_EQ(rankingReward(answer), &answer.personalRankPointCompReward);
}

TEST_F(DiceGameRulesTest, TheSquareActsByTheAnswersSquareKind) {
  // The kinds 0 to 9 in order. Those without an action of their own end the turn, among them 7,
  // the kind of the start square.
  const std::pair<int, eMassAction> cases[] = {
    { 0, kActionFinish }, { 1, kActionFinish }, { 2, kActionFinish }, { 3, kActionItemMessage },
    { 4, kActionDiceChallenge }, { 5, kActionBranchChallenge }, { 6, kActionNovel }, { 7, kActionFinish },
    { 8, kActionGoal }, { 9, kActionFinish },
  };
  for (const auto& [kind, action] : cases) EXPECT_EQ(massAction(kind), action) << kind;
}

TEST_F(DiceGameRulesTest, ChallengeResultPopupIsSuccessOnlyWhenFinishedAndWon) {
  EXPECT_EQ(challengeResultPopup(kStatusFinished, true), kPopupChallengeSucceeded);
  EXPECT_EQ(challengeResultPopup(kStatusFinished, false), kPopupChallengeFailed);
  // A success flag alone is not enough: while the status is still retry, the failure popup is
  // chosen.
  EXPECT_EQ(challengeResultPopup(kStatusRetry, true), kPopupChallengeFailed);
}

TEST_F(DiceGameRulesTest, ARetryFarFromTheTargetIsCancelledAtOnce) {
  struct Case { int answerNumber, before, target; bool cancel; };
  // The limit is a distance of more than 6 on either side of the target: 10 - 3 = 7 and 17 - 10 =
  // 7 cancel, 10 - 4 = 6 does not. An answer number of 0 falls back to the number known before, so
  // 0 with 2 before is 8 away. The -3 lies 13 away and still doesn't cancel.
  const Case cases[] = {
    { 3, 0, 10, true },    // 7 away
    { 4, 0, 10, false },   // 6 away: the player is asked
    { 17, 0, 10, true },   // 7 above
    { 0, 2, 10, true },    // the map answer's number remembered
    { 0, 0, 10, false },   // a remembered 0 never cancels
    { -3, 0, 10, false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cancelRetryAtOnce(rememberedNumber(c.answerNumber, c.before), c.target), c.cancel)
        << c.answerNumber << "/" << c.before;
  }
}

TEST_F(DiceGameRulesTest, RetryKindsAndTheDieShownForEachPendingKind) {
  // Retrying a kind that is already a retry gives the same kind, so repeated retries stay stable.
  EXPECT_EQ(retryPendingKind(kPendingNormal), kPendingRetryNormal);
  EXPECT_EQ(retryPendingKind(kPendingRetryNormal), kPendingRetryNormal);
  EXPECT_EQ(retryPendingKind(kPendingFixedValue), kPendingRetryItem);
  EXPECT_EQ(retryPendingKind(kPendingRetryItem), kPendingRetryItem);
  struct Case { int pending, count, kind; };
  // Each row is the pending kind, then the expected count and kind. Pending kinds 5 and 6 show the
  // same as 1 and 3; the others keep their own number as the kind.
  const Case cases[] = { { 1, 0, 1 }, { 2, 0, 2 }, { 3, 0, 3 }, { 4, 1, 4 }, { 5, 0, 1 },
                         { 6, 0, 3 }, { 7, 2, 7 }, { 8, 2, 8 } };
  for (const Case& c : cases) {
    EXPECT_EQ(diceShow(c.pending).count, c.count) << c.pending;
    EXPECT_EQ(diceShow(c.pending).kind, c.kind) << c.pending;
  }
}

TEST_F(DiceGameRulesTest, RewardPanelsAndTheRaiseExperienceThatOpensNoPopup) {
  // Type 70 is raise experience, which the screen shows without a popup, so it has no panel.
  EXPECT_EQ(rewardPanel(70), kPanelNone);
  EXPECT_EQ(rewardPanel(2), kPanelCard);
  EXPECT_EQ(rewardPanel(1), kPanelItem);
  EXPECT_EQ(rewardPanel(40), kPanelCommon);
}

TEST_F(DiceGameRulesTest, SquareRewardFromTheChallengeOrTheThrowsFirst) {
  Work::ApiDicegameDiceThrow answer;
  // With neither a challenge reward nor a list entry the result is null and one assertion is
  // logged.
  EXPECT_EQ(squareReward(nullptr, answer), nullptr);
  EXPECT_EQ(logged("Assert failed: invalid !!! diceThrowparam_.rewardList.size() is zero"), 1u);
  answer.rewardList.resize(2);
  answer.rewardList[0].rewardId = 5;
  EXPECT_EQ(squareReward(nullptr, answer)->rewardId, 5);
  Work::DicegameReward challenge;
  // The challenge's reward wins even though the list now has two entries.
  EXPECT_EQ(squareReward(&challenge, answer), &challenge);
}

TEST_F(DiceGameRulesTest, ACancelAnswerNotFinishedLogsItsAssertion) {
  EXPECT_TRUE(cancelStatusValid(kStatusFinished));
  // The check returns false and also logs, so a caller needs no log line of its own.
  EXPECT_FALSE(cancelStatusValid(kStatusRetry));
  EXPECT_EQ(logged("Assert failed: キャンセル後、チャレンジステータスが更新されていません。"), 1u);
}

TEST_F(DiceGameRulesTest, EnteringResumesTheOpenChallengeOrTheWalk) {
  struct Case { int status, type, rest, massKind; eResume resume; };
  // An open challenge goes before the walk: the second row has 2 steps left and still offers the
  // challenge. Status 3 leads to the retry for type 4 but to a new offer for type 5. Steps left
  // with a finished challenge (2) go on walking, and kind 7 with nothing left plays the start.
  const Case cases[] = {
    { 1, 6, 0, 6, kResumeOffer },
    { 1, 4, 2, 4, kResumeOffer },
    { 3, 4, 0, 4, kResumeRetry },
    { 3, 5, 0, 5, kResumeOffer },
    { 0, 0, 0, 7, kResumeStart },
    { 2, 0, 2, 0, kResumeContinue },
    { 0, 0, 0, 0, kResumeNone },
  };
  for (const Case& c : cases) {
    Work::ApiDicegameMapGet map;
    map.userChallenge.statusType = c.status;
    map.dicegameChallenge.type = c.type;
    map.userDicegameMass.advanceNumberRest = c.rest;
    EXPECT_EQ(resumeOnEnter(map, c.massKind), c.resume) << c.status << "/" << c.type;
  }
  Work::ApiDicegameMapGet missing;
  missing.userDicegameMass.currentMassId = 42;
  missing.userDicegameMass.advanceNumberRest = 1;
  // -1 stands for a square whose row was not found. This is logged, but the step still left is
  // enough to go on walking.
  EXPECT_EQ(resumeOnEnter(missing, -1), kResumeContinue);
  EXPECT_EQ(logged("MDicegameMass取得失敗 dicegameMapGet.userDicegameMass.currentMassId = 42"), 1u);
}

TEST_F(DiceGameRulesTest, ErrorRoutes) {
  // 26103 and 26106 leave the board, 26105 offers an item, and 26104 is shown as a message.
  EXPECT_EQ(errorRoute(26103), kErrorLeaveToTop);
  EXPECT_EQ(errorRoute(26106), kErrorLeaveToTop);
  EXPECT_EQ(errorRoute(26105), kErrorItemPopup);
  EXPECT_EQ(errorRoute(26104), kErrorMessage);
}

TEST_F(DiceGameRulesTest, ThePinchZoomFallsBackToOne) {
  // The zoom falls by 0.3 a call and stops at 1: 1.5 gives 1.2, and 1.2 would give 0.9 but gives
  // 1.0.
  EXPECT_FLOAT_EQ(zoomBack(1.5f), 1.2f);
  EXPECT_FLOAT_EQ(zoomBack(1.2f), 1.0f);
  EXPECT_FLOAT_EQ(zoomBack(1.0f), 1.0f);
}

}  // namespace
