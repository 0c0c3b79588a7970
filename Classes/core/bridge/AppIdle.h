// @file The keep-screen-on switch.
#pragma once

class AppIdle {
 public:
  // Keeps the screen on while set.
  static void setAppIdle(bool keep);
};
