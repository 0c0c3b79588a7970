// @file The roulette gauge's way from the state it shows to the state it is given: one bar fill
// per leg, a fill to full for every spin gained on the way.
#pragma once

#include "Classes/Work/WishRecords.h"

class WishRouletteGaugeLegs {
 public:
  static constexpr float kFillSeconds = 0.5f;
  // After a fill to full, before the gained spin shows.
  static constexpr float kFullPauseSeconds = 0.15f;
  // After a gained spin, before the bar starts again from empty.
  static constexpr float kRestartDelaySeconds = 0.5f;
  static constexpr int kDefaultMaximum = 100;

  // A bar animation to run: to the maximum (a spin is being gained) or to the target gauge.
  struct Leg {
    bool toFull { false };
    int value { 0 };
  };
  enum class Change { None, Jump, Start };
  enum class End { Ignored, SpinGained, SpinGainedLast, NextLeg, Finished };

  void setMaxima(int maxGauge, int maxStock);
  int maxGauge() const { return m_maxGauge; }
  int maxStock() const { return m_maxStock; }

  // None: the state is shown already, or a running chain goes on to the new target. Jump: show
  // the target at once (no animation asked, or a spin was used). Start: run `leg`.
  Change setTarget(const Work::RouletteInfo& info, bool animate, Leg* leg);
  // The bar ended a leg. SpinGained: a spin was added and the gauge restarts after the delay;
  // SpinGainedLast: a spin was added and the chain is over; NextLeg: run `leg`; Finished: over.
  End barEnded(Leg* leg);
  // The leg after a gained spin (the bar first empties at once).
  Leg restart();

  // The bar's value when the target is shown at once: full while the stock is at its maximum.
  int barValueAtOnce() const { return m_targetStock >= m_maxStock ? m_maxGauge : m_targetGauge; }
  bool stockAtMaximum() const { return m_targetStock >= m_maxStock; }
  int shownGauge() const { return m_shownGauge; }
  int shownStock() const { return m_shownStock; }
  int targetGauge() const { return m_targetGauge; }
  int targetStock() const { return m_targetStock; }
  bool animating() const { return m_animating; }
  bool passesFull() const { return m_passesFull; }

 private:
  Leg nextLeg();

  int m_shownGauge { 0 };
  int m_shownStock { 0 };
  int m_targetGauge { 0 };
  int m_targetStock { 0 };
  bool m_animating { false };
  bool m_passesFull { false };
  int m_maxGauge { kDefaultMaximum };
  int m_maxStock { kDefaultMaximum };
};
