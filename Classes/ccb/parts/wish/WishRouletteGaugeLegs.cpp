// @file The roulette gauge's way to the state it is given.
#include "Classes/ccb/parts/wish/WishRouletteGaugeLegs.h"

// Brings the shown gauge and stock to a target one bar leg at a time. `setTarget` jumps or starts
// a chain, `barEnded` has to follow each finished leg, and `restart` supplies the leg after
// `SpinGained`. A gained spin is counted when its fill ends, but a final leg records its target as
// shown when it starts.
void WishRouletteGaugeLegs::setMaxima(int maxGauge, int maxStock) {
  m_maxGauge = maxGauge;
  m_maxStock = maxStock;
}

WishRouletteGaugeLegs::Change WishRouletteGaugeLegs::setTarget(const Work::RouletteInfo& info, bool animate, Leg* leg) {
  if (info.currentGage == m_shownGauge && info.storedCount == m_shownStock) return Change::None;
  // A jump also ends a running chain, so a later `barEnded` is ignored.
  if (!animate || info.storedCount < m_targetStock) {
    m_shownGauge = m_targetGauge = info.currentGage;
    m_shownStock = m_targetStock = info.storedCount;
    m_animating = false;
    m_passesFull = false;
    return Change::Jump;
  }
  m_targetGauge = info.currentGage;
  m_targetStock = info.storedCount;
  // The running leg is not replaced; `barEnded` compares with the new target when it ends.
  if (m_animating) return Change::None;
  m_animating = true;
  *leg = nextLeg();
  return Change::Start;
}

WishRouletteGaugeLegs::End WishRouletteGaugeLegs::barEnded(Leg* leg) {
  if (!m_animating) return End::Ignored;
  // From gauge 80 and stock 0 to gauge 30 and stock 1, the first leg fills to 100 and ends as
  // `SpinGained`; `restart` then fills to 30 and ends as `Finished`. With a target gauge of 0 the
  // first end is already `SpinGainedLast`.
  if (m_passesFull) {
    ++m_shownStock;
    m_shownGauge = 0;
    if (m_shownStock < m_targetStock || m_shownGauge < m_targetGauge) return End::SpinGained;
    m_targetGauge = m_shownGauge;
    m_targetStock = m_shownStock;
    m_animating = false;
    m_passesFull = false;
    return End::SpinGainedLast;
  }
  // True only if the target rose during the leg, since `nextLeg` had already set the shown values
  // to the earlier one.
  if (m_shownStock < m_targetStock || m_shownGauge < m_targetGauge) {
    *leg = nextLeg();
    return End::NextLeg;
  }
  m_targetGauge = m_shownGauge;
  m_targetStock = m_shownStock;
  m_animating = false;
  return End::Finished;
}

WishRouletteGaugeLegs::Leg WishRouletteGaugeLegs::restart() { return nextLeg(); }

// To full while a spin is still to be gained; else to the target, which is then what is shown.
WishRouletteGaugeLegs::Leg WishRouletteGaugeLegs::nextLeg() {
  m_passesFull = m_shownStock < m_targetStock;
  if (m_passesFull) return Leg { true, m_maxGauge };
  m_shownGauge = m_targetGauge;
  m_shownStock = m_targetStock;
  return Leg { false, m_targetGauge };
}
