// @file The battle screen's decisions without a scene.
#include "Classes/ccb/scene/gvg/GvgBattleRules.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "engine/base/CCLog.h"

namespace GvgBattleRules {

namespace {

// Decides what the battle screen shows and does, from plain values and server records and without
// touching a node. A log entry becomes a replay step through one helper per entry type, and small
// functions settle buttons, texts and the following scene. The double-up offer is built from the
// first log entry and the stored answer, with its rates filled in last. Only the point count-up
// keeps state between calls: it is started once and then ticked until it stops.
constexpr int kActionGroup = 5;
constexpr int kResonanceGroup = 3;
constexpr int kActionJoined = 1;
constexpr int kActionAttack = 2;
constexpr int kActionWon = 8;
constexpr int kActionLost = 9;
constexpr int kActionHit = 7;
constexpr int kActionHitHard = 10;

// Outcomes other than 1 and 2 fall back to the plain attack action.
int attackAction(int lastOutcome) {
  if (lastOutcome == 1) return kActionWon;
  if (lastOutcome == 2) return kActionLost;
  return kActionAttack;
}

int hitAction(int battleType) { return battleType == 3 || battleType == 4 ? kActionHitHard : kActionHit; }

void recovery(const Work::GvgBattleHistory& entry, ReplayStep& step) {
  step.awaited = 1;
  step.sound = "se_gvg_03.mp3";
  step.acting = { kActionGroup, kActionJoined };
  step.actingName = entry.rh.un;
  step.logType = GvgBattleTexts::eHistoryRecovery;
  step.logName = entry.rh.un;
  step.logName2 = entry.rh.an;
  step.logA = entry.rh.l;
}

void attack(const Work::GvgBattleHistory& entry, int lastOutcome, bool inFever, ReplayStep& step) {
  const Work::GvgAttackHistory& ah = entry.ah;
  step.awaited = 2;
  // The last outcome belongs to the player's own attack, so another member's entry always plays
  // the plain action.
  step.acting = { kActionGroup, step.playerActs ? attackAction(lastOutcome) : kActionAttack };
  step.actingName = ah.un;
  step.otherPlays = true;
  step.other = { kActionGroup, hitAction(ah.ebt) };
  step.otherCard = ah.ep;
  step.otherName = ah.eun;
  step.comboPoints = true;
  step.combo = ah.c;
  // The entry's flag alone is not enough: fever must also be running now.
  step.feverBurst = ah.sf && inFever;
  step.logType = step.playerActs ? GvgBattleTexts::eHistoryAttack : GvgBattleTexts::eHistoryAttackOther;
  step.logName = ah.un;
  step.logName2 = ah.eun;
  // Negated, so an "el" of 120 is logged as -120.
  step.logA = -ah.el;
  step.logB = ah.pt;
  step.logC = ah.sppt;
}

void resonance(const Work::GvgBattleHistory& entry, bool inFever, ReplayStep& step) {
  const Work::GvgCrystalBreakHistory& ch = entry.ch;
  step.awaited = 2;
  step.resonance = true;
  step.acting = { kResonanceGroup, kActionAttack };
  step.actingName = ch.un;
  step.otherPlays = true;
  step.other = { kActionGroup, kActionHit };
  step.otherCard = ch.ep;
  step.otherName = ch.eun;
  step.comboPoints = true;
  step.combo = ch.c;
  step.feverBurst = ch.sf && inFever;
  step.teropText3 = step.playerActs;
  step.enemyBelt = !step.playerActs;
  step.logType = step.playerActs ? GvgBattleTexts::eHistoryResonance : GvgBattleTexts::eHistoryResonanceOther;
  step.logName = ch.un;
  step.logB = ch.pt;
  step.logC = ch.sppt;
}

void joined(const Work::GvgBattleHistory& entry, ReplayStep& step) {
  step.awaited = 1;
  step.acting = { kActionGroup, kActionJoined };
  step.actingName = entry.jh.jun;
  step.logType = GvgBattleTexts::eHistoryJoined;
  step.logName = entry.jh.jun;
}

// The type's attack record: "ah" for 2 and 3, "ch" for 4 and 5.
bool medalSource(const Work::GvgBattleHistory& first, bool& finished, const std::vector<Work::BoxMedal>*& medals) {
  switch (first.hat) {
    case 2:
    case 3: finished = first.ah.f; medals = &first.ah.bml; return true;
    case 4:
    case 5: finished = first.ch.f; medals = &first.ch.bml; return true;
    // Other types carry no medals; the outputs stay untouched and the caller must not use them.
    default: return false;
  }
}

}  // namespace

BpLook bpLook(int bp, int life) {
  BpLook look;
  look.marks = std::clamp(bp, 0, kBpMarks);
  // Tested before life, so with neither BP nor life the heal menu still lights. With BP left and
  // life 0 the attacks go off but the menu stays dark.
  if (bp < 1) {
    look.healMenuOn = true;
    look.attackState = kAttackNone;
    return look;
  }
  if (life == 0) {
    look.attackState = kAttackNone;
    return look;
  }
  look.attackState = bp >= kFullAttackBp ? kAttackBoth : kAttackNormalOnly;
  return look;
}

bool canSend(Action action, int bp) {
  if (action == kFullAttack) return bp >= kFullAttackBp;
  return bp != 0;
}

bool healButtonOn(int life, int maxLife) {
  if (maxLife <= 0) return false;
  // Doubling the life avoids a rounded half: of 5, a life of 2 lights the button (4 <= 5) and 3
  // does not (6 > 5).
  return life * 2 <= maxLife;
}

// From 100 to 137 the step is 3 and the remainder 7: ten ticks reach 130, and the tenth then adds
// 7. Counting down works alike, as division and remainder both take the sign of the difference.
// Starting again during a run simply replaces it.
void PointCountUp::start(int from, int to) {
  const int difference = to - from;
  m_shown = from;
  m_step = difference / kSteps;
  m_remainder = difference % kSteps;
  m_count = 0;
  m_running = true;
}

std::vector<int> PointCountUp::tick() {
  if (!m_running) return {};
  m_shown += m_step;
  ++m_count;
  std::vector<int> written { m_shown };
  if (m_count < kSteps) return written;
  m_shown += m_remainder;
  m_running = false;
  written.push_back(m_shown);
  return written;
}

std::string countdownText(long secondsLeft) {
  const long left = std::max(0L, secondsLeft);
  char text[32];
  // Minutes are not split into hours: 3725 seconds give "62:05".
  std::snprintf(text, sizeof(text), "%02ld:%02ld", left / 60, left % 60);
  return text;
}

ReplayStep replayStep(const Work::GvgBattleHistory& entry, int lastOutcome, bool inFever) {
  ReplayStep step;
  step.playerActs = entry.uf;
  step.actingCard = entry.p;
  // Assumed for the known types and taken back in the default case.
  step.shows = true;
  switch (entry.hat) {
    case 1: recovery(entry, step); break;
    case 2:
    case 3: attack(entry, lastOutcome, inFever, step); break;
    case 4:
    case 5: resonance(entry, inFever, step); break;
    case 6: joined(entry, step); break;
    default: step.shows = false; break;
  }
  return step;
}

// With three entries, 0, 1 and 2 played give the indices 2, 1 and 0; a third one played gives -1,
// as does an empty log.
int replayIndex(size_t count, int played) {
  const int index = static_cast<int>(count) - 1 - played;
  return index >= 0 ? index : -1;
}

bool hasOpponent(const Work::APIGvgBattleParam& answer) { return answer.gs.tui != 0; }

int nextScene(const Work::APIGvgBattleParam& answer) {
  // The combo count is tested first, so two combo entries win even when there is an opponent.
  if (answer.c.size() >= 2) return kSceneCombo;
  return hasOpponent(answer) ? kScenePlayback : kSceneResonance;
}

int attackOutcome(const Work::APIGvgBattleParam& answer) { return answer.gs.w ? 1 : 2; }

DoubleUpOffer doubleUpOffer(const Work::GvgBattleHistory& first, const Work::APIGvgBattleParam& answer,
                            const std::function<bool(int itemId)>& isRare) {
  DoubleUpOffer offer;
  bool finished = false;
  const std::vector<Work::BoxMedal>* medals = nullptr;
  if (!medalSource(first, finished, medals)) return offer;
  bool rare = false;
  for (const Work::BoxMedal& medal : *medals) {
    // Without a rarity test no medal counts as rare, so nothing is offered.
    if (!isRare || !isRare(medal.i)) continue;
    // Each rare medal overwrites the one before. It stays in the offer even if the checks below
    // refuse it, with the rates still 0.
    offer.medal = medal;
    rare = true;
  }
  // Types 2 and 4 pass the medal lookup but end here without an offer.
  const bool typeAllows = (first.hat == 3 && answer.gs.w) || first.hat == 5;
  if (!rare || !finished || !typeAllows) return offer;
  offer.offered = true;
  fillRates(offer);
  return offer;
}

void fillRates(DoubleUpOffer& offer) {
  const Work::BoxMedal& medal = offer.medal;
  offer.challengeRate = medal.r;
  if (medal.nr < 1) {
    offer.resultRate = 1;
    offer.nextRate = 2;
    offer.baseCount = medal.c;
  } else {
    // With "r" 4 and "c" 12 the result rate is 4, the next rate 8 and the base count 3; an "r" of
    // 0 gives a base of 0 instead of dividing by it.
    offer.resultRate = medal.r;
    offer.nextRate = 2 * medal.r;
    offer.baseCount = medal.r != 0 ? medal.c / medal.r : 0;
  }
  if (medal.r > 100) CCLogAssert("挑戦する倍率が3桁以上です");
  if (medal.c > 1000) CCLogAssert("獲得枚数が4桁以上です");
  if (offer.nextRate > 100) CCLogAssert("次回倍率が3桁以上です");
}

// A count of 7 keeps the sprite's own x and has no tens digit; 37 gives 3 and 7, set 6 to the left
// and right of the centre. Negative counts are shown as 0.
MedalDigits medalDigits(int count, float onesX) {
  MedalDigits digits;
  const int value = std::max(0, count);
  digits.ones = value % 10;
  digits.onesX = onesX;
  if (value < 10) return digits;
  digits.tens = (value / 10) % 10;
  digits.tensX = -kTwoDigitOffset;
  digits.onesX = kTwoDigitOffset;
  return digits;
}

int hintRate(int nextRate) { return nextRate < 1 ? 2 : nextRate; }

// The unsigned remainder is 0 to 5, so adding one keeps the delay from being zero.
int endDelaySeconds(unsigned int random) { return static_cast<int>(random % 6) + 1; }

}  // namespace GvgBattleRules
