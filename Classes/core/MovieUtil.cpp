// @file File names of card movies.
#include "Classes/core/MovieUtil.h"

#include <cstdio>

// Builds a movie file name from kind, card and limit break; card 12 with no limit break gives
// "card_12_1_movie_full.usm" for the full kind.
std::string MovieUtil::getCardMovieFileName(int kind, int cardId, int limitBreakCount) {
  const char* word = kind == CARD_MOVIE_FULL ? "full" : kind == CARD_MOVIE_THUMB ? "thumb" : kind == CARD_MOVIE_PVP ? "pvp" : nullptr;
  if (!word) return std::string();
  char name[128];
  std::snprintf(name, sizeof(name), "card_%d_%d_movie_%s.usm", cardId, limitBreakCount + 1, word);
  return name;
}
