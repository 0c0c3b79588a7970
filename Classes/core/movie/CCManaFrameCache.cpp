// @file A run of frames decoded ahead from a movie and kept.
#include "Classes/core/movie/CCManaFrameCache.h"

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Steps without a new frame after which the decoder is taken to give no more.
constexpr unsigned int kIdleStepLimit = 10000;

}  // namespace

CCManaFrameCache* CCManaFrameCache::create(const char* path, unsigned int count) {
  auto* cache = new CCManaFrameCache();
  cache->CCNode::init();
  cache->m_record.clear();
  if (!path) return engine::assertFailedReturn(cache, "Initialize CCManaFrameCache with File Path");
  if (!cache->m_record.setPath(path)) return cache;
  CriManaPlayerHn player = criManaPlayer_Create(nullptr, 0);
  cache->m_record.player = player;
  if (!player) return cache;
  criManaPlayer_SetNumberOfFramePools(player, count);
  criManaPlayer_Loop(player, CRI_FALSE);
  criManaPlayer_SetFile(player, nullptr, cache->m_record.filePath);
  criManaPlayer_DecodeHeader(player);
  cache->fill(count);
  criManaPlayer_GetMovieInfo(player, &cache->m_record.movieInfo);
  return cache;
}

void CCManaFrameCache::fill(unsigned int count) {
  CriManaPlayerHn player = m_record.player;
  m_frames.assign(count, CriManaFrameInfo{});
  criManaPlayer_Start(player);
  unsigned int kept = 0;
  unsigned int idleSteps = 0;
  // Until `count` frames are kept, or the movie has no more to give: its last frame is kept,
  // the playback has ended or stopped, or the decoder broke.
  while (kept < count && idleSteps < kIdleStepLimit) {
    criManaPlayer_ExecuteMain(player);
    criManaPlayer_ExecuteVideoProcess(player);
    if (criManaPlayer_KeepFrame(player, &m_frames[kept])) {
      ++kept;
      idleSteps = 0;
      CriManaMovieInfo info{};
      if (criManaPlayer_GetMovieInfo(player, &info) && info.total_frames > 0 && kept >= info.total_frames) break;
      continue;
    }
    const CriManaPlayerStatus status = criManaPlayer_GetStatus(player);
    if (status == CRIMANAPLAYER_STATUS_ERROR) {
      engine::errorLine(engine::formatLine("CCManaFrameCache: the decoder failed after %u of %u frames of %s", kept, count, m_record.filePath));
      break;
    }
    if (status == CRIMANAPLAYER_STATUS_PLAYEND || status == CRIMANAPLAYER_STATUS_STOP) break;
    ++idleSteps;
  }
  if (kept < count) CCLog("CCManaFrameCache: %s gave %u of the %u frames asked for", m_record.filePath, kept, count);
  m_frames.resize(kept);
  m_totalFrameCount = kept;
}

CCManaFrameCache::~CCManaFrameCache() {
  CriManaPlayerHn player = m_record.player;
  if (!player) return;
  for (const CriManaFrameInfo& frame : m_frames) criManaPlayer_DiscardFrame(player, &frame);
  m_frames.clear();
  criManaPlayer_StopAndWaitCompletion(player);
  criManaPlayer_FreePlaybackWork(player);
  criManaPlayer_Destroy(player);
}
