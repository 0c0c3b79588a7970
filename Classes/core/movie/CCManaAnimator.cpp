// @file A run of a frame cache's frames played as a flip-book.
#include "Classes/core/movie/CCManaAnimator.h"

#include "Classes/core/movie/CCManaFrameCache.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

// Copies a run of frame records out of a frame cache, forwards or backwards, and retains the cache
// for the animator's lifetime. The sprite that plays the run reads the records, interval and flags
// from here and keeps the clock itself.
CCManaAnimator* CCManaAnimator::createWithFrameCache(CCManaFrameCache* cache, unsigned int first, unsigned int last,
                                                     float interval, bool loop) {
  if (!cache || first >= cache->getTotalFrameCount() || last >= cache->getTotalFrameCount()) {
    engine::errorLine(engine::formatLine("CCManaAnimator: frames %u to %u are not in the frame cache", first, last));
    return nullptr;
  }
  auto* animator = new CCManaAnimator();
  // Both ends count: 5 to 2 gives 4 frames with step -1, so 5, 4, 3, 2. Equal ends give one frame,
  // and the step is then multiplied by 0.
  const unsigned int count = (first < last ? last - first : first - last) + 1;
  const int step = first < last ? 1 : -1;
  animator->m_frames.reserve(count);
  for (unsigned int i = 0; i < count; ++i) {
    animator->m_frames.push_back(
        cache->getFrame(static_cast<unsigned int>(static_cast<int>(first) + step * static_cast<int>(i))));
  }
  animator->m_interval = interval;
  animator->m_loop = loop ? 1 : 0;
  animator->m_hasAlpha = cache->hasAlpha() ? 1 : 0;
  cache->retain();
  animator->m_cache = cache;
  animator->autorelease();
  return animator;
}

CCManaAnimator::~CCManaAnimator() { CC_SAFE_RELEASE_NULL(m_cache); }
