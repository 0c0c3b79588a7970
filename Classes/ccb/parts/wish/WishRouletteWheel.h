// @file The roulette wheel's motion: the needle turned once per drawn frame by a speed that grows
// through two acceleration stages, the segment under the needle, and the stop nudge away from
// the segment borders.
#pragma once

#include <vector>

#include "Classes/Work/WishRecords.h"

class WishRouletteWheel {
 public:
  static constexpr int kSegments = 6;
  static constexpr float kSegmentDegrees = 60.0f;

  // 0 still, 1 first acceleration, 2 second acceleration, 3 cruising (a press stops the wheel).
  enum Stage { Still = 0, Accel1 = 1, Accel2 = 2, Cruise = 3 };

  // Seconds of the two acceleration stages and degrees per frame at the end of each.
  struct Tuning {
    float animTime1 { 0.0f };
    float animTime2 { 0.0f };
    float maxSpeed1 { 0.0f };
    float maxSpeed2 { 0.0f };
  };

  // Segment k holds the angles whose (angle + 30) reduced below 360 lies in [60k, 60k + 60).
  static int segment(float rotation);
  // The resting angle after a stop: at least 6 degrees (integer scale) inside its segment.
  static float nudge(float rotation);
  // The speed of a stage at the eased progress p (0 to 1) of that stage.
  static float speed(int stage, float progress, const Tuning& tuning);
  // The random wait before stopping is allowed: (r mod 50 + 1) / 100 seconds.
  static float stopDelay(int draw);
  // The prize number sent for a segment: its prize's internalNo, -1 when there is none.
  static int selectedNumber(int segment, const std::vector<Work::WishRouletteReward>& prizes);

  void setTuning(const Tuning& tuning) { m_tuning = tuning; }
  const Tuning& tuning() const { return m_tuning; }

  // Enters a stage; the speed starts where that stage starts.
  void setStage(int stage);
  int stage() const { return m_stage; }
  // The eased progress of the running stage, read each frame from the control node.
  void setProgress(float progress);
  float currentSpeed() const { return m_speed; }

  // One drawn frame: turn the needle (when not still) and update the segment. True when the
  // segment changed.
  bool frame();
  // Speed 0, stage 0, needle nudged inside its segment.
  void stop();
  // Back to the start: still, needle at 0.
  void reset();

  float rotation() const { return m_rotation; }
  void setRotation(float rotation);
  int currentSegment() const { return m_segment; }

 private:
  Tuning m_tuning;
  int m_stage { Still };
  float m_speed { 0.0f };
  float m_rotation { 0.0f };
  int m_segment { 0 };
};
