// @file The walk's iterator over the server's script of one area.
#include "Classes/ccb/scene/quest/StepIterator.h"

#include <cstring>

#include "engine/base/LogGuard.h"

namespace QuestWalk {

namespace {

// Turns the server's list of sets into a stream of single steps. set() checks the answer and
// places the set and tap counters; next() and peep() then both run advance(), peep() on a copy. A
// normal set yields one step per tap, any other set yields one step and is left at once. A cut-in
// is slipped in before an attack by parking the attack in m_pendingStep. The current and next set
// are pointers into the answer, so they are good only as long as it is.
bool isType(const Work::Set& set, const char* type) { return std::strcmp(set.setType, type) == 0; }

bool isNormal(const Work::Set& set) { return isType(set, "NORMAL_SET"); }

// A normal set's taps must match its effects.
bool tapsMatchEffects(const Work::Set& set, const char* mismatch) {
  // Zero taps are refused even when the effect list is empty too, since such a set could give no
  // step.
  if (set.tapCount == 0) return engine::assertFailedReturn(false, "タップ数が0");
  if (set.tapCount < 0 || static_cast<size_t>(set.tapCount) != set.effectList.size()) {
    return engine::assertFailedReturn(false, mismatch);
  }
  return true;
}

}  // namespace

void StepIterator::set(const Work::AQuestExecuteParam* answer, int setIndex, int tapIndex) {
  // Clearing first means that each early return below leaves the iterator without an answer, so
  // isNext() is false.
  reset();
  if (!answer) return engine::assertFailed("パラメータが未設定");
  if (answer->questAreaType != kNormalAreaType) return engine::assertFailed("エリアタイプが通常クエストエリアじゃない");
  const Work::NormalResult& result = answer->questResult.normalResult;
  if (result.setCount == 0) return engine::assertFailed("セット数が0");
  if (result.setCount < 0 || static_cast<size_t>(result.setCount) != result.setList.size()) {
    return engine::assertFailed("セット数がセットリストのサイズが合わない");
  }
  if (setIndex < 0 || setIndex >= result.setCount) return engine::assertFailed("不正なセット位置");
  const Work::Set& first = result.setList[setIndex];
  unsigned int taps = 0;
  if (isNormal(first)) {
    if (!tapsMatchEffects(first, "タップ数とエフェクトリストのサイズが合わない")) return;
    if (tapIndex < 0 || tapIndex >= first.tapCount) return engine::assertFailed("不正なタップ位置");
    taps = first.tapCount;
  } else {
    // Event sets have no taps, so a tap position handed in for one is dropped.
    tapIndex = 0;
  }
  m_answer = answer;
  m_setIndex.setMinMaxValue(0, result.setCount, setIndex);
  m_tapIndex.setMinMaxValue(0, taps, tapIndex);
}

bool StepIterator::usable() const {
  if (!m_answer) return engine::assertFailedReturn(false, "パラメータが未設定");
  if (m_answer->questAreaType != kNormalAreaType) return engine::assertFailedReturn(false, "通常クエストエリアじゃないよ");
  return true;
}

int StepIterator::next() {
  if (!usable()) return kStepNone;
  return advance(false);
}

int StepIterator::peep() const {
  if (!usable()) return kStepNone;
  // The counters, the pending step and the step history move on the copy only. The flag passed on
  // mutes the logs about unknown effects and events.
  StepIterator copy = *this;
  return copy.advance(true);
}

const Work::Set* StepIterator::getCurSet() const {
  if (!m_curSet) return engine::assertFailedReturn(nullptr, "カレントセット未設定");
  return m_curSet;
}

int StepIterator::become(int step) {
  m_lastStep = m_curStep;
  m_curStep = step;
  return step;
}

int StepIterator::advance(bool peeping) {
  // A parked attack goes out before the counters are looked at: they already moved when the cut-in
  // was returned. With one tap before deck support, the calls give cut-in, attack, then the deck
  // support step.
  if (m_pendingStep != kStepNone) {
    int step = m_pendingStep;
    m_pendingStep = kStepNone;
    return become(step);
  }
  const std::vector<Work::Set>& sets = m_answer->questResult.normalResult.setList;
  const unsigned int index = m_setIndex.get();
  if (index >= m_setIndex.getMax() || index >= sets.size()) {
    m_end = true;
    // m_curSet still points to the last set played here, and its flag chooses between area clear
    // and plain end.
    return become(m_curSet && m_curSet->areaClearFlg ? kStepAreaClear : kStepEnd);
  }
  m_curSet = &sets[index];
  m_nextSet = index + 1 < sets.size() ? &sets[index + 1] : nullptr;
  if (isNormal(*m_curSet)) {
    int step = normalSetStep(*m_curSet, peeping);
    // normalSetStep has already advanced the tap counter, so this asks whether another tap is left
    // in the set.
    if (m_tapIndex.get() < static_cast<unsigned int>(m_curSet->tapCount)) return become(step);
    moveToNextSet();
    return become(step);
  }
  int step = eventStep(*m_curSet, peeping);
  moveToNextSet();
  return become(step);
}

int StepIterator::normalSetStep(const Work::Set& set, bool peeping) {
  const unsigned int tap = m_tapIndex.get();
  // Due only at the first tap of a set that deck support follows. Looking at the last two steps
  // keeps a cut-in from being followed by another one.
  const bool cutInDue = tap == 0 && m_lastStep != kStepCutIn && m_curStep != kStepCutIn && m_nextSet &&
                        isType(*m_nextSet, "EVENT_DECK_SUPPORT");
  int attack = kStepNone;
  if (tap >= set.effectList.size()) {
    if (!peeping) engine::assertFailed("不正なエフェクトリスト位置");
  } else {
    const std::string& effect = set.effectList[tap];
    if (effect == "MIN") {
      attack = kStepAttackMin;
    } else if (effect == "MID") {
      attack = kStepAttackMid;
    } else if (effect == "MAX") {
      attack = kStepAttackMax;
    } else if (!peeping) {
      engine::assertFailed("不正なエフェクトタイプ");
    }
  }
  m_tapIndex.add(1);
  if (!cutInDue) return attack;
  // The tap is already counted, so the attack has to be kept for the following advance or it would
  // be lost.
  m_pendingStep = attack;
  return kStepCutIn;
}

int StepIterator::eventStep(const Work::Set& set, bool peeping) {
  if (isType(set, "EVENT_LV_UP")) return kStepLevelUp;
  // The same event type stands for two steps; the set's clear flag tells them apart.
  if (isType(set, "EVENT_VITAL_LIMIT")) return set.areaClearFlg ? kStepAreaClear : kStepVitalLimit;
  if (isType(set, "EVENT_DROP")) return kStepItemDrop;
  if (isType(set, "EVENT_DECK_SUPPORT")) return kStepGetKizuna;
  if (isType(set, "EVENT_CHANCE")) return kStepChancePopup;
  if (peeping && isType(set, "EVENT_GACHA")) return kStepNone;
  if (!peeping) engine::assertFailed("不正なイベントタイプ");
  return kStepNone;
}

void StepIterator::moveToNextSet() {
  const std::vector<Work::Set>& sets = m_answer->questResult.normalResult.setList;
  const unsigned int index = m_setIndex.add(1);
  // Only normal sets read the tap counter, so it is left alone when an event set or the end
  // follows.
  if (index >= sets.size() || !isNormal(sets[index])) return;
  const Work::Set& set = sets[index];
  tapsMatchEffects(set, "タップ数とエフェクトリスト数が不一致");
  // A negative count becomes 0 here, as the counter is unsigned and would otherwise get a huge
  // maximum.
  m_tapIndex.setMinMaxValue(0, set.tapCount > 0 ? set.tapCount : 0, 0);
}

const char* StepIterator::getStepName(int step) {
  switch (step) {
    case kStepNone: return "kStepNone";
    case kStepEnd: return "kStepEnd";
    case kStepAttackMin: return "kStepAttackMin";
    case kStepAttackMid: return "kStepAttackMid";
    case kStepAttackMax: return "kStepAttackMax";
    case kStepLevelUp: return "kStepLevelUp";
    case kStepVitalLimit: return "kStepVitalLimit";
    case kStepItemDrop: return "kStepItemDrop";
    case kStepCutIn: return "kStepCutIn";
    case kStepGetKizuna: return "kStepGetKizuna";
    case kStepChancePopup: return "kStepChancePopup";
    case kStepAreaClear: return "kStepAreaClear";
    case kStepCardBeloved: return "kStepCardBeloved";
    default: return "unknown";
  }
}

}  // namespace QuestWalk
