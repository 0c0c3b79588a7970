// @file A run of a frame cache's frames played as a flip-book.
#pragma once

#include <vector>

#include "engine/base/CCObject.h"
#include "middleware/movie/CriMana.h"

class CCManaFrameCache;

class CCManaAnimator : public CCObject {
 public:
  // Frames `first` to `last` of the cache (a reversed run when first > last), shown `interval`
  // seconds each; autoreleased. Null (logged) when the run leaves the cache's frames. The
  // animator keeps the cache, whose kept frames its records point into.
  static CCManaAnimator* createWithFrameCache(CCManaFrameCache* cache, unsigned int first, unsigned int last,
                                              float interval, bool loop);
  ~CCManaAnimator() override;

  unsigned int getFrameCount() const { return static_cast<unsigned int>(m_frames.size()); }
  const CriManaFrameInfo& getFrame(unsigned int index) const { return m_frames[index]; }
  float getInterval() const { return m_interval; }
  bool isLoop() const { return m_loop != 0; }
  bool hasAlpha() const { return m_hasAlpha != 0; }

 private:
  CCManaAnimator() = default;

  CCManaFrameCache* m_cache{ nullptr };
  std::vector<CriManaFrameInfo> m_frames;
  float m_interval{ 0.0f };
  int m_loop{ 0 };
  int m_hasAlpha{ 0 };
};
