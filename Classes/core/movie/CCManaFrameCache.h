// @file A run of frames decoded ahead from a movie and kept, for flip-book playback.
#pragma once

#include <vector>

#include "Classes/core/movie/ManaPlayerRecord.h"
#include "engine/scene/CCNode.h"

class CCManaFrameCache : public CCNode {
 public:
  // Decodes and keeps up to `count` frames of the movie. It stops early, at the movie's end or
  // on a decoder error, and then holds the frames it got. Made with a reference count of 1 (not
  // autoreleased).
  static CCManaFrameCache* create(const char* path, unsigned int count);
  ~CCManaFrameCache() override;

  // The frames held.
  unsigned int getTotalFrameCount() const { return m_totalFrameCount; }
  const CriManaFrameInfo& getFrame(unsigned int index) const { return m_frames[index]; }
  bool hasAlpha() const { return m_record.movieInfo.num_alpha_streams != 0; }

 private:
  CCManaFrameCache() = default;

  void fill(unsigned int count);

  std::vector<CriManaFrameInfo> m_frames;
  ManaPlayerRecord m_record;
  unsigned int m_totalFrameCount{ 0 };
};
