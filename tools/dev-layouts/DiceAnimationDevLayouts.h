// @file The development layouts of the dice board's die animation, challenge panels, banners and pop-ups.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// How long the timelines of these layouts run, in seconds.
struct DiceAnimationTimes {
  static constexpr float kRoll = 0.6f;            // one die: "01"
  static constexpr float kThreeDiceRoll = 0.8f;   // three dice: "03_in"
  static constexpr float kExtraRoll = 0.6f;       // the extra die after three: "04_in"
  static constexpr float kDiceLeave = 0.3f;       // "03_loop" and "03_out"
  static constexpr float kChallengeIn = 0.5f;     // "challenge" and "challenge_loop", which call back at their end
  static constexpr float kChallengeOut = 0.3f;    // "challenge_in" and "challenge_out"
  static constexpr float kResult = 0.4f;          // each of the result banner's four timelines
  static constexpr float kGain = 0.8f;            // each gain banner
  static constexpr float kPopup = 0.6f;           // the points pop-up above the piece
  static constexpr float kFeverLoop = 1.0f;       // the fever count-down's "loop" and "TimeOut"
  static constexpr float kBanner = 1.0f;          // the level-up, boost and fever lettering banners
  static constexpr float kFeverStart = 0.8f;      // the fever's "kaishingeki", after which the die rolls
};

// The thresholds of the challenge panel's five difficulties ("difficulty1_" to "difficulty5_").
constexpr int kDiceChallengeThresholds[5] = { 1, 7, 10, 13, 16 };

// The rolling dice "CCBPartsDiceMotion" (four cube holders with their face sprites, the effect
// holder and the total's two digits), the cubes "CCBPartsDiceCubeNormal", "CCBPartsDiceCubeGold"
// and "CCBPartsDiceCubeRed" (class "CCBPartsDiceCube", a white, gold or red block), the effects
// "CCBPartsDiceEffectNormal" and "CCBPartsDiceEffectSpecial" (class "CCBPartsDiceEffect01"), the
// fever count-down "CCBPartsDiceFeverTime", the challenge panel "CCBPartsDiceMojiChallenge" (its
// sprites, the reward and hidden cancel buttons, the thresholds, and "challengeInCallback:" at the
// end of "challenge" and "challenge_loop"), the result banner "CCBPartsDiceMojiChallengeResult" (a
// green block in the success timelines, a red one in the failure ones), the gain banner
// "CCBPartsDiceMojiKakutoku" (raise and ranking rows, the card view) and the points pop-up
// "CCBPartsDiceMinicharaMoji" (the three lettering rows, the ranking and raise rows, the ranking
// plus fading out in "GainPtAnim" and "RankingPtOut"), and the basic-animation banners of the
// level-up "CCBPartsDiceMojiLevelUp", the boost "CCBPartsDiceMojiBoost" and the fever's
// "CCBPartsDiceMojiKaishingekiUI" ("Default Timeline") and "CCBPartsDiceKaishingekiEF"
// ("kaishingeki"), each a band hidden at its timeline's end.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> diceAnimationLayouts();

}  // namespace devlayouts
