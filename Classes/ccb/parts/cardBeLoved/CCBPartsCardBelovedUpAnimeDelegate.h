// @file What the bond level-up animation tells its owner.
#pragma once

class CCBPartsCardBelovedUpAnimeDelegate {
 public:
  virtual ~CCBPartsCardBelovedUpAnimeDelegate() = default;
  // The animation ended or was skipped; told once per play.
  virtual void endCardBelovedAnime() = 0;
};
