// @file Lines of the running scene written to the crash reporter's log and the support log, and
// the message boxes of this build (which show nothing).
#pragma once

class LogController {
 public:
  // "[Scene <id>]<text>", cut to a bounded line.
  static void writeLog(const char* text);
  static void showMessageBox(const char* /*text*/, const char* /*title*/) {}
  static void showMessageBoxWarning(const char* /*text*/, const char* /*title*/) {}
  static void showMessageBoxForce(const char* /*text*/, const char* /*title*/) {}
  static void showToast(const char* /*text*/, const char* /*title*/) {}

  static constexpr int kMaxLineBytes = 1024;
};
