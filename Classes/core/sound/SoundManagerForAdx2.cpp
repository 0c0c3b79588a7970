// @file Voices through the sound middleware.
#include "Classes/core/sound/SoundManagerForAdx2.h"

#include "Classes/core/bridge/DelayedCall.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "platform/FeatureServices.h"

namespace {

// The end of a voice is found by polling, so the delegate may hear of it about this much late.
constexpr float kCheckInterval = 0.1f;

// Read anew on each call, so a change of the setting applies to the next voice.
bool voiceEnabled() { return FeatureServices::get().soundSettingEnabled("voice_flag"); }

}  // namespace

SoundManagerForAdx2* SoundManagerForAdx2::sharedSoundManagerForAdx2() {
  static SoundManagerForAdx2* manager = new SoundManagerForAdx2();
  return manager;
}

SoundManagerForAdx2::SoundManagerForAdx2() {
  // The middleware has to be running before a volume can be set on it.
  adx2_initialize();
  adx2_set_voice_volume(FeatureServices::get().voiceVolume());
}

// Music, jingles and effects go straight to the middleware; unlike playVoiceAdx2, these methods
// check no user setting here.
CriAtomExPlaybackId SoundManagerForAdx2::playBgmAdx2(const char* file, bool loop) {
  return adx2_play_bgm_file(file, loop);
}

CriAtomExPlaybackId SoundManagerForAdx2::playJingleAdx2(const char* file) { return adx2_play_jingle_file(file); }

CriAtomExPlaybackId SoundManagerForAdx2::playSeAdx2(const char* file, bool loop) {
  return adx2_play_se_file(file, loop);
}

void SoundManagerForAdx2::stopSoundAdx2() { adx2_stop_all(); }
void SoundManagerForAdx2::stopSoundWithIdAdx2(CriAtomExPlaybackId id) { adx2_stop_with_id(id); }

CriAtomExPlaybackId SoundManagerForAdx2::playVoiceAdx2(const char* file) {
  if (!file || !voiceEnabled()) return CRIATOMEX_INVALID_PLAYBACK_ID;
  return adx2_play_voice_file(file);
}

void SoundManagerForAdx2::playVoiceWhtiDelay(const char* file, float delay) {
  // Copied, because the caller's text may be gone before the delay ends: SceneMusicManager passes
  // the text of a temporary string. There is one slot, so a second request replaces the first
  // name.
  m_delayVoiceName = file ? file : "";
  // Interval 0 and repeat 0 with a delay make the scheduler call once after `delay` seconds.
  CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
      schedule_selector(&SoundManagerForAdx2::playVoiceFromDelay), this, 0.0f, 0, delay, false);
}

void SoundManagerForAdx2::playVoiceFromDelay(float /*dt*/) {
  // Taken off the scheduler before playing, so that a later request schedules from a clean state.
  CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
      schedule_selector(&SoundManagerForAdx2::playVoiceFromDelay), this);
  playVoiceAdx2(m_delayVoiceName.c_str());
}

CriAtomExPlaybackId SoundManagerForAdx2::playVoiceAndStopFlagAdx2(const char* file, bool stop) {
  // The stop comes before the check of "voice_flag", so running voices end even when the new one
  // is not played.
  if (stop) adx2_stop_voice();
  return playVoiceAdx2(file);
}

CriAtomExPlaybackId SoundManagerForAdx2::startVoiceWithCheck(const char* file, bool stop, float duration,
                                                             SoundManagerForAdx2Delegate* delegate) {
  CriAtomExPlaybackId id = playVoiceAndStopFlagAdx2(file, stop);
  // Nothing was started, so the new delegate is not stored and will not be told; the caller has to
  // go by the returned id.
  if (id == CRIATOMEX_INVALID_PLAYBACK_ID) return id;
  m_delegate = delegate;
  // Both fields must be set before checkSoundState below, since its first check runs at once and
  // finishSoundForDuration compares against this id.
  m_delegateVoice = id;
  CCDictionary* info = CCDictionary::create();
  // Ids above the int range survive the trip: 3000000000 is stored as -1294967296 and becomes
  // 3000000000 again when cast back for the comparison.
  info->setObject(CCInteger::create(static_cast<int>(id)), "soundId");
  info->setObject(CCString::create(file), "fileName");
  info->setObject(CCFloat::create(duration), "duration");
  checkSoundState(info);
  return id;
}

