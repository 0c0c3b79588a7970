// @file The engine's simple audio engine, silent on the desktop.
#include "middleware/sound/SimpleAudioEngine.h"

#include <algorithm>

#include "engine/base/CCLog.h"
#include "engine/layout/CCBSoundEffect.h"
#include "engine/platform/DeviceClock.h"
#include "middleware/sound/SoundSettings.h"

using engine::MediaCallLog;

namespace {

// The layout reader's sound keyframes play through this engine, from the moment the
// middleware is loaded.
[[maybe_unused]] const bool kLayoutSoundsInstalled = [] {
  // The handler is stored while static objects are being set up, and it looks the engine up at
  // each keyframe instead of holding a pointer. A keyframe that fires after end() therefore
  // creates a fresh engine rather than using a deleted one.
  CCBSoundEffect::setPlayer([](const std::string& file, float pitch, float pan, float gain) {
    SimpleAudioEngine::sharedEngine()->playEffect(file.c_str(), false, pitch, pan, gain);
  });
  return true;
}();

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
  // Created on first use. After end() the next call builds a new engine with both volumes back at
  // 1 and no sounds, so a pointer taken before end() must not be kept.
  if (s_instance == nullptr) s_instance = new SimpleAudioEngine();
  return s_instance;
}

void SimpleAudioEngine::end() {
  callLog().record("end");
  delete s_instance;
  s_instance = nullptr;
}

engine::MediaCallLog& SimpleAudioEngine::callLog() {
  // A function-local static, not a member of the instance, so end() can record itself and the
  // entries survive the delete.
  static MediaCallLog log;
  return log;
}

uint64_t SimpleAudioEngine::nowMillis() {
  return engine::DeviceClock::getInstance()->steadyMillis();
}

float SimpleAudioEngine::clampVolume(float volume) {
  return std::clamp(volume, 0.0f, 1.0f);
}

// Writes to the sound only on success; on false the caller's object is untouched. A null path is
// refused whatever the settings say, while a missing file is refused only when the settings make
// missing files fail.
bool SimpleAudioEngine::startSound(const char* filePath, bool loop, Sound& sound) {
  engine::SoundSettings* settings = engine::SoundSettings::getInstance();
  std::string path = MediaCallLog::text(filePath);
  std::string fullPath = engine::SoundSettings::findFile(path);
  if (filePath == nullptr || (fullPath.empty() && settings->failsMissingFiles())) {
    CCLogError("SimpleAudioEngine: cannot open %s", path.c_str());
    return false;
  }
  // Clears paused, stopped and played time that the caller's object may still carry.
  sound = Sound {};
  sound.path = path;
  sound.lengthMillis = settings->lengthOfFile(path, fullPath);
  // An endless length forces looping even when the caller did not ask for it, because hasEnded()
  // would otherwise compare played time with a marker that is not a duration.
  sound.loop = loop || sound.lengthMillis == engine::SoundSettings::kEndless;
  sound.countedFrom = nowMillis();
  return true;
}

// Adds the time banked at the last pause to the span running since countedFrom. With 3000 ms
// banked, a resume at clock 10000 and a clock now at 10500, the result is 3500. Paused and stopped
// sounds return the banked value alone.
int64_t SimpleAudioEngine::playedMillis(const Sound& sound) {
  if (sound.paused || sound.stopped) return sound.playedMillis;
  uint64_t now = nowMillis();
  // The subtraction is unsigned and would wrap to a huge value if the clock were behind
  // countedFrom, so that case counts as zero.
  return sound.playedMillis + (now > sound.countedFrom ? static_cast<int64_t>(now - sound.countedFrom) : 0);
}

// Worked out on demand; no timer marks the end. A 2000 ms sound has ended at exactly 2000 ms, and
// a looping one ends only through the stopped flag.
bool SimpleAudioEngine::hasEnded(const Sound& sound) {
  return sound.stopped || (!sound.loop && playedMillis(sound) >= sound.lengthMillis);
}

void SimpleAudioEngine::pauseSound(Sound& sound) {
  if (sound.paused || hasEnded(sound)) return;
  // Bank the time before setting the flag: once paused is true, playedMillis() returns the stored
  // value and the running span would be lost.
  sound.playedMillis = playedMillis(sound);
  sound.paused = true;
}

void SimpleAudioEngine::resumeSound(Sound& sound) {
  // Restarting the count of a sound that is already running would discard the time since
  // countedFrom.
  if (!sound.paused) return;
  sound.paused = false;
  sound.countedFrom = nowMillis();
}

// ---- Background music -------------------------------------------------------------------------

void SimpleAudioEngine::preloadBackgroundMusic(const char* filePath) {
  callLog().record("preloadBackgroundMusic", { MediaCallLog::text(filePath) });
  std::string path = MediaCallLog::text(filePath);
  // Preparing the file that is already loaded changes nothing, so music that is playing goes on.
  if (m_hasMusic && m_music.path == path) return;
  // Preparing another file replaces the music, which stops.
  Sound prepared;
  // On failure the prepared sound stays empty, and the earlier music is given up all the same.
  m_hasMusic = startSound(filePath, false, prepared);
  m_music = prepared;
  // Prepared music counts as stopped, so it is not reported as playing. Resume does not start it,
  // since it is not paused; rewind or play does.
  m_music.stopped = true;
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop) {
  callLog().record("playBackgroundMusic", { MediaCallLog::text(filePath), MediaCallLog::flag(loop),
                                            MediaCallLog::number(m_musicVolume) });
  Sound music;
  // The new sound replaces the old one even when it cannot be started, leaving no music loaded.
  m_hasMusic = startSound(filePath, loop, music);
  m_music = music;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
  callLog().record("stopBackgroundMusic", { MediaCallLog::flag(releaseData) });
  if (!m_hasMusic) return;
  m_music.playedMillis = 0;
  m_music.paused = false;
  m_music.stopped = true;
  // Without releaseData the stopped music stays loaded, and rewindBackgroundMusic() can start it
  // again.
  if (releaseData) m_hasMusic = false;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  callLog().record("pauseBackgroundMusic");
  if (m_hasMusic) pauseSound(m_music);
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  callLog().record("resumeBackgroundMusic");
  if (m_hasMusic) resumeSound(m_music);
}

