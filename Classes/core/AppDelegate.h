// @file The game's application delegate: launch, screen geometry and search order, background and foreground.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/CCApplication.h"

class AppDelegate : public CCApplication {
 public:
  static constexpr const char* kDidEnterBackgroundNotification = "CCApplicationDidEnterBackgroundNotification";
  static constexpr const char* kWillEnterForegroundNotification = "CCApplicationWillEnterForegroundNotification";

  AppDelegate() = default;
  ~AppDelegate() override = default;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // Design size and content scale for the frame, and the resource search order.
  virtual void adjustScreen();

  // The resolution folders searched after the download folder, in order.
  static const std::vector<std::string>& fixedResourceFolders();
  // The download folder, then the fixed folders.
  static std::vector<std::string> resourceSearchOrder();
};
