// @file Plays a touch script into the game.
#include "host/TouchPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/CCEGLView.h"
#include "engine/scene/NativeEntry.h"

namespace host {

namespace {

// Replays a parsed script frame by frame: play() moves two cursors through the frame-sorted touch
// and text steps, and deliver() turns each touch step's design point into a pixel and hands it to
// the sink. A gesture's Began step claims a finger id that its later steps look up, while the list
// of skipped gestures filters out the rest of a refused one. The cursors only move forward, so
// frames must be played in rising order.
const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
  }
  return "?";
}

std::string describe(const TouchStep& step, const CCPoint& pixel) {
  char text[160];
  std::snprintf(text, sizeof text, "touch: frame %ld gesture %d %s at (%.1f, %.1f) -> pixel (%.1f, %.1f)", step.frame,
                step.gesture, phaseName(step.phase), step.point.x, step.point.y, pixel.x, pixel.y);
  return text;
}

}  // namespace

TouchSink TouchSink::nativeEntryPoints() {
  TouchSink sink;
  sink.begin = [](int id, float x, float y) { nativeTouchesBegin(id, x, y); };
  // This entry point takes arrays, so one finger goes as a count of 1 with the addresses of the
  // lambda's own parameters, which are valid only during the call.
  sink.move = [](int id, float x, float y) { nativeTouchesMove(1, &id, &x, &y); };
  sink.end = [](int id, float x, float y) { nativeTouchesEnd(id, x, y); };
  sink.cancel = [](int id, float x, float y) { nativeTouchesCancel(1, &id, &x, &y); };
  sink.text = [](const std::string& text) { nativeSetEditTextDialogResult(text.c_str()); };
  return sink;
}

// The switches are kept by reference, so their owner must outlive the player.
TouchPlayer::TouchPlayer(TouchScript script, const TouchSwitches& switches, TouchSink sink,
                         std::function<void(const std::string&)> report)
    : m_script(std::move(script)), m_switches(switches), m_sink(std::move(sink)), m_report(std::move(report)) {}

// With a design height of 960, a point at y = 100 becomes view y 860 before the view maps it to a
// pixel.
CCPoint TouchPlayer::designToFramePixel(const CCPoint& design) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // The view's points run down from the top of the design area.
  const CCPoint viewPoint(design.x, view->getDesignResolutionSize().height - design.y);
  return view->viewToFrame(viewPoint);
}

// Steps of frames that were passed over are delivered late, not lost: play(5) after play(3) sends
// those of frames 4 and 5. Touches go out before texts within one call.
void TouchPlayer::play(long frame) {
  const std::vector<TouchStep>& steps = m_script.steps();
  while (m_next < steps.size() && steps[m_next].frame <= frame) deliver(steps[m_next++]);
  const std::vector<TextStep>& texts = m_script.texts();
  for (; m_nextText < texts.size() && texts[m_nextText].frame <= frame; ++m_nextText) {
    const TextStep& step = texts[m_nextText];
    report("text: frame " + std::to_string(step.frame) + " \"" + step.text + "\"");
    if (m_sink.text) m_sink.text(step.text);
  }
}

void TouchPlayer::deliver(const TouchStep& step) {
  if (std::find(m_skipped.begin(), m_skipped.end(), step.gesture) != m_skipped.end()) return;
  const CCPoint pixel = designToFramePixel(step.point);
  if (step.phase == TouchPhase::Began) {
    begin(step, pixel);
    return;
  }
  Finger* finger = fingerOf(step.gesture);
  if (!finger) return;
  if (!m_switches.touch.load()) {
    report(describe(step, pixel) + ": touch is off, cancelled");
    // The sink needs the finger's id first, because release() erases the entry that `finger`
    // points to.
    m_sink.cancel(finger->id, pixel.x, pixel.y);
    release(step.gesture);
    // Marking the gesture skipped drops its remaining steps even if touch comes back on in the
    // meantime.
    m_skipped.push_back(step.gesture);
    return;
  }
  report(describe(step, pixel));
  if (step.phase == TouchPhase::Moved) {
    m_sink.move(finger->id, pixel.x, pixel.y);
    return;
  }
  m_sink.end(finger->id, pixel.x, pixel.y);
  release(step.gesture);
}

void TouchPlayer::begin(const TouchStep& step, const CCPoint& pixel) {
  const char* reason = nullptr;
  if (!m_switches.touch.load()) {
    reason = "touch is off";
  } else if (!m_fingers.empty() && !m_switches.multiTouch.load()) {
    reason = "another finger is down and multi-touch is off";
  }
  if (reason) {
    report(describe(step, pixel) + ": skipped, " + reason);
    m_skipped.push_back(step.gesture);
    return;
  }
  // The id is chosen and recorded before the sink hears of it, so the gesture's next steps find
  // the same finger.
  const int id = freeId();
  m_fingers.push_back(Finger { step.gesture, id });
  report(describe(step, pixel));
  m_sink.begin(id, pixel.x, pixel.y);
}

TouchPlayer::Finger* TouchPlayer::fingerOf(int gesture) {
  for (Finger& finger : m_fingers) {
    if (finger.gesture == gesture) return &finger;
  }
  return nullptr;
}

void TouchPlayer::release(int gesture) {
  m_fingers.erase(std::remove_if(m_fingers.begin(), m_fingers.end(),
                                 [gesture](const Finger& finger) { return finger.gesture == gesture; }),
                  m_fingers.end());
}

// With ids 0 and 2 held this gives 1. The loop ends because n fingers cannot take all of the ids 0
// to n.
int TouchPlayer::freeId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
    if (!taken) return id;
  }
}

void TouchPlayer::report(const std::string& line) const {
  if (m_report) {
    m_report(line);
    return;
  }
  std::printf("%s\n", line.c_str());
  // Flushed so that the line appears at once even when the output is a pipe or a file.
  std::fflush(stdout);
}

}  // namespace host
