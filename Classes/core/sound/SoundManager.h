// @file Music, jingles and effects through the engine's audio engine, and long files (story
// voices) through the Java side's media player.
#pragma once

#include <string>

#include "engine/base/CCObject.h"

class CCArray;
class CCDictionary;
class SoundManagerDelegate;

// One instance for the process (sharedSoundManager); GL thread only. The user settings
// "bgm_flag" and "se_flag" switch music and jingles, and effects, off.
class SoundManager : public CCObject {
 public:
  static SoundManager* sharedSoundManager();

  // ---- Music: files under "sound/".
  void playBgm(const char* file, bool loop);
  // Plays without looping and tells the delegate when the music has ended.
  void playBgmWithCallback(const char* file, SoundManagerDelegate* delegate);
  void stopBgm();
  void pauseBgm();
  void resumeBgm();
  void resumeBgmForSchedule();
  const std::string& getPlayingBgm() const { return m_playingBgm; }
  const std::string& getBeforePlayingBgm() const { return m_beforePlayingBgm; }
  bool isBgmPaused() const { return m_paused; }

  // ---- Effects and jingles; an effect's id is 0 when nothing was played.
  unsigned int playSe(const char* file, bool loop);
  // Plays the effect after `delay` seconds, only if the scene that asked is still on screen.
  void playSeWithDelay(const char* file, float delay);
  void removeDelayList();
  unsigned int delayedSeCount() const;
  void stopSe();
  void stopSeWithSoundId(unsigned int soundId);
  void playJingle(const char* file);

  void setBackGroundMusicVolume(float volume);
  float getBackGroundMusicVolume() const;
  void setJingleMusicVolume(float volume);
  float getJingleMusicVolume() const;

  // ---- The Java side's media player, for files of the story folder "noveltemp/".
  void playAndroidSoundSpeaker(const char* file, SoundManagerDelegate* delegate);
  // The Java side reports the end of the media player's sound.
  void endAndroidSound(const char* file);
  void releaseAndroidSound();
  void setMediaPlayerVolume(float volume);

  // ---- End checks. `info` holds "fileName" and "duration" (seconds still to wait; the check
  // also ends when it runs out).
  void checkBgmState(CCDictionary* info);
  // Tells the object under "callBackObject" (a SoundManagerDelegate) "soundId" and "fileName".
  void playFinishWithObject(CCDictionary* info);
  // Tells the waiting delegate "fileName".
  void playFinishBgmWithObject(CCDictionary* info);

  // Per-frame step of the delayed effects.
  void updateSeDuration(float dt);

  // Back to a fresh manager: no delayed effects, no waiting delegate, no music record (tests).
  void resetForTests();

 private:
  SoundManager();

  static bool isEnabled(const char* key);
  void finishBgmWait(const std::string& file);

  std::string m_playingBgm;
  std::string m_beforePlayingBgm;
  bool m_paused{ false };
  CCArray* m_delayList{ nullptr };
  SoundManagerDelegate* m_delegate{ nullptr };
  std::string m_delegateFile;
};
