// @file The roulette wheel's motion.
#include "Classes/ccb/parts/wish/WishRouletteWheel.h"

#include <cmath>

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kHalfSegment = 30.0f;
constexpr int kBorderMargin = 6;
constexpr int kStopDraws = 50;
}  // namespace

int WishRouletteWheel::segment(float rotation) {
  // The shift centres segment 0 on rotation 0: 350 becomes 380, then 20, and so still falls in
  // segment 0.
  float shifted = std::fmod(rotation + kHalfSegment, kFullTurn);
  // `fmod` keeps the sign of its first argument, so a negative rotation needs a turn added.
  if (shifted < 0.0f) shifted += kFullTurn;
  const int k = static_cast<int>(shifted / kSegmentDegrees);
  // Adding a full turn to a tiny negative value can round to exactly 360, which would give an
  // index one past the end.
  return k >= kSegments ? kSegments - 1 : k;
}

// Moves a rotation near a segment border inward, so the wheel does not rest on the line between
// two prizes. If a segment is 60 degrees, 32.5 gives a = 2 and moves on to 36.5, while 88 gives a
// = 58 and moves back to 84.
float WishRouletteWheel::nudge(float rotation) {
  int a = static_cast<int>(rotation + kHalfSegment);
  if (a > static_cast<int>(kFullTurn)) a -= static_cast<int>(kFullTurn);
  a %= static_cast<int>(kSegmentDegrees);
  if (a < 0) a += static_cast<int>(kSegmentDegrees);
  const int last = static_cast<int>(kSegmentDegrees) - kBorderMargin;
  if (a < kBorderMargin) return rotation + static_cast<float>(kBorderMargin - a);
  if (a >= last) return rotation - static_cast<float>(a - last);
  return rotation;
}

// The second stage begins at the speed the first reaches at progress 1, so the wheel does not jerk
// between stages.
float WishRouletteWheel::speed(int stage, float progress, const Tuning& tuning) {
  switch (stage) {
    case Accel1: return tuning.maxSpeed1 * progress;
    case Accel2: return tuning.maxSpeed1 + (tuning.maxSpeed2 - tuning.maxSpeed1) * progress;
    case Cruise: return tuning.maxSpeed2;
    default: return 0.0f;
  }
}

// Maps any draw to 0.01 to 0.50: 0 gives 0.01, 49 gives 0.50, and -1 wraps to 49.
float WishRouletteWheel::stopDelay(int draw) {
  int r = draw % kStopDraws;
  if (r < 0) r += kStopDraws;
  return static_cast<float>(r + 1) / 100.0f;
}

int WishRouletteWheel::selectedNumber(int segment, const std::vector<Work::WishRouletteReward>& prizes) {
  if (segment < 0 || static_cast<size_t>(segment) >= prizes.size()) return -1;
  return prizes[static_cast<size_t>(segment)].internalNo;
}

void WishRouletteWheel::setStage(int stage) {
  m_stage = stage;
  m_speed = speed(stage, 0.0f, m_tuning);
}

void WishRouletteWheel::setProgress(float progress) {
  // Progress that arrives while cruising or still is ignored, so it cannot change the speed there.
  if (m_stage != Accel1 && m_stage != Accel2) return;
  m_speed = speed(m_stage, progress, m_tuning);
}

bool WishRouletteWheel::frame() {
  if (m_stage != Still) {
    // The speed is in degrees per call, so the wheel's pace follows the frame rate.
    m_rotation += m_speed;
    // One subtraction is enough as long as a single step stays below a full turn.
    if (m_rotation >= kFullTurn) m_rotation -= kFullTurn;
  }
  const int next = segment(m_rotation);
  const bool changed = next != m_segment;
  m_segment = next;
  return changed;
}

void WishRouletteWheel::stop() {
  m_speed = 0.0f;
  m_stage = Still;
  m_rotation = nudge(m_rotation);
  // Taken after the nudge, so the stored segment matches the final rotation and the next `frame`
  // reports no change.
  m_segment = segment(m_rotation);
}

void WishRouletteWheel::reset() {
  m_speed = 0.0f;
  m_stage = Still;
  m_rotation = 0.0f;
  m_segment = 0;
}

// Updates the segment silently: the next `frame` does not report this move as a change. Stage and
// speed are kept, so a turning wheel goes on from here.
void WishRouletteWheel::setRotation(float rotation) {
  m_rotation = rotation;
  m_segment = segment(rotation);
}
