// @file A script of touches at given frames.
#include "host/TouchScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// Turns script text into three lists of steps (touches, links and texts), each sorted by frame so
// that they can be walked in order. parse() splits every line into words, and addLine() picks the
// kind; taps, drags and long presses are expanded there into Began, Moved and Ended steps that
// share a gesture number. One malformed line rejects the whole script, and its message gains the
// line number in parse() and the path in load().
std::string withoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

// Reading with >> also swallows a trailing carriage return, so files with Windows line ends parse
// alike.
std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(withoutComment(line));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be a finite number: "12px" fails because parsing stops at the "p", and "inf"
// fails the last test. errno is cleared first since strtof sets it only on an error. `out` is left
// alone on failure.
bool readNumber(const std::string& text, float& out) {
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || errno != 0 || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// Base 10 is fixed, so "010" is frame 10 and "0x10" is refused at the "x".
bool readFrame(const std::string& text, long& out) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno != 0 || value < 1 || value > TouchScript::kMaxFrame) return false;
  out = value;
  return true;
}

// What follows the second word of the line, without the spaces around it.
std::string restAfterKind(const std::string& line) {
  const std::string text = withoutComment(line);
  const char* const spaces = " \t\r";
  size_t at = text.find_first_not_of(spaces);
  // Each pass steps over one word and the blanks after it, so two passes land on the text itself:
  // "12 text good  day" gives "good  day" with both inner spaces.
  for (int word = 0; word < 2 && at != std::string::npos; ++word) {
    at = text.find_first_of(spaces, at);
    if (at != std::string::npos) at = text.find_first_not_of(spaces, at);
  }
  if (at == std::string::npos) return "";
  const size_t end = text.find_last_not_of(spaces);
  return text.substr(at, end - at + 1);
}

// Does not check the number of words; the caller must have made sure that first + 2 * count of
// them exist. With first 2 and count 2 it reads words 2 to 5.
bool readPoints(const std::vector<std::string>& words, size_t first, size_t count, std::vector<CCPoint>& points) {
  for (size_t i = 0; i < count; ++i) {
    float x = 0;
    float y = 0;
    if (!readNumber(words[first + 2 * i], x) || !readNumber(words[first + 2 * i + 1], y)) return false;
    points.emplace_back(x, y);
  }
  return true;
}

}  // namespace

std::optional<TouchScript> TouchScript::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the touch script " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = parse(text.str(), error);
  if (!script) error = path + ": " + error;
  return script;
}

std::optional<TouchScript> TouchScript::parse(const std::string& text, std::string& error) {
  TouchScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::vector<std::string> words = wordsOf(line);
    // Blank and comment-only lines are passed over but still counted, so the number in an error
    // matches the file.
    if (words.empty()) continue;
    if (!script.addLine(line, words, error)) {
      error = "line " + std::to_string(number) + ": " + error;
      return std::nullopt;
    }
  }
  // By frame; a gesture's own steps keep their order, and so do gestures due at one frame.
  std::stable_sort(script.m_steps.begin(), script.m_steps.end(),
                   [](const TouchStep& a, const TouchStep& b) { return a.frame < b.frame; });
  std::stable_sort(script.m_links.begin(), script.m_links.end(),
                   [](const LinkStep& a, const LinkStep& b) { return a.frame < b.frame; });
  std::stable_sort(script.m_texts.begin(), script.m_texts.end(),
                   [](const TextStep& a, const TextStep& b) { return a.frame < b.frame; });
  return script;
}

bool TouchScript::addLine(const std::string& line, const std::vector<std::string>& words, std::string& error) {
  long frame = 0;
  if (!readFrame(words[0], frame)) {
    error = "\"" + words[0] + "\" is not a frame number (1 to " + std::to_string(kMaxFrame) + ")";
    return false;
  }
  const std::string kind = words.size() > 1 ? words[1] : "";
  std::vector<CCPoint> points;
  // The word count is tested before readPoints(), which indexes without a check. A known kind with
  // bad arguments falls through to the error at the end.
  if (kind == "tap" && words.size() == 4 && readPoints(words, 2, 1, points)) {
    tap(frame, points[0]);
    return true;
  }
  if (kind == "drag" && words.size() == 6 && readPoints(words, 2, 2, points)) {
    drag(frame, points[0], points[1]);
    return true;
  }
  if (kind == "link" && words.size() == 3) {
    m_links.push_back(LinkStep { frame, words[2] });
    return true;
  }
  if (kind == "text" && words.size() >= 3) {
    // The text is cut from the raw line because joining the words again would lose its inner
    // spacing.
    m_texts.push_back(TextStep { frame, restAfterKind(line) });
    return true;
  }
  // Stays at the default when the line has only four words.
  float seconds = kDefaultLongPressSeconds;
  if (kind == "longpress" && (words.size() == 4 || words.size() == 5) && readPoints(words, 2, 1, points) &&
      (words.size() == 4 || (readNumber(words[4], seconds) && seconds > 0 && seconds <= kMaxLongPressSeconds))) {
    longPress(frame, points[0], seconds);
    return true;
  }
  error = "expected \"<frame> tap X Y\", \"<frame> drag X1 Y1 X2 Y2\", \"<frame> longpress X Y [SECONDS]\", "
          "\"<frame> link URL\" or \"<frame> text TEXT\"";
  return false;
}

// m_gestures counts the finished gestures and so doubles as the index of the one being built.
// Callers raise it only after adding their last step.
void TouchScript::add(long frame, TouchPhase phase, const CCPoint& point) {
  m_steps.push_back(TouchStep { frame, m_gestures, phase, point });
}

void TouchScript::tap(long frame, const CCPoint& point) {
  add(frame, TouchPhase::Began, point);
  add(frame + 1, TouchPhase::Ended, point);
  ++m_gestures;
}

// A drag at frame 10 from (0, 0) to (100, 50) begins at 10, moves to (10, 5) at 11, reaches (100,
// 50) at 20 and ends there at 21.
void TouchScript::drag(long frame, const CCPoint& from, const CCPoint& to) {
  add(frame, TouchPhase::Began, from);
  for (int step = 1; step <= kDragSteps; ++step) {
    // The cast keeps this from being an integer division, which would give 0 for every step but
    // the last.
    const float t = static_cast<float>(step) / kDragSteps;
    add(frame + step, TouchPhase::Moved, CCPoint(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
  }
  add(frame + kDragSteps + 1, TouchPhase::Ended, to);
  ++m_gestures;
}

void TouchScript::longPress(long frame, const CCPoint& point, float seconds) {
  // 1.5 seconds give 90 frames. A very short hold such as 0.001 rounds to 0 and is raised to 1, so
  // the end never falls on the frame of the beginning.
  const long held = std::max(1L, std::lround(seconds * kFramesPerSecond));
  add(frame, TouchPhase::Began, point);
  add(frame + held, TouchPhase::Ended, point);
  ++m_gestures;
}

// back() is the latest step only because parse() has sorted the lists.
long TouchScript::lastFrame() const {
  const long touches = m_steps.empty() ? 0 : m_steps.back().frame;
  const long links = m_links.empty() ? 0 : m_links.back().frame;
  return std::max(touches, links);
}

}  // namespace host
