// @file The story's music, effects, looping effects and voices, keyed by the script's sound ids.
#pragma once

#include <cstddef>
#include <map>

class SoundManagerForAdx2Delegate;

// Music and effects play through the engine's simple audio engine from files under the
// writable folder; voices through the sound middleware, whose end notice goes to the voice
// delegate (the story scene). The device settings "bgm_flag" (music and looping effects),
// "se_flag" (effects) and "voice_flag" (voices) switch them off. GL thread only.
class NovelSoundManager {
 public:
  // Not owned.
  explicit NovelSoundManager(SoundManagerForAdx2Delegate* voiceDelegate = nullptr) : m_voiceDelegate(voiceDelegate) {}
  ~NovelSoundManager() = default;
  NovelSoundManager(const NovelSoundManager&) = delete;
  NovelSoundManager& operator=(const NovelSoundManager&) = delete;

  void setVoiceDelegate(SoundManagerForAdx2Delegate* delegate) { m_voiceDelegate = delegate; }

  // Looping music; the id is not kept.
  void playBgm(int soundId, const char* file);
  void stopBgm(int soundId);
  // The music and every looping effect.
  void stopAllBgm();

  // Stops the effect of the same id first, then plays once and registers the handle.
  void playSe(int soundId, const char* file);
  void playSeLoop(int soundId, const char* file);
  // Id 0 stops and forgets every registered one; another id that one (nothing when unknown).
  void stopSe(int soundId);
  void stopSeLoop(int soundId);

  // One voice at a time: every registered voice stops first.
  void playVoice(int soundId, const char* file);
  // Id 0 stops every middleware sound and forgets all voices; another id stops that voice.
  void stopvoice(int soundId);
  // The middleware reported the end of this playback: its registry entry goes.
  void stopVoiceCallback(int handle);
  // The story scene's per-frame poll (the middleware reports ends by itself).
  void stopVoiceCallbackUpdate() {}

  size_t seCount() const { return m_effects.size(); }
  size_t seLoopCount() const { return m_loops.size(); }
  size_t voiceCount() const { return m_voices.size(); }

 private:
  using Registry = std::map<int, unsigned int>;

  static void stopEffects(Registry& registry, int soundId);
  void startEffect(Registry& registry, int soundId, const char* file, bool loop);

  // Sound id to the handle the player returned.
  Registry m_loops;
  Registry m_effects;
  Registry m_voices;
  SoundManagerForAdx2Delegate* m_voiceDelegate { nullptr };
};
