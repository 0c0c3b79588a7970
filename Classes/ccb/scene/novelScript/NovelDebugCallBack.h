// @file The interface through which a debug menu asks the story scene to play a named script.
#pragma once

class NovelDebugCallBack {
 public:
  virtual ~NovelDebugCallBack() = default;
  virtual void selectScript(const char* /*scriptName*/) {}
};
