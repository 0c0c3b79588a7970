// @file The movie middleware interface the game calls: library start-up and per-frame steps,
// players with their status sequence, movie information and decoded frames as image planes.
#pragma once

#include "middleware/common/CriBase.h"

extern "C" {

typedef void* (*CriManaMallocFunc)(void* obj, CriUint32 size);
typedef void (*CriManaFreeFunc)(void* obj, void* mem);

// The version word the library configuration must carry.
constexpr CriUint32 CRI_MANA_VERSION = 0x02010000;

typedef enum {
  CRIMANA_THREAD_MODEL_MULTI = 0,
  CRIMANA_THREAD_MODEL_SINGLE = 1,
} CriManaThreadModel;

typedef struct {
  CriSint32 max_decoder_handles;
  CriUint32 thread_model;  // CriManaThreadModel
  CriUint32 version;       // CRI_MANA_VERSION
} CriManaLibConfig;

void criMana_SetUserAllocator(CriManaMallocFunc allocfunc, CriManaFreeFunc freefunc, void* obj);
// Starts the library; null config takes the defaults. Errors go to the error hook.
void criMana_Initialize(const CriManaLibConfig* config, void* work, CriSint32 work_size);
void criMana_Finalize(void);
// Once a frame: moves the playback clock of every player on to the device clock's time.
void criMana_SyncMasterTimer(void);
// Once a frame: every player's status step and frame decoding.
void criMana_ExecuteMain(void);

typedef struct CriManaPlayerObj* CriManaPlayerHn;

typedef enum {
  CRIMANAPLAYER_STATUS_STOP = 0,
  CRIMANAPLAYER_STATUS_DECHDR = 1,     // decoding the header
  CRIMANAPLAYER_STATUS_WAIT_PREP = 2,  // header decoded, waiting for prepare
  CRIMANAPLAYER_STATUS_PREP = 3,
  CRIMANAPLAYER_STATUS_READY = 4,
  CRIMANAPLAYER_STATUS_PLAYING = 5,
  CRIMANAPLAYER_STATUS_PLAYEND = 6,
  CRIMANAPLAYER_STATUS_ERROR = 7,
} CriManaPlayerStatus;

typedef enum {
  CRIMANA_META_FLAG_NONE = 0,
  CRIMANA_META_FLAG_CUE = 1,
  CRIMANA_META_FLAG_SEEK = 2,
  CRIMANA_META_FLAG_ALL = 3,
} CriManaMetaFlag;

typedef struct {
  CriUint32 is_playable;
  CriUint32 average_bitrate;
  CriUint32 width;  // pixels of the frame
  CriUint32 height;
  CriUint32 disp_width;
  CriUint32 disp_height;
  CriUint32 framerate;  // frames a second × 1000
  CriUint32 framerate_n;
  CriUint32 framerate_d;
  CriUint32 total_frames;
  CriUint32 num_alpha_streams;  // 1 when the movie carries an alpha channel
  CriUint32 num_audio_streams;
} CriManaMovieInfo;

// One image plane: `num_lines` lines `line_pitch` bytes apart, `line_size` of them in use.
typedef struct {
  CriUint8* imageptr;
  CriUint32 bufsize;
  CriUint32 line_pitch;
  CriUint32 line_size;
  CriUint32 num_lines;
} CriManaImageBufferInfo;

typedef struct {
  CriSint32 frame_no;           // in this playback, from 0; -1 for none
  CriSint32 frame_no_per_file;  // within the movie file
  CriUint32 width;
  CriUint32 height;
  CriUint32 disp_width;
  CriUint32 disp_height;
  CriUint32 framerate;  // frames a second × 1000
  CriUint32 framerate_n;
  CriUint32 framerate_d;
  CriUint32 total_frames_per_file;
  CriUint64 time;  // the frame is due at time / tunit seconds of playback
  CriUint64 tunit;
  CriUint32 cnt_concatenated_movie;  // how many times the movie has looped
  CriUint32 num_images;              // 3 planes, or 4 with alpha
  CriManaImageBufferInfo image_info[4];  // Y, U, V, A; U and V at half width and height
  CriUint32 frame_id;  // the library's own number of the frame buffer; left as it is
} CriManaFrameInfo;

CriManaPlayerHn criManaPlayer_Create(void* work, CriSint32 work_size);
void criManaPlayer_Destroy(CriManaPlayerHn player);
// Frame buffers: decoded frames waiting to be shown and kept frames share them.
void criManaPlayer_SetNumberOfFramePools(CriManaPlayerHn player, CriUint32 npools);
void criManaPlayer_Loop(CriManaPlayerHn player, CriBool sw);
void criManaPlayer_SetMetaDataWorkAllocator(CriManaPlayerHn player, CriManaMallocFunc allocfunc,
                                            CriManaFreeFunc freefunc, void* obj, CriManaMetaFlag meta_flag);
// The movie file, by full path (movies are downloaded into the app's private writable folder).
void criManaPlayer_SetFile(CriManaPlayerHn player, CriFsBinderHn binder, const CriChar8* path);
void criManaPlayer_DecodeHeader(CriManaPlayerHn player);
void criManaPlayer_Prepare(CriManaPlayerHn player);
// Plays, going through header decoding and preparing first where needed.
void criManaPlayer_Start(CriManaPlayerHn player);
void criManaPlayer_Stop(CriManaPlayerHn player);
void criManaPlayer_StopAndWaitCompletion(CriManaPlayerHn player);
void criManaPlayer_Pause(CriManaPlayerHn player, CriBool sw);
CriBool criManaPlayer_IsPaused(CriManaPlayerHn player);
// The frame the next start begins at.
void criManaPlayer_SetSeekPosition(CriManaPlayerHn player, CriSint32 seek_frame_no);
void criManaPlayer_SetVolume(CriManaPlayerHn player, CriFloat32 volume);
CriFloat32 criManaPlayer_GetVolume(CriManaPlayerHn player);
CriManaPlayerStatus criManaPlayer_GetStatus(CriManaPlayerHn player);
// False until the header is decoded.
CriBool criManaPlayer_GetMovieInfo(CriManaPlayerHn player, CriManaMovieInfo* mvinf);
// The oldest decoded frame, left in place; false when none is decoded.
CriBool criManaPlayer_ReferFrame(CriManaPlayerHn player, CriManaFrameInfo* frameinfo);
// Whether the playback time has reached the frame.
CriBool criManaPlayer_IsFrameOnTime(CriManaPlayerHn player, const CriManaFrameInfo* frameinfo);
// Gives a referred or kept frame's buffer back.
void criManaPlayer_DiscardFrame(CriManaPlayerHn player, const CriManaFrameInfo* frameinfo);
// Takes the oldest decoded frame out of the queue whether due or not; its planes stay valid
// until it is discarded. False when none is decoded.
CriBool criManaPlayer_KeepFrame(CriManaPlayerHn player, CriManaFrameInfo* frameinfo);
// One player's status step and decoding, for callers that drive a player themselves.
void criManaPlayer_ExecuteMain(CriManaPlayerHn player);
// Decodes into free frame buffers; true while the playback goes on.
CriBool criManaPlayer_ExecuteVideoProcess(CriManaPlayerHn player);
// Frees the buffers of a stopped player.
void criManaPlayer_FreePlaybackWork(CriManaPlayerHn player);

}  // extern "C"
