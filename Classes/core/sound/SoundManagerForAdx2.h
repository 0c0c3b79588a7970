// @file Voices (and music, jingles and effects when asked) through the sound middleware.
#pragma once

#include <string>

#include "engine/base/CCObject.h"
#include "middleware/sound/CriAtomEx.h"

class CCDictionary;
class SoundManagerForAdx2Delegate;

// One instance for the process (sharedSoundManagerForAdx2); GL thread only. Starting it starts
// the middleware. The user setting "voice_flag" switches voices off.
class SoundManagerForAdx2 : public CCObject {
 public:
  static SoundManagerForAdx2* sharedSoundManagerForAdx2();

  CriAtomExPlaybackId playBgmAdx2(const char* file, bool loop);
  CriAtomExPlaybackId playJingleAdx2(const char* file);
  CriAtomExPlaybackId playSeAdx2(const char* file, bool loop);
  void stopSoundAdx2();
  void stopSoundWithIdAdx2(CriAtomExPlaybackId id);

  // CRIATOMEX_INVALID_PLAYBACK_ID when voices are off or the voice cannot be played.
  CriAtomExPlaybackId playVoiceAdx2(const char* file);
  // Plays the voice once `delay` seconds have passed (the latest name asked for).
  void playVoiceWhtiDelay(const char* file, float delay);
  void playVoiceFromDelay(float dt);
  // `stop` stops the voices playing before the new one starts.
  CriAtomExPlaybackId playVoiceAndStopFlagAdx2(const char* file, bool stop);
  // The delegate is told when the voice has ended.
  CriAtomExPlaybackId playVoiceWithDurationAdx2(const char* file, float duration,
                                                SoundManagerForAdx2Delegate* delegate);
  CriAtomExPlaybackId playVoiceAndStopFlagWithDurationAdx2(const char* file, float duration,
                                                           SoundManagerForAdx2Delegate* delegate);

  // `info` holds "soundId", "fileName" and "duration": checks every 0.1 s until the playback has
  // ended, then finishSoundForDuration.
  void checkSoundState(CCDictionary* info);
  // Clears the waiting delegate and tells it "fileName".
  void finishSoundForDuration(CCDictionary* info);

  void setVoiceVolume(float volume);
  // Forgets the waiting delegate when it is this one (a caller that goes before its voice ends).
  void clearDelegate(SoundManagerForAdx2Delegate* delegate);

  const std::string& getDelayVoiceName() const { return m_delayVoiceName; }
  // No waiting delegate and no delayed voice (tests).
  void resetForTests();

 private:
  SoundManagerForAdx2();

  CriAtomExPlaybackId startVoiceWithCheck(const char* file, bool stop, float duration,
                                          SoundManagerForAdx2Delegate* delegate);

  std::string m_delayVoiceName;
  SoundManagerForAdx2Delegate* m_delegate{ nullptr };
  // The voice the delegate waits for: the end of an earlier voice (stopped for this one) is
  // not reported, so that it neither takes the delegate nor passes for the new voice's end.
  CriAtomExPlaybackId m_delegateVoice{ CRIATOMEX_INVALID_PLAYBACK_ID };
};
