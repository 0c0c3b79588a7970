// @file The scene the scene manager has on screen, as the bridge reads it.
#pragma once

class CCScene;

class RunningScene {
 public:
  // The id of the scene on screen; -1 before the first scene has entered.
  static int id();
  // The engine's running scene (null when none runs); popups are added to it.
  static CCScene* scene();
};
