// @file The sound middleware's C functions, over the desktop stand-in.
#include "middleware/sound/CriAtomEx.h"

#include "middleware/sound/SoundMiddleware.h"

namespace {

// Gives the C sound interface its bodies by handing calls to the one SoundMiddleware instance,
// which holds the state; nothing is stored here. The functions that fill in default configurations
// are the exception: they write constants into the caller's struct and never reach that instance.
// On the way through, bool results become CRI_TRUE or CRI_FALSE, while handles, ids and statuses
// pass back unchanged. Parameters left unnamed, such as work memory, its size and file binders,
// are dropped. Callers set the Java VM before initialising, and can create players only while the
// library is running.
engine::SoundMiddleware* sound() {
  return engine::SoundMiddleware::getInstance();
}

}  // namespace

extern "C" {

void criAtom_SetUserMallocFunction(CriAtomMallocFunc func, void* obj) { sound()->setMallocFunction(func, obj); }
void criAtom_SetUserFreeFunction(CriAtomFreeFunc func, void* obj) { sound()->setFreeFunction(func, obj); }

// The values are positional and share one type, so reordering the fields of CriFsConfig would
// still compile but shift them: the first four are counts, and 256 is the longest path. A null
// config is ignored.
void criFs_SetDefaultConfig(CriFsConfig* config) {
  if (config == nullptr) return;
  *config = CriFsConfig { 16, 16, 16, 16, 256 };
}

void criAtomEx_SetDefaultConfig_ANDROID(CriAtomExConfig_ANDROID* config) {
  if (config == nullptr) return;
  *config = CriAtomExConfig_ANDROID {};
  // The struct was cleared just before, so a field added later starts at zero. The null last value
  // leaves the file system on its defaults, and 60.0f asks for a step about every 16.7 ms.
  config->atom_ex = CriAtomExConfig { 0, 60.0f, 16, 16, nullptr };
  config->asr = CriAtomExAsrConfig { 8, 2, 44100 };
  // At the 44100 Hz set above, 50 ms comes to 2205 samples per channel.
  config->buffering_time = 50;
}

void criAtom_SetJavaVM_ANDROID(void* vm) { sound()->setJavaVM(vm); }
// A null config is passed on as it is, so choosing the defaults is left to initialize().
void criAtomEx_Initialize_ANDROID(const CriAtomExConfig_ANDROID* config, void*, CriSint32) { sound()->initialize(config); }
void criAtomEx_Finalize_ANDROID(void) { sound()->finalize(); }
CriBool criAtomEx_IsInitialized(void) { return sound()->isInitialized() ? CRI_TRUE : CRI_FALSE; }
void criAtomEx_ExecuteMain(void) { sound()->executeMain(); }
void criAtomEx_StopSound_ANDROID(void) { sound()->stopSound(); }
void criAtomEx_StartSound_ANDROID(void) { sound()->startSound(); }
CriError criFs_EnableAssetsAccess_ANDROID(void* vm, void* context) { return sound()->enableAssetsAccess(vm, context); }
// Attach and detach set one flag on or off, so no count of nested attaches is kept here.
void criAtomEx_AttachPerformanceMonitor(void) { sound()->setPerformanceMonitor(true); }
void criAtomEx_DetachPerformanceMonitor(void) { sound()->setPerformanceMonitor(false); }

CriAtomExDecrypterHn criAtomExDecrypter_Create(const CriAtomExDecrypterConfig* config, void*, CriSint32) {
  return sound()->createDecrypter(config);
}

CriAtomDbasId criAtomDbas_Create(const CriAtomDbasConfig* config, void*, CriSint32) {
  return sound()->createStreaming(config);
}
void criAtomDbas_Destroy(CriAtomDbasId id) { sound()->destroyStreaming(id); }

// Defaults to 8 voices of up to 2 channels and 48000 Hz with streaming off; a caller that wants a
// streaming pool sets streaming_flag after this call and before allocating.
void criAtomExVoicePool_SetDefaultConfigForStandardVoicePool(CriAtomExStandardVoicePoolConfig* config) {
  if (config == nullptr) return;
  *config = CriAtomExStandardVoicePoolConfig { 8, CriAtomExVoicePlayerConfig { 2, 48000, CRI_FALSE } };
}
CriAtomExVoicePoolHn criAtomExVoicePool_AllocateStandardVoicePool(const CriAtomExStandardVoicePoolConfig* config,
                                                                  void*, CriSint32) {
  return sound()->allocateVoicePool(config);
}
void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool) { sound()->freeVoicePool(pool); }

