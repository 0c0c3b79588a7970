// @file The sound middleware's start-up, shut-down and players.
#include "Classes/core/sound/Adx2.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/jni/JniHelper.h"
#include "platform/JavaCall.h"
#include "platform/JavaClassNames.h"

namespace {

// The default key, made from its two halves at run time as the sound data expects.
constexpr uint32_t kKeyHigh = 0x2B9F41C7u;
constexpr uint32_t kKeyLow = 0x6E0D58A3u;

// The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
// undefined. Being atomic, the key is read and replaced as a whole even across threads.
std::atomic<uint64_t> s_key{ (static_cast<uint64_t>(kKeyHigh) << 32) | kKeyLow };

// The handles stay null until start-up has created them. The play and stop functions test them, so
// calls made before adx2_initialize or after adx2_finalize do nothing.
struct Adx2State {
  bool initialized{ false };
  CriAtomExVoicePoolHn voicePool{ nullptr };
  CriAtomExDecrypterHn decrypter{ nullptr };
  CriAtomDbasId dbas{ CRIATOMDBAS_ILLEGAL_ID };
  CriAtomExPlayerHn bgm{ nullptr };
  CriAtomExPlayerHn jingle{ nullptr };
  CriAtomExPlayerHn se{ nullptr };
  CriAtomExPlayerHn voice[2]{ nullptr, nullptr };
  int nextVoice{ 0 };
};

Adx2State& state() {
  static Adx2State s;
  return s;
}

void* adx2Alloc(void* /*object*/, CriUint32 size) { return std::malloc(size); }
void adx2Free(void* /*object*/, void* block) { std::free(block); }

void adx2ErrorCallback(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32* /*parray*/) {
  // The message is passed as an argument and not as the format, so a percent sign in it is printed
  // as it is.
  CCLog("%s", criErr_ConvertIdToMessage(errid, p1, p2));
}

// The activity, as a local reference; null when the Java side gives none.
jobject activity() {
  JavaCall call(kJavaBridgeClass, "getJavaActivity", "()Ljava/lang/Object;");
  return call.callObject();
}

// Common path of the play functions: a missing player or file name gives the invalid id. The path
// buffer holds 511 characters and the terminator; a longer path is cut.
CriAtomExPlaybackId playFile(CriAtomExPlayerHn player, const char* file) {
  if (!player || !file) return CRIATOMEX_INVALID_PLAYBACK_ID;
  char path[512];
  adx2_get_resource_path(path, sizeof path, file);
  criAtomExPlayer_SetFile(player, nullptr, path);
  return criAtomExPlayer_Start(player);
}

void stopPlayer(CriAtomExPlayerHn player) {
  if (player) criAtomExPlayer_Stop(player);
}

}  // namespace

void adx2_initialize() {
  Adx2State& s = state();
  if (s.initialized) return;
  // The error and memory hooks go in first, so that start-up itself already reports and allocates
  // through them.
  criErr_SetCallback(adx2ErrorCallback);
  criAtom_SetUserMallocFunction(adx2Alloc, nullptr);
  criAtom_SetUserFreeFunction(adx2Free, nullptr);

  CriFsConfig fsConfig;
  criFs_SetDefaultConfig(&fsConfig);
  CriAtomExConfig_ANDROID config;
  criAtomEx_SetDefaultConfig_ANDROID(&config);
  // The configuration only points at fsConfig, which therefore has to stay in scope until the
  // initialize call below has returned.
  config.atom_ex.fs_config = &fsConfig;
  criAtom_SetJavaVM_ANDROID(JniHelper::getJavaVM());
  criAtomEx_Initialize_ANDROID(&config, nullptr, 0);
  // On failure the initialized flag stays false, so a later call tries the whole start-up again.
  if (!criAtomEx_IsInitialized()) {
    engine::errorLine("adx2: the sound middleware did not start; sounds stay silent");
    return;
  }

  jobject context = activity();
  criFs_EnableAssetsAccess_ANDROID(JniHelper::getJavaVM(), context);
  // A JNI local reference holds a slot until native code returns to Java, so it is released as
  // soon as it has been used.
  if (context) JniHelper::getEnv()->DeleteLocalRef(context);

  CriAtomExDecrypterConfig decrypterConfig{};
  // The key is read only here, so a key set later has no effect until the middleware is finalized
  // and started again.
  decrypterConfig.key = Adx2Settings::decryptionKey();
  decrypterConfig.authentication_file = nullptr;
  decrypterConfig.enable_atom_decryption = CRI_TRUE;
  decrypterConfig.enable_mana_decryption = CRI_FALSE;
  s.decrypter = criAtomExDecrypter_Create(&decrypterConfig, nullptr, 0);
  // Wipes the key from this local configuration once the decrypter has been created; s_key still
  // holds it.
  decrypterConfig.key = 0;

  s.dbas = criAtomDbas_Create(nullptr, nullptr, 0);

  CriAtomExStandardVoicePoolConfig poolConfig;
  criAtomExVoicePool_SetDefaultConfigForStandardVoicePool(&poolConfig);
  poolConfig.num_voices = 8;
  poolConfig.player_config.max_channels = 2;
  poolConfig.player_config.max_sampling_rate = 44100;
  s.voicePool = criAtomExVoicePool_AllocateStandardVoicePool(&poolConfig, nullptr, 0);

  s.bgm = criAtomExPlayer_Create(nullptr, nullptr, 0);
  // Music repeats without end (the files themselves carry no loop points).
  if (s.bgm) criAtomExPlayer_LimitLoopCount(s.bgm, CRIATOMEXPLAYER_FORCE_LOOP);
  s.jingle = criAtomExPlayer_Create(nullptr, nullptr, 0);
  s.se = criAtomExPlayer_Create(nullptr, nullptr, 0);
  s.voice[0] = criAtomExPlayer_Create(nullptr, nullptr, 0);
  s.voice[1] = criAtomExPlayer_Create(nullptr, nullptr, 0);
  criAtomEx_AttachPerformanceMonitor();
  s.nextVoice = 0;
  // Set last, so adx2_update does not run the middleware before the players exist. It does not
  // promise that each create call succeeded, which is why the handles are tested separately.
  s.initialized = true;
}

