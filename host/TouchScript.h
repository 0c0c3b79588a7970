// @file A script of touches at given frames: taps, drags and long presses in design points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"

namespace host {

enum class TouchPhase { Began, Moved, Ended };

// One touch event of one gesture, due before the given frame is run.
struct TouchStep {
  long frame { 0 };
  // The gesture's index in the script; steps of a gesture share it.
  int gesture { 0 };
  TouchPhase phase { TouchPhase::Began };
  // Design points, origin at the bottom left as nodes are placed.
  CCPoint point;
};

// A link of the shown scene web view that the script follows at a frame, as a tap on the page does.
struct LinkStep {
  long frame { 0 };
  std::string url;
};

// Text closing the open edit dialog, due before the given frame is run.
struct TextStep {
  long frame { 0 };
  std::string text;
};

// Lines: "<frame> tap X Y", "<frame> drag X1 Y1 X2 Y2", "<frame> longpress X Y [SECONDS]",
// "<frame> link URL" (a link of the scene web view's page, followed before that frame),
// "<frame> text TEXT" (the rest of the line, spaces inside kept, closes the edit dialog with it);
// '#' starts a comment, empty lines are skipped. Frames count from 1. A tap ends one frame
// after it began; a drag moves in kDragSteps even steps, one a frame, and ends the frame
// after; a long press holds for SECONDS (default 1) at 60 frames a second.
class TouchScript {
 public:
  static constexpr int kDragSteps = 10;
  static constexpr float kDefaultLongPressSeconds = 1.0f;
  static constexpr float kFramesPerSecond = 60.0f;
  static constexpr long kMaxFrame = 1000000000;
  static constexpr float kMaxLongPressSeconds = 3600.0f;

  TouchScript() = default;

  // Null, with the line number and what is wrong in `error`, for a malformed line.
  static std::optional<TouchScript> parse(const std::string& text, std::string& error);
  static std::optional<TouchScript> load(const std::string& path, std::string& error);

  // Every step of every gesture, by frame (a gesture's steps in their order).
  const std::vector<TouchStep>& steps() const { return m_steps; }
  // The text steps, by frame.
  const std::vector<TextStep>& texts() const { return m_texts; }
  int gestureCount() const { return m_gestures; }
  // The links to follow, by frame.
  const std::vector<LinkStep>& links() const { return m_links; }
  // The last frame with a touch step or a link (text steps do not count); 0 for a script with neither.
  long lastFrame() const;

 private:
  bool addLine(const std::string& line, const std::vector<std::string>& words, std::string& error);
  void tap(long frame, const CCPoint& point);
  void drag(long frame, const CCPoint& from, const CCPoint& to);
  void longPress(long frame, const CCPoint& point, float seconds);
  void add(long frame, TouchPhase phase, const CCPoint& point);

  std::vector<TouchStep> m_steps;
  std::vector<LinkStep> m_links;
  std::vector<TextStep> m_texts;
  int m_gestures { 0 };
};

}  // namespace host
