// @file What the sound managers tell a caller waiting for the end of a sound.
#pragma once

#include <string>

class SoundManagerDelegate {
 public:
  virtual ~SoundManagerDelegate() = default;
  // The sound of this file has ended.
  virtual void soundManagerPlayFinish(const char* /*fileName*/) {}
  // An effect with this id has ended.
  virtual void soundManagerPlayFinishWithSoundId(unsigned int /*soundId*/, const char* /*fileName*/) {}
};

class SoundManagerForAdx2Delegate {
 public:
  virtual ~SoundManagerForAdx2Delegate() = default;
  // The voice of this file has ended.
  virtual void soundManagerForAdx2PlayFinish(const char* /*fileName*/) {}
  // The voice of this playback id and file has ended.
  virtual void finishSoundAdx2WithFileName(int /*soundId*/, std::string /*fileName*/) {}
};
