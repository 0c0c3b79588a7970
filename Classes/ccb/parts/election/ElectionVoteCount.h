// @file The vote count a player chooses: its bounds, and the taps and long presses on minus and plus that step it.
#pragma once

// Plain state without a scene: the vote popup's content feeds it touches and frame times and
// shows what it answers. The chosen count stays within 1 and the held count (0 when nothing is
// held). A touch on minus or plus that is released before a long press and without moving
// steps by 1; held for kLongPressSeconds it steps by kLongStep, then every kRepeatSeconds by
// kLongStep, and by kBigStep once more than kBigStepAfter steps were made. Moving more than
// kCancelDistance points in x or y ends the press without a step.
class ElectionVoteCount {
 public:
  enum Zone { kZoneNone = 0, kZoneMinus = 1, kZonePlus = 2 };

  static constexpr float kLongPressSeconds = 0.4f;
  static constexpr float kRepeatSeconds = 0.3f;
  static constexpr float kCancelDistance = 30.0f;
  static constexpr int kLongStep = 10;
  static constexpr int kBigStep = 100;
  static constexpr int kBigStepAfter = 10;

  // Sets the held count and chooses 1 (0 when nothing is held).
  void reset(int held);
  int held() const { return m_held; }
  int chosen() const { return m_chosen; }
  // Chooses `wanted` within the bounds; true when the chosen count changed.
  bool change(int wanted);

  // Whether the minus and plus buttons can step the count.
  bool minusEnabled() const { return m_chosen >= 2; }
  bool plusEnabled() const { return m_chosen != m_held; }

  // ---- one touch at a time: each answers true when the chosen count changed ----
  // Starts a press on the zone; false (and nothing starts) for no zone or while one is held.
  bool press(Zone zone, float x, float y);
  bool isPressed() const { return m_zone != kZoneNone; }
  // A frame of `seconds` while pressed: the long press steps.
  bool advance(float seconds);
  void move(float x, float y);
  // A release of the press: a tap steps by 1.
  bool release();
  void cancel() { endPress(); }

 private:
  bool step(int size);
  void endPress();

  int m_held { 0 };
  int m_chosen { 0 };
  Zone m_zone { kZoneNone };
  float m_pressedSeconds { 0.0f };
  int m_steps { 0 };
  float m_startX { 0.0f };
  float m_startY { 0.0f };
  bool m_moved { false };
};
