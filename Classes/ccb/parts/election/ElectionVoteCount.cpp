// @file The vote count's bounds and steps.
#include "Classes/ccb/parts/election/ElectionVoteCount.h"

#include <cmath>

namespace {

// Frame times add up in floats: a step due at 0.4 s may be reached at 0.39999 s.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

void ElectionVoteCount::reset(int held) {
  // A press still running is dropped first, so its next steps cannot act on the new held count.
  endPress();
  m_held = held < 0 ? 0 : held;
  m_chosen = m_held > 0 ? 1 : 0;
}

bool ElectionVoteCount::change(int wanted) {
  if (wanted == m_chosen) return false;
  const int lowest = m_held > 0 ? 1 : 0;
  if (wanted < lowest) wanted = lowest;
  if (wanted > m_held) wanted = m_held;
  // Compared again after clamping: with 8 held and 8 chosen, plus asks for 9, is brought back to 8
  // and reports no change.
  if (wanted == m_chosen) return false;
  m_chosen = wanted;
  return true;
}

bool ElectionVoteCount::step(int size) {
  if (m_zone == kZoneMinus) return change(m_chosen - size);
  if (m_zone == kZonePlus) return change(m_chosen + size);
  return false;
}

bool ElectionVoteCount::press(Zone zone, float x, float y) {
  // A second touch cannot take over a running press; that one must end through release or cancel
  // first.
  if (zone == kZoneNone || isPressed()) return false;
  endPress();
  m_zone = zone;
  m_startX = x;
  m_startY = y;
  return true;
}

bool ElectionVoteCount::advance(float seconds) {
  if (!isPressed() || m_moved) return false;
  m_pressedSeconds += seconds;
  bool changed = false;
  // A loop, because one long frame can pass several due times (0.4, 0.7, 1.0 s and so on): a first
  // frame of 0.8 s makes two steps.
  while (m_pressedSeconds + kTimeSlack >= kLongPressSeconds + kRepeatSeconds * static_cast<float>(m_steps)) {
    // The size is read before the counter goes up, so steps 1 to 11 move by 10 and the twelfth,
    // due at 3.7 s, is the first to move by 100.
    const int size = m_steps > kBigStepAfter ? kBigStep : kLongStep;
    ++m_steps;
    // step stands on the left of the ||, so it runs even when an earlier step of this frame
    // already changed the count.
    changed = step(size) || changed;
  }
  return changed;
}

void ElectionVoteCount::move(float x, float y) {
  if (!isPressed()) return;
  // The mark stays until the press ends; moving back to the start point does not revive it.
  if (std::fabs(x - m_startX) > kCancelDistance || std::fabs(y - m_startY) > kCancelDistance) m_moved = true;
}

bool ElectionVoteCount::release() {
  const bool tap = isPressed() && !m_moved && m_steps == 0;
  // step reads m_zone, so it has to run before endPress clears the press.
  const bool changed = tap && step(1);
  endPress();
  return changed;
}

void ElectionVoteCount::endPress() {
  m_zone = kZoneNone;
  m_pressedSeconds = 0.0f;
  m_steps = 0;
  m_moved = false;
}