// Takes things down in reverse dependency order: playback stops, the players go, then the voice
// pool they played from, the streaming object and finally the middleware. The cleared handles and
// flag allow a new adx2_initialize.
void adx2_finalize() {
  Adx2State& s = state();
  if (!s.initialized) return;
  adx2_stop_all();
  // The list holds the addresses of the handles, so setting one to null changes the shared state
  // and not a copy.
  for (CriAtomExPlayerHn* player : { &s.bgm, &s.jingle, &s.se, &s.voice[0], &s.voice[1] }) {
    if (*player) criAtomExPlayer_Destroy(*player);
    *player = nullptr;
  }
  if (s.voicePool) criAtomExVoicePool_Free(s.voicePool);
  s.voicePool = nullptr;
  criAtomEx_UnregisterAcf();
  if (s.dbas != CRIATOMDBAS_ILLEGAL_ID) criAtomDbas_Destroy(s.dbas);
  s.dbas = CRIATOMDBAS_ILLEGAL_ID;
  criAtomEx_DetachPerformanceMonitor();
  criAtomEx_Finalize_ANDROID();
  s.decrypter = nullptr;
  s.initialized = false;
}

bool adx2_is_initialized() { return state().initialized; }

void adx2_update() {
  if (state().initialized) criAtomEx_ExecuteMain();
}

CriAtomExPlaybackId adx2_play_bgm_file(const char* file, bool loop) {
  CriAtomExPlayerHn player = state().bgm;
  if (!player) return CRIATOMEX_INVALID_PLAYBACK_ID;
  // The player keeps its loop setting between plays, so it is set each time; otherwise a one-shot
  // track after a looping one would repeat as well.
  criAtomExPlayer_LimitLoopCount(player, loop ? CRIATOMEXPLAYER_FORCE_LOOP : CRIATOMEXPLAYER_IGNORE_LOOP);
  return playFile(player, file);
}

CriAtomExPlaybackId adx2_play_jingle_file(const char* file) { return playFile(state().jingle, file); }

CriAtomExPlaybackId adx2_play_se_file(const char* file, bool loop) {
  CriAtomExPlayerHn player = state().se;
  if (!player) return CRIATOMEX_INVALID_PLAYBACK_ID;
  criAtomExPlayer_LimitLoopCount(player, loop ? CRIATOMEXPLAYER_FORCE_LOOP : CRIATOMEXPLAYER_IGNORE_LOOP);
  return playFile(player, file);
}

CriAtomExPlaybackId adx2_play_voice_file(const char* file) {
  Adx2State& s = state();
  CriAtomExPlayerHn player = s.voice[s.nextVoice];
  // Flips 0 to 1 and 1 to 0, so a third voice goes back to the first player. The turn passes even
  // when nothing could be started.
  s.nextVoice = 1 - s.nextVoice;
  return playFile(player, file);
}

void adx2_stop_with_id(CriAtomExPlaybackId id) {
  // A playback id has no handle to test for null, so the initialized flag guards this call.
  if (state().initialized) criAtomExPlayback_Stop(id);
}

void adx2_stop_bgm() { stopPlayer(state().bgm); }
void adx2_stop_jingle() { stopPlayer(state().jingle); }
void adx2_stop_se() { stopPlayer(state().se); }

void adx2_stop_voice() {
  stopPlayer(state().voice[0]);
  stopPlayer(state().voice[1]);
}

void adx2_stop_all() {
  adx2_stop_bgm();
  adx2_stop_jingle();
  adx2_stop_se();
  adx2_stop_voice();
}

void adx2_set_voice_volume(float volume) {
  for (CriAtomExPlayerHn player : state().voice) {
    if (!player) continue;
    criAtomExPlayer_SetVolume(player, volume);
    // SetVolume alone affects only playbacks started later; UpdateAll applies the new volume to
    // voices already sounding.
    criAtomExPlayer_UpdateAll(player);
  }
}

void adx2_get_resource_path(char* buffer, size_t size, const char* file) {
  if (!buffer || size == 0) return;
  // The result is terminated even when cut: with a size of 10, "bgm/a.adx" becomes "assets/bg". A
  // null file gives "assets/".
  std::snprintf(buffer, size, "%s/%s", "assets", file ? file : "");
}

uint64_t Adx2Settings::decryptionKey() { return s_key.load(); }
void Adx2Settings::setDecryptionKey(uint64_t key) { s_key.store(key); }
void Adx2Settings::resetDecryptionKey() { s_key.store((static_cast<uint64_t>(kKeyHigh) << 32) | kKeyLow); }
