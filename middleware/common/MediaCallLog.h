// @file The call log of the media stand-ins: every call the game makes, for recorders to read.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One call: the function's name as the game calls it, its arguments as text, and what it
// returned (empty for none).
struct MediaCall {
  std::string name;
  std::vector<std::string> args;
  std::string result;

  // "name(arg, arg) -> result".
  std::string text() const;
};

// Hands each call to a listener; without one nothing is kept, so a long run does not grow.
class MediaCallLog {
 public:
  using Listener = std::function<void(const MediaCall&)>;

  void setListener(Listener listener) { m_listener = std::move(listener); }
  bool isListening() const { return static_cast<bool>(m_listener); }
  void record(std::string name, std::vector<std::string> args = {}, std::string result = {}) const;

  // Argument texts.
  static std::string number(double value);
  static std::string flag(bool value) { return value ? "true" : "false"; }
  static std::string text(const char* value) { return value != nullptr ? value : "(null)"; }

 private:
  Listener m_listener;
};

}  // namespace engine
