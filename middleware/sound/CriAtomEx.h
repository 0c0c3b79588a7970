// @file The sound middleware interface the game calls: start-up and shut-down, the per-frame
// step, file access, decryption, streaming, voice pools, cue sheets, players and playbacks.
#pragma once

#include "middleware/common/CriBase.h"

extern "C" {

// ---- Memory ------------------------------------------------------------------------------

typedef void* (*CriAtomMallocFunc)(void* obj, CriUint32 size);
typedef void (*CriAtomFreeFunc)(void* obj, void* mem);

void criAtom_SetUserMallocFunction(CriAtomMallocFunc func, void* obj);
void criAtom_SetUserFreeFunction(CriAtomFreeFunc func, void* obj);

// ---- Library -----------------------------------------------------------------------------

// File system: how many binders, loaders and open files, and the longest path.
typedef struct {
  CriSint32 num_binders;
  CriSint32 max_binds;
  CriSint32 num_loaders;
  CriSint32 max_files;
  CriSint32 max_path;
} CriFsConfig;

void criFs_SetDefaultConfig(CriFsConfig* config);

typedef struct {
  CriSint32 thread_model;
  CriFloat32 server_frequency;  // steps a second
  CriSint32 max_virtual_voices;
  CriSint32 max_players;
  const CriFsConfig* fs_config;  // null: the defaults
} CriAtomExConfig;

// Sound output of the phone.
typedef struct {
  CriSint32 num_buses;
  CriSint32 output_channels;
  CriSint32 output_sampling_rate;
} CriAtomExAsrConfig;

typedef struct {
  CriAtomExConfig atom_ex;
  CriAtomExAsrConfig asr;
  CriSint32 buffering_time;  // milliseconds of output buffered
} CriAtomExConfig_ANDROID;

void criAtomEx_SetDefaultConfig_ANDROID(CriAtomExConfig_ANDROID* config);

// The Java VM (from the library's load entry), needed before initialising.
void criAtom_SetJavaVM_ANDROID(void* vm);
// Starts the library; null config takes the defaults. Work memory may be null when the user
// memory functions are set.
void criAtomEx_Initialize_ANDROID(const CriAtomExConfig_ANDROID* config, void* work, CriSint32 work_size);
void criAtomEx_Finalize_ANDROID(void);
CriBool criAtomEx_IsInitialized(void);
// One step of the library: playbacks move on by the time passed since the previous step.
void criAtomEx_ExecuteMain(void);
// Sound output off and on again while the app is in the background.
void criAtomEx_StopSound_ANDROID(void);
void criAtomEx_StartSound_ANDROID(void);

// Lets paths be read from the application's packaged assets; `context` is the activity.
CriError criFs_EnableAssetsAccess_ANDROID(void* vm, void* context);

// Load and timing figures of the library.
void criAtomEx_AttachPerformanceMonitor(void);
void criAtomEx_DetachPerformanceMonitor(void);

// ---- Decryption and streaming -------------------------------------------------------------

typedef struct CriAtomExDecrypterObj* CriAtomExDecrypterHn;

typedef struct {
  CriUint64 key;  // 64-bit key of the encrypted sound data
  const CriChar8* authentication_file;
  CriBool enable_atom_decryption;
  CriBool enable_mana_decryption;
} CriAtomExDecrypterConfig;

CriAtomExDecrypterHn criAtomExDecrypter_Create(const CriAtomExDecrypterConfig* config, void* work,
                                               CriSint32 work_size);

typedef CriSint32 CriAtomDbasId;
constexpr CriAtomDbasId CRIATOMDBAS_ILLEGAL_ID = -1;

// The streaming service: how many streams at once and their total bits a second.
typedef struct {
  CriSint32 max_streams;
  CriSint32 max_bps;
  CriSint32 max_mana_streams;
  CriSint32 max_mana_bps;
} CriAtomDbasConfig;

CriAtomDbasId criAtomDbas_Create(const CriAtomDbasConfig* config, void* work, CriSint32 work_size);
void criAtomDbas_Destroy(CriAtomDbasId id);

// ---- Voice pools --------------------------------------------------------------------------

typedef struct CriAtomExVoicePoolObj* CriAtomExVoicePoolHn;

typedef struct {
  CriSint32 max_channels;
  CriSint32 max_sampling_rate;
  CriBool streaming_flag;
} CriAtomExVoicePlayerConfig;

typedef struct {
  CriSint32 num_voices;
  CriAtomExVoicePlayerConfig player_config;
} CriAtomExStandardVoicePoolConfig;

void criAtomExVoicePool_SetDefaultConfigForStandardVoicePool(CriAtomExStandardVoicePoolConfig* config);
CriAtomExVoicePoolHn criAtomExVoicePool_AllocateStandardVoicePool(const CriAtomExStandardVoicePoolConfig* config,
                                                                  void* work, CriSint32 work_size);
void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool);

// ---- Cue sheets ---------------------------------------------------------------------------

typedef struct CriAtomExAcbObj* CriAtomExAcbHn;
typedef CriSint32 CriAtomExCueId;

typedef struct {
  CriAtomExCueId id;
  const CriChar8* name;  // valid while the cue sheet is loaded
  CriSint64 length;      // milliseconds; -1 for a cue that loops without end
} CriAtomExCueInfo;

