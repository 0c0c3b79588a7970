// @file The movie middleware's C functions, over the desktop stand-in.
#include "middleware/movie/CriMana.h"

#include "middleware/movie/MovieMiddleware.h"

namespace {

// Forwards the movie library's C functions to the one MovieMiddleware object, which owns the
// players and checks the handle on each player call. No state is held here. The functions
// translate between the two sides: CriBool becomes bool and back, and work areas and file binders
// are not passed on.
engine::MovieMiddleware* movie() {
  return engine::MovieMiddleware::getInstance();
}

CriBool toBool(bool value) {
  return value ? CRI_TRUE : CRI_FALSE;
}

}  // namespace

extern "C" {

void criMana_SetUserAllocator(CriManaMallocFunc allocfunc, CriManaFreeFunc freefunc, void* obj) {
  movie()->setAllocator(allocfunc, freefunc, obj);
}
// The caller's work area and its size are not passed on, so that memory stays entirely the
// caller's.
void criMana_Initialize(const CriManaLibConfig* config, void*, CriSint32) { movie()->initialize(config); }
void criMana_Finalize(void) { movie()->finalize(); }
void criMana_SyncMasterTimer(void) { movie()->syncMasterTimer(); }
void criMana_ExecuteMain(void) { movie()->executeMain(); }

// The handle stays owned by the middleware and is given back through criManaPlayer_Destroy.
CriManaPlayerHn criManaPlayer_Create(void*, CriSint32) { return movie()->create(); }
void criManaPlayer_Destroy(CriManaPlayerHn player) { movie()->destroy(player); }
void criManaPlayer_SetNumberOfFramePools(CriManaPlayerHn player, CriUint32 npools) {
  movie()->setFramePools(player, npools);
}
// Any value other than CRI_FALSE switches looping on, not just CRI_TRUE.
void criManaPlayer_Loop(CriManaPlayerHn player, CriBool sw) { movie()->setLoop(player, sw != CRI_FALSE); }
// Of the arguments after the player, just the flag goes further; the allocator functions are not
// called.
void criManaPlayer_SetMetaDataWorkAllocator(CriManaPlayerHn player, CriManaMallocFunc, CriManaFreeFunc, void*,
                                            CriManaMetaFlag meta_flag) {
  movie()->setMetaDataAllocator(player, meta_flag);
}
void criManaPlayer_SetFile(CriManaPlayerHn player, CriFsBinderHn, const CriChar8* path) {
  movie()->setFile(player, path);
}
void criManaPlayer_DecodeHeader(CriManaPlayerHn player) { movie()->decodeHeader(player); }
void criManaPlayer_Prepare(CriManaPlayerHn player) { movie()->prepare(player); }
void criManaPlayer_Start(CriManaPlayerHn player) { movie()->start(player); }
// Both stop functions share one method, which sets the stopped status before it returns, so the
// waiting form has nothing left to wait for. The name passed along keeps the two apart in the call
// log and in error reports.
void criManaPlayer_Stop(CriManaPlayerHn player) { movie()->stop(player, "criManaPlayer_Stop"); }
void criManaPlayer_StopAndWaitCompletion(CriManaPlayerHn player) {
  movie()->stop(player, "criManaPlayer_StopAndWaitCompletion");
}
void criManaPlayer_Pause(CriManaPlayerHn player, CriBool sw) { movie()->pause(player, sw != CRI_FALSE); }
CriBool criManaPlayer_IsPaused(CriManaPlayerHn player) { return toBool(movie()->isPaused(player)); }
void criManaPlayer_SetSeekPosition(CriManaPlayerHn player, CriSint32 seek_frame_no) {
  movie()->setSeekPosition(player, seek_frame_no);
}
void criManaPlayer_SetVolume(CriManaPlayerHn player, CriFloat32 volume) { movie()->setVolume(player, volume); }
CriFloat32 criManaPlayer_GetVolume(CriManaPlayerHn player) { return movie()->volume(player); }
CriManaPlayerStatus criManaPlayer_GetStatus(CriManaPlayerHn player) { return movie()->status(player); }
CriBool criManaPlayer_GetMovieInfo(CriManaPlayerHn player, CriManaMovieInfo* mvinf) {
  return toBool(movie()->movieInfo(player, mvinf));
}
// The caller receives a copy of the frame information, but its plane pointers still lead into the
// middleware's own buffer.
CriBool criManaPlayer_ReferFrame(CriManaPlayerHn player, CriManaFrameInfo* frameinfo) {
  return toBool(movie()->referFrame(player, frameinfo));
}
CriBool criManaPlayer_IsFrameOnTime(CriManaPlayerHn player, const CriManaFrameInfo* frameinfo) {
  return toBool(movie()->isFrameOnTime(player, frameinfo));
}
void criManaPlayer_DiscardFrame(CriManaPlayerHn player, const CriManaFrameInfo* frameinfo) {
  movie()->discardFrame(player, frameinfo);
}
CriBool criManaPlayer_KeepFrame(CriManaPlayerHn player, CriManaFrameInfo* frameinfo) {
  return toBool(movie()->keepFrame(player, frameinfo));
}
// Does for one player what criMana_ExecuteMain does for all of them; a caller that uses both in
// one frame steps that player twice.
void criManaPlayer_ExecuteMain(CriManaPlayerHn player) { movie()->executePlayer(player); }
CriBool criManaPlayer_ExecuteVideoProcess(CriManaPlayerHn player) {
  return toBool(movie()->executeVideoProcess(player));
}
void criManaPlayer_FreePlaybackWork(CriManaPlayerHn player) { movie()->freePlaybackWork(player); }

}  // extern "C"
