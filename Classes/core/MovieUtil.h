// @file File names of card movies.
#pragma once

#include <string>

class MovieUtil {
 public:
  enum CardMovieType : int { CARD_MOVIE_FULL = 1, CARD_MOVIE_THUMB = 2, CARD_MOVIE_PVP = 3 };

  // "card_<id>_<limit break + 1>_movie_<full|thumb|pvp>.usm"; empty for another kind.
  static std::string getCardMovieFileName(int kind, int cardId, int limitBreakCount);
};