void SimpleAudioEngine::rewindBackgroundMusic() {
  callLog().record("rewindBackgroundMusic");
  if (!m_hasMusic) return;
  // Clearing stopped as well as the played time means that rewinding also restarts music that was
  // stopped, only prepared or already over. The loop flag from the last start is kept.
  m_music.playedMillis = 0;
  m_music.paused = false;
  m_music.stopped = false;
  m_music.countedFrom = nowMillis();
}

bool SimpleAudioEngine::willPlayBackgroundMusic() {
  return false;
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
  return m_hasMusic && !m_music.paused && !hasEnded(m_music);
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  // Clamped before it is logged, so the log shows the volume in force: 1.5 is recorded as 1.
  m_musicVolume = clampVolume(volume);
  callLog().record("setBackgroundMusicVolume", { MediaCallLog::number(m_musicVolume) });
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
  m_effectsVolume = clampVolume(volume);
  callLog().record("setEffectsVolume", { MediaCallLog::number(m_effectsVolume) });
}

void SimpleAudioEngine::endBackgroundMusicNow() {
  if (m_hasMusic) m_music.stopped = true;
}

// ---- Effects ----------------------------------------------------------------------------------

void SimpleAudioEngine::sweepEffects() {
  for (auto it = m_effects.begin(); it != m_effects.end();) {
    if (hasEnded(it->second)) {
      // erase() returns the following entry; incrementing the erased iterator would be invalid.
      it = m_effects.erase(it);
    } else {
      ++it;
    }
  }
}

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float pitch, float pan, float gain) {
  // Ended effects stay in the map until another effect is played, so this sweep is what keeps the
  // map from growing.
  sweepEffects();
  Sound effect;
  unsigned int id = 0;
  if (startSound(filePath, loop, effect)) {
    id = ++m_lastEffectId;
    // The counter wraps to 0 after the largest unsigned value. 0 means failure to the caller, so
    // it is skipped and 1 is used.
    if (id == 0) id = ++m_lastEffectId;
    m_effects[id] = effect;
  }
  // Logged after the start so that the id can be recorded, 0 for a failure. The last argument is
  // the product of both gains: 0.5 at an effects volume of 0.8 is logged as 0.4.
  callLog().record("playEffect", { MediaCallLog::text(filePath), MediaCallLog::flag(loop), MediaCallLog::number(pitch),
                                   MediaCallLog::number(pan), MediaCallLog::number(gain * m_effectsVolume) },
                   std::to_string(id));
  return id;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
  callLog().record("pauseEffect", { std::to_string(soundId) });
  auto found = m_effects.find(soundId);
  if (found != m_effects.end()) pauseSound(found->second);
}

void SimpleAudioEngine::pauseAllEffects() {
  callLog().record("pauseAllEffects");
  for (auto& entry : m_effects) pauseSound(entry.second);
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
  callLog().record("resumeEffect", { std::to_string(soundId) });
  auto found = m_effects.find(soundId);
  if (found != m_effects.end()) resumeSound(found->second);
}

void SimpleAudioEngine::resumeAllEffects() {
  callLog().record("resumeAllEffects");
  // Effects that were paused one by one are resumed too; nothing remembers which call paused them.
  for (auto& entry : m_effects) resumeSound(entry.second);
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
  callLog().record("stopEffect", { std::to_string(soundId) });
  m_effects.erase(soundId);
}

void SimpleAudioEngine::stopAllEffects() {
  callLog().record("stopAllEffects");
  m_effects.clear();
}

void SimpleAudioEngine::preloadEffect(const char* filePath) {
  // Nothing to load: effects are not decoded here.
  callLog().record("preloadEffect", { MediaCallLog::text(filePath) });
}

void SimpleAudioEngine::unloadEffect(const char* filePath) {
  callLog().record("unloadEffect", { MediaCallLog::text(filePath) });
  // Comparing a std::string with a null pointer is undefined, so null leaves after the logging.
  if (filePath == nullptr) return;
  for (auto it = m_effects.begin(); it != m_effects.end();) {
    // Compares the path text stored at the start, so a file played under a differently written
    // path is not matched.
    if (it->second.path == filePath) {
      it = m_effects.erase(it);
    } else {
      ++it;
    }
  }
}

bool SimpleAudioEngine::isEffectPlaying(unsigned int soundId) {
  auto found = m_effects.find(soundId);
  return found != m_effects.end() && !found->second.paused && !hasEnded(found->second);
}

void SimpleAudioEngine::endEffectNow(unsigned int soundId) {
  auto found = m_effects.find(soundId);
  // Only marked as stopped; the entry is removed by the next sweep.
  if (found != m_effects.end()) found->second.stopped = true;
}
