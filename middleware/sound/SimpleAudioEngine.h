// @file The engine's simple audio engine: background music and sound effects by file name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "middleware/common/MediaCallLog.h"

// Plays one background music and any number of effects by file name. On the desktop nothing
// is heard: a sound plays for its length (SoundSettings) on the device clock's steady counter,
// and a non-looping one has ended once that much time has passed.
class SimpleAudioEngine {
 public:
  static SimpleAudioEngine* sharedEngine();
  // Stops everything and drops the instance.
  static void end();

  void preloadBackgroundMusic(const char* filePath);
  // Plays the file from its start (again, when it is the music already playing).
  void playBackgroundMusic(const char* filePath, bool loop = false);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  // Whether playing music can be expected to go on while another app plays; never here.
  bool willPlayBackgroundMusic();
  // True while the music plays: not once stopped, paused, or past the end of a non-looping file.
  bool isBackgroundMusicPlaying();

  float getBackgroundMusicVolume() const { return m_musicVolume; }
  void setBackgroundMusicVolume(float volume);
  float getEffectsVolume() const { return m_effectsVolume; }
  void setEffectsVolume(float volume);

  // The effect's id, or 0 when the file cannot be played.
  unsigned int playEffect(const char* filePath, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                          float gain = 1.0f);
  void pauseEffect(unsigned int soundId);
  void pauseAllEffects();
  void resumeEffect(unsigned int soundId);
  void resumeAllEffects();
  void stopEffect(unsigned int soundId);
  void stopAllEffects();
  void preloadEffect(const char* filePath);
  // Stops the file's effects.
  void unloadEffect(const char* filePath);

  // Desktop queries and test controls.
  bool isEffectPlaying(unsigned int soundId);
  // The music or an effect ends now, as if its sound had run out.
  void endBackgroundMusicNow();
  void endEffectNow(unsigned int soundId);
  // The log every call goes to; it outlives end().
  static engine::MediaCallLog& callLog();

 private:
  struct Sound {
    std::string path;
    int64_t lengthMillis { 0 };
    bool loop { false };
    bool paused { false };
    bool stopped { false };
    int64_t playedMillis { 0 };
    uint64_t countedFrom { 0 };
  };

  SimpleAudioEngine() = default;

  static uint64_t nowMillis();
  static float clampVolume(float volume);
  // A sound from its start, or false when its file is missing and missing files fail.
  static bool startSound(const char* filePath, bool loop, Sound& sound);
  static int64_t playedMillis(const Sound& sound);
  static bool hasEnded(const Sound& sound);
  static void pauseSound(Sound& sound);
  static void resumeSound(Sound& sound);
  // Drops effects that have ended.
  void sweepEffects();

  static inline SimpleAudioEngine* s_instance { nullptr };

  bool m_hasMusic { false };
  Sound m_music;
  std::map<unsigned int, Sound> m_effects;
  unsigned int m_lastEffectId { 0 };
  float m_musicVolume { 1.0f };
  float m_effectsVolume { 1.0f };
};
