// @file The game's application delegate: launch, background and foreground.
#pragma once

#include "engine/scene/CCApplication.h"

class AppDelegate : public CCApplication {
 public:
  AppDelegate() = default;
  ~AppDelegate() override = default;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
