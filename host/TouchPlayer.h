// @file Plays a touch script into the game: design points to frame pixels, through the engine's touch entry points.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/TouchScript.h"
#include "host/TouchSwitches.h"

namespace host {

// Where touches go: the engine's native touch entry points by default (frame pixels, y down).
struct TouchSink {
  std::function<void(int id, float x, float y)> begin;
  std::function<void(int id, float x, float y)> move;
  std::function<void(int id, float x, float y)> end;
  std::function<void(int id, float x, float y)> cancel;
  // Closes the open edit dialog with the text.
  std::function<void(const std::string& text)> text;

  static TouchSink nativeEntryPoints();
};

// A gesture that would begin while the game has touch off, or while another finger is down
// and multi-touch is off, is skipped whole. A gesture under way when touch goes off is
// cancelled. Fingers get the lowest free id from 0. Each delivered or skipped gesture is
// reported in one line.
class TouchPlayer {
 public:
  TouchPlayer(TouchScript script, const TouchSwitches& switches, TouchSink sink = TouchSink::nativeEntryPoints(),
              std::function<void(const std::string&)> report = nullptr);

  // Delivers the touch and text steps due before `frame` runs.
  void play(long frame);

  // A design point (origin bottom-left) as a frame pixel (origin top-left), through the GL
  // view's design size, viewport and scale.
  static CCPoint designToFramePixel(const CCPoint& design);

 private:
  struct Finger {
    int gesture { 0 };
    int id { 0 };
  };

  void deliver(const TouchStep& step);
  void begin(const TouchStep& step, const CCPoint& pixel);
  Finger* fingerOf(int gesture);
  void release(int gesture);
  int freeId() const;
  void report(const std::string& line) const;

  TouchScript m_script;
  const TouchSwitches& m_switches;
  TouchSink m_sink;
  std::function<void(const std::string&)> m_report;
  size_t m_next { 0 };
  size_t m_nextText { 0 };
  std::vector<Finger> m_fingers;
  std::vector<int> m_skipped;
};

}  // namespace host
