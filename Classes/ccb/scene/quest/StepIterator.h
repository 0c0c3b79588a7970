// @file The walk's iterator over the server's script of one area: one step per advance, cut-ins before deck support, the end or the area clear.
#pragma once

#include "Classes/Work/QuestRecords.h"
#include "Classes/core/RoundedNumber.h"

namespace QuestWalk {

// Step kinds, as the walk logs them (5 is never produced).
enum Step : int {
  kStepNone = 0,
  kStepEnd = 1,
  kStepAttackMin = 2,
  kStepAttackMid = 3,
  kStepAttackMax = 4,
  kStepLevelUp = 6,
  kStepVitalLimit = 7,
  kStepItemDrop = 8,
  kStepCutIn = 9,
  kStepGetKizuna = 10,
  kStepChancePopup = 11,
  kStepAreaClear = 12,
  kStepCardBeloved = 13,
};

// Walks the set list of one normal-area answer. The answer is not owned: it lives in the quest
// hand-over record until the next execute answer replaces it, and set() is called again then.
class StepIterator {
 public:
  static constexpr int kNormalAreaType = 1;

  // Points at setIndex (and tapIndex inside a normal set) of answer, clearing the steps. A bad
  // answer or position is logged and leaves the iterator without an answer.
  void set(const Work::AQuestExecuteParam* answer, int setIndex, int tapIndex);
  // Forgets the answer.
  void reset() { *this = StepIterator(); }
  // The next step, moving on.
  int next();
  // The step next() would answer, without moving; kStepNone for a gacha set, unlogged.
  int peep() const;
  // An answer is set.
  bool isNext() const { return m_answer != nullptr; }
  // The set of the last step; logged and null when there is none.
  const Work::Set* getCurSet() const;
  const Work::Set* getNextSet() const { return m_nextSet; }
  int getCurStep() const { return m_curStep; }
  int getLastStep() const { return m_lastStep; }
  bool isEnd() const { return m_end; }
  static const char* getStepName(int step);

 private:
  int advance(bool peeping);
  int normalSetStep(const Work::Set& set, bool peeping);
  static int eventStep(const Work::Set& set, bool peeping);
  void moveToNextSet();
  int become(int step);
  bool usable() const;

  const Work::AQuestExecuteParam* m_answer { nullptr };
  RoundedNumber<unsigned int> m_setIndex;
  RoundedNumber<unsigned int> m_tapIndex;
  const Work::Set* m_curSet { nullptr };
  const Work::Set* m_nextSet { nullptr };
  int m_curStep { kStepNone };
  int m_lastStep { kStepNone };
  int m_pendingStep { kStepNone };
  bool m_end { false };
};

}  // namespace QuestWalk
