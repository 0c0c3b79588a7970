// @file The battle screen's decisions without a scene: attack and heal availability from BP and
// life, the point count-up, the countdown text, what each log entry plays, the scene after an
// attack answer and the double-up chance offered on coming back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"

namespace GvgBattleRules {

constexpr int kBpMarks = 5;
constexpr int kFullAttackBp = 5;

// The look of the attack buttons (`CCBPartsGvgBattleAttackButtons::eGvgAttackButtonAnimType`).
enum AttackState { kAttackBoth = 0, kAttackNormalOnly = 1, kAttackNone = 2 };

struct BpLook {
  int marks { 0 };           // BP marks shown, at most five
  bool healMenuOn { false };  // the BP heal menu button's "on" look
  int attackState { kAttackNone };
};
// Below 1 BP the heal menu lights and nothing attacks; else both attacks from five BP, the normal
// one from one to four, none whenever life is 0.
BpLook bpLook(int bp, int life);

// The actions the screen sends and their `ApiRequestBattle` kinds.
enum Action { kHealLife = 1, kNormalAttack = 2, kFullAttack = 3 };
// Whether the action is sent at this BP; otherwise the BP popup opens.
bool canSend(Action action, int bp);

// The heal button lights at half the maximum life or below.
bool healButtonOn(int life, int maxLife);

// A shown point value counting towards a new one in ten steps.
class PointCountUp {
 public:
  static constexpr int kSteps = 10;
  static constexpr float kInterval = 0.02f;

  // Starts from `from` towards `to`; the step is a tenth of the difference (towards zero), the
  // remainder is added at the last step.
  void start(int from, int to);
  // One step: the values written this step (the tenth writes its step and then the final value);
  // empty when not running.
  std::vector<int> tick();
  bool running() const { return m_running; }
  int shown() const { return m_shown; }

 private:
  int m_shown { 0 };
  int m_step { 0 };
  int m_remainder { 0 };
  int m_count { 0 };
  bool m_running { false };
};

// "%02d:%02d" of minutes and seconds left, "00:00" once nothing (or less) is left.
std::string countdownText(long secondsLeft);

// A card's action pair (`CCBPartsGvgBattleCard::playAction`).
struct CardAction {
  int group { 0 };
  int type { 0 };
  bool operator==(const CardAction& other) const { return group == other.group && type == other.type; }
};
constexpr CardAction kNeutralAction { 5, 0 };

// What one log entry plays.
struct ReplayStep {
  bool shows { false };  // false for an unknown type: nothing plays, nothing is awaited
  int awaited { 0 };     // card timelines to wait for
  bool playerActs { false };
  bool resonance { false };       // the resonance background on the acting side
  const char* sound { nullptr };  // played as the entry starts
  CardAction acting;              // the acting card
  Work::PartnerDetail actingCard;  // the entry's card
  std::string actingName;
  bool otherPlays { false };  // the other card shows the target and plays `other`
  CardAction other;
  Work::PartnerDetail otherCard;
  std::string otherName;
  bool comboPoints { false };  // the acting side's combo points number shows `combo`
  int combo { 0 };
  bool feverBurst { false };  // the fever animation plays (with fever running)
  bool teropText3 { false };  // own resonance attack: own terop text 3
  bool enemyBelt { false };   // enemy resonance attack: the enemy belt and the head terop's resonance
  int logType { -1 };         // `GvgBattleTexts::eHistoryType`
  std::string logName;
  std::string logName2;
  int logA { 0 };
  int logB { 0 };
  int logC { 0 };
};
// The entry's step; `lastOutcome` is the last attack outcome (1 won, 2 lost), `inFever` whether
// fever runs.
ReplayStep replayStep(const Work::GvgBattleHistory& entry, int lastOutcome, bool inFever);
// The index of the next entry to play: the last entry first; -1 when all are played.
int replayIndex(size_t count, int played);

// The scenes after an attack answer.
constexpr int kSceneCombo = 16004;
constexpr int kScenePlayback = 16008;
constexpr int kSceneResonance = 16005;
// Two or more combo entries: the combo scene; else an opponent: the playback; else the resonance.
int nextScene(const Work::APIGvgBattleParam& answer);
bool hasOpponent(const Work::APIGvgBattleParam& answer);
// 1 when the answer's battle was won, else 2.
int attackOutcome(const Work::APIGvgBattleParam& answer);

// The double-up chance offered on coming back from an attack.
struct DoubleUpOffer {
  bool offered { false };
  Work::BoxMedal medal;  // the last rare medal
  int challengeRate { 0 };
  int resultRate { 0 };
  int nextRate { 0 };
  int baseCount { 0 };
};
// From the first log entry and the stored answer: types 2 and 3 read the attack, 4 and 5 the
// resonance attack; it is offered with a rare medal and "f" set, for type 3 only when the answer
// was won, and for type 5. Assertions are logged for rates or counts with too many digits.
DoubleUpOffer doubleUpOffer(const Work::GvgBattleHistory& first, const Work::APIGvgBattleParam& answer,
                            const std::function<bool(int itemId)>& isRare);
// The rates of a medal: "nr" below 1 gives 1, 2 and "c"; else "r", 2 x "r" and "c" / "r".
void fillRates(DoubleUpOffer& offer);

// The double-up medal digits: the ones digit, the tens digit (-1 for one digit) and where each goes.
struct MedalDigits {
  int ones { 0 };
  int tens { -1 };
  float onesX { 0.0f };
  float tensX { 0.0f };
};
constexpr float kTwoDigitOffset = 6.0f;
// `onesX` is the ones sprite's own x for a single digit.
MedalDigits medalDigits(int count, float onesX);
// The next-rate number of the hint: 2 when the rate is below 1.
int hintRate(int nextRate);

// The battle end's delay in seconds from a random value: 1 to 6.
int endDelaySeconds(unsigned int random);

}  // namespace GvgBattleRules
