// @file The dice header's experience gauge count.
#include "Classes/ccb/parts/dice/DiceExpGauge.h"

#include <algorithm>
#include <utility>

#include "engine/base/CCLog.h"

namespace {
// Gains below this count in one point a frame, larger ones in a seventh a frame.
constexpr int kSlowGain = 8;
// The step is an integer division, so a part takes at least seven frames: 20 steps by 2 and needs
// ten frames, 8 steps by 1 and needs eight.
constexpr int kFramesPerGain = 7;
}  // namespace

DiceExpGauge::DiceExpGauge(NeedLookup need, TotalUpTo totalUpTo)
    : m_needLookup(std::move(need)), m_totalUpTo(std::move(totalUpTo)) {}

void DiceExpGauge::readNeed() {
  // The experience needed to leave level 3 is read from row 4. At the largest level the level's
  // own row is read, so the need still has a number to show.
  const int row = atMax() ? m_level : m_level + 1;
  int raiseExp = 0;
  if (!m_needLookup || !m_needLookup(row, &raiseExp)) {
    CCLogAssert("次の育成カードレベルデータがありません。 raiseCardLevel_ = %d", m_level);
    // A failed lookup counts as a need of 0, whatever it wrote. The gauge then stays at 0 and
    // tick() cannot see it as filled.
    raiseExp = 0;
  }
  m_need = raiseExp;
}

bool DiceExpGauge::setLevelAndExp(int level, int totalExp) {
  // Level 0 is the state before anything was shown, so the first call is not reported as a rise.
  const bool rose = m_level > 0 && m_level < level;
  m_level = level;
  m_total = totalExp;
  m_counting = false;
  readNeed();
  if (atMax()) {
    m_gauge = m_need;
  } else {
    const int upTo = m_totalUpTo ? m_totalUpTo(m_level) : 0;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // total of 130, 100 up to the level and a need of 50, the gauge shows 30.
    m_gauge = std::clamp(totalExp - upTo, 0, std::max(0, m_need));
  }
  return rose;
}

bool DiceExpGauge::updateTotal(int totalExp) {
  if (totalExp == m_total) return false;
  // A total below the present one gives a negative gain, which addExp refuses, so the stored total
  // stays as it was.
  return addExp(totalExp - m_total);
}

bool DiceExpGauge::addExp(int gain) {
  if (atMax() || gain <= 0) return false;
  m_total += gain;
  m_carried = gain;
  countPart();
  return true;
}

// Moves the part of the carried gain that fits into the current level onto the count.
void DiceExpGauge::countPart() {
  // With a need of 100, a gauge of 90 and a gain of 25, the room is 10: the target becomes 100,
  // the step 1, and 15 stay carried for the next level.
  const int room = std::max(0, m_need - m_gauge);
  const int part = std::min(m_carried, room);
  m_carried -= part;
  m_target = m_gauge + part;
  m_step = part < kSlowGain ? 1 : part / kFramesPerGain;
  m_counting = true;
}

void DiceExpGauge::levelUp() {
  ++m_level;
  readNeed();
  // The largest level shows a full gauge, the others start empty.
  m_gauge = atMax() ? m_need : 0;
}

DiceExpGauge::Frame DiceExpGauge::tick() {
  Frame frame;
  if (!m_counting) return frame;
  m_gauge = std::min(m_target, m_gauge + m_step);
  if (m_gauge < m_target) return frame;
  // Without the check for a need above 0, a level with no need would count as filled at a gauge of
  // 0.
  const bool filled = m_need > 0 && m_gauge >= m_need;
  if (m_carried > 0 && filled) {
    ++frame.levelUps;
    levelUp();
    // The next level gets its own part, and with it a new step, so one tick raises the level by
    // one at most.
    if (!atMax() && m_need > 0) {
      countPart();
      return frame;
    }
    // No further level can take the rest, so it is dropped from the count. m_total already holds
    // the whole gain.
    m_carried = 0;
  } else if (filled) {
    // A gain that ends exactly on the need also raises the level, and the new gauge starts at 0.
    ++frame.levelUps;
    levelUp();
  }
  m_counting = false;
  frame.finished = true;
  return frame;
}