CriAtomExPlaybackId SoundManagerForAdx2::playVoiceWithDurationAdx2(const char* file, float duration,
                                                                   SoundManagerForAdx2Delegate* delegate) {
  return startVoiceWithCheck(file, false, duration, delegate);
}

CriAtomExPlaybackId SoundManagerForAdx2::playVoiceAndStopFlagWithDurationAdx2(const char* file, float duration,
                                                                              SoundManagerForAdx2Delegate* delegate) {
  return startVoiceWithCheck(file, true, duration, delegate);
}

void SoundManagerForAdx2::checkSoundState(CCDictionary* info) {
  if (!info) return;
  auto* id = dynamic_cast<CCInteger*>(info->objectForKey("soundId"));
  auto playback = static_cast<CriAtomExPlaybackId>(id ? id->getValue() : -1);
  if (criAtomExPlayback_GetStatus(playback) == CRIATOMEXPLAYBACK_STATUS_REMOVED) {
    finishSoundForDuration(info);
    return;
  }
  // The retained copy inside the delayed call keeps `info` alive from one check to the next.
  engine::RetainPtr<CCDictionary> keep(info);
  DelayedCall::after(kCheckInterval, [this, keep] { checkSoundState(keep.get()); });
}

void SoundManagerForAdx2::finishSoundForDuration(CCDictionary* info) {
  if (!info) return;
  auto* id = dynamic_cast<CCInteger*>(info->objectForKey("soundId"));
  const int soundId = id ? id->getValue() : -1;
  // Say voice 7 is stopped in favour of voice 8, which has its own delegate. The check of 7 then
  // finds it ended, but 7 is not 8, so it returns and the delegate waits on for 8. An `info`
  // without "soundId" skips this test and ends whatever wait there is.
  if (id && static_cast<CriAtomExPlaybackId>(soundId) != m_delegateVoice) return;
  SoundManagerForAdx2Delegate* delegate = m_delegate;
  // Emptied before the callbacks, so that a delegate can start its next voice from inside them and
  // keep that new wait.
  m_delegate = nullptr;
  m_delegateVoice = CRIATOMEX_INVALID_PLAYBACK_ID;
  if (!delegate) return;
  // The text belongs to `info`, which must therefore stay alive through both callbacks.
  const char* file = info->valueForKey("fileName")->getCString();
  delegate->soundManagerForAdx2PlayFinish(file);
  delegate->finishSoundAdx2WithFileName(soundId, file);
}

void SoundManagerForAdx2::setVoiceVolume(float volume) { adx2_set_voice_volume(volume); }

void SoundManagerForAdx2::clearDelegate(SoundManagerForAdx2Delegate* delegate) {
  // Another caller's wait is left alone. After clearing, the running check still goes on until the
  // voice ends, but its id no longer matches and nobody is told.
  if (!delegate || m_delegate != delegate) return;
  m_delegate = nullptr;
  m_delegateVoice = CRIATOMEX_INVALID_PLAYBACK_ID;
}

// Voices already playing are not stopped; their checks end silently, as the id they carry no
// longer matches.
void SoundManagerForAdx2::resetForTests() {
  CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
      schedule_selector(&SoundManagerForAdx2::playVoiceFromDelay), this);
  m_delegate = nullptr;
  m_delegateVoice = CRIATOMEX_INVALID_PLAYBACK_ID;
  m_delayVoiceName.clear();
}
