// @file The movie player record shared by the movie texture and the frame cache.
#pragma once

#include "middleware/movie/CriMana.h"

// Zero-filled before use; the frame number of the frame in hand starts at -1.
struct ManaPlayerRecord {
  CriManaPlayerHn player{ nullptr };
  CriSint32 lastStatus{ 0 };
  CriManaMovieInfo movieInfo{};
  CriManaFrameInfo frameInfo{};
  // The path the player reads, kept with the record.
  char filePath[256]{};
  CriSint32 hasAlpha{ 0 };

  void clear() {
    *this = ManaPlayerRecord();
    frameInfo.frame_no = -1;
  }
  // Copies the path; false (nothing copied) when it does not fit the record.
  bool setPath(const char* path);
};