// The project configuration; false when it cannot be read.
CriBool criAtomEx_RegisterAcfFile(CriFsBinderHn binder, const CriChar8* path, void* work, CriSint32 work_size);
void criAtomEx_UnregisterAcf(void);
// A cue sheet (cues file and its wave bank, which may be null); null when it cannot be read.
CriAtomExAcbHn criAtomExAcb_LoadAcbFile(CriFsBinderHn acb_binder, const CriChar8* acb_path, CriFsBinderHn awb_binder,
                                        const CriChar8* awb_path, void* work, CriSint32 work_size);
void criAtomExAcb_Release(CriAtomExAcbHn acb);
CriBool criAtomExAcb_GetCueInfoByName(CriAtomExAcbHn acb, const CriChar8* name, CriAtomExCueInfo* info);
CriBool criAtomExAcb_GetCueInfoById(CriAtomExAcbHn acb, CriAtomExCueId id, CriAtomExCueInfo* info);

// ---- Players and playbacks ----------------------------------------------------------------

typedef struct CriAtomExPlayerObj* CriAtomExPlayerHn;
typedef CriUint32 CriAtomExPlaybackId;
constexpr CriAtomExPlaybackId CRIATOMEX_INVALID_PLAYBACK_ID = 0xFFFFFFFF;

typedef enum {
  CRIATOMEXPLAYBACK_STATUS_PREP = 1,
  CRIATOMEXPLAYBACK_STATUS_PLAYING = 2,
  CRIATOMEXPLAYBACK_STATUS_REMOVED = 3,
} CriAtomExPlaybackStatus;

typedef enum {
  CRIATOMEXPLAYER_STATUS_STOP = 0,
  CRIATOMEXPLAYER_STATUS_PREP = 1,
  CRIATOMEXPLAYER_STATUS_PLAYING = 2,
  CRIATOMEXPLAYER_STATUS_PLAYEND = 3,
  CRIATOMEXPLAYER_STATUS_ERROR = 4,
} CriAtomExPlayerStatus;

typedef enum {
  CRIATOMEX_FORMAT_NONE = 0,
  CRIATOMEX_FORMAT_HCA = 3,
  CRIATOMEX_FORMAT_WAVE = 5,
} CriAtomExFormat;

typedef enum {
  CRIATOMEX_RESUME_ALL_PLAYBACK = 0,
  CRIATOMEX_RESUME_PAUSED_PLAYBACK = 1,
  CRIATOMEX_RESUME_PREPARED_PLAYBACK = 2,
} CriAtomExResumeMode;

// Loop limits for criAtomExPlayer_LimitLoopCount: NO_LOOP_LIMITATION (the default) repeats the
// loops a cue or file carries without end (here: those whose length is set as endless),
// IGNORE_LOOP plays them once, FORCE_LOOP repeats the whole sound without end.
constexpr CriSint32 CRIATOMEXPLAYER_NO_LOOP_LIMITATION = -1;
constexpr CriSint32 CRIATOMEXPLAYER_IGNORE_LOOP = -2;
constexpr CriSint32 CRIATOMEXPLAYER_FORCE_LOOP = -3;

typedef struct {
  CriSint32 voice_allocation_method;
  CriSint32 max_path_strings;
  CriSint32 max_path;  // longest file path the player takes
  CriBool updates_time;
} CriAtomExPlayerConfig;

void criAtomExPlayer_SetDefaultConfig(CriAtomExPlayerConfig* config);
// A player; null config takes the defaults. Null when the library is not running.
CriAtomExPlayerHn criAtomExPlayer_Create(const CriAtomExPlayerConfig* config, void* work, CriSint32 work_size);
void criAtomExPlayer_Destroy(CriAtomExPlayerHn player);
// What the next start plays: a cue of a cue sheet (null: every loaded sheet), or a file.
void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const CriChar8* name);
void criAtomExPlayer_SetCueId(CriAtomExPlayerHn player, CriAtomExAcbHn acb, CriAtomExCueId id);
void criAtomExPlayer_SetFile(CriAtomExPlayerHn player, CriFsBinderHn binder, const CriChar8* path);
void criAtomExPlayer_SetFormat(CriAtomExPlayerHn player, CriAtomExFormat format);
void criAtomExPlayer_SetNumChannels(CriAtomExPlayerHn player, CriSint32 num_channels);
void criAtomExPlayer_SetSamplingRate(CriAtomExPlayerHn player, CriSint32 sampling_rate);
// Volume of the next start (0 to 1; up to 2 amplifies); UpdateAll applies it to the playbacks.
void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, CriFloat32 volume);
void criAtomExPlayer_UpdateAll(CriAtomExPlayerHn player);
void criAtomExPlayer_LimitLoopCount(CriAtomExPlayerHn player, CriSint32 count);
// Starts what was set; CRIATOMEX_INVALID_PLAYBACK_ID when nothing playable was set (a missing
// cue, or a missing file while missing files fail).
CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player);
void criAtomExPlayer_Stop(CriAtomExPlayerHn player);
void criAtomExPlayer_Pause(CriAtomExPlayerHn player, CriBool sw);
void criAtomExPlayer_Resume(CriAtomExPlayerHn player, CriAtomExResumeMode mode);
CriBool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player);
CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player);

void criAtomExPlayback_Stop(CriAtomExPlaybackId id);
// REMOVED once the playback has ended or was stopped, and for ids that are not known.
CriAtomExPlaybackStatus criAtomExPlayback_GetStatus(CriAtomExPlaybackId id);
// Milliseconds played; -1 once removed.
CriSint64 criAtomExPlayback_GetTime(CriAtomExPlaybackId id);

}  // extern "C"
