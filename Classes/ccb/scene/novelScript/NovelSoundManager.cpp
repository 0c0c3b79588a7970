// @file The story's music, effects, looping effects and voices, keyed by the script's sound ids.
#include "Classes/ccb/scene/novelScript/NovelSoundManager.h"

#include <iterator>
#include <string>

#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/platform/CCFileUtils.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "platform/FeatureServices.h"

namespace {

bool enabled(const char* key) { return FeatureServices::get().soundSettingEnabled(key); }

SimpleAudioEngine* audio() { return SimpleAudioEngine::sharedEngine(); }

std::string writablePath(const char* file) {
  return CCFileUtils::sharedFileUtils()->getWritablePath() + (file ? file : "");
}

}  // namespace

// The music manager forgets its own music first: the story's music replaces it, and a screen
// that asks for its music again afterwards must start it anew rather than take the story's
// music for its own.
void NovelSoundManager::playBgm(int /*soundId*/, const char* file) {
  if (!enabled("bgm_flag")) return;
  SoundManager::sharedSoundManager()->stopBgm();
  audio()->playBackgroundMusic(writablePath(file).c_str(), true);
}

void NovelSoundManager::stopBgm(int /*soundId*/) { SoundManager::sharedSoundManager()->stopBgm(); }

void NovelSoundManager::stopAllBgm() {
  stopBgm(0);
  stopSeLoop(0);
}

void NovelSoundManager::startEffect(Registry& registry, int soundId, const char* file, bool loop) {
  stopEffects(registry, soundId);
  registry[soundId] = audio()->playEffect(writablePath(file).c_str(), loop);
}

void NovelSoundManager::playSe(int soundId, const char* file) {
  if (!enabled("se_flag")) return;
  startEffect(m_effects, soundId, file, false);
}

void NovelSoundManager::playSeLoop(int soundId, const char* file) {
  if (!enabled("bgm_flag")) return;
  startEffect(m_loops, soundId, file, true);
}

void NovelSoundManager::stopEffects(Registry& registry, int soundId) {
  if (soundId == 0) {
    for (const auto& entry : registry) audio()->stopEffect(entry.second);
    registry.clear();
    return;
  }
  auto found = registry.find(soundId);
  if (found == registry.end()) return;
  audio()->stopEffect(found->second);
  registry.erase(found);
}

void NovelSoundManager::stopSe(int soundId) { stopEffects(m_effects, soundId); }

void NovelSoundManager::stopSeLoop(int soundId) { stopEffects(m_loops, soundId); }

void NovelSoundManager::playVoice(int soundId, const char* file) {
  if (!enabled("voice_flag")) return;
  SoundManagerForAdx2* middleware = SoundManagerForAdx2::sharedSoundManagerForAdx2();
  for (const auto& entry : m_voices) middleware->stopSoundWithIdAdx2(entry.second);
  m_voices.clear();
  m_voices[soundId] = middleware->playVoiceWithDurationAdx2(file, 0, m_voiceDelegate);
}

void NovelSoundManager::stopvoice(int soundId) {
  SoundManagerForAdx2* middleware = SoundManagerForAdx2::sharedSoundManagerForAdx2();
  if (soundId == 0) {
    middleware->stopSoundAdx2();
    m_voices.clear();
    return;
  }
  auto found = m_voices.find(soundId);
  if (found == m_voices.end()) return;
  middleware->stopSoundWithIdAdx2(found->second);
  m_voices.erase(found);
}

void NovelSoundManager::stopVoiceCallback(int handle) {
  // The last entry with that handle goes.
  for (auto entry = m_voices.rbegin(); entry != m_voices.rend(); ++entry) {
    if (entry->second != static_cast<unsigned int>(handle)) continue;
    m_voices.erase(std::next(entry).base());
    return;
  }
}