CriBool criAtomEx_RegisterAcfFile(CriFsBinderHn, const CriChar8* path, void*, CriSint32) {
  return sound()->registerAcf(path) ? CRI_TRUE : CRI_FALSE;
}
void criAtomEx_UnregisterAcf(void) { sound()->unregisterAcf(); }
// With both binders dropped, the two paths alone identify the files.
CriAtomExAcbHn criAtomExAcb_LoadAcbFile(CriFsBinderHn, const CriChar8* acb_path, CriFsBinderHn,
                                        const CriChar8* awb_path, void*, CriSint32) {
  return sound()->loadAcb(acb_path, awb_path);
}
void criAtomExAcb_Release(CriAtomExAcbHn acb) { sound()->releaseAcb(acb); }
// The name placed in info belongs to the cue sheet, so copy it if it must outlive
// criAtomExAcb_Release.
CriBool criAtomExAcb_GetCueInfoByName(CriAtomExAcbHn acb, const CriChar8* name, CriAtomExCueInfo* info) {
  return sound()->cueInfoByName(acb, name, info) ? CRI_TRUE : CRI_FALSE;
}
CriBool criAtomExAcb_GetCueInfoById(CriAtomExAcbHn acb, CriAtomExCueId id, CriAtomExCueInfo* info) {
  return sound()->cueInfoById(acb, id, info) ? CRI_TRUE : CRI_FALSE;
}

void criAtomExPlayer_SetDefaultConfig(CriAtomExPlayerConfig* config) {
  if (config == nullptr) return;
  *config = CriAtomExPlayerConfig { 0, 1, 256, CRI_TRUE };
}
CriAtomExPlayerHn criAtomExPlayer_Create(const CriAtomExPlayerConfig* config, void*, CriSint32) {
  return sound()->createPlayer(config);
}
void criAtomExPlayer_Destroy(CriAtomExPlayerHn player) { sound()->destroyPlayer(player); }
void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const CriChar8* name) {
  sound()->setCueName(player, acb, name);
}
void criAtomExPlayer_SetCueId(CriAtomExPlayerHn player, CriAtomExAcbHn acb, CriAtomExCueId id) {
  sound()->setCueId(player, acb, id);
}
void criAtomExPlayer_SetFile(CriAtomExPlayerHn player, CriFsBinderHn, const CriChar8* path) {
  sound()->setFile(player, path);
}
void criAtomExPlayer_SetFormat(CriAtomExPlayerHn player, CriAtomExFormat format) { sound()->setFormat(player, format); }
void criAtomExPlayer_SetNumChannels(CriAtomExPlayerHn player, CriSint32 num_channels) {
  sound()->setNumChannels(player, num_channels);
}
void criAtomExPlayer_SetSamplingRate(CriAtomExPlayerHn player, CriSint32 sampling_rate) {
  sound()->setSamplingRate(player, sampling_rate);
}
void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, CriFloat32 volume) { sound()->setVolume(player, volume); }
void criAtomExPlayer_UpdateAll(CriAtomExPlayerHn player) { sound()->updateAll(player); }
void criAtomExPlayer_LimitLoopCount(CriAtomExPlayerHn player, CriSint32 count) { sound()->limitLoopCount(player, count); }
CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player) { return sound()->start(player); }
void criAtomExPlayer_Stop(CriAtomExPlayerHn player) { sound()->stop(player); }
void criAtomExPlayer_Pause(CriAtomExPlayerHn player, CriBool sw) {
  // Anything but CRI_FALSE pauses. The call name goes along because resuming uses the same method,
  // which could not otherwise tell the two apart.
  sound()->pause(player, sw != CRI_FALSE, "criAtomExPlayer_Pause");
}
// The resume mode is dropped, so all three modes act alike, as a pause with false.
void criAtomExPlayer_Resume(CriAtomExPlayerHn player, CriAtomExResumeMode) {
  sound()->pause(player, false, "criAtomExPlayer_Resume");
}
CriBool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player) { return sound()->isPaused(player) ? CRI_TRUE : CRI_FALSE; }
CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player) { return sound()->playerStatus(player); }

// Playbacks are addressed by the id that criAtomExPlayer_Start returned, with no player handle
// needed.
void criAtomExPlayback_Stop(CriAtomExPlaybackId id) { sound()->stopPlayback(id); }
CriAtomExPlaybackStatus criAtomExPlayback_GetStatus(CriAtomExPlaybackId id) { return sound()->playbackStatus(id); }
CriSint64 criAtomExPlayback_GetTime(CriAtomExPlaybackId id) { return sound()->playbackTime(id); }

}  // extern "C"
