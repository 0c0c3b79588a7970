// @file The sound middleware's start-up and shut-down and its players: music, jingle, effect
// and two voice players used in turn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "middleware/sound/CriAtomEx.h"

// Starts the middleware for this platform (memory functions, assets access through the
// activity, the sound-data decrypter, streaming, a standard voice pool of 8 voices at
// 44100 Hz in 2 channels, the players); a second call does nothing.
void adx2_initialize();
// Stops every player, frees the voice pool and ends the middleware.
void adx2_finalize();
bool adx2_is_initialized();
// The middleware's main step, once a frame.
void adx2_update();

// Each starts the file (found under the assets folder) on its player; the playback id, or
// CRIATOMEX_INVALID_PLAYBACK_ID when nothing could be started.
CriAtomExPlaybackId adx2_play_bgm_file(const char* file, bool loop);
CriAtomExPlaybackId adx2_play_jingle_file(const char* file);
CriAtomExPlaybackId adx2_play_se_file(const char* file, bool loop);
// Alternates between the two voice players, so a new voice can start while the last one ends.
CriAtomExPlaybackId adx2_play_voice_file(const char* file);
void adx2_stop_with_id(CriAtomExPlaybackId id);
void adx2_stop_bgm();
void adx2_stop_jingle();
void adx2_stop_se();
void adx2_stop_voice();
void adx2_stop_all();
void adx2_set_voice_volume(float volume);
// "assets/" joined with the file; the buffer holds `size` bytes (the path is cut to fit).
void adx2_get_resource_path(char* buffer, size_t size, const char* file);

// The 64-bit key of the encrypted sound data. A setting: it defaults to the key the sound data
// is made with, can be replaced before start-up, and is never logged.
class Adx2Settings {
 public:
  static uint64_t decryptionKey();
  static void setDecryptionKey(uint64_t key);
  static void resetDecryptionKey();
};
